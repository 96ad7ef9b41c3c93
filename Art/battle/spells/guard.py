"""The guard: a golden shield with a honeycomb face that rises over the hero and the fortress, and the bubble of
gold glass the hero stands in while guarded, as the dome's guard is drawn: a honeycomb of light that a bright
band sweeps up through, a rim that thickens where the glass is seen edgewise, and a glint at its upper left.

The picture is 100 points square; the bubble's frame is 60 by 70 with the hero's feet on its anchor (0.5, 0.3).
"""

import math

import palette
from battle.spells import kit

GOLD = palette.GUARD_GOLD
GOLD_DEEP = palette.BRASS
GOLD_LIT = kit.lit(palette.GUARD_GOLD, 0.55)


def honeycomb(canvas, cx, cy, cell, width):
    """A mask of hexagon edges: cells `cell` points across, lines `width` points thick."""
    import numpy as np

    # Distance to the nearest hexagon edge, from the three families of lines of a hexagonal lattice.
    x, y = (canvas.xs - cx) / cell, (canvas.ys - cy) / cell
    d = None
    for a in (0.0, math.pi / 3, 2 * math.pi / 3):
        u = x * math.cos(a) + y * math.sin(a)
        f = np.abs((u * 2 / math.sqrt(3)) % 1 - 0.5)
        d = f if d is None else np.maximum(d, f)
    return canvas.clip((d - 0.5 + width / cell) * cell * canvas.k / 2)


def shield_outline(cx, top, w, h):
    """A heater shield: a gently arched top, then each side falling straight and curving in to the point."""
    arch = [(cx - w / 2 + w * i / 8, top + 3 - math.sin(math.pi * i / 8) * 3) for i in range(9)]
    right = [(cx + w / 2 * (1 - t * t), top + h * (0.4 + 0.6 * t)) for t in (i / 12 for i in range(13))]
    left = [(2 * cx - x, y) for x, y in right[-2::-1]]
    return arch + right + left


def picture(size, outline=1.0):
    canvas = kit.Canvas(size)
    c = size[0] / 2
    canvas.paint(canvas.blur(canvas.ellipse(c, c, 40), 7), GOLD, 0.55, glow=True)
    outer = shield_outline(c, 12, 64, 76)
    inner = shield_outline(c, 19, 50, 60)
    canvas.paint(canvas.polygon(outer), GOLD_DEEP)
    canvas.paint(canvas.polygon(shield_outline(c - 1.5, 13.5, 60, 72)), GOLD)
    face = canvas.polygon(inner)
    canvas.paint(face, kit.shade(GOLD, 0.15))
    canvas.paint(face * honeycomb(canvas, c, 44, 15, 1.4), GOLD_LIT)
    canvas.paint(canvas.line([(c - 20, 24), (c - 21, 48)], 3), palette.PAPER)
    canvas.paint(canvas.star(c + 27, 20, 4, 8, 1.8), palette.PAPER)
    return canvas.picture(outline=outline)


def bubble(size, frame):
    """One of the five frames of the bubble."""
    import numpy as np

    canvas = kit.Canvas(size)
    cx, cy = size[0] / 2, 31.0
    rx, ry = 27.0, 30.5
    r = np.hypot((canvas.xs - cx) / rx, (canvas.ys - cy) / ry)
    inside = canvas.clip((1 - r) * rx * canvas.k / 2)
    # The glass: thin in the middle, where the hero is seen through it, and golden towards the rim.
    canvas.paint(inside, GOLD, 0.08 + 0.4 * canvas.clip((r - 0.55) / 0.45) ** 2, glow=True)
    band = np.exp(-(((canvas.ys - (cy + ry) + (frame + 0.5) / 5 * 2 * ry * 1.2) / 7) ** 2))
    canvas.paint(inside * honeycomb(canvas, cx, cy, 9, 1.0), GOLD_LIT, 0.12 + 0.8 * band, glow=True)
    # An ink line round the rim, faint, so that gold glass still shows against sand and snow.
    canvas.paint(canvas.ring(cx, cy, rx - 0.3, ry - 0.3, 1.0), palette.INK, 0.55, glow=True)
    canvas.paint(canvas.ring(cx, cy, rx - 1.4, ry - 1.4, 2.8), GOLD_DEEP, 0.9, glow=True)
    canvas.paint(canvas.ring(cx, cy, rx - 1.6, ry - 1.6, 1.1), GOLD_LIT, 0.95, glow=True)
    # The glint, and a second fainter one lower right.
    gleam = canvas.ring(cx, cy, rx * 0.8, ry * 0.8, 2.4) * canvas.clip((cx - 4 - canvas.xs) / 3) \
        * canvas.clip((cy - 6 - canvas.ys) / 3)
    canvas.paint(gleam, palette.PAPER, 0.9, glow=True)
    canvas.paint(canvas.star(cx - rx * 0.55, cy - ry * 0.62, 4, 4.5, 1.0), palette.PAPER, glow=True)
    return canvas.picture(outline=0)


def draw(job):
    return {"magic_guard_image.png": kit.blessing(picture, job.size("magic_guard_image.png")),
            **kit.frames(job, "magic_guard_asep_anim_%d.png", bubble, range(5))}
