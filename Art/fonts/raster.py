"""Outlines of drawn pictures: a fine coverage raster traced, smoothed and thinned into font contours."""

import numpy as np

from fonts import contours


def box_blur(a, r):
    """A box blur of radius r (pixels) along both axes, twice, which is close to a soft round brush."""
    for _ in range(2):
        for axis in (0, 1):
            pad = [(0, 0), (0, 0)]
            pad[axis] = (r + 1, r)
            c = np.cumsum(np.pad(a, pad), axis=axis)
            if axis == 0:
                a = (c[2 * r + 1:] - c[:-2 * r - 1]) / (2 * r + 1)
            else:
                a = (c[:, 2 * r + 1:] - c[:, :-2 * r - 1]) / (2 * r + 1)
    return a


def outlines(ink, px_per_unit, ascent_px, left_px=0, tolerance=0.7):
    """Font contours (in units) of a boolean raster whose row `ascent_px` is the baseline."""
    loops = []
    for loop in contours.trace(ink):
        if len(loop) < 4:
            continue
        loop = contours.reduce(contours.smooth(_dense(loop), 3), tolerance)
        if len(loop) >= 3:
            loops.append([(round((x - left_px) / px_per_unit), round((ascent_px - y) / px_per_unit))
                          for x, y in reversed(loop)])
    return loops


def _dense(loop):
    """The loop with a point at every cell step, so that smoothing rounds corners evenly."""
    out = []
    n = len(loop)
    for i in range(n):
        (x0, y0), (x1, y1) = loop[i], loop[(i + 1) % n]
        steps = max(abs(x1 - x0), abs(y1 - y0))
        for s in range(steps):
            out.append((x0 + (x1 - x0) * s / steps, y0 + (y1 - y0) * s / steps))
    return out
