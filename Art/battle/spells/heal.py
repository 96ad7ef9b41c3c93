"""The heal: a big green cross that rises over the hero and the fortress, and the glow about the hero while he
mends: a ring of light at his feet, and small crosses and motes floating up round him, clear of his face.

The picture is 100 points square and centred on the one it rises over; the glow's frame is as large, with the
hero's feet on its anchor (0.5, 0.3).
"""

import math

import palette
from battle.spells import kit

GREEN = palette.HEAL
GREEN_DEEP = kit.mix(palette.HEAL, palette.HEDGE_DARK, 0.55)


def cross(cx, cy, arm, half):
    """A plus sign's outline: arms `arm` points from its middle, `half` points half as thick."""
    a, b = arm, half
    pts = [(-b, -a), (b, -a), (b, -b), (a, -b), (a, b), (b, b), (b, a), (-b, a), (-b, b), (-a, b), (-a, -b), (-b, -b)]
    return [(cx + x, cy + y) for x, y in pts]


def toned_cross(canvas, cx, cy, arm, half):
    """A plus in the cartoon's three tones: a lit bevel along its upper left edges, a shaded one along its lower
    right."""
    body = canvas.polygon(cross(cx, cy, arm, half))
    bevel = half * 0.22
    canvas.paint(body, GREEN)
    canvas.paint(body * (1 - canvas.polygon(cross(cx - bevel, cy - bevel, arm, half))), GREEN_DEEP)
    canvas.paint(body * (1 - canvas.polygon(cross(cx + bevel, cy + bevel, arm, half))), kit.lit(GREEN, 0.5))


def picture(size, outline=1.0):
    canvas = kit.Canvas(size)
    c = size[0] / 2
    canvas.paint(canvas.blur(canvas.ellipse(c, c, 40), 7), GREEN, 0.6, glow=True)
    toned_cross(canvas, c, c, 33, 12)
    for x, y, r in ((c + 30, c - 30, 7), (c - 31, c + 27, 5), (c + 33, c + 20, 4)):
        canvas.paint(canvas.star(x, y, 4, r, r * 0.25), palette.PAPER)
    return canvas.picture(outline=outline)


def mending(size, frame):
    """One of the three frames of the glow, which plays twice."""
    canvas = kit.Canvas(size)
    w, h = size
    fx, fy = w / 2, h * 0.7
    pulse = [0.0, 0.5, 1.0][frame]
    # The ring at his feet, its near half bright, widening as it pulses.
    ring = canvas.ring(fx, fy, 22 + 5 * pulse, 7 + 1.5 * pulse, 2.6)
    canvas.paint(canvas.blur(canvas.ellipse(fx, fy, 28, 9), 3), GREEN, 0.35, glow=True)
    canvas.paint(kit.half(canvas, ring, fy, near=False), GREEN, 0.6, glow=True)
    canvas.paint(kit.half(canvas, ring, fy, near=True), kit.lit(GREEN, 0.3))
    # A soft column of light, faint so that he shows through it.
    column = canvas.clip((18 - abs(canvas.xs - fx)) / 10) * canvas.clip((fy - canvas.ys) / 12) \
        * canvas.clip((canvas.ys - 8) / 40)
    canvas.paint(column, GREEN, 0.18, glow=True)
    for k, (up, rng) in enumerate(kit.rising(6, frame, 3, 40)):
        # Crosses and motes floating up at his sides, taking turns, shrinking away near the top.
        x = fx + (-1) ** k * rng.uniform(14, 24)
        y = fy - 4 - up * 56
        shrink = min(1.0, (1 - up) * 3)
        if k % 3 != 2:
            s = rng.uniform(3.8, 5.2) * shrink
            canvas.paint(canvas.polygon(cross(x, y, s, s * 0.36)), kit.lit(GREEN, 0.25))
        else:
            canvas.paint(canvas.star(x, y, 4, 4.5 * shrink + 0.5, 1.1 * shrink + 0.2), palette.PAPER)
    return canvas.picture(outline=0.6)


def mote(size):
    """The heal's particle: a small glowing plus."""
    canvas = kit.Canvas(size)
    c = size[0] / 2
    canvas.paint(canvas.blur(canvas.ellipse(c, c, c * 0.7), c * 0.2), GREEN, 0.8, glow=True)
    toned_cross(canvas, c, c, c * 0.62, c * 0.22)
    return canvas.picture(outline=0.5)


def draw(job):
    return {"magic_heal_image.png": kit.blessing(picture, job.size("magic_heal_image.png")),
            **kit.frames(job, "magic_heal_anim_%d.png", mending, range(3)),
            "magic_heal_particle.png": mote(job.size("magic_heal_particle.png"))}
