"""The ice spells: a frost ring to aim with, and walls of ice spikes that burst from a frozen patch of ground,
overshoot, settle and glint; when the cast's last wall is up they crack and fly apart in shards.

A wall's frame is 64 by 80 points with its foot on the anchor (0.5, 0.2), 64 points down.
"""

import math

import palette
from battle.spells import kit

ICE_LIT = kit.lit(palette.ICE, 0.5)
ICE_SHADE = palette.DOME_DEEP
FROST = palette.SNOW

# Each wall kind's spikes, drawn back to front: (x of the foot from the middle, half width, height, lean
# sideways per point of height, delay in frames of the rise).
WALLS = [
    [(-21, 4.0, 17, -0.45, 0.6), (22, 3.5, 15, 0.5, 0.8), (-12, 6.0, 35, -0.24, 0.3), (13, 6.5, 41, 0.2, 0.4),
     (0, 8.5, 55, 0.02, 0.0), (-5, 3.5, 12, -0.1, 1.0)],
    [(18, 5.0, 24, 0.38, 0.5), (-19, 5.0, 27, -0.34, 0.4), (8, 7.0, 45, 0.13, 0.2), (-6, 7.5, 51, -0.08, 0.0),
     (2, 4.0, 17, 0.05, 0.9), (-14, 3.0, 11, -0.3, 1.0)],
]
# How tall the spikes stand through the rise, frame by frame: a burst, an overshoot and a settle.
RISE = [0.16, 0.5, 0.94, 1.1, 0.96, 1.0]


def rise_at(t):
    """Height of a spike `t` frames into its rise, as a fraction; the keyframes joined in straight lines."""
    if t <= -1:
        return 0.0
    if t <= 0:
        return RISE[0] * (1 + t)
    if t >= len(RISE) - 1:
        return 1.0
    i = int(t)
    return RISE[i] + (RISE[i + 1] - RISE[i]) * (t - i)


def spike_faces(cx, gy, hw, height, lean):
    """A spike's outline and its lit and shaded facets, as point lists."""
    sh = 0.74
    top = (cx + lean * height, gy - height)

    def at(x, frac):
        return (x + lean * height * frac, gy - height * frac)

    outline = [(cx - hw, gy), at(cx - hw, sh), top, at(cx + hw, sh), (cx + hw, gy)]
    lit = [(cx - hw, gy), at(cx - hw, sh), top, at(cx - hw * 0.2, sh), (cx - hw * 0.2, gy)]
    shaded = [(cx + hw * 0.5, gy), at(cx + hw * 0.5, sh), top, at(cx + hw, sh), (cx + hw, gy)]
    return outline, lit, shaded, top


def spike(canvas, cx, gy, hw, height, lean, glint=False):
    if height < 0.8:
        return
    outline, lit_face, shaded, top = spike_faces(cx, gy, hw, height, lean)
    canvas.paint(canvas.rimmed(outline, 1.5), palette.INK)
    canvas.paint(canvas.polygon(outline), palette.ICE)
    canvas.paint(canvas.polygon(shaded), ICE_SHADE)
    canvas.paint(canvas.polygon(lit_face), ICE_LIT)
    # A streak of light down the lit edge.
    tx, ty = top
    canvas.paint(canvas.line([(tx - hw * 0.35 + (cx - tx) * 0.1, ty + height * 0.18),
                              (cx - hw * 0.62 + (tx - cx) * 0.35, gy - height * 0.45)], max(0.8, hw * 0.18)),
                 palette.PAPER)
    if glint:
        canvas.paint(canvas.star(tx - 1, ty + 4, 4, 5.5, 1.2), palette.PAPER, glow=True)
        canvas.paint(canvas.blur(canvas.ellipse(tx - 1, ty + 4, 4), 2), palette.PAPER, 0.8, glow=True)


def frost_patch(canvas, cx, gy, scale, alpha=1.0):
    """The frozen ground the wall stands on, with a cold mist over it."""
    canvas.paint(canvas.blur(canvas.ellipse(cx, gy - 2, 30 * scale, 12 * scale), 3), palette.ICE, 0.5 * alpha,
                 glow=True)
    canvas.paint(canvas.ellipse(cx, gy, 25 * scale, 7 * scale), palette.INK, alpha)
    canvas.paint(canvas.ellipse(cx, gy, 24 * scale, 6.2 * scale), ICE_SHADE, alpha)
    canvas.paint(canvas.ellipse(cx - 1.5 * scale, gy - 0.8 * scale, 21 * scale, 4.8 * scale), FROST, alpha)


def show(size, kind, frame):
    canvas, cx, gy, rng = kit.on_ground(size, 11 + kind * 7 + frame)
    frost_patch(canvas, cx, gy, min(1.0, 0.55 + 0.25 * frame))
    if frame <= 1:
        # The ground cracks open with frost before the spikes break through.
        for k in range(6):
            a = k * math.pi / 3 + 0.4 + kind
            canvas.paint(canvas.line(kit.jagged(rng, (cx, gy), (cx + math.cos(a) * 19, gy + math.sin(a) * 5), 3, 2),
                                     1.0), palette.PAPER)
    if 1 <= frame <= 3:
        # Snow thrown up by the burst.
        for k in range(7):
            a = math.pi * (0.1 + 0.8 * k / 6)
            d = 10 + 7 * frame
            x, y = cx - math.cos(a) * d * 1.3, gy - 2 - math.sin(a) * d * 0.8
            r = (3.2 - 0.6 * frame) * rng.uniform(0.8, 1.2)
            canvas.paint(canvas.ellipse(x, y, r), palette.PAPER, 0.9 - 0.2 * frame, glow=True)
    tallest = max(WALLS[kind], key=lambda s: s[2])
    for x, hw, height, lean, wait in WALLS[kind]:
        grown = rise_at(frame - wait)
        # A rising spike is narrower: it is stretched by its speed, and squashed as it settles.
        stretch = 1.0 + 0.25 * max(0.0, 1.0 - grown) * (grown > 0)
        spike(canvas, cx + x, gy, hw / stretch, height * grown, lean, glint=frame == 5 and height == tallest[2])
    return canvas.picture()


def shatter(size, kind, frame):
    """The four frames of the break: cracked, bursting, flying, gone to glitter. The shards of every frame fly
    from the same throw."""
    canvas, cx, gy, rng = kit.on_ground(size, 5 + kind if frame == 0 else 17 + kind)
    frost_patch(canvas, cx, gy, 1.0 - 0.15 * frame, alpha=1.0 - 0.3 * frame)
    if frame == 0:
        for x, hw, height, lean, _ in WALLS[kind]:
            spike(canvas, cx + x, gy, hw, height, lean)
            # Cracks: a zigzag up each spike.
            if height > 15:
                pts = kit.jagged(rng, (cx + x + hw * 0.3, gy - 1),
                                 (cx + x + lean * height * 0.8, gy - height * 0.8), 5, hw * 0.9)
                canvas.paint(canvas.line(pts, 1.1), palette.PAPER)
        canvas.paint(canvas.blur(canvas.ellipse(cx, gy - 26, 26, 30), 4), palette.PAPER, 0.45, glow=True)
        return canvas.picture()
    t = frame / 3
    for x, hw, height, lean, _ in WALLS[kind]:
        pieces = max(2, int(height / 9))
        for p in range(pieces):
            frac = (p + 0.5) / pieces
            ox, oy = cx + x + lean * height * frac, gy - height * frac
            away = math.atan2(oy - (gy + 6), ox - cx) + rng.uniform(-0.4, 0.4)
            speed = rng.uniform(16, 30)
            px = ox + math.cos(away) * speed * t * 1.2
            py = oy + math.sin(away) * speed * t * 0.9 + 34 * t * t
            r = hw * rng.uniform(0.7, 1.1) * (1.15 - 0.45 * t)
            turn = rng.uniform(0, math.pi) + rng.uniform(-3, 3) * t
            tri = [(px + math.cos(turn + a) * r * s, py + math.sin(turn + a) * r * s)
                   for a, s in ((0, 1.4), (2.3, 0.9), (4.0, 1.0))]
            canvas.paint(canvas.rimmed(tri, 1.3), palette.INK)
            canvas.paint(canvas.polygon(tri), (ICE_LIT, palette.ICE, ICE_SHADE)[p % 3])
    for k in range(10):
        # Glitter and powdered snow.
        px, py = cx + rng.uniform(-26, 26), gy - rng.uniform(0, 50) + 10 * t
        canvas.paint(canvas.star(px, py, 4, 2.6 * (1.3 - t), 0.6), palette.PAPER, glow=True)
    canvas.paint(canvas.blur(canvas.ellipse(cx, gy - 14, 24 + 8 * t, 14 + 4 * t), 5), palette.PAPER, 0.5 * (1.2 - t),
                 glow=True)
    return canvas.picture(fade=1.0 if frame < 3 else 0.6)


def circle(size):
    """The frost ring: a see-through cold fill, a double band set with small ice spikes, a snowflake at its
    heart."""
    canvas, cx, cy, rx, ry, sq = kit.aiming(size)
    canvas.paint(canvas.ellipse(cx, cy, rx, ry), palette.ICE, 0.16, glow=True)
    canvas.paint(canvas.ring(cx, cy, rx * 0.86, ry * 0.86, 14), palette.ICE, 0.22, glow=True)
    # Small spikes of the walls to come stand round the band, the far ones first.
    clusters = sorted((math.sin(a), a) for a in (k * math.pi / 4 + math.pi / 8 for k in range(8)))

    def stand(far):
        for near, a in clusters:
            if (near <= 0) == far:
                # A tuft of three, taller on the near side as the ground is seen aslant.
                x, y, tall = cx + math.cos(a) * rx * 0.87, cy + math.sin(a) * ry * 0.87, 7 + 5 * (near + 1) / 2
                spike(canvas, x - 3, y, 1.8, tall * 0.6, -0.35)
                spike(canvas, x + 3, y, 1.8, tall * 0.55, 0.35)
                spike(canvas, x, y + 0.5, 2.6, tall, math.cos(a) * 0.15)

    stand(far=True)
    canvas.paint(canvas.ring(cx, cy, rx * 0.87, ry * 0.87, 3.2), ICE_LIT)
    canvas.paint(canvas.ring(cx, cy, rx * 0.68, ry * 0.68, 1.8), palette.ICE)
    stand(far=False)
    # The snowflake, flattened like the ring.
    arm = rx * 0.3
    for k in range(6):
        a = k * math.pi / 3 + math.pi / 6
        ex, ey = cx + math.cos(a) * arm, cy + math.sin(a) * arm * sq
        canvas.paint(canvas.line([(cx, cy), (ex, ey)], 2.4), ICE_LIT)
        for f, b in ((0.55, 0.5), (0.8, 0.32)):
            bx, by = cx + math.cos(a) * arm * f, cy + math.sin(a) * arm * f * sq
            for s in (-1, 1):
                ta = a + s * 0.9
                canvas.paint(canvas.line([(bx, by), (bx + math.cos(ta) * arm * b * 0.6,
                                                     by + math.sin(ta) * arm * b * 0.6 * sq)], 1.8), ICE_LIT)
    canvas.paint(canvas.star(cx, cy, 6, 5, 2.5, squash=sq), palette.PAPER)
    return canvas.picture(outline=0.6)


def draw(job):
    return {"magic_circle_ice.png": circle(job.size("magic_circle_ice.png")),
            **kit.frames(job, "magic_ice_show_%d_%d.png", show, range(2), range(6)),
            **kit.frames(job, "magic_ice_break_%d_%d.png", shatter, range(2), range(4))}
