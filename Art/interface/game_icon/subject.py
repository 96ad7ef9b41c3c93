"""The game's icon, for the window's title bar and the desktop's menus: the title's golden orb inside the
sigil's ring, on a plate of the title's dawn sky.

One drawing on a 64-unit canvas, with less detail the smaller it is drawn: at 48 pixels and up the far
mountains, the ring's four notches and its cross; at 32 the notches and the cross; at 16 only the ring round a
bright orb over the dark of the sky, thick enough to read.
"""

from bakery import Subject

import palette

subject = Subject(__file__)
NAMES = [f"aurelvane_{px}.png" for px in (256, 128, 64, 48, 32, 16)]  # the size in pixels
CANVAS = 64
CENTRE = 32


def icon(px):
    import math

    from interface.kit import Drawing, hexc, mix, shade

    u = CANVAS / px  # canvas units a pixel
    small, large = px <= 16, px >= 48
    d = Drawing(CANVAS, CANVAS)
    ink = max(2.0, 1.0 * u)

    # The plate: the dawn sky, deep above and warming towards the horizon, and at the larger sizes the far
    # mountains of the title's backdrop along its foot.
    inset = ink / 2
    side = CANVAS - ink
    radius = 14 if not small else 4 * u
    sky = d.linear([(0, palette.DAWN_SKY, 1), (0.55, mix(palette.DAWN_SKY, palette.DAWN_PINK, 0.45), 1),
                    (1, mix(palette.DAWN_PINK, palette.DAWN_GOLD, 0.3), 1)])
    d.rect(inset, inset, side, side, sky, ink=0, rx=radius)
    if large:
        d.defs.append(f'<clipPath id="plate"><rect x="{inset}" y="{inset}" width="{side}" height="{side}" '
                      f'rx="{radius}"/></clipPath>')
        d.add('<g clip-path="url(#plate)">')
        d.path("M0,52 L12,44 L20,49 L30,40 L40,48 L50,42 L64,51 L64,64 L0,64Z",
               mix(palette.DAWN_MOUNTAIN, palette.DAWN_SKY, 0.25), ink=0)
        d.add("</g>")
    d.rect(inset, inset, side, side, "none", ink=ink, rx=radius)

    # The glow of the orb, spilling past the ring; at 16 pixels the dark between them says more.
    if not small:
        d.circle(CENTRE, CENTRE, 29, d.radial([(0, palette.BONE, 0.85), (0.45, palette.GOLD, 0.45),
                                               (1, palette.GOLD, 0)]), ink=0)

    # The sigil's ring, gold over its own shadow; at the larger sizes its cross and its four notches.
    ring = 21 if not small else 5.75 * u
    gold, under = (3.0, 5.0) if not small else (1.25 * u, 2.0 * u)
    circle = f"M{CENTRE},{CENTRE - ring} A{ring},{ring} 0 1 1 {CENTRE - 0.01},{CENTRE - ring}"
    d.line(circle, palette.INK, under + (1.2 if not small else 0.8) * u)
    d.line(circle, shade(palette.GOLD), under)
    d.line(circle, palette.GOLD, gold)
    if not small:
        for k in range(4):
            a = math.radians(90 * k)
            x1, y1 = CENTRE + (ring - 1) * math.cos(a), CENTRE + (ring - 1) * math.sin(a)
            x2, y2 = CENTRE + 15 * math.cos(a), CENTRE + 15 * math.sin(a)
            spoke = f"M{x1:.2f},{y1:.2f} L{x2:.2f},{y2:.2f}"
            d.line(spoke, palette.INK, under + 1.2 * u)
            d.line(spoke, shade(palette.GOLD), under)
            d.line(spoke, palette.GOLD, gold)
        for k in range(4):
            a = math.radians(45 + 90 * k)
            x, y = CENTRE + (ring + 5) * math.cos(a), CENTRE + (ring + 5) * math.sin(a)
            d.circle(round(x, 2), round(y, 2), 2.6 if large else 3.2, palette.BONE, ink=max(1.0, 0.8 * u))

    # The orb, lit from the upper left, with its gleam.
    orb = 12.5 if not small else 3.5 * u
    d.circle(CENTRE, CENTRE, orb, d.radial([(0, palette.PAPER, 1), (0.35, palette.BONE, 1), (0.8, palette.GOLD, 1),
                                            (1, palette.FIRE, 1)], fx=0.35, fy=0.3), ink=ink)
    gleam = (CENTRE - orb * 0.38, CENTRE - orb * 0.42)
    d.ellipse(round(gleam[0], 2), round(gleam[1], 2), orb * 0.36, orb * 0.22, hexc(palette.PAPER), ink=0)
    return d.render((px, px))


@subject.job(provides=NAMES, sources=[".", "../kit"], tools=["rsvg-convert", "PIL"])
def game_icon(job):
    return {name: icon(job.pixels(name)[0]) for name in NAMES}
