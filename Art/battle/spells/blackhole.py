"""The black hole: a violet ring to aim with, and the vortex that opens on the ground, a whirlpool of four
arms around a lip of light and a pit darker than anything else on the field, with bits of the field swirling
in. Its four frames turn it a quarter of an arm each, so that it loops without a seam.

Both frames are 160 by 120 points, laid flat like the ground; the vortex is shown at half the spell's reach.
The particle that spirals in is a violet wisp, which the cloud tints to half its brightness.
"""

import math

import palette
from battle.spells import kit

ARMS = 4
LIP = kit.lit(palette.ARCANE, 0.5)
PIT = kit.mix(palette.VOID, palette.INK, 0.6)


def polar(canvas, cx, cy, rx, ry):
    """Each drawing pixel's distance from the middle, 1 on the rim, and its angle, in the ground's plane."""
    import numpy as np

    dx, dy = (canvas.xs - cx) / rx, (canvas.ys - cy) / ry
    return np.hypot(dx, dy), np.arctan2(dy, dx)


def vortex(size, frame):
    import numpy as np

    canvas = kit.Canvas(size)
    w, h = size
    cx, cy, rx, ry = w / 2, h / 2, w / 2 - 4, h / 2 - 3
    r, ang = polar(canvas, cx, cy, rx, ry)
    turn = frame * 2 * math.pi / ARMS / 4
    # A log spiral: the arms wind tighter towards the pit, and the whole turns clockwise on screen.
    arm = 0.5 + 0.5 * np.cos(ARMS * (ang + turn) + 5.5 * np.log(np.maximum(r, 0.05)))
    # A shadow it casts on the ground round it, rimmed with a violet haze.
    canvas.paint(canvas.clip((1.02 - r) * 4), palette.INK, 0.45, glow=True)
    canvas.paint(canvas.blur(canvas.ring(cx, cy, rx * 0.8, ry * 0.8, 8), 3), palette.ARCANE, 0.35, glow=True)
    # The disc in flat tones: a solid middle with its arms reaching out ragged. Dark violet; the arms' crests
    # violet only nearer in, so that their tips reach out as dark tendrils; their inner edges lit where the
    # lip's light catches them; and between the arms the dark deepens in steps down to the pit.
    disc = canvas.clip(canvas.clip((0.6 - r) * 30) + canvas.clip((arm - 0.45) * 5) * canvas.clip((0.98 - r) * 5))
    canvas.paint(disc, palette.VOID)
    canvas.paint(disc * canvas.clip((arm - 0.7) * 14) * canvas.clip((r - 0.25) * 14) * canvas.clip((0.8 - r) * 8),
                 palette.ARCANE)
    canvas.paint(disc * canvas.clip((arm - 0.93) * 18) * canvas.clip((r - 0.28) * 14) * canvas.clip((0.6 - r) * 10),
                 LIP)
    canvas.paint(disc * canvas.clip((0.6 - r) * 12) * canvas.clip((0.6 - arm) * 8), PIT)
    canvas.paint(disc * canvas.clip((0.42 - r) * 14) * canvas.clip((0.45 - arm) * 8), kit.mix(PIT, palette.INK, 0.6))
    # The lip of light round the pit, and the pit.
    canvas.paint(canvas.ellipse(cx, cy, rx * 0.28, ry * 0.28), palette.INK)
    canvas.paint(canvas.ring(cx, cy, rx * 0.29, ry * 0.29, 2.6), LIP)
    canvas.paint(canvas.blur(canvas.ring(cx, cy, rx * 0.29, ry * 0.29, 5), 2.5), palette.ARCANE, 0.9, glow=True)
    # Bits of the field caught in it, each a quarter further round and further in every frame.
    for k in range(6):
        a0 = k * 2 * math.pi / 6 + 0.4
        rr = 0.85 - 0.5 * ((k * 0.37 + frame * 0.12) % 1)
        a = a0 - turn * 3 - (1 - rr) * 2.2
        x, y = cx + math.cos(a) * rx * rr, cy + math.sin(a) * ry * rr
        canvas.paint(canvas.star(x, y, 3, 5 * rr + 1.5, 2.6 * rr + 0.8, turn=a), (palette.STONE, palette.LEAF,
                                                                                palette.BARK)[k % 3])
    return canvas.picture(outline=0.75)


def circle(size):
    """The void ring: a dark see-through fill, a violet band marked with crescents, arms winding to the heart."""
    import numpy as np

    canvas, cx, cy, rx, ry, sq = kit.aiming(size)
    r, ang = polar(canvas, cx, cy, rx, ry)
    canvas.paint(canvas.ellipse(cx, cy, rx, ry), palette.VOID, 0.3, glow=True)
    canvas.paint(canvas.ring(cx, cy, rx * 0.85, ry * 0.85, 14), palette.ARCANE, 0.25, glow=True)
    canvas.paint(canvas.ring(cx, cy, rx - 1.8, ry - 1.8 * sq, 3.4), palette.ARCANE)
    canvas.paint(canvas.ring(cx, cy, rx * 0.72, ry * 0.72, 1.6), LIP)
    for k in range(8):
        a = k * math.pi / 4
        x, y = cx + math.cos(a) * rx * 0.86, cy + math.sin(a) * ry * 0.86
        moon = canvas.ellipse(x, y, 4.2, 4.2 * sq) * (1 - canvas.ellipse(x + math.cos(a + 1.2) * 2,
                                                                         y + math.sin(a + 1.2) * 2 * sq, 3.8, 3.8 * sq))
        canvas.paint(moon, palette.PAPER)
    arms = canvas.clip((np.cos(ARMS * ang + 5.5 * np.log(np.maximum(r, 0.05))) - 0.82) * 8)
    canvas.paint(arms * canvas.clip((0.68 - r) * 20) * canvas.clip((r - 0.16) * 20), LIP)
    canvas.paint(canvas.ellipse(cx, cy, rx * 0.14, ry * 0.14), PIT)
    canvas.paint(canvas.ring(cx, cy, rx * 0.14, ry * 0.14, 1.4), palette.PAPER)
    return canvas.picture(outline=0.6)


def mote(size):
    """What the vortex draws in: a soft wisp of violet with a pale heart, uninked, so that the cloud's tint
    leaves it a deep violet against any ground."""
    canvas = kit.Canvas(size)
    w = size[0]
    c = w / 2
    canvas.paint(canvas.blur(canvas.ellipse(c, c, w * 0.32, w * 0.2), w * 0.08), palette.ARCANE, glow=True)
    canvas.paint(canvas.blur(canvas.ellipse(c + w * 0.05, c, w * 0.16, w * 0.1), w * 0.05), LIP, glow=True)
    canvas.paint(canvas.ellipse(c + w * 0.08, c, w * 0.07), palette.ARCANE_WHITE, glow=True)
    return canvas.picture(outline=0)


def draw(job):
    return {"magic_circle_blackhole.png": circle(job.size("magic_circle_blackhole.png")),
            **kit.frames(job, "magic_blackhole_animation_%d.png", vortex, range(4)),
            "magic_blackhole_particle-hd.png": mote(job.size("magic_blackhole_particle-hd.png"))}
