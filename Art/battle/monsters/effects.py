"""The monsters' shots and blasts, drawn from shapes: venom, cannon balls, the boxie's explosion, the boss's
slash wave, his aiming circle, his dark lightning and its burst. Bullets point right. Shapes are drawn at
four times the final size, inked round where they are solid, and reduced; seeded noise keeps every bake alike.
"""

import math

import palette

SS = 4


def _grid(size):
    import numpy as np

    h, w = size[1] * SS, size[0] * SS
    ys, xs = np.mgrid[0:h, 0:w].astype(np.float32)
    return np.zeros((h, w, 4), np.float32), xs, ys


def _paint(rgba, mask, colour, alpha=1.0):
    import numpy as np

    from bakery import pixels

    c = np.broadcast_to(np.array(colour, np.float32) / 255.0, rgba[:, :, :3].shape)
    rgb, a = pixels.over(c, np.clip(mask, 0, 1) * alpha, rgba[:, :, :3], rgba[:, :, 3])
    rgba[:, :, :3], rgba[:, :, 3] = rgb, a


def _disc(xs, ys, cx, cy, rx, ry=None):
    import numpy as np

    ry = rx if ry is None else ry
    r = np.hypot((xs - cx) / max(rx, 1e-3), (ys - cy) / max(ry, 1e-3))
    return np.clip((1 - r) * min(rx, ry) + 0.5, 0, 1)


def _lumpy(xs, ys, cx, cy, r, lumps, seed, depth=0.18):
    """A cloud: a disc whose edge bulges in `lumps` places."""
    import numpy as np

    rng = np.random.default_rng(seed)
    phases = rng.uniform(0, 2 * math.pi, 3)
    ang = np.arctan2(ys - cy, xs - cx)
    edge = r * (1 + depth * (np.sin(ang * lumps + phases[0]) * 0.6 + np.sin(ang * (lumps + 3) + phases[1]) * 0.4))
    return np.clip(edge - np.hypot(xs - cx, ys - cy) + 0.5, 0, 1)


def _finish(rgba, size, outline_pt=0.75):
    import numpy as np
    from PIL import Image

    from bakery import povray

    picture = Image.fromarray((np.clip(rgba, 0, 1) * 255).round().astype(np.uint8), "RGBA")
    if outline_pt:
        picture = povray.outline(picture, outline_pt * 2 * SS)
    return picture.resize((size[0] * 2, size[1] * 2), Image.LANCZOS)


def orb(size, core, rim, frame=0, tail=True):
    """A round shot with a glint and a short trail to its left; the second frame wobbles."""
    rgba, xs, ys = _grid(size)
    w, h = size[0] * SS, size[1] * SS
    cx, cy, r = w * 0.58, h / 2, min(w, h) * 0.36
    if tail:
        for k in range(3):
            _paint(rgba, _disc(xs, ys, cx - r * (0.9 + 0.6 * k), cy + (k - 1) * r * 0.15 * (frame * 2 - 1),
                               r * (0.55 - 0.13 * k)), rim, 0.9)
    squash = 1 + 0.1 * (1 if frame else -1)
    _paint(rgba, _disc(xs, ys, cx, cy, r * squash, r / squash), rim)
    _paint(rgba, _disc(xs, ys, cx + r * 0.1, cy, r * 0.68 * squash, r * 0.68 / squash), core)
    _paint(rgba, _disc(xs, ys, cx - r * 0.25, cy - r * 0.3, r * 0.22), palette.PAPER)
    return _finish(rgba, size)


def flash(size, core, rim, frame):
    """A muzzle flash right of the anchor (0.2, 0.5), large on the first frame."""
    import numpy as np

    rgba, xs, ys = _grid(size)
    w, h = size[0] * SS, size[1] * SS
    cx, cy = w * 0.45, h / 2
    g = 1.0 if frame == 0 else 0.7
    ang = np.arctan2(ys - cy, (xs - cx) / 1.5)
    r = np.hypot((xs - cx) / 1.5, ys - cy)
    star = np.clip(w * 0.12 * g + w * 0.2 * g * ((np.cos(ang * 4) + 1) / 2) ** 3 - r + 0.5, 0, 1)
    _paint(rgba, star, rim)
    _paint(rgba, _disc(xs, ys, cx, cy, w * 0.16 * g), core)
    _paint(rgba, _disc(xs, ys, cx - w * 0.02, cy, w * 0.07 * g), palette.PAPER)
    return _finish(rgba, size)


def explosion(size, frame, count, fire, hot, smoke, seed=7):
    """Frame `frame` of `count` of a blast: a white-hot flash, a fireball that swells, then smoke that thins."""
    rgba, xs, ys = _grid(size)
    w, h = size[0] * SS, size[1] * SS
    cx, cy = w / 2, h * 0.55
    t = (frame + 0.5) / count
    rad = w * (0.16 + 0.32 * min(1.0, t * 1.8))
    if t > 0.3:
        _paint(rgba, _lumpy(xs, ys, cx, cy - rad * 0.1 * t, rad * 1.02, 7, seed + frame), smoke,
               min(1.0, 1.6 - t))
    fire_r = rad * (1.0 - max(0.0, t - 0.4) * 1.4)
    if fire_r > 0:
        _paint(rgba, _lumpy(xs, ys, cx, cy, fire_r * 0.92, 6, seed + 10 + frame), fire)
        _paint(rgba, _lumpy(xs, ys, cx, cy + fire_r * 0.05, fire_r * 0.6, 5, seed + 20 + frame), hot)
    if frame == 0:
        _paint(rgba, _disc(xs, ys, cx, cy, rad * 0.5), palette.PAPER)
    if t > 0.45:
        # Sparks and pebbles flung out.
        for k in range(8):
            a = k * math.pi / 4 + seed
            d = rad * (0.9 + 0.9 * t)
            _paint(rgba, _disc(xs, ys, cx + math.cos(a) * d, cy + math.sin(a) * d * 0.8, w * 0.018 * (1.6 - t)), hot)
    return _finish(rgba, size, outline_pt=0.75 if frame < count - 1 else 0.5)


def slash(size):
    """The boss's flying slash: a violet crescent bowed to the right, its edge white-hot."""
    rgba, xs, ys = _grid(size)
    w, h = size[0] * SS, size[1] * SS
    outer = _disc(xs, ys, w * 0.42, h / 2, w * 0.44, h * 0.46)
    inner = _disc(xs, ys, w * 0.26, h / 2, w * 0.4, h * 0.5)
    _paint(rgba, outer - inner, palette.REAPER_CLOAK)
    outer2 = _disc(xs, ys, w * 0.44, h / 2, w * 0.4, h * 0.4)
    inner2 = _disc(xs, ys, w * 0.32, h / 2, w * 0.38, h * 0.46)
    _paint(rgba, outer2 - inner2, palette.ARCANE)
    outer3 = _disc(xs, ys, w * 0.45, h / 2, w * 0.37, h * 0.3)
    inner3 = _disc(xs, ys, w * 0.39, h / 2, w * 0.36, h * 0.38)
    _paint(rgba, outer3 - inner3, palette.PAPER)
    return _finish(rgba, size)


def aiming_circle(size):
    """The boss's mark on the ground: a red-violet ring of runes with a cross at its heart, seen aslant."""
    import numpy as np

    rgba, xs, ys = _grid(size)
    w, h = size[0] * SS, size[1] * SS
    cx, cy = w / 2, h / 2
    ring = _disc(xs, ys, cx, cy, w * 0.48, h * 0.48) - _disc(xs, ys, cx, cy, w * 0.42, h * 0.42)
    _paint(rgba, np.clip(ring, 0, 1), palette.ARCANE, 0.95)
    ring = _disc(xs, ys, cx, cy, w * 0.33, h * 0.33) - _disc(xs, ys, cx, cy, w * 0.3, h * 0.3)
    _paint(rgba, np.clip(ring, 0, 1), palette.METER_RED, 0.9)
    for k in range(8):
        a = k * math.pi / 4
        _paint(rgba, _disc(xs, ys, cx + math.cos(a) * w * 0.375, cy + math.sin(a) * h * 0.375, w * 0.022, h * 0.03),
               palette.METER_RED)
    _paint(rgba, _disc(xs, ys, cx, cy, w * 0.3, h * 0.3), palette.ARCANE, 0.25)
    # A five-pointed rune star at its heart, flattened like the ring.
    ang = np.arctan2((ys - cy) / (h * 0.2), (xs - cx) / (w * 0.2)) + math.pi / 2
    r = np.hypot((xs - cx) / (w * 0.2), (ys - cy) / (h * 0.2))
    star = np.clip((0.45 + 0.55 * ((np.cos(ang * 5) + 1) / 2) ** 3 - r) * w * 0.2 + 0.5, 0, 1)
    _paint(rgba, star, palette.METER_RED)
    return _finish(rgba, size, outline_pt=0.5)


def bolt(size, frame):
    """The dark lightning from the sky: a jagged violet bolt with a white core down to the ground point."""
    import numpy as np

    rgba, xs, ys = _grid(size)
    w, h = size[0] * SS, size[1] * SS
    rng = np.random.default_rng(31 + frame)
    steps = 14
    pts = [(w / 2 + rng.uniform(-w * 0.2, w * 0.2), 0.0)]
    for k in range(1, steps + 1):
        x = w / 2 + rng.uniform(-w * 0.22, w * 0.22) * (1 - k / steps * 0.8)
        pts.append((x, h * 0.92 * k / steps))
    width = (1.0 if frame in (1, 2) else 0.6) * w * 0.07
    for thickness, colour in ((width * 1.8, palette.REAPER_CLOAK), (width, palette.ARCANE),
                              (width * 0.4, palette.PAPER)):
        mask = np.zeros(xs.shape, np.float32)
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            dx, dy = x1 - x0, y1 - y0
            t = np.clip(((xs - x0) * dx + (ys - y0) * dy) / (dx * dx + dy * dy), 0, 1)
            d = np.hypot(xs - (x0 + t * dx), ys - (y0 + t * dy))
            np.maximum(mask, np.clip(thickness - d + 0.5, 0, 1), out=mask)
        _paint(rgba, mask, colour)
    _paint(rgba, _disc(xs, ys, pts[-1][0], pts[-1][1], w * 0.2, w * 0.12), palette.ARCANE, 0.8)
    return _finish(rgba, size, outline_pt=0.5)
