"""The ruin: the paved court of a fallen temple, grass and moss pushing up through its stones, shut in at the top
by a broken rampart of dressed stone that follows the terrain outline's every notch.

Each pillar stands on a stepped plinth as wide as its body, so walkers meet stone where they stop.
"""

import numpy as np

import ground
import palette
import world
from ground import smooth

M = world.PT


def m(points):
    return [(x * M, y * M) for x, y in points]


RAMPART = m([(-3, 18.5), (-2, 19.03282), (0, 20.03282), (2.338601, 21.607819), (4.61985, 20.357819),
             (4.2761, 22.014069), (7.2761, 21.670319), (6.057351, 22.920319), (8.05735, 23.639069),
             (11.80735, 22.607819), (14.901099, 23.795319), (18.119848, 22.4375), (26.923096, 22.4375),
             (31.25, 20.354588), (33.25, 19.354588), (33.5, 30), (-3, 30)])
AVENUES = [
    (m([(17.5, -1.5), (17.6, 4), (18.2, 9), (19.6, 14), (22.4, 18.2)]), 84),
    (m([(-1.5, 11.5), (6, 11.2), (12, 11.0), (18.6, 11.2)]), 56),
    (m([(18.6, 11.2), (25, 10.4), (32.8, 9.4)]), 56),
]


def paint(size):
    g = ground.Ground(size, palette.RUIN_GRASS)
    fort = world.pt(world.POINTS["ruin"][0])
    g.fill(g.blobs(51, 90, 0.6, soft=0.02), palette.MOSS)
    g.fill(g.blobs(52, 70, 0.7, soft=0.02), palette.RUIN_GRASS_LIGHT)

    court = np.zeros(g.rgb.shape[:2], np.float32)
    for points, width in AVENUES:
        court = np.maximum(court, g.line(smooth(points), width))
    court = np.maximum(court, g.ellipses([(fort[0], fort[1] - 4, 160, 116)]))
    # Worn edges: the court's rim frays into the grass.
    rim = np.clip(court - (1 - g.grow(1 - court, 16)), 0, 1)
    court = np.clip(court - rim * g.blobs(53, 16, 0.55, soft=0.02), 0, 1)
    g.fill(court, palette.PAVING_SHADE)
    paving(g, court)

    # Plinths under the pillars, a step below and a step above.
    for frame, _, (x, y) in world.obstacles("ruin"):
        if "pillar" in frame:
            r = world.BODIES[frame] * M
            for grow, c in ((0, palette.RAMPART_SHADE), (-5, palette.PAVING_LIGHT)):
                rr = r + 2 + grow
                oct_ = [(x + np.cos(a) * rr, y + np.sin(a) * rr * 0.75) for a in np.arange(8) * np.pi / 4 + np.pi / 8]
                mask = g.polygon(oct_)
                g.ink(mask, 1.2)
                g.fill(mask, c)
            g.fill(g.polygon([(x + np.cos(a) * (r - 3), y + 3 + np.sin(a) * (r - 3) * 0.75)
                              for a in np.arange(8) * np.pi / 4 + np.pi / 8]), palette.PAVING)

    face, top = ground.cliff(g, RAMPART, 38, (palette.MOSS, palette.RAMPART, palette.RAMPART_SHADE,
                                              palette.RAMPART_LIGHT), 54, facet=(30, 60), blocks=(9.5, 19))
    # Rubble along the rampart's broken crest and at its foot.
    g.scatter(55, 60, top * (1 - g.shifted(top, 0, 14)), block_stamp)
    foot = np.clip(g.shifted(g.polygon(RAMPART), 0, -10) - g.polygon(RAMPART), 0, 1)
    g.scatter(56, 40, foot, block_stamp)
    g.scatter(57, 60, top, ground.tuft(palette.GRASS_SHADE, palette.GRASS_LIGHT))

    lawn = (1 - g.grow(court, 4)) * (1 - g.grow(g.polygon(RAMPART), 10))
    avoid = [(x, y, world.BODIES[f] * M + 8) for f, _, (x, y) in world.obstacles("ruin")]
    g.scatter(58, 200, lawn, ground.tuft(palette.GRASS_SHADE, palette.GRASS_LIGHT), avoid)
    g.scatter(59, 30, lawn, ground.flower(palette.PETAL_WHITE), avoid)
    g.scatter(60, 12, lawn, block_stamp, avoid + [(fort[0], fort[1], 150)])

    for frame, _, (x, y) in world.obstacles("ruin"):
        if "flag" in frame:
            g.shadow(x + 3, y, 10, 4)
        else:
            g.shadow(x + 4, y + 2, 22, 9)
    return g.picture()


def paving(g, court):
    """Staggered flagstones over the court, a few lifted or gone."""
    rng = np.random.default_rng(61)
    shapes = []
    tw, th = 24, 15
    for row, y in enumerate(np.arange(-th, g.h + th, th)):
        for x in np.arange(-tw + (row % 2) * tw / 2, g.w + tw, tw):
            cx, cy = x + tw / 2, y + th / 2
            px, py = int(cx * 2), int((g.h - cy) * 2)
            if not (0 <= px < g.px[0] and 0 <= py < g.px[1]) or court[py, px] < 0.99 or rng.random() < 0.08:
                continue
            tone = palette.PAVING_LIGHT if rng.random() < 0.25 else palette.PAVING
            shapes.append(("poly", [(x + 1.2, y + 1.2), (x + tw - 1.2, y + 1.2), (x + tw - 1.2, y + th - 1.2),
                                    (x + 1.2, y + th - 1.2)], tone))
            if rng.random() < 0.12:  # a crack
                shapes.append(("line", [(x + 4, y + th - 3), (x + tw * 0.5, y + th * 0.5), (x + tw - 6, y + 3)],
                               (*palette.PAVING_SHADE, 1.0)))
    g.draw(shapes)


def block_stamp(x, y, rng):
    """A fallen block of the rampart, lying askew: its front in shade, its top lit with a corner chipped off,
    an inked outline, its shadow on the grass to the lower right and, on some, a cushion of moss."""
    w, h, d = 5 + rng.random() * 5, 3.5 + rng.random() * 3, 3 + rng.random() * 2.5
    skew, chip = (rng.random() - 0.5) * 5, 1.5 + rng.random() * 2
    top = [(x - w, y + h), (x + w, y + h), (x + w + skew, y + h + d - chip), (x + w + skew - chip, y + h + d),
           (x - w + skew, y + h + d)]
    outline = [(x - w, y), (x + w, y), *top[1:], (x - w + skew, y + h + d), (x - w, y + h)]
    cx, cy = x + skew / 2, y + (h + d) / 2
    inked = [(px + np.sign(px - cx) * 1.1, py + np.sign(py - cy) * 1.1) for px, py in outline]
    shapes = [("ellipse", [(x - w * 0.4, y - 3), (x + w + 5, y + 2.5)], palette.GRASS_SHADE),
              ("poly", inked, palette.INK),
              ("poly", [(x - w, y), (x + w, y), (x + w, y + h), (x - w, y + h)], palette.RAMPART_SHADE),
              ("poly", top, palette.RAMPART_LIGHT)]
    if rng.random() < 0.5:
        shapes.append(("line", [(x - w * 0.3, y + h * 0.9), (x - w * 0.1, y + h * 0.45), (x - w * 0.25, y + 0.6)],
                       (*palette.INK, 0.5)))
    if rng.random() < 0.5:
        shapes.append(("ellipse", [(x - w * 0.7 + skew / 2, y + h + 0.6), (x + skew / 2, y + h + d - 0.8)],
                       palette.MOSS))
    return shapes
