"""The desert: wind-combed dunes crossed by a caravan track, under a wall of red sandstone mesas along the top.

The mesas' foot is the terrain outline; the ground beyond it is their flat tops. The boulders sit in rings of
scree as wide as their bodies, so a walker stopped short of one is stopped by stones.
"""

import numpy as np

import ground
import palette
import world
from ground import smooth

M = world.PT


def m(points):
    return [(x * M, y * M) for x, y in points]


MESA = m([(-3, 16.0), (-2, 16.81194), (0.452711, 19.81194), (0.452711, 21.419035), (11.796462, 24.137785),
          (15.890212, 22.794035), (20.546463, 23.981535), (26.83162, 22.425182), (29.329515, 20.94588),
          (33.25, 19.94588), (33.5, 30), (-3, 30)])
TRACKS = [
    (m([(-1.5, 8.5), (4, 9.6), (9, 10.2), (14, 11.6), (18.5, 14.2), (22, 16.4), (24, 17.6)]), 40),
    (m([(15.5, -1.5), (15.8, 2.5), (14.6, 7), (14, 11.6)]), 30),
    (m([(32.8, 8.5), (29, 9.6), (25.5, 11.5), (21.5, 14.8)]), 30),
]


def paint(size):
    g = ground.Ground(size, palette.SAND)
    fort = world.pt(world.POINTS["desert"][0])

    # Dunes: lit crests with their lee slopes shaded, then ripples combed by the wind.
    dunes = g.blobs(31, 120, 0.6, soft=0.02)
    g.fill(np.clip(g.shifted(dunes, 5, -6) - dunes, 0, 1), palette.SAND_DIM)
    g.fill(dunes, palette.SAND_LIGHT)

    track = np.zeros(g.rgb.shape[:2], np.float32)
    for points, width in TRACKS:
        track = np.maximum(track, g.line(smooth(points), width))
    yard = g.ellipses([(fort[0], fort[1] - 6, 146, 106)])
    track = np.maximum(track, yard)
    g.fill(track, palette.SAND_TRACK)
    g.fill(track * g.shifted(track, 0, 3), palette.SAND_DIM)
    g.fill(g.blobs(33, 24, 0.6, within=track * g.shifted(track, 0, 6), soft=0.02), palette.SAND)
    # Paving slabs under the fortress.
    rng = np.random.default_rng(34)
    slabs = []
    for k in range(30):
        a = k / 30 * 2 * np.pi
        sx, sy = fort[0] + np.cos(a) * 134, fort[1] - 6 + np.sin(a) * 134 * 0.72
        w, h = 9 + rng.random() * 3, 5
        slabs += [("poly", [(sx - w - 1, sy - h - 1.5), (sx + w + 1, sy - h - 1.5), (sx + w + 1, sy + h + 1),
                            (sx - w - 1, sy + h + 1)], palette.SANDSTONE_SHADE),
                  ("poly", [(sx - w, sy - h), (sx + w, sy - h), (sx + w, sy + h), (sx - w, sy + h)],
                   palette.SANDSTONE_LIGHT)]
    g.draw(slabs)

    open_sand = 1 - np.clip(g.grow(track, 5), 0, 1)
    g.scatter(35, 150, open_sand, ripple)
    g.scatter(36, 70, track * (1 - yard), ground.pebble(palette.SAND_DIM, palette.SAND_LIGHT, palette.SANDSTONE_SHADE))

    # Scree round the boulders, as wide as the ground they hold.
    for frame, _, (x, y) in world.obstacles("desert"):
        r = world.BODIES[frame] * M
        if "rock" in frame:
            ring = g.ellipses([(x, y, r + 4, (r + 4) * 0.75)])
            g.fill(ring, palette.SAND_DIM)
            g.scatter(int(r * 3) + 5, int(r * 0.9) + 4, ring, ground.pebble(palette.SANDSTONE, palette.SANDSTONE_LIGHT,
                                                                             palette.SANDSTONE_SHADE, 1.3))

    # Green round the well and the palms.
    for frame, _, (x, y) in world.obstacles("desert"):
        if "tree" in frame or "well" in frame:
            patch = g.ellipses([(x + 4, y - 2, 44, 26)]) * (1 - track)
            g.fill(g.blobs(37, 14, 0.5, within=patch, soft=0.02), palette.SCRUB)
            g.scatter(38, 8, patch, ground.tuft(palette.SCRUB_DARK, palette.SCRUB))

    ground.cliff(g, MESA, 40, (palette.MESA_TOP, palette.SANDSTONE, palette.SANDSTONE_SHADE, palette.SANDSTONE_LIGHT),
                 39, strata=(13, 28))
    mesa_top = g.shifted(g.polygon(MESA), 0, 50)
    g.scatter(40, 40, mesa_top, ground.tuft(palette.SCRUB_DARK, palette.SCRUB))
    g.scatter(41, 40, mesa_top, ground.pebble(palette.SANDSTONE, palette.SANDSTONE_LIGHT, palette.SANDSTONE_SHADE))

    meadow = open_sand * (1 - g.grow(g.polygon(MESA), 8))
    avoid = [(x, y, world.BODIES.get(f, 0.5) * M + 10) for f, _, (x, y) in world.obstacles("desert")]
    g.scatter(42, 60, meadow, ground.tuft(palette.SCRUB_DARK, palette.SCRUB), avoid + [(fort[0], fort[1], 150)])

    for frame, _, (x, y) in world.obstacles("desert"):
        r = world.BODIES[frame] * M
        if "small" in frame:
            g.shadow(x + 2, y - 4, 12, 5, 0.22)
        else:
            g.shadow(x + 4, y, max(16, r * 0.9), max(7, r * 0.4))
    return g.picture()


def ripple(x, y, rng):
    w = 10 + rng.random() * 16
    return [("line", [(x - w, y - 2), (x - w * 0.4, y + 1), (x + w * 0.3, y + 1.5), (x + w, y - 1)],
             (*palette.SAND_DIM, 1.3))]
