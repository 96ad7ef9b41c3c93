"""Rapid fire: three amber chevrons that rise over the hero, and while it lasts, chevrons and streaks of speed
racing up at his sides from a ring at his feet.

The picture is 100 points square; the aura's frame is 60 by 70 with the hero's feet on its anchor (0.5, 0.3).
"""

import palette
from battle.spells import kit

AMBER = palette.SPEED
AMBER_DEEP = palette.COPPER
AMBER_LIT = kit.lit(palette.SPEED, 0.5)


def chevron(cx, cy, w, h, thick):
    """An upward chevron's outline, `w` wide and `h` tall, its arms `thick` points deep."""
    return [(cx - w / 2, cy + h / 2), (cx, cy - h / 2), (cx + w / 2, cy + h / 2), (cx + w / 2, cy + h / 2 + thick),
            (cx, cy - h / 2 + thick * 1.15), (cx - w / 2, cy + h / 2 + thick)]


def toned_chevron(canvas, cx, cy, w, h, thick):
    canvas.paint(canvas.polygon(chevron(cx, cy, w, h, thick)), AMBER_DEEP)
    canvas.paint(canvas.polygon(chevron(cx, cy - thick * 0.12, w * 0.96, h, thick * 0.68)), AMBER)
    canvas.paint(canvas.polygon(chevron(cx - w * 0.1, cy - thick * 0.2, w * 0.62, h * 0.74, thick * 0.26)), AMBER_LIT)


def picture(size, outline=1.0):
    canvas = kit.Canvas(size)
    c = size[0] / 2
    canvas.paint(canvas.blur(canvas.ellipse(c, c, 38, 42), 7), AMBER, 0.55, glow=True)
    for x, top, length in ((c - 34, 30, 40), (c + 34, 26, 46), (c - 22, 58, 30), (c + 22, 54, 34)):
        # Streaks of the rush behind them.
        canvas.paint(canvas.line([(x, top), (x, top + length)], 3.2), AMBER_LIT)
    for k in range(3):
        toned_chevron(canvas, c, 26 + k * 22, 58 - k * 6, 24 - k * 2, 12 - k)
    return canvas.picture(outline=outline)


def rush(size, frame):
    """One of the three frames of the aura."""
    canvas = kit.Canvas(size)
    fx, fy = kit.HERO_FEET
    ring = canvas.ring(fx, fy, 22, 7, 3.0)
    canvas.paint(canvas.blur(canvas.ellipse(fx, fy, 27, 8), 3), AMBER, 0.4, glow=True)
    canvas.paint(kit.half(canvas, ring, fy, near=False), AMBER, 0.7, glow=True)
    canvas.paint(kit.half(canvas, ring, fy, near=True), AMBER)
    canvas.paint(kit.half(canvas, canvas.ring(fx, fy - 0.4, 22, 7, 1.0), fy, near=True), AMBER_LIT)
    for k, (up, rng) in enumerate(kit.rising(8, frame, 3, 70)):
        x = fx + (-1) ** k * (18 + rng.uniform(0, 7))
        y = fy - 4 - up * 50
        if k % 4 >= 2:
            # A streak, longer as it climbs.
            canvas.paint(canvas.line([(x, y), (x, y + 8 + 10 * up)], 2.2), AMBER_LIT)
        else:
            grow = min(1.0, (1 - up) * 3)
            toned_chevron(canvas, x, y, 12 * grow + 2, 6.5 * grow + 1, 3.6 * grow + 0.8)
    return canvas.picture(outline=0.6)


def draw(job):
    return {"magic_rapid_fire_image.png": kit.blessing(picture, job.size("magic_rapid_fire_image.png")),
            **kit.frames(job, "magic_rapid_fire_anim_%d.png", rush, range(3))}
