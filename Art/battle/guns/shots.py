"""What a gun fires, drawn from shapes: the muzzle spark, the bullet and its impact, all pointing right.

Each family has its colour (golden bolts, fireballs, violet stars); higher versions fire bigger and brighter.
Shapes are drawn at four times the final size, outlined in ink and reduced.
"""

import math

import palette

SS = 4  # drawing pixels per final pixel

FAMILY_COLOURS = {
    0: (palette.LIGHTNING, palette.GOLD),
    1: (palette.FIRE, palette.METER_RED),
    2: (palette.ARCANE, palette.ICE),
}


def _canvas(size):
    import numpy as np

    h, w = size[1] * SS, size[0] * SS
    return np.zeros((h, w, 4), np.float32)


def _paint(rgba, mask, colour, alpha=1.0):
    """Lays a colour over the picture where the soft mask (0..1) covers it."""
    import numpy as np

    from bakery import pixels

    c = np.broadcast_to(np.array(colour, np.float32) / 255.0, rgba[:, :, :3].shape)
    rgb, a = pixels.over(c, np.clip(mask, 0, 1) * alpha, rgba[:, :, :3], rgba[:, :, 3])
    rgba[:, :, :3], rgba[:, :, 3] = rgb, a


def _star(h, w, cx, cy, points, r_out, r_in, turn=0.0, stretch=1.0):
    """A soft-edged star mask with its centre at (cx, cy) in drawing pixels, stretched along x."""
    import numpy as np

    ys, xs = np.mgrid[0:h, 0:w].astype(np.float32)
    dx, dy = (xs - cx) / stretch, ys - cy
    ang = np.arctan2(dy, dx) - turn
    r = np.hypot(dx, dy)
    k = (np.cos(ang * points) + 1) / 2
    edge = r_in + (r_out - r_in) * k ** 2.5
    return np.clip(edge - r + 1, 0, 1)


def _ellipse(h, w, cx, cy, rx, ry):
    import numpy as np

    ys, xs = np.mgrid[0:h, 0:w].astype(np.float32)
    r = np.hypot((xs - cx) / rx, (ys - cy) / ry)
    return np.clip((1 - r) * min(rx, ry) + 0.5, 0, 1)


def _finish(rgba, size, outline=True):
    import numpy as np
    from PIL import Image

    from bakery import povray

    picture = Image.fromarray((np.clip(rgba, 0, 1) * 255).round().astype(np.uint8), "RGBA")
    if outline:
        picture = povray.outline(picture, 0.75 * 2 * SS)
    return picture.resize((size[0] * 2, size[1] * 2), Image.LANCZOS)


def spark(size, family, version, frame):
    """The muzzle flash: a burst just right of the anchor (0.2, 0.5), bigger on the first frame."""
    loud, deep = FAMILY_COLOURS[family]
    rgba = _canvas((size[0] * 2, size[1] * 2))
    h, w = rgba.shape[:2]
    cx, cy = w * 0.2 + w * 0.12, h / 2
    grow = (1.0 if frame == 0 else 0.72) * (0.8 + 0.05 * version)
    _paint(rgba, _star(h, w, cx + w * 0.1, cy, 4, w * 0.42 * grow, w * 0.12 * grow, 0.0, 1.5), deep)
    _paint(rgba, _star(h, w, cx + w * 0.08, cy, 4, w * 0.3 * grow, w * 0.09 * grow, math.pi / 4 * frame, 1.3), loud)
    _paint(rgba, _ellipse(h, w, cx + w * 0.05, cy, w * 0.11 * grow, w * 0.09 * grow), palette.PAPER)
    return _finish(rgba, (size[0], size[1]))


def bullet(size, family, version):
    """The bullet in flight, pointing right, with its trail behind it."""
    import numpy as np

    loud, deep = FAMILY_COLOURS[family]
    rgba = _canvas((size[0] * 2, size[1] * 2))
    h, w = rgba.shape[:2]
    cy = h / 2
    big = 0.82 + 0.045 * version
    ys, xs = np.mgrid[0:h, 0:w].astype(np.float32)
    if family == 2:
        # A violet star with a short sparkling tail.
        tail = np.clip(1 - np.abs(ys - cy) / (h * 0.16 * (xs / w + 0.2)), 0, 1) * (xs > w * 0.1) * (xs < w * 0.7)
        _paint(rgba, tail, deep, 0.9)
        _paint(rgba, _star(h, w, w * 0.7, cy, 5, h * 0.46 * big, h * 0.2 * big, -math.pi / 2), loud)
        _paint(rgba, _ellipse(h, w, w * 0.7, cy, h * 0.1, h * 0.1), palette.PAPER)
    else:
        # A teardrop: round head at the right, tapering trail to the left.
        head_x = w * 0.72
        r = h * 0.36 * big
        taper = np.clip((xs - w * 0.08) / (head_x - w * 0.08), 0, 1)
        body = np.clip(r * taper ** 0.7 - np.abs(ys - cy) + 0.5, 0, 1) * (xs <= head_x)
        body = np.maximum(body, _ellipse(h, w, head_x, cy, r, r))
        _paint(rgba, body, deep)
        core = np.clip(r * 0.55 * taper ** 0.7 - np.abs(ys - cy) + 0.5, 0, 1) * (xs <= head_x) * (xs > w * 0.3)
        core = np.maximum(core, _ellipse(h, w, head_x + r * 0.1, cy, r * 0.62, r * 0.62))
        _paint(rgba, core, loud)
        _paint(rgba, _ellipse(h, w, head_x + r * 0.25, cy - r * 0.15, r * 0.28, r * 0.24), palette.PAPER)
    return _finish(rgba, (size[0], size[1]))


def impact(size, family, version, frame):
    """The bullet's burst where it hits: a flash ring on the first frame, scattering sparks on the second."""
    import numpy as np

    loud, deep = FAMILY_COLOURS[family]
    rgba = _canvas((size[0] * 2, size[1] * 2))
    h, w = rgba.shape[:2]
    c = w / 2
    big = 0.8 + 0.05 * version
    if frame == 0:
        _paint(rgba, _star(h, w, c, c, 8, w * 0.4 * big, w * 0.22 * big, 0.2), deep)
        _paint(rgba, _star(h, w, c, c, 8, w * 0.3 * big, w * 0.15 * big, 0.6), loud)
        _paint(rgba, _ellipse(h, w, c, c, w * 0.12, w * 0.12), palette.PAPER)
    else:
        ring = _ellipse(h, w, c, c, w * 0.44 * big, w * 0.44 * big) - _ellipse(h, w, c, c, w * 0.34 * big,
                                                                              w * 0.34 * big)
        _paint(rgba, np.clip(ring, 0, 1), loud, 0.85)
        for k in range(6):
            a = k * math.pi / 3 + 0.3
            _paint(rgba, _ellipse(h, w, c + math.cos(a) * w * 0.3 * big, c + math.sin(a) * w * 0.3 * big,
                                  w * 0.05, w * 0.05), deep)
    return _finish(rgba, (size[0], size[1]))


def draw(job, key, family, version):
    out = {}
    for f in range(2):
        name = f"gun_{key}_spark_{f}.png"
        out[name] = spark(job.size(name), family, version, f)
        name = f"gun_{key}_bullet_explosion_{f}.png"
        out[name] = impact(job.size(name), family, version, f)
    name = f"gun_{key}_bullet.png"
    out[name] = bullet(job.size(name), family, version)
    return out
