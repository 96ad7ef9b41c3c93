"""The pictures that icons, signs and buttons are made of, each drawn in a box from -1 to 1.

A symbol is a function of the drawing; `Drawing.unit` places it. Shapes are filled in toon tones and
outlined in ink, so the same heart reads on a shop icon, a meter and a button.
"""

import math

import palette
from interface.kit import INK, lit, mix, shade

HEART = ("M0,0.85 C-0.9,0.2 -1.05,-0.45 -0.55,-0.75 C-0.25,-0.92 0,-0.7 0,-0.45 "
         "C0,-0.7 0.25,-0.92 0.55,-0.75 C1.05,-0.45 0.9,0.2 0,0.85Z")
CROSS = "M-0.25,-0.8 h0.5 v0.55 h0.55 v0.5 h-0.55 v0.55 h-0.5 v-0.55 h-0.55 v-0.5 h0.55Z"
DROP = "M0,-0.95 C0.3,-0.45 0.72,-0.05 0.72,0.3 C0.72,0.72 0.38,0.95 0,0.95 C-0.38,0.95 -0.72,0.72 -0.72,0.3 " \
       "C-0.72,-0.05 -0.3,-0.45 0,-0.95Z"
BOLT = "M0.2,-0.95 L-0.55,0.1 L-0.05,0.1 L-0.3,0.95 L0.6,-0.2 L0.08,-0.2 L0.4,-0.95Z"
FLAME = "M0,-0.95 C0.25,-0.55 0.75,-0.3 0.7,0.25 C0.66,0.7 0.35,0.95 0,0.95 C-0.35,0.95 -0.7,0.7 -0.7,0.3 " \
        "C-0.7,-0.05 -0.45,-0.2 -0.35,-0.5 C-0.2,-0.3 -0.15,-0.15 -0.1,-0.05 C0.1,-0.3 0.1,-0.6 0,-0.95Z"
FLAME_CORE = "M0,-0.2 C0.15,0.05 0.38,0.25 0.35,0.5 C0.32,0.75 0.18,0.85 0,0.85 C-0.2,0.85 -0.36,0.72 -0.36,0.5 " \
             "C-0.36,0.28 -0.15,0.15 0,-0.2Z"


def star_points(n, outer, inner, turn=-90):
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / n)
        pts.append(f"{r * math.cos(a):.3f},{r * math.sin(a):.3f}")
    return "M" + " L".join(pts) + "Z"


def heart(d, colour=palette.BLOOD):
    d.path(HEART, colour)
    d.line("M-0.58,-0.35 C-0.55,-0.55 -0.4,-0.62 -0.28,-0.58", palette.PAPER, 0.12, 0.9)


def cross(d, colour=palette.HEAL):
    d.path(CROSS, colour)


def regen_arrow(d, colour=palette.PAPER):
    """A round arrow turning clockwise on a green disc: what comes back over time."""
    d.circle(0, 0, 0.95, palette.HEAL)
    d.line("M-0.45,0.35 A0.55,0.55 0 1 1 0.2,0.52", colour, 0.26)
    d.path("M0.42,0.22 L0.32,0.78 L-0.12,0.5Z", colour, ink=0)


def plus_badge(d, colour=palette.HEAL):
    d.circle(0, 0, 0.95, palette.PAPER)
    d.unit(0, 0, 0.75, lambda d: cross(d, colour))


def drop(d, colour=palette.MANA):
    d.path(DROP, colour, extra='')
    d.line("M-0.38,0.25 C-0.4,0.5 -0.25,0.68 -0.05,0.72", palette.PAPER, 0.14, 0.9)


def bolt(d, colour=palette.LIGHTNING):
    d.path(BOLT, colour)


def flame(d, colour=palette.FIRE):
    d.path(FLAME, colour)
    d.path(FLAME_CORE, palette.LIGHTNING, ink=0)


def sword(d, colour=palette.IRON):
    d.path("M-0.12,0.35 L-0.12,-0.7 L0,-0.95 L0.12,-0.7 L0.12,0.35Z", lit(colour))
    d.line("M0,-0.75 L0,0.3", shade(colour), 0.06)
    d.rect(-0.45, 0.3, 0.9, 0.16, palette.BRASS, rx=0.06)
    d.rect(-0.09, 0.46, 0.18, 0.34, palette.LEATHER, rx=0.04)
    d.circle(0, 0.88, 0.12, palette.BRASS)


def bullet(d, colour=palette.BRASS):
    """A cartridge pointing right."""
    d.path("M-0.2,-0.3 L0.35,-0.3 C0.7,-0.3 0.95,0 0.95,0 C0.95,0 0.7,0.3 0.35,0.3 L-0.2,0.3Z", palette.IRON)
    d.rect(-0.9, -0.34, 0.75, 0.68, colour, rx=0.08)
    d.line("M-0.75,-0.18 L-0.3,-0.18", palette.PAPER, 0.08, 0.8)


def speed_lines(d, x0, ys, length, colour=palette.PAPER):
    for y in ys:
        d.line(f"M{x0},{y} L{x0 - length},{y}", INK, 0.2)
        d.line(f"M{x0},{y} L{x0 - length},{y}", colour, 0.09)


def boot(d, colour=palette.LEATHER):
    d.path("M-0.45,-0.8 L0.2,-0.8 L0.2,0.2 C0.5,0.25 0.9,0.35 0.9,0.65 L0.9,0.85 L-0.5,0.85 L-0.5,0.2Z", colour)
    d.rect(-0.55, -0.9, 0.85, 0.25, mix(colour, palette.PAPER, 0.35), rx=0.06)
    d.line("M-0.5,0.62 L0.9,0.62", shade(colour), 0.1)
    # A small wing at the heel: the boot runs.
    d.path("M-0.5,-0.35 C-0.95,-0.65 -1.0,-0.15 -0.95,0.05 C-0.85,-0.05 -0.75,0.0 -0.7,0.1 "
           "C-0.65,0.0 -0.6,0.1 -0.5,0.15Z", palette.PAPER)


def fan(d, colour=palette.BRASS):
    """Three bullets spreading from one point: the fanned volley."""
    for angle in (-35, 0, 35):
        a = math.radians(angle)
        d.line(f"M-0.7,0 L{-0.7 + 0.8 * math.cos(a):.3f},{0.8 * math.sin(a):.3f}", palette.PAPER, 0.1, 0.9)
        d.unit(-0.7 + 1.25 * math.cos(a), 1.25 * math.sin(a), 0.45, lambda d: bullet(d, colour), rotate=angle)
    d.unit(-0.75, 0, 1, lambda d: d.path(star_points(6, 0.35, 0.18), palette.FIRE))


def dome(d, colour=palette.DOME):
    d.rect(-0.9, 0.35, 1.8, 0.45, palette.STONE, rx=0.08)
    d.line("M-0.3,0.35 L-0.3,0.8 M0.3,0.35 L0.3,0.8", shade(palette.STONE), 0.08)
    d.path("M-0.8,0.35 A0.8,0.85 0 0 1 0.8,0.35Z", colour)
    d.line("M-0.45,0.05 A0.5,0.55 0 0 1 -0.05,-0.38", palette.PAPER, 0.12, 0.9)


def snowflake(d, colour=palette.ICE):
    arms = []
    for i in range(6):
        a = math.radians(i * 60 - 90)
        c, s = math.cos(a), math.sin(a)
        arms.append(f"M0,0 L{0.9 * c:.3f},{0.9 * s:.3f}")
        for t, b in ((0.5, 0.3), (0.72, 0.2)):
            for side in (-1, 1):
                bx = t * c + b * math.cos(a + side * 1.0)
                by = t * s + b * math.sin(a + side * 1.0)
                arms.append(f"M{t * c:.3f},{t * s:.3f} L{bx:.3f},{by:.3f}")
    path = " ".join(arms)
    d.line(path, INK, 0.36)
    d.line(path, colour, 0.17)
    d.circle(0, 0, 0.16, lit(colour))


def shard(d, colour=palette.ICE):
    d.path("M0,-1 L0.4,-0.2 L0.25,0.95 L-0.3,0.95 L-0.4,-0.3Z", colour)
    d.path("M0,-1 L0.4,-0.2 L0.05,0.0Z", lit(lit(colour)), ink=0)


def ice_wall(d, count, colour=palette.ICE):
    """A wall of ice shards rising from the ground, more of them for the stronger spell."""
    spots = {2: [(-0.35, 0.1, 0.75), (0.35, 0.2, 0.65)],
             3: [(-0.55, 0.25, 0.6), (0.55, 0.25, 0.6), (0, 0.05, 0.85)]}[count]
    for x, y, s in spots:
        d.unit(x, y, s, lambda d: shard(d, colour))


def fireball(d, colour=palette.FIRE):
    """A fireball falling down to the right, its tail behind it."""
    d.path("M0.35,0.35 C-0.1,0.1 -0.6,-0.55 -0.95,-0.95 C-0.5,-0.75 -0.2,-0.6 0.15,-0.45 C-0.1,-0.7 -0.2,-0.85 "
           "-0.25,-0.98 C0.15,-0.65 0.45,-0.3 0.6,0.0Z", palette.FIRE)
    d.circle(0.35, 0.35, 0.45, palette.LIGHTNING)
    d.circle(0.42, 0.42, 0.22, palette.PAPER, ink=0)


def blackhole(d, colour=palette.ARCANE):
    d.circle(0, 0, 0.92, colour)
    for k in range(3):
        a = k * 120
        d.unit(0, 0, 1, lambda d: d.line("M0.82,0 C0.7,0.55 0.15,0.7 -0.05,0.35 C-0.15,0.18 0,0 0.12,0.05",
                                          lit(colour), 0.12), rotate=a)
    d.circle(0, 0, 0.28, palette.VOID)


def shield(d, colour=palette.GUARD_GOLD):
    d.path("M0,-0.95 C0.35,-0.75 0.65,-0.75 0.85,-0.78 C0.85,0.1 0.6,0.65 0,0.98 C-0.6,0.65 -0.85,0.1 -0.85,-0.78 "
           "C-0.65,-0.75 -0.35,-0.75 0,-0.95Z", colour)
    cells = []
    for cx, cy in ((0, -0.3), (-0.36, -0.1), (0.36, -0.1), (0, 0.12), (-0.36, 0.34), (0.36, 0.34), (0, 0.56)):
        pts = [(cx + 0.2 * math.cos(math.radians(60 * i)), cy + 0.2 * math.sin(math.radians(60 * i)))
               for i in range(6)]
        cells.append("M" + " L".join(f"{x:.3f},{y:.3f}" for x, y in pts) + "Z")
    d.line(" ".join(cells), shade(colour), 0.07)


def chevrons(d, colour=palette.SPEED):
    """Stacked arrowheads pointing up: shots come faster."""
    for y in (0.45, -0.05, -0.55):
        d.path(f"M-0.75,{y + 0.35} L0,{y - 0.3} L0.75,{y + 0.35} L0.75,{y + 0.7} L0,{y + 0.05} "
               f"L-0.75,{y + 0.7}Z", colour)


def amplify(d, colour=palette.SCARF_RED):
    """A burst behind a sword, the blow made stronger."""
    d.path(star_points(8, 0.98, 0.6, turn=-67.5), palette.FIRE)
    d.unit(0, 0.05, 0.8, lambda d: sword(d, palette.IRON), rotate=40)
    d.path("M0.35,-0.25 L0.7,-0.7 L1.0,-0.25 L0.82,-0.25 L0.82,0.2 L0.55,0.2 L0.55,-0.25Z", palette.HEAL)


def burst(d, colour=palette.FIRE):
    d.path(star_points(8, 0.98, 0.45), colour)
    d.path(star_points(8, 0.55, 0.25, turn=-67.5), palette.LIGHTNING, ink=0)


def hourglass(d, colour=palette.SAND):
    d.rect(-0.7, -0.95, 1.4, 0.2, palette.WOOD, rx=0.06)
    d.rect(-0.7, 0.75, 1.4, 0.2, palette.WOOD, rx=0.06)
    d.path("M-0.55,-0.75 L0.55,-0.75 C0.55,-0.3 0.12,-0.1 0.12,0 C0.12,0.1 0.55,0.3 0.55,0.75 L-0.55,0.75 "
           "C-0.55,0.3 -0.12,0.1 -0.12,0 C-0.12,-0.1 -0.55,-0.3 -0.55,-0.75Z", palette.ICE)
    d.path("M-0.4,0.75 L0.4,0.75 C0.35,0.45 0.1,0.35 0,0.3 C-0.1,0.35 -0.35,0.45 -0.4,0.75Z", colour, ink=0)
    d.path("M-0.35,-0.55 L0.35,-0.55 C0.25,-0.35 0.1,-0.2 0,-0.15 C-0.1,-0.2 -0.25,-0.35 -0.35,-0.55Z", colour, ink=0)


def magnet(d, colour=palette.SCARF_RED):
    d.path("M-0.75,-0.75 L-0.3,-0.75 L-0.3,0.1 A0.3,0.3 0 0 0 0.3,0.1 L0.3,-0.75 L0.75,-0.75 L0.75,0.1 "
           "A0.75,0.75 0 0 1 -0.75,0.1Z", colour)
    d.rect(-0.75, -0.95, 0.45, 0.32, palette.IRON)
    d.rect(0.3, -0.95, 0.45, 0.32, palette.IRON)


def sparkle(d, colour=palette.ARCANE):
    d.path(star_points(4, 0.98, 0.3), colour)
    d.unit(0.55, -0.55, 0.35, lambda d: d.path(star_points(4, 0.98, 0.3), lit(colour)))
    d.unit(-0.6, 0.6, 0.25, lambda d: d.path(star_points(4, 0.98, 0.3), lit(colour)))


def fang_drop(d, colour=palette.BLOOD):
    """A drop of blood over a small heart: health drawn from the blow."""
    drop(d, colour)
    d.unit(0, 0.3, 0.4, lambda d: d.path(HEART, palette.PAPER, ink=0))


def padlock(d, colour=palette.GOLD):
    d.line("M-0.45,-0.05 L-0.45,-0.4 A0.45,0.45 0 0 1 0.45,-0.4 L0.45,-0.05", INK, 0.42)
    d.line("M-0.45,-0.05 L-0.45,-0.4 A0.45,0.45 0 0 1 0.45,-0.4 L0.45,-0.05", palette.STONE_LIGHT, 0.22)
    d.rect(-0.72, -0.1, 1.44, 1.0, colour, rx=0.14)
    d.circle(0, 0.3, 0.14, INK, ink=0)
    d.path("M-0.07,0.35 L0.07,0.35 L0.1,0.68 L-0.1,0.68Z", INK, ink=0)


def gun(d, body, barrel, barrels=1, stock=None, magazine=None, scope=False, muzzle=None, cells=None, trim=None):
    """A gun from the side, pointing right: `barrel` is its length past the body (0..0.9), `stock` "wood" or
    "iron", `magazine` "box" or "drum", `muzzle` "bell" or "bulb", `cells` the glow of an energy gun."""
    top = -0.28
    # Stock and grip behind and under the body.
    if stock:
        wood = palette.WOOD if stock == "wood" else palette.IRON
        d.path("M-0.35,-0.2 L-0.95,-0.05 L-0.98,0.32 L-0.8,0.36 L-0.35,0.12Z", wood)
    d.path("M-0.38,0.0 L-0.15,0.0 L-0.22,0.62 L-0.5,0.6Z", palette.LEATHER if stock != "iron" else palette.WOOD_DARK)
    if magazine == "box":
        d.path("M0.02,0.05 L0.24,0.05 L0.3,0.58 L0.08,0.62Z", shade(body))
    elif magazine == "drum":
        d.circle(0.1, 0.3, 0.28, shade(body))
        d.circle(0.1, 0.3, 0.1, lit(body))
    # Barrels, the lowest drawn first so the top one overlaps it.
    for i in reversed(range(barrels)):
        y = top + 0.06 + i * 0.16
        d.rect(0.3, y, barrel + 0.25, 0.15, palette.IRON, rx=0.04)
    if muzzle == "bell":
        x = 0.55 + barrel
        d.path(f"M{x - 0.06},{top + 0.02} L{x + 0.2},{top - 0.14} L{x + 0.2},{top + 0.5} L{x - 0.06},{top + 0.36}Z",
               palette.BRASS)
    elif muzzle == "bulb":
        d.circle(0.6 + barrel, top + 0.13, 0.18, cells or palette.ICE)
    # The body over it all, with a trim stripe and the trigger guard.
    d.path(f"M-0.45,{top} L0.42,{top} L0.42,0.08 L-0.45,0.08Z", body)
    d.line(f"M-0.38,{top + 0.1} L0.34,{top + 0.1}", trim or lit(body), 0.07)
    d.line("M-0.12,0.08 C-0.12,0.28 0.1,0.28 0.1,0.08", INK, 0.07)
    if cells:
        for x in (-0.3, -0.1, 0.1):
            d.rect(x, top + 0.16, 0.14, 0.1, cells, ink=1.0, rx=0.03)
    if scope:
        d.rect(-0.28, top - 0.2, 0.6, 0.14, palette.SLATE, rx=0.06)
        d.circle(0.33, top - 0.13, 0.08, palette.ICE)


def sparkle_white(d):
    sparkle(d, palette.PAPER)
