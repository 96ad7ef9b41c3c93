"""Outlines from pictures: the boundary of the inked cells of a bitmap, as closed polygons.

Points are (x, y) on the cell grid with y down; an outer boundary runs clockwise on screen and a hole
counter-clockwise, so that with y turned up (as fonts have it) outer contours run counter-clockwise and
`font_contour` reverses them into the clockwise order TrueType expects.
"""


def trace(ink):
    """Closed polygons around the inked cells of a 2D array of booleans (rows top first)."""
    h = len(ink)
    w = len(ink[0]) if h else 0

    def on(x, y):
        return 0 <= x < w and 0 <= y < h and bool(ink[y][x])

    # Each boundary edge between an inked and a clear cell, directed with the ink on its right (screen).
    edges = {}
    for y in range(h):
        for x in range(w):
            if not on(x, y):
                continue
            if not on(x, y - 1):
                edges.setdefault((x, y), []).append((x + 1, y))
            if not on(x + 1, y):
                edges.setdefault((x + 1, y), []).append((x + 1, y + 1))
            if not on(x, y + 1):
                edges.setdefault((x + 1, y + 1), []).append((x, y + 1))
            if not on(x - 1, y):
                edges.setdefault((x, y + 1), []).append((x, y))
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
