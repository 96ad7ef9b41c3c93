"""The forest: a meadow in a clearing of the wood, a lake at its upper right with a pier running out into it,
and dirt paths from the south and the east to the fortress's round yard.

The wood's hedge stands along the outline at the top, the left and the lower-left bend; the lake's shore is the
outline at the upper right; the pier is the strip of walkable ground between its two lines.
"""

import numpy as np

import ground
import palette
import world
from ground import smooth

M = world.PT  # points a metre


def m(points):
    return [(x * M, y * M) for x, y in points]


WOOD = m([(-1, 24.5), (16.3, 24.5), (16.75, 22.44), (1, 22.44), (1, 13.35), (1.6, 10.28), (2.27, 5.8),
          (3.2, 3.26), (5.86, 1.92), (8.46, 1.44), (11.43, -2), (-1, -3)])
WOOD_EDGE = m([(16.75, 22.44), (1, 22.44), (1, 13.35), (1.6, 10.28), (2.27, 5.8), (3.2, 3.26), (5.86, 1.92),
               (8.46, 1.44), (11.43, -2.5)])
THICKET = m([(30.25, 15.3), (30.25, 14.12), (33.6, 10.8), (33.6, 15.3)])
THICKET_EDGE = m([(30.6, 15.3), (30.25, 14.12), (33.5, 10.9)])
LAKE = m([(16.12, 24.5), (17.12, 21.82), (18.09, 20.76), (19.37, 18.85), (27.03, 15.98), (31.25, 15.14),
          (32, 15.1), (32, 24.5)])
PIER = m([(16.7, 21.82), (23.84, 21.82), (24.4, 20.76), (17.6, 20.76)])
PATHS = [
    (m([(19.5, -1.5), (18.6, 2.5), (16.2, 6.5), (14.6, 10.5), (13.2, 14.5), (11.6, 17.6), (10.6, 19.2)]), 38),
    (m([(32.5, 4.5), (28.5, 6.4), (24.5, 8.4), (20.5, 9.6), (16.5, 10.4), (14.8, 10.8)]), 30),
    (m([(12.6, 16.2), (14.6, 18.0), (16.4, 19.6), (18.0, 21.2)]), 24),
]


def paint(size):
    g = ground.Ground(size, palette.GRASS)
    fort = world.pt(world.POINTS["forest"][0])

    # Broad light and shaded swathes of the meadow.
    g.fill(g.blobs(11, 90, 0.56, soft=0.02), palette.GRASS_LIGHT)
    g.fill(g.blobs(12, 70, 0.62, soft=0.02), palette.GRASS_DIM)

    # Paths and the fortress yard: dirt with a shaded lower lip and a light upper one.
    road = np.zeros(g.rgb.shape[:2], np.float32)
    for points, width in PATHS:
        road = np.maximum(road, g.line(smooth(points), width))
    yard = g.ellipses([(fort[0], fort[1] - 6, 150, 108)])
    road = np.maximum(road, yard)
    g.ink(road, 1.2, 0.35)
    g.fill(road, palette.DIRT_SHADE)
    g.fill(road * g.shifted(road, 0, 3), palette.DIRT)
    g.fill(g.blobs(13, 26, 0.62, within=g.shifted(road, 0, 6) * road, soft=0.02), palette.DIRT_LIGHT)
    # Flagstones round the fortress.
    rng = np.random.default_rng(14)
    stones = []
    for ring, count in ((132, 40), (116, 36)):
        for k in range(count):
            a = (k + rng.random() * 0.3) / count * 2 * np.pi
            sx, sy = fort[0] + np.cos(a) * ring, fort[1] - 6 + np.sin(a) * ring * 0.72
            w, h = 7 + rng.random() * 3, 4 + rng.random() * 1.5
            stones += [("ellipse", [(sx - w - 1, sy - h - 1.4), (sx + w + 1, sy + h + 0.8)], palette.DIRT_SHADE),
                       ("ellipse", [(sx - w, sy - h), (sx + w, sy + h)], palette.STONE),
                       ("ellipse", [(sx - w * 0.8, sy - h * 0.1), (sx + w * 0.4, sy + h * 0.8)], palette.STONE_LIGHT)]
    g.draw(stones)
    g.scatter(15, 90, road * (1 - yard), ground.pebble(palette.DIRT_SHADE, palette.DIRT_LIGHT, palette.MUD))

    # The lake: a muddy bank on the land side, an inked shore, a deep middle and light ripples.
    lake = g.polygon(LAKE)
    g.fill(np.clip(g.grow(lake, 5) - lake, 0, 1), palette.MUD)
    g.ink(lake, 1.5)
    g.fill(lake, palette.WATER)
    g.fill(g.blobs(16, 60, 0.45, within=lake * (1 - g.grow(1 - lake, 22)), soft=0.02), palette.WATER_DEEP)
    g.fill(np.clip(lake - g.shifted(lake, 0, -7), 0, 1) * lake, palette.WATER_LIGHT)
    g.scatter(17, 40, lake * (1 - g.grow(1 - lake, 14)), ripple)

    # The pier, planks across it on posts.
    pier(g)

    # Wood and thicket: a dark floor, then round bushes along the line.
    for region, edge, seed in ((WOOD, WOOD_EDGE, 18), (THICKET, THICKET_EDGE, 19)):
        mask = g.polygon(region)
        g.fill(mask, palette.HEDGE_DARK)
        g.fill(g.blobs(seed, 30, 0.55, within=mask, soft=0.02), palette.HEDGE)
        ground.hedge(g, edge, mask, seed, (palette.HEDGE_DARK, palette.HEDGE, palette.HEDGE_LIGHT))

    # Scattered detail on the meadow, clear of the paths, the water and the trees.
    meadow = 1 - np.clip(g.grow(np.maximum(road, lake), 6) + g.polygon(WOOD) + g.polygon(THICKET), 0, 1)
    avoid = [(x, y, 18) for _, _, (x, y) in world.obstacles("forest")] + [(fort[0], fort[1], 150)]
    g.scatter(20, 260, meadow, ground.tuft(palette.GRASS_SHADE, palette.GRASS_LIGHT), avoid)
    g.scatter(21, 40, meadow, ground.flower(palette.PETAL_WHITE), avoid)
    g.scatter(22, 30, meadow, ground.flower(palette.PETAL_PINK), avoid)

    # Contact shadows under everything that stands.
    for frame, _, (x, y) in world.obstacles("forest"):
        if "tree" in frame:
            g.shadow(x + 4, y + 1, 24, 9)
        else:
            g.shadow(x + 2, y - 4, 30, 10, 0.22)
    return g.picture()


def ripple(x, y, rng):
    w = 6 + rng.random() * 10
    return [("line", [(x - w, y), (x - w * 0.3, y + 1.2), (x + w * 0.3, y + 1.2), (x + w, y)],
             (*palette.WATER_LIGHT, 1.4))]


def pier(g):
    (x0, y1), (x1, _), (x2, y0), (x3, _) = PIER
    shapes = []
    # Posts under the front edge, standing in the water.
    for k in range(6):
        px = x3 + 8 + k * (x2 - x3 - 16) / 5
        shapes += [("poly", [(px - 4.5, y0 - 12), (px + 4.5, y0 - 12), (px + 4.5, y0 + 2), (px - 4.5, y0 + 2)],
                    palette.INK),
                   ("poly", [(px - 3, y0 - 10.5), (px + 3, y0 - 10.5), (px + 3, y0 + 2), (px - 3, y0 + 2)],
                    palette.WOOD_DARK),
                   ("line", [(px - 7, y0 - 11.5), (px + 7, y0 - 11.5)], (*palette.WATER_LIGHT, 1.5))]
    # Deck: its front face, then the planks.
    shapes.append(("poly", [(x3 - 2, y0 - 6), (x2 + 1, y0 - 6), (x1 + 2, y1 + 2), (x0 - 2, y1 + 2)], palette.INK))
    shapes.append(("poly", [(x3, y0 - 4.5), (x2, y0 - 4.5), (x2, y0), (x3, y0)], palette.WOOD_DARK))
    planks = 34
    for k in range(planks):
        t0, t1 = k / planks, (k + 1) / planks
        bx0, bx1 = x3 + (x2 - x3) * t0, x3 + (x2 - x3) * t1
        tx0, tx1 = x0 + (x1 - x0) * t0, x0 + (x1 - x0) * t1
        tone = palette.PLANK if k % 3 else palette.WOOD
        shapes.append(("poly", [(bx0, y0), (bx1 - 0.8, y0), (tx1 - 0.8, y1), (tx0, y1)], tone))
        shapes.append(("line", [(bx1 - 0.4, y0), (tx1 - 0.4, y1)], (*palette.WOOD_DARK, 0.8)))
    g.draw(shapes)


def water_layer(size):
    """The lake's glitter, laid over its upper-right corner and faded in and out: light ripples on the water."""
    from PIL import Image

    g = ground.Ground(size, palette.WATER_LIGHT)
    # This layer's corner is the base map's upper-right corner.
    ox, oy = world.WIDTH - size[0], world.HEIGHT - size[1]
    lake = g.polygon([(x - ox, y - oy) for x, y in LAKE]) * (1 - g.polygon([(x - ox, y - oy) for x, y in PIER]))
    inner = lake * (1 - g.grow(1 - lake, 10))
    g.rgb[:] = ground.colour(palette.WATER)
    mark = ground.Ground(size, (0, 0, 0))
    mark.scatter(23, 60, inner, lambda x, y, rng: [(k, p, (255, 255, 255, *c[3:])) for k, p, c in ripple(x, y, rng)])
    glint = mark.rgb[:, :, 0]
    rgba = np.zeros((*glint.shape, 4), np.float32)
    rgba[:, :, :3] = ground.colour(palette.FOAM)
    rgba[:, :, 3] = np.clip(glint * 0.9, 0, 1)
    return Image.fromarray((rgba * 255).round().astype(np.uint8), "RGBA")
