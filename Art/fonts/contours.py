"""Outlines from pictures: the boundary of the inked cells of a bitmap, as closed polygons.

Points are (x, y) on the cell grid with y down; an outer boundary runs clockwise on screen and a hole
counter-clockwise, so that with y turned up (as fonts have it) outer contours run counter-clockwise and
`font_contour` reverses them into the clockwise order TrueType expects.
"""


def trace(ink):
    """Closed polygons around the inked cells of a 2D array of booleans (rows top first)."""
    import numpy as np

    a = np.pad(np.asarray(ink, bool), 1)
    cell = a[1:-1, 1:-1]
    ys, xs = np.nonzero(cell & ~a[:-2, 1:-1])  # clear above: top edge, left to right
    found = [((x, y), (x + 1, y)) for x, y in zip(xs.tolist(), ys.tolist())]
    ys, xs = np.nonzero(cell & ~a[1:-1, 2:])  # clear to the right: right edge, downwards
    found += [((x + 1, y), (x + 1, y + 1)) for x, y in zip(xs.tolist(), ys.tolist())]
    ys, xs = np.nonzero(cell & ~a[2:, 1:-1])  # clear below: bottom edge, right to left
    found += [((x + 1, y + 1), (x, y + 1)) for x, y in zip(xs.tolist(), ys.tolist())]
    ys, xs = np.nonzero(cell & ~a[1:-1, :-2])  # clear to the left: left edge, upwards
    found += [((x, y + 1), (x, y)) for x, y in zip(xs.tolist(), ys.tolist())]
    # Each boundary edge between an inked and a clear cell, directed with the ink on its right (screen).
    edges = {}
    for a_, b_ in found:
        edges.setdefault(a_, []).append(b_)
    loops = []
    while edges:
        start = min(edges)
        loop, point, heading = [start], start, None
        while True:
            outs = edges[point]
            if len(outs) == 1 or heading is None:
                nxt = outs[0]
            else:
                # Two ways on at a corner where cells touch diagonally: turn right, keeping the cells apart.
                dx, dy = heading
                right = (point[0] - dy, point[1] + dx)
                nxt = right if right in outs else outs[0]
            outs.remove(nxt)
            if not outs:
                del edges[point]
            heading = (nxt[0] - point[0], nxt[1] - point[1])
            point = nxt
            if point == start:
                break
            loop.append(point)
        loops.append(simplify_straight(loop))
    return loops


def simplify_straight(loop):
    """Drops the points that lie on a straight run."""
    out = []
    n = len(loop)
    for i, p in enumerate(loop):
        a, b = loop[i - 1], loop[(i + 1) % n]
        if (p[0] - a[0]) * (b[1] - p[1]) != (p[1] - a[1]) * (b[0] - p[0]):
            out.append(p)
    return out


def smooth(loop, passes=2):
    """Rounds a staircase outline by averaging each point with its neighbours."""
    for _ in range(passes):
        n = len(loop)
        loop = [((loop[i - 1][0] + 2 * loop[i][0] + loop[(i + 1) % n][0]) / 4,
                 (loop[i - 1][1] + 2 * loop[i][1] + loop[(i + 1) % n][1]) / 4) for i in range(n)]
    return loop


def reduce(loop, tolerance):
    """Keeps the points needed to stay within `tolerance` of the outline (split at the two farthest points)."""
    if len(loop) < 4:
        return loop

    def far(points):
        a, b = points[0], points[-1]
        dx, dy = b[0] - a[0], b[1] - a[1]
        norm = (dx * dx + dy * dy) ** 0.5 or 1.0
        best, index = -1.0, 0
        for i in range(1, len(points) - 1):
            p = points[i]
            d = abs(dy * (p[0] - a[0]) - dx * (p[1] - a[1])) / norm
            if d > best:
                best, index = d, i
        return best, index

    def keep(points):
        if len(points) < 3:
            return points
        d, i = far(points)
        if d <= tolerance:
            return [points[0], points[-1]]
        return keep(points[: i + 1])[:-1] + keep(points[i:])

    mid = max(range(len(loop)), key=lambda i: (loop[i][0] - loop[0][0]) ** 2 + (loop[i][1] - loop[0][1]) ** 2)
    ring = loop + [loop[0]]
    half = keep(ring[: mid + 1])[:-1] + keep(ring[mid:])[:-1]
    return half


def font_contour(loop, scale, ascent_cells, left=0):
    """A traced loop in font units: y turned up from the top of the em, clockwise for TrueType."""
    return [(round((x - left) * scale), round((ascent_cells - y) * scale)) for x, y in reversed(loop)]
