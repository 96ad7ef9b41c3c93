"""Panels: the carved wooden frame round a dark board that every panel, box and banner of the interface is."""

import palette


def board(d, x, y, w, h, rim=7.0, inner=palette.SLATE_DEEP, radius=12):
    """A carved wooden frame round a dark board: the body of every panel."""
    from interface.kit import shade

    d.rect(x, y, w, h, palette.WOOD, ink=2.5, rx=radius)
    d.rect(x + 3, y + 3, w - 6, h - 6, "none", ink=0, rx=radius - 2)
    d.line(f"M{x + radius},{y + 3.5} L{x + w - radius},{y + 3.5}", palette.WOOD_LIGHT, 1.6)
    d.line(f"M{x + radius},{y + h - 3} L{x + w - radius},{y + h - 3}", palette.WOOD_DARK, 1.6)
    for i in range(4):
        gy = y + rim / 2 + (h - rim) * (0.2 + 0.2 * i)
        d.line(f"M{x + 2},{gy:.1f} C{x + 4},{gy + 3:.1f} {x + 4},{gy + 6:.1f} {x + 2},{gy + 9:.1f}",
               palette.WOOD_DARK, 0.8, 0.7)
        d.line(f"M{x + w - 2},{gy:.1f} C{x + w - 4},{gy + 3:.1f} {x + w - 4},{gy + 6:.1f} {x + w - 2},{gy + 9:.1f}",
               palette.WOOD_DARK, 0.8, 0.7)
    d.rect(x + rim, y + rim, w - 2 * rim, h - 2 * rim,
           d.linear([(0, inner, 1), (1, shade(inner), 1)]), ink=1.8, rx=max(2, radius - rim))
    # Brass studs in the corners.
    for cx, cy in ((x + rim / 2 + 1, y + rim / 2 + 1), (x + w - rim / 2 - 1, y + rim / 2 + 1),
                   (x + rim / 2 + 1, y + h - rim / 2 - 1), (x + w - rim / 2 - 1, y + h - rim / 2 - 1)):
        d.circle(cx, cy, 2.6, palette.BRASS, ink=1.0)
