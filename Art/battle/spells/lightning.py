"""The lightning spells: a crackling ring to aim with, bolts that strike from the top of the screen in three
paths, and the burst where each lands.

A bolt's frame is 96 by 320 points, its foot at the middle of its bottom edge; it flickers through a thin
leader, the white-hot strike, a second stroke, and fades. The burst's frame is as wide, its ground at a fifth
of its height: a star of light, then arcs running out over the ground and sparks.
"""

import math

import palette
from battle.spells import kit

BOLT = palette.LIGHTNING
BOLT_DEEP = palette.GOLD
CORE = palette.PAPER
# Width of the bolt's yellow, points, and its white core, as a fraction of it, by frame; then its glow.
STROKES = [(3.0, 0.45, 0.45), (9.0, 0.42, 1.0), (7.5, 0.42, 0.9), (4.6, 0.4, 0.6), (2.4, 0.45, 0.35)]


def bolt_path(rng, size, variant, frame):
    """The bolt's corners from the top of the frame down to its foot; the second stroke shifts a little."""
    w, h = size
    top = (w / 2 + (variant - 1) * 14, 0.0)
    pts = kit.jagged(rng, top, (w / 2, h - 1.5), 13, 16)
    if frame >= 2:
        pts = [pts[0], *[(x + rng.uniform(-3.5, 3.5), y) for x, y in pts[1:-1]], pts[-1]]
    # Far enough from the frame's sides for the glow.
    return [(min(max(x, w * 0.24), w * 0.76), y) for x, y in pts]


def branches(rng, pts, count, length, width):
    """Forks off the bolt, each from a corner, down and out, kept a sixth of the frame's `width` from its sides."""
    out = []
    for k in range(count):
        i = 3 + (k * 4) % (len(pts) - 5)
        x, y = pts[i]
        side = 1 if k % 2 else -1
        end = (x + side * length * rng.uniform(0.6, 1.0), y + length * rng.uniform(0.7, 1.1))
        out.append([(min(max(px, width / 6), width * 5 / 6), py) for px, py in kit.jagged(rng, (x, y), end, 4, 6)])
    return out


def bolt(size, variant, frame):
    import numpy as np

    canvas = kit.Canvas(size)
    rng = np.random.default_rng(100 + variant * 13)
    pts = bolt_path(rng, size, variant, frame)
    forks = branches(rng, pts, 3 if frame in (1, 2) else 2, 34 + 8 * variant, size[0])
    width, core, glow = STROKES[frame]
    path = canvas.line(pts, width)
    forked = [canvas.line(f, width * 0.55) for f in forks]
    halo = canvas.blur(np.max([path, *forked], axis=0), 10)
    canvas.paint(halo * 2.5, BOLT, 0.6 * glow, glow=True)
    for mask in forked:
        canvas.paint(mask, BOLT)
    canvas.paint(path, BOLT)
    canvas.paint(canvas.line(pts, width * core), CORE)
    if frame in (1, 2):
        w, h = size
        canvas.paint(canvas.blur(canvas.ellipse(w / 2, h - 2, 34, 12), 5), BOLT, 0.85, glow=True)
    return canvas.picture(outline=0.75 if frame in (1, 2, 3) else 0.5, fade=1.0 if frame < 4 else 0.65)


def burst(size, frame):
    canvas, cx, gy, rng = kit.on_ground(size, 60 + frame)
    t = frame / 5
    canvas.paint(canvas.ellipse(cx, gy, 18 + 8 * min(1, t * 2), 6 + 2 * min(1, t * 2)),
                 kit.mix(palette.INK, palette.SLATE, 0.3), 0.6 * min(1, 0.4 + t * 2), glow=True)
    if frame <= 1:
        # Kept clear of the frame's edges: there are only 19 points below the ground.
        r = 27 + 9 * frame
        canvas.paint(canvas.blur(canvas.ellipse(cx, gy - 18, r * 1.15, r * 0.7), 4), BOLT, 0.75, glow=True)
        canvas.paint(canvas.star(cx, gy - 16, 6, r, r * 0.28, turn=0.3 * frame, squash=0.7), BOLT)
        canvas.paint(canvas.star(cx, gy - 16, 6, r * 0.6, r * 0.2, turn=0.3 * frame + 0.5, squash=0.7), CORE)
    if 1 <= frame <= 4:
        # The shock running out over the ground, a ring of light that thins as it goes.
        spread = kit.ease_out((frame - 0.5) / 3.5)
        shock = canvas.ring(cx, gy, 16 + 28 * spread, 5 + 9 * spread, 3.0 - 0.5 * frame)
        canvas.paint(kit.half(canvas, shock, gy, near=True), kit.lit(BOLT, 0.3))
        canvas.paint(kit.half(canvas, shock, gy, near=False), BOLT, 0.8, glow=True)
    if 2 <= frame <= 4:
        # Crackles running out over the ground, flattened like it.
        reach = 24 + 8 * (frame - 2)
        for k in range(5):
            a = k * 2 * math.pi / 5 + 0.5 + rng.uniform(-0.15, 0.15)
            start = (cx + math.cos(a) * 6, gy + math.sin(a) * 2)
            end = (cx + math.cos(a) * reach, gy + math.sin(a) * reach * 0.32 - 1)
            arc = kit.jagged(rng, start, end, 3, 6)
            width = [0, 0, 3.4, 2.6, 1.7][frame]
            canvas.paint(canvas.line(arc, width), BOLT)
            canvas.paint(canvas.line(arc, width * 0.4), CORE)
    if frame >= 2:
        for k in range(8):
            # Sparks thrown up, falling back.
            a = -math.pi * (0.1 + 0.8 * k / 7)
            d = 8 + 9 * frame + rng.uniform(-3, 3)
            x = cx + math.cos(a) * d
            y = gy - 4 + math.sin(a) * d * 0.9 + 1.6 * frame * frame
            canvas.paint(canvas.star(x, y, 4, 4.6 - 0.5 * frame, 1.3), CORE if k % 2 else BOLT)
    return canvas.picture(outline=0.6, fade=1.0 if frame < 5 else 0.7)


def circle(size):
    """The storm ring: a see-through charge, a crackling band between two rings, four sparks on the rim and a
    bolt at its heart."""
    canvas, cx, cy, rx, ry, sq = kit.aiming(size)
    canvas.paint(canvas.ellipse(cx, cy, rx, ry), BOLT, 0.12, glow=True)
    canvas.paint(canvas.ring(cx, cy, rx * 0.85, ry * 0.85, 14), BOLT, 0.22, glow=True)
    canvas.paint(canvas.ring(cx, cy, rx - 1.6, ry - 1.6 * sq, 2.6), BOLT)
    canvas.paint(canvas.ring(cx, cy, rx * 0.7, ry * 0.7, 2.0), BOLT_DEEP)
    # The crackle: a zigzag round the band, in and out between the rings.
    zig = []
    for i in range(49):
        a = i * 2 * math.pi / 48
        f = 0.77 if i % 2 else 0.93
        zig.append((cx + math.cos(a) * rx * f, cy + math.sin(a) * ry * f))
    canvas.paint(canvas.line(zig, 1.8), BOLT)
    canvas.paint(canvas.line(zig, 0.7), CORE)
    for k in range(4):
        a = k * math.pi / 2 + math.pi / 4
        canvas.paint(canvas.star(cx + math.cos(a) * rx, cy + math.sin(a) * ry, 4, 7, 1.6, squash=sq), CORE)
    # The bolt glyph, upright on the ring's plane.
    s = rx * 0.034
    glyph = [(2, -11), (-5, 1), (0, 1), (-3, 11), (6, -2), (1, -2), (4, -11)]
    canvas.paint(canvas.polygon([(cx + x * s * 1.6, cy + y * s * 1.6 * sq) for x, y in glyph]), BOLT)
    canvas.paint(canvas.polygon([(cx + (x * 0.55 - 0.2) * s * 1.6, cy + y * 0.55 * s * 1.6 * sq) for x, y in glyph]),
                 CORE)
    return canvas.picture(outline=0.6)


def draw(job):
    return {"magic_circle_lightning.png": circle(job.size("magic_circle_lightning.png")),
            **kit.frames(job, "magic_lightning_bullet_%d_%d.png", bolt, range(3), range(5)),
            **kit.frames(job, "magic_lightning_explosion_%d.png", burst, range(6))}
