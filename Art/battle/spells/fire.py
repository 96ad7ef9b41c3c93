"""The fire spells: a ring of flames to aim with, a fireball that falls down and to the right with a flickering
tail, and the blast where it lands: a white-hot flash, a dome of fire on a shock ring, then smoke and embers
over a scorched patch.

The ball's frame is 96 by 160 points, its nose on the anchor (0.65, 0.1) where it lands; the blast's frame is
96 by 96 with its ground on the anchor (0.5, 0.2).
"""

import math

import palette
from battle.spells import kit

EMBER = palette.METER_RED
FLAME = palette.FIRE
HOT = palette.LIGHTNING
SMOKE = kit.mix(palette.INK, palette.STONE, 0.5)
SCORCH = kit.mix(palette.INK, palette.MUD, 0.3)
# The fall's direction in the frame (y down): 100 points right for every 200 down.
FALL = math.atan2(200, 100)


def flames(canvas, cx, cy, r, length, angle, frame, layers, squash=1.0):
    """A flame drawn in nested layers, each shorter and thinner, its sides licking with the frame."""
    for k, (colour, size) in enumerate(layers):
        phase = frame * 2.1 + k * 1.3

        def wobble(t, phase=phase, size=size):
            return math.sin(t * 9 + phase) * r * 0.35 * size * t

        canvas.paint(canvas.polygon(kit.teardrop(cx, cy, r * size, length * size, angle, squash, wobble, 0.85)),
                     colour)


def fireball(size, frame):
    import numpy as np

    canvas = kit.Canvas(size)
    w, h = size
    nose = (w * 0.65, h * 0.9)
    r = 15.0
    cx, cy = nose[0] - math.cos(FALL) * r * 0.7, nose[1] - math.sin(FALL) * r * 0.7
    back = FALL + math.pi
    rng = np.random.default_rng(3 + frame)
    # Smoke it leaves behind, thinning up the trail.
    for k in range(4):
        d = 70 + 14 * k + rng.uniform(-4, 4)
        x = cx + math.cos(back) * d + rng.uniform(-5, 5)
        y = cy + math.sin(back) * d
        canvas.paint(canvas.blob(x, y, 7 - k, 5, rng), SMOKE, 0.55 - 0.1 * k, glow=True)
    canvas.paint(canvas.blur(canvas.polygon(kit.teardrop(cx, cy, r * 1.6, 90, back)), 5), FLAME, 0.45, glow=True)
    flames(canvas, cx, cy, r, 105, back, frame, [(EMBER, 1.0), (FLAME, 0.78), (HOT, 0.5), (palette.PAPER, 0.22)])
    # Embers shed by the tail.
    for k in range(3):
        d = 44 + 20 * k + 7 * frame
        side = (-1) ** (k + frame) * 12
        x = cx + math.cos(back) * d - math.sin(back) * side
        y = cy + math.sin(back) * d + math.cos(back) * side
        canvas.paint(canvas.ellipse(x, y, 2.6 - 0.5 * k), HOT if k % 2 else FLAME)
    canvas.paint(canvas.ellipse(cx, cy, r * 0.55), palette.PAPER)
    canvas.paint(canvas.ellipse(cx - r * 0.2, cy - r * 0.25, r * 0.22), palette.BONE)
    return canvas.picture()


def blast(size, frame):
    """Frame `frame` of the six of the landing."""
    canvas, cx, gy, rng = kit.on_ground(size, 21 + frame)
    t = frame / 5
    # The scorch on the ground and the shock ring running out over it.
    canvas.paint(canvas.ellipse(cx, gy, 22 + 10 * min(t * 2, 1), 7 + 3 * min(t * 2, 1)), SCORCH,
                 0.45 + 0.2 * min(t * 3, 1), glow=True)
    if frame <= 3:
        ring = canvas.ring(cx, gy, 20 + 26 * kit.ease_out(t * 1.6), 6 + 8 * kit.ease_out(t * 1.6), 4 - frame)
        canvas.paint(canvas.blur(ring, 1), HOT, 0.9 - 0.2 * frame, glow=True)
    if frame == 0:
        canvas.paint(canvas.blur(canvas.ellipse(cx, gy - 10, 30, 22), 4), HOT, 0.7, glow=True)
        canvas.paint(canvas.star(cx, gy - 8, 8, 24, 9, turn=0.2, squash=0.8), FLAME)
        canvas.paint(canvas.star(cx, gy - 8, 8, 17, 7, turn=0.6, squash=0.8), HOT)
        canvas.paint(canvas.ellipse(cx, gy - 8, 9, 7), palette.PAPER)
        return canvas.picture()
    # Fire: a dome that swells on frames 1 and 2, then sinks into its smoke.
    fire_r = [0, 24, 31, 22, 12, 0][frame]
    smoke_r = [0, 0, 18, 32, 34, 30][frame]
    rise = [0, 8, 14, 20, 28, 34][frame]
    if smoke_r:
        for k in range(3):
            kit.puff(canvas, cx + (k - 1) * smoke_r * 0.55, gy - rise - smoke_r * (0.45 + 0.15 * (k == 1)),
                     smoke_r * (0.6 + 0.12 * (k == 1)), SMOKE, rng, alpha=1.0 if frame < 5 else 0.75)
    if fire_r:
        fy = gy - fire_r * 0.7
        canvas.paint(canvas.blur(canvas.ellipse(cx, fy, fire_r * 1.5, fire_r * 1.2), 5), FLAME, 0.5, glow=True)
        for k in range(5):
            # Tongues flung up out of the dome.
            a = -math.pi / 2 + (k - 2) * 0.42 + rng.uniform(-0.1, 0.1)
            canvas.paint(canvas.polygon(kit.teardrop(cx + math.cos(a) * fire_r * 0.4, fy + math.sin(a) * fire_r * 0.4,
                                                     fire_r * 0.32, fire_r * (1.1 - 0.15 * abs(k - 2)), a)), EMBER)
        canvas.paint(canvas.blob(cx, fy, fire_r, 7, rng, 0.16), EMBER)
        canvas.paint(canvas.blob(cx - fire_r * 0.05, fy + fire_r * 0.05, fire_r * 0.78, 6, rng, 0.18), FLAME)
        canvas.paint(canvas.blob(cx - fire_r * 0.08, fy + fire_r * 0.12, fire_r * 0.5, 5, rng, 0.2), HOT)
        if frame <= 2:
            canvas.paint(canvas.ellipse(cx - fire_r * 0.1, fy + fire_r * 0.15, fire_r * 0.26, fire_r * 0.22),
                         palette.PAPER)
    if frame >= 2:
        # Embers thrown out, arcing down.
        for k in range(9):
            a = -math.pi * (0.12 + 0.76 * k / 8) + rng.uniform(-0.08, 0.08)
            d = 18 + 9 * frame
            x = cx + math.cos(a) * d * 1.05
            y = gy - 10 + math.sin(a) * d * 0.8 + 2.2 * frame * frame
            size_pt = max(0.9, 2.6 - 0.35 * frame)
            canvas.paint(canvas.ellipse(x, y, size_pt), HOT if k % 2 else FLAME)
    return canvas.picture(fade=1.0 if frame < 5 else 0.7)


def circle(size):
    """The fire ring: a see-through heat, and a band on the ground burning all round, its flames standing up
    from it, taller on the near side; an upturned triangle with a flame inside at its heart."""
    canvas, cx, cy, rx, ry, sq = kit.aiming(size)
    canvas.paint(canvas.ellipse(cx, cy, rx, ry), FLAME, 0.14, glow=True)
    canvas.paint(canvas.ring(cx, cy, rx * 0.84, ry * 0.84, 16), EMBER, 0.22, glow=True)
    rim = [(k * math.pi / 11 + 0.1, 0.84) for k in range(22)]

    def burn(side):
        for k, (a, f) in enumerate(rim):
            if (math.sin(a) > 0) != side:
                continue
            x, y = cx + math.cos(a) * rx * f, cy + math.sin(a) * ry * f
            tall = 8 + 5 * (math.sin(a) + 1) / 2 + 2 * (k % 2)

            def lick(t, k=k):
                return math.sin(t * 5 + k * 1.7) * 1.4 * t

            canvas.paint(canvas.polygon(kit.teardrop(x, y, 3.6, tall, -math.pi / 2, 1.0, lick, 0.9)), EMBER)
            canvas.paint(canvas.polygon(kit.teardrop(x, y + 0.5, 2.4, tall * 0.62, -math.pi / 2, 1.0, lick, 0.9)),
                         FLAME)
            canvas.paint(canvas.polygon(kit.teardrop(x, y + 0.8, 1.3, tall * 0.3, -math.pi / 2, 1.0, lick, 0.9)),
                         HOT)

    burn(False)
    canvas.paint(canvas.ring(cx, cy, rx * 0.84, ry * 0.84, 3.4), EMBER)
    canvas.paint(canvas.ring(cx, cy, rx * 0.84, ry * 0.84, 1.4), HOT)
    burn(True)
    canvas.paint(canvas.ring(cx, cy, rx * 0.6, ry * 0.6, 1.6), FLAME)
    tri = [(cx + math.cos(a) * rx * 0.56, cy + math.sin(a) * ry * 0.56)
           for a in (-math.pi / 2, math.pi / 6, math.pi * 5 / 6)]
    canvas.paint(canvas.line([*tri, tri[0]], 2.0), FLAME)
    canvas.paint(canvas.polygon(kit.teardrop(cx, cy + 5, 8, 21, -math.pi / 2, taper=0.9)), EMBER)
    canvas.paint(canvas.polygon(kit.teardrop(cx, cy + 6, 5, 13, -math.pi / 2, taper=0.9)), FLAME)
    canvas.paint(canvas.polygon(kit.teardrop(cx, cy + 7, 2.6, 7, -math.pi / 2, taper=0.9)), HOT)
    return canvas.picture(outline=0.6)


def draw(job):
    return {"magic_circle_fire.png": circle(job.size("magic_circle_fire.png")),
            **kit.frames(job, "magic_fire_bullet_%d.png", fireball, range(3)),
            **kit.frames(job, "magic_fire_explosion_%d.png", blast, range(6))}
