"""The mountain: an alpine meadow in a high pass, snow lying in drifts, a gravel track climbing to the fortress;
snow-capped cliffs stand along the outline at the left and the top, and the pass opens at the upper right.

Each crystal outcrop is a boulder as wide as its body; pines crowd the lower corners in front of all.
"""

import numpy as np

import ground
import palette
import world
from ground import smooth

M = world.PT


def m(points):
    return [(x * M, y * M) for x, y in points]


CLIFFS = m([(-3, 6.6), (-2, 7.674999), (0, 9.674999), (1.946876, 11.018749), (1.946876, 17.680916),
            (5.404671, 20.712166), (19.46717, 20.712166), (22.56092, 23.4375), (24.56092, 25.4375), (-3, 25.4375)])
TRACKS = [
    (m([(20.5, -1.5), (19.6, 3), (17.2, 7.5), (14.2, 11.5), (11.4, 14.4), (8.6, 16.6)]), 34),
    (m([(32.8, 6.5), (28, 8.6), (23, 10.8), (17.5, 10.2), (14.2, 11.5)]), 28),
    (m([(26.5, 24.5), (25.2, 20.5), (22.4, 16.8), (18, 14.8), (12.6, 15.2)]), 28),
]


def paint(size):
    g = ground.Ground(size, palette.ALPINE)
    fort = world.pt(world.POINTS["mountain"][0])
    g.fill(g.blobs(91, 130, 0.57, soft=0.02), palette.ALPINE_LIGHT)

    # Snow drifts: white with a blue lee edge.
    drifts = g.blobs(92, 55, 0.78, soft=0.02)
    g.fill(np.clip(g.shifted(drifts, 3, -4) - drifts, 0, 1), palette.SNOW_SHADE)
    g.fill(drifts, palette.SNOW)

    track = np.zeros(g.rgb.shape[:2], np.float32)
    for points, width in TRACKS:
        track = np.maximum(track, g.line(smooth(points), width))
    yard = g.ellipses([(fort[0], fort[1] - 6, 146, 106)])
    track = np.maximum(track, yard)
    g.ink(track, 1.1, 0.3)
    g.fill(track, palette.GRAVEL_SHADE)
    g.fill(track * g.shifted(track, 0, 3), palette.GRAVEL)
    g.scatter(93, 140, track, ground.pebble(palette.GRAVEL_SHADE, palette.SNOW, palette.ROCK_SHADE))

    # Each crystal outcrop brings its own boulder; the ground keeps only its shadow, cast to the lower right.
    for frame, _, (x, y) in world.obstacles("mountain"):
        if "crystal" in frame:
            r = world.BODIES[frame] * M
            g.shadow(x + r * 0.2, y - r * 0.15, r * 1.05, r * 0.7)

    ground.cliff(g, CLIFFS, 52, (palette.SNOW, palette.ROCK, palette.ROCK_SHADE, palette.ROCK_LIGHT), 94,
                 strata=(18, 34), facet=(12, 30))
    top = g.shifted(g.polygon(CLIFFS), 0, 52)
    g.fill(g.blobs(95, 40, 0.6, within=top, soft=0.02), palette.SNOW_SHADE)
    # Icicles of snow hanging over the brow.
    g.scatter(96, 70, np.clip(top - g.shifted(top, 0, 4), 0, 1), icicle)

    meadow = (1 - g.grow(track, 5)) * (1 - g.grow(g.polygon(CLIFFS), 8)) * (1 - drifts)
    avoid = [(x, y, world.BODIES.get(f, 0) * M + 10) for f, _, (x, y) in world.obstacles("mountain")]
    avoid.append((fort[0], fort[1], 150))
    g.scatter(97, 220, meadow, ground.tuft(palette.GRASS_SHADE, palette.ALPINE_LIGHT), avoid)
    g.scatter(98, 40, meadow, ground.flower(palette.PAPER, palette.GOLD), avoid)
    g.scatter(99, 24, meadow, ground.flower(palette.CRYSTAL_VIOLET, palette.PAPER), avoid)
    g.scatter(100, 30, meadow, ground.pebble(palette.ROCK, palette.ROCK_LIGHT, palette.ROCK_SHADE), avoid)

    for frame, _, (x, y) in world.obstacles("mountain"):
        if "tree" in frame and frame.startswith("obs"):
            g.shadow(x + 4, y + 1, 20, 8)
    return g.picture()


def icicle(x, y, rng):
    h = 4 + rng.random() * 6
    return [("poly", [(x - 3, y + 1), (x + 3, y + 1), (x, y - h)], palette.SNOW)]
