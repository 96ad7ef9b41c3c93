"""Small pixel operations that pictures and letters share: growing a silhouette, laying one layer over another."""

import numpy as np


def grow(alpha, radius):
    """A coverage mask grown by a disc of `radius` pixels, keeping its soft edge."""
    if radius <= 0:
        return alpha
    r = int(np.ceil(radius))
    ys, xs = np.mgrid[-r:r + 1, -r:r + 1]
    padded = np.pad(alpha, r)
    h, w = alpha.shape
    out = np.zeros_like(alpha)
    for dy, dx in zip(*np.nonzero(xs * xs + ys * ys <= radius * radius + 0.5)):
        np.maximum(out, padded[dy:dy + h, dx:dx + w], out=out)
    return out


def over(top_rgb, top_a, rgb, a):
    """Straight-alpha `top` laid over straight-alpha `(rgb, a)`; colours in any unit, coverage 0..1."""
    out_a = top_a + a * (1 - top_a)
    safe = np.where(out_a > 0, out_a, 1)[..., None]
    out_rgb = (top_rgb * top_a[..., None] + rgb * (a * (1 - top_a))[..., None]) / safe
    return out_rgb, out_a
