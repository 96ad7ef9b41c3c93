"""Amplify damage: a crimson burst with a sword raised through it that rises over the hero, and while it lasts
a crimson power about him: flames of it licking up behind him from the far half of a ring, and the ring's near
half with sparks rising in front.

The picture is 100 points square; both aura frames are 60 by 70 with the hero's feet on their anchor
(0.5, 0.3). The back one is drawn behind the hero, the front one over him, so the front keeps to his feet and
his sides.
"""

import math

import palette
from battle.spells import kit

CRIMSON = palette.BLOOD
CRIMSON_LIT = kit.mix(palette.BLOOD, palette.PETAL_PINK, 0.55)
CRIMSON_DEEP = kit.shade(palette.BLOOD, 0.4)
STEEL = palette.GUN_STEEL


def picture(size, outline=1.0):
    canvas = kit.Canvas(size)
    c = size[0] / 2
    canvas.paint(canvas.blur(canvas.ellipse(c, c, 40), 7), CRIMSON, 0.5, glow=True)
    canvas.paint(canvas.star(c, c + 4, 9, 42, 20, turn=0.15), CRIMSON_DEEP)
    canvas.paint(canvas.star(c, c + 4, 9, 38, 17, turn=0.15), CRIMSON)
    canvas.paint(canvas.star(c - 2, c + 2, 9, 24, 12, turn=0.5), CRIMSON_LIT)
    # The sword, point up: blade, guard and grip.
    blade = [(c, 6), (c + 7, 18), (c + 7, 62), (c - 7, 62), (c - 7, 18)]
    canvas.paint(canvas.polygon(blade), kit.shade(STEEL, 0.2))
    canvas.paint(canvas.polygon([(c, 6), (c, 62), (c - 7, 62), (c - 7, 18)]), kit.lit(STEEL, 0.55))
    canvas.paint(canvas.line([(c - 17, 64), (c + 17, 64)], 6), palette.GOLD)
    canvas.paint(canvas.line([(c - 16, 62.6), (c + 8, 62.6)], 1.6), kit.lit(palette.GOLD, 0.5))
    canvas.paint(canvas.line([(c, 67), (c, 82)], 6), palette.LEATHER)
    canvas.paint(canvas.ellipse(c, 86, 5), palette.GOLD)
    return canvas.picture(outline=outline)


def arrow(cx, cy, size):
    """An upward arrow's outline, `size` points tall."""
    h, w = size, size * 0.8
    return [(cx, cy - h / 2), (cx + w / 2, cy), (cx + w * 0.18, cy), (cx + w * 0.18, cy + h / 2),
            (cx - w * 0.18, cy + h / 2), (cx - w * 0.18, cy), (cx - w / 2, cy)]


def tongue(canvas, x, ground, height, lean, frame, k):
    """A flame of the aura from the ground up, flickering by frame."""

    def wobble(t):
        return math.sin(t * 6 + frame * 2.1 + k) * 1.6 * t

    angle = -math.pi / 2 + lean
    shape = kit.teardrop(x, ground - 3, 5.5, height, angle, 1.0, wobble, 0.8)
    canvas.paint(canvas.polygon(shape), CRIMSON)
    inner = kit.teardrop(x, ground - 2, 3.2, height * 0.62, angle, 1.0, wobble, 0.8)
    canvas.paint(canvas.polygon(inner), CRIMSON_LIT)


def behind(size, frame):
    """The back frame: the ring's far half and flames rising round the hero's outline."""
    canvas = kit.Canvas(size)
    fx, fy = kit.HERO_FEET
    ring = canvas.ring(fx, fy, 22, 7, 2.6)
    canvas.paint(canvas.blur(canvas.ellipse(fx, fy - 22, 22, 30), 4), CRIMSON, 0.35, glow=True)
    for k, (x, height, lean) in enumerate(((-17, 34, -0.12), (-9, 46, -0.05), (0, 50, 0.0), (9, 45, 0.06),
                                           (17, 33, 0.13))):
        flick = [1.0, 0.88, 1.08][(frame + k) % 3]
        tongue(canvas, fx + x, fy - 2, height * flick, lean, frame, k)
    canvas.paint(kit.half(canvas, ring, fy, near=False), CRIMSON_LIT)
    return canvas.picture(outline=0.6)


def before(size, frame):
    """The front frame: the ring's near half, and sparks rising at the hero's sides."""
    canvas = kit.Canvas(size)
    fx, fy = kit.HERO_FEET
    ring = canvas.ring(fx, fy, 22, 7, 2.6)
    canvas.paint(kit.half(canvas, canvas.blur(canvas.ellipse(fx, fy, 26, 9), 2), fy, near=True), CRIMSON, 0.45,
                 glow=True)
    canvas.paint(kit.half(canvas, ring, fy, near=True), CRIMSON_LIT)
    for k, (up, rng) in enumerate(kit.rising(6, frame, 3, 90)):
        x = fx + (-1) ** k * rng.uniform(15, 24)
        y = fy - 1 - up * 46
        s = 3.2 * min(1.0, (1 - up) * 2.5) + 0.6
        if k % 3 == 2:
            # The arrow of the power going up, as on the spell's icon.
            canvas.paint(canvas.polygon(arrow(x, y, s * 2.2)), CRIMSON_LIT)
        else:
            canvas.paint(canvas.star(x, y, 2, s * 1.5, s * 0.55), CRIMSON_LIT if k % 2 else palette.PAPER)
    return canvas.picture(outline=0.6)


def draw(job):
    return {"magic_amplify_damage_image.png": kit.blessing(picture, job.size("magic_amplify_damage_image.png")),
            **kit.frames(job, "magic_amplify_damage_anim_%d.png", before, range(3)),
            **kit.frames(job, "magic_amplify_damage_back_anim_%d.png", behind, range(3))}
