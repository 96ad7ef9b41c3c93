"""What the battle leaves about its actors: the mark of a slowed monster, a teal whirl of time dragging at its
feet with drops sinking off it, and the particles of smoke, sparkles and burning.

The slow mark is 50 by 30 points, its ground at a third of its height up, as the monsters' overlays are
anchored; it turns a third of the way round in its three frames and then blinks out. Particles are tinted by
whoever emits them, so smoke and sparkles are pale; burning is blended by adding, so it is drawn as light.
"""

import math

import palette
from battle.spells import kit

TEAL = palette.DOME_TEAL
TEAL_LIT = palette.GLOW


def slowed(size, frame):
    canvas = kit.Canvas(size)
    w, h = size
    cx, gy = w / 2, h * 0.7
    rx, ry = w * 0.42, h * 0.24
    canvas.paint(canvas.ellipse(cx, gy, rx + 2, ry + 1.5), TEAL, 0.3, glow=True)
    for k in range(3):
        # Three arcs chasing each other round, each thickening to a comma's head.
        a0 = k * 2 * math.pi / 3 + frame * 2 * math.pi / 9
        # Where an arc passes behind the monster it is only a faint glow, so the whirl goes round it.
        pts = [(cx + math.cos(a0 + i * 0.11) * rx, gy + math.sin(a0 + i * 0.11) * ry) for i in range(14)]
        arc = canvas.line(pts, 1.6)
        canvas.paint(kit.half(canvas, arc, gy, near=False), TEAL, 0.5, glow=True)
        canvas.paint(kit.half(canvas, arc, gy, near=True), TEAL)
        hx, hy = pts[-1]
        canvas.paint(canvas.ellipse(hx, hy, 2.2, 1.8), TEAL_LIT, 1.0 if hy >= gy else 0.5, glow=hy < gy)
    for k in range(2):
        # Drops of it sinking from the hourglass of the slowing orb, one higher than the other.
        x = cx + (-1) ** k * rx * 0.55
        y = gy - 11 + ((frame + k * 1.5) % 3) * 3.4
        canvas.paint(canvas.polygon(kit.teardrop(x, y, 1.8, 4.2, -math.pi / 2)), TEAL_LIT)
    return canvas.picture(outline=0.5)


def smoke(size):
    """A cartoon puff of three round lobes in pale tones, so that the particles' colours tint it."""
    import numpy as np

    canvas = kit.Canvas(size)
    w = size[0]
    lobes = [(0.36, 0.58, 0.24), (0.62, 0.6, 0.22), (0.5, 0.4, 0.26)]
    body = np.max([canvas.ellipse(x * w, y * w, r * w) for x, y, r in lobes], axis=0)
    lit = np.max([canvas.ellipse((x - r * 0.3) * w, (y - r * 0.3) * w, r * 0.62 * w) for x, y, r in lobes], axis=0)
    canvas.paint(body, palette.SNOW_SHADE)
    canvas.paint(body * np.max([canvas.ellipse((x - r * 0.1) * w, (y - r * 0.12) * w, r * 0.92 * w)
                                for x, y, r in lobes], axis=0), palette.SNOW)
    canvas.paint(body * lit, palette.PAPER)
    # Soft rather than inked: many drift over each other.
    return canvas.picture(outline=0)


def sparkle(size):
    """A four-pointed glint with a small cross of light turned under it."""
    canvas = kit.Canvas(size)
    c = size[0] / 2
    canvas.paint(canvas.blur(canvas.ellipse(c, c, c * 0.5), c * 0.2), palette.LIGHTNING, 0.7, glow=True)
    canvas.paint(canvas.star(c, c, 4, c * 0.55, c * 0.14, turn=math.pi / 4), palette.LIGHTNING)
    canvas.paint(canvas.star(c, c, 4, c * 0.95, c * 0.16), palette.PAPER)
    return canvas.picture(outline=0.4)


def ember(size):
    """A flame's lick, light on dark nothing: hot yellow at its root, orange, and red at its tip."""
    canvas = kit.Canvas(size)
    c = size[0] / 2
    canvas.paint(canvas.blur(canvas.ellipse(c, c + c * 0.25, c * 0.55), c * 0.2), palette.FIRE, 0.6, glow=True)
    for colour, r, length in ((palette.METER_RED, 0.42, 1.45), (palette.FIRE, 0.32, 1.1),
                              (palette.LIGHTNING, 0.2, 0.7)):
        canvas.paint(canvas.polygon(kit.teardrop(c, c + c * 0.35, c * r, c * length, -math.pi / 2, taper=0.9)),
                     colour, glow=True)
    return canvas.picture(outline=0)


def draw(job):
    return {**kit.frames(job, "slow_effect_animation_%d.png", slowed, range(3)),
            "smoke_effect_particle-hd.png": smoke(job.size("smoke_effect_particle-hd.png")),
            "sparkle_effect_particle-hd.png": sparkle(job.size("sparkle_effect_particle-hd.png")),
            "burn_effect_particle-hd.png": ember(job.size("burn_effect_particle-hd.png"))}
