"""Faces drawn with a pen: a glyph's pen paths are swept with the pen's footprint on a fine raster, then
traced into outlines. A broad pen held at an angle swells and thins as a scribe's does; a round pen draws
even, soft strokes."""

import math
from dataclasses import dataclass

import numpy as np

from fonts import raster, ttf

UPM = 1000
ASCENT, DESCENT = 800, 250
PX = 0.5  # raster pixels a font unit
STEP = 4  # units between pen positions along a path


@dataclass(frozen=True)
class Pen:
    width: float  # units, along the pen's edge
    thickness: float  # units, across it
    angle: float  # degrees from the horizontal
    serifs: bool = True  # whether the paths' serif strokes are drawn
    tracking: float = 36  # units added to every advance, half before the glyph, so strokes never touch


def pen_polygon(pen, x, y):
    """The pen's footprint at a point: an ellipse along the pen angle, as a polygon."""
    c, s = math.cos(math.radians(pen.angle)), math.sin(math.radians(pen.angle))
    pts = []
    for k in range(16):
        t = 2 * math.pi * k / 16
        u, v = pen.width / 2 * math.cos(t), pen.thickness / 2 * math.sin(t)
        pts.append((x + u * c - v * s, y + u * s + v * c))
    return pts


def catmull_rom(points):
    """Points along a smooth curve through the given points, about STEP units apart."""
    p = [points[0]] + list(points) + [points[-1]]
    out = []
    for i in range(1, len(p) - 2):
        p0, p1, p2, p3 = p[i - 1], p[i], p[i + 1], p[i + 2]
        n = max(2, int(math.dist(p1, p2) / STEP))
        for k in range(n):
            t = k / n
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * (2 * p1[j] + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2
                                    + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3) for j in (0, 1)))
    out.append(points[-1])
    return out


def polyline(points):
    out = []
    for a, b in zip(points, points[1:]):
        n = max(1, int(math.dist(a, b) / STEP))
        out += [(a[0] + (b[0] - a[0]) * k / n, a[1] + (b[1] - a[1]) * k / n) for k in range(n)]
    return out + [points[-1]]


def ellipse(centre, radii):
    (cx, cy), (rx, ry) = centre, radii
    n = max(24, int(2 * math.pi * max(rx, ry) / STEP))
    return [(cx + rx * math.cos(2 * math.pi * k / n), cy + ry * math.sin(2 * math.pi * k / n)) for k in range(n + 1)]


def path(stroke):
    kind, pts = stroke
    return {"line": polyline, "serif": polyline, "curve": catmull_rom}.get(kind, lambda p: ellipse(*p))(pts)


def draw(pen, strokes, advance):
    """The glyph's ink as a boolean raster, with the left edge and baseline row it was drawn from."""
    from PIL import Image, ImageDraw

    margin = pen.width
    width = int((advance + 2 * margin) * PX)
    height = int((ASCENT + DESCENT + 2 * margin) * PX)
    canvas = Image.new("L", (width, height), 0)
    d = ImageDraw.Draw(canvas)

    def to_px(x, y):
        return ((x + margin) * PX, (ASCENT + margin - y) * PX)

    for stroke in strokes:
        if stroke[0] == "serif" and not pen.serifs:
            continue
        if stroke[0] == "dot":
            (cx, cy), (r, _) = stroke[1]
            r = max(r, pen.thickness / 2)
            x0, y0 = to_px(cx - r, cy + r)
            x1, y1 = to_px(cx + r, cy - r)
            d.ellipse((x0, y0, x1, y1), fill=255)
            continue
        pts = path(stroke)
        for a, b in zip(pts, pts[1:] or pts):
            hull = _hull(pen_polygon(pen, *a) + pen_polygon(pen, *b))
            d.polygon([to_px(x, y) for x, y in hull], fill=255)
    return np.asarray(canvas) > 127, margin * PX, (ASCENT + margin) * PX


def _hull(points):
    pts = sorted(set(points))
    if len(pts) < 3:
        return pts

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def glyph(pen, advance, strokes):
    """(advance, contours) of one glyph drawn with the pen."""
    if not strokes:
        return advance + pen.tracking, []
    ink, left, baseline = draw(pen, strokes, advance)
    return advance + pen.tracking, raster.outlines(ink, PX, baseline, left - pen.tracking / 2 * PX, tolerance=0.6)


def build(path, family, style, pen, glyphs):
    """Writes the face of the given pen paths ({character: (advance, strokes)}) as a TrueType file."""
    ttf.build(path, family, style, UPM, ASCENT, DESCENT, {ch: glyph(pen, *g) for ch, g in glyphs.items()})
