"""The opening story's puppets and stage, and the three speakers' portraits for the speech box.

The stage is a storybook valley at dusk, dark enough that the light captions read over it. The hero, the mage
and the monster come from their battle models; the boss is drawn here in the same flat tones.
"""

import math

from bakery import Subject

import palette
from interface.kit import cast
from screens.story import mage

subject = Subject(__file__)
SOURCES = [".", "../../interface/kit", "../../fonts/pen.py", "../../fonts/ttf.py", "../../fonts/contours.py",
           "../../fonts/sigilbook"] + cast.SOURCES + [mage.MAGE]
RIGHT = 14  # the hero's drawing direction that faces right and a little towards the viewer
MAGE_RIGHT = 35  # the mage's turn that faces the same way


# The speech box's portraits: a round backing in the frame's lower left, the speaker standing in it.
AVATAR_CENTRE, AVATAR_RADIUS = (52, 62), 36


def medallion(picture):
    """The portrait held by its round backing: what reaches below the backing's middle and outside its ring is cut
    away, so that the speaker ends in the ring's curve, not flat at the frame's edge; the head may rise above it."""
    import numpy as np
    from PIL import Image

    rgba = np.asarray(picture).copy()
    k = rgba.shape[1] / 110  # pixels a point
    ys, xs = np.mgrid[0:rgba.shape[0], 0:rgba.shape[1]]
    cx, cy = (c * k for c in AVATAR_CENTRE)
    outside = np.hypot(xs + 0.5 - cx, ys + 0.5 - cy) > (AVATAR_RADIUS + 1.2) * k
    rgba[..., 3][outside & (ys + 0.5 > cy)] = 0
    return Image.fromarray(rgba, "RGBA")


def ringed(size, backing, figure):
    """A speaker's portrait: `figure` (a picture of `size`) standing in the round backing."""
    from interface.kit import Drawing

    d = Drawing(110, 100)
    d.circle(*AVATAR_CENTRE, AVATAR_RADIUS, backing, ink=2)
    picture = d.render(size)
    picture.alpha_composite(figure)
    return medallion(picture)


def portrait(size, draw, backing):
    from interface.kit import Drawing

    d = Drawing(110, 100)
    d.circle(*AVATAR_CENTRE, AVATAR_RADIUS, backing, ink=2)
    draw(d)
    return medallion(d.render(size))


def orb(d, r):
    d.circle(0, 0, r, d.radial([(0, palette.PAPER, 1), (0.35, palette.BONE, 1), (0.8, palette.GOLD, 1),
                                (1, palette.FIRE, 1)], fx=0.35, fy=0.3), ink=2)
    d.ellipse(-r * 0.35, -r * 0.4, r * 0.3, r * 0.18, palette.PAPER, ink=0)


# Where the "SKIP >>" button stands on the backdrop, on every screen from 4:3 to 20:9 (backdrop points): no star
# there, so the light lettering reads on plain sky.
SKIP_CORNER = (245, 0, 360, 24)


def valley(size):
    """The stage: a dusk sky with a crescent moon and stars, far mountains, a wooded ridge and the home valley
    with a path winding off into the hills. The sky over the middle, where the captions run, stays clear and dark;
    the ground is quieter than the puppets that stand on it."""
    import random

    from interface.kit import Drawing, lit, mix, shade

    night, dusk = palette.LIBRARY_NIGHT, palette.SANCTUM_DUSK_LOW
    d = Drawing(360, 160)
    d.rect(0, 0, 360, 160, d.linear([(0, night, 1), (0.55, dusk, 1), (0.8, mix(dusk, palette.DAWN_PINK, 0.6), 1),
                                     (1, palette.DAWN_PINK, 1)]), ink=0)
    # Stars, small and many, a few of them sparkling; none behind the skip button.
    rng = random.Random(7)
    x0, y0, x1, y1 = SKIP_CORNER
    for _ in range(60):
        x, y = rng.uniform(2, 358), rng.uniform(2, 70) ** 1.0
        if x0 <= x <= x1 and y0 <= y <= y1:
            continue
        r = rng.choice((0.45, 0.55, 0.7, 0.9))
        d.circle(round(x, 1), round(y, 1), r, palette.PAPER, ink=0, extra=f'opacity="{1.0 - y / 110:.2f}"')
    for x, y, r in ((48, 18, 3.2), (214, 12, 2.6), (150, 58, 2.2), (330, 46, 2.8)):
        d.unit(x, y, r, lambda d: d.path(
            "M0,-1 C0.1,-0.2 0.2,-0.1 1,0 C0.2,0.1 0.1,0.2 0,1 C-0.1,0.2 -0.2,0.1 -1,0 C-0.2,-0.1 -0.1,-0.2 0,-1Z",
            palette.BONE, ink=0))
    # The crescent moon, with its halo: the lit disc less a disc set off towards the upper right.
    mx, my, mr = 90, 54, 9
    d.circle(mx, my, mr * 2.4, d.radial([(0, palette.BONE, 0.35), (1, palette.BONE, 0)]), ink=0)
    d.path(crescent(mx, my, mr, (4.5, -2.5), 0.86), palette.BONE, ink=1.2)
    # Far mountains, bluish in the dusk, their lit faces to the upper left and snow on the highest.
    far = mix(palette.DAWN_MOUNTAIN, night, 0.5)
    d.path("M0,80 L22,64 L50,84 L70,94 L100,88 L130,98 L160,90 L196,100 L230,92 L262,98 L290,84 L318,68 "
           "L340,78 L360,70 L360,124 L0,124Z", far, ink=1.2)
    for peak, left, foot in (((22, 64), (0, 82), (30, 84)), ((100, 88), (80, 97), (104, 100)),
                             ((160, 90), (140, 99), (164, 101)), ((230, 92), (210, 100), (234, 102)),
                             ((318, 68), (292, 86), (324, 88))):
        d.path(f"M{peak[0]},{peak[1]} L{left[0]},{left[1]} L{foot[0]},{foot[1]}Z", lit(far), ink=0,
               extra='opacity="0.55"')
    for px, py in ((22, 64), (318, 68)):
        d.path(f"M{px},{py} L{px - 7},{py + 6} L{px - 2},{py + 4} L{px + 2},{py + 7} L{px + 6},{py + 5}Z",
               mix(palette.SNOW, far, 0.25), ink=0)
    # A wooded ridge between: clumps of round crowns along its top, with the odd fir among them.
    ridge = mix(palette.HEDGE_DARK, night, 0.45)
    d.path("M0,110 C40,104 80,108 120,108 C170,110 210,104 260,106 C300,108 330,104 360,106 L360,130 L0,130Z", ridge,
           ink=1.4)
    crown = mix(ridge, lit(ridge), 0.25)
    x = 2.0
    while x < 362:
        top = 108 - 2 * math.sin(x / 40)
        if rng.random() < 0.18:  # a fir
            h = rng.uniform(12, 18)
            d.path(f"M{x:.1f},{top - h:.1f} L{x + 5:.1f},{top + 2:.1f} L{x - 5:.1f},{top + 2:.1f}Z",
                   shade(crown), ink=1.2)
            x += rng.uniform(6, 9)
            continue
        for k in range(rng.choice((1, 2, 3))):  # a clump
            r = rng.uniform(3.5, 8)
            d.circle(round(x, 1), round(top - r * 0.5 + rng.uniform(-1.5, 1.5), 1), round(r, 1),
                     crown if k % 2 == 0 else mix(crown, ridge, 0.5), ink=1.2)
            x += r * rng.uniform(1.1, 1.5)
        x += rng.uniform(1, 10)
    # The valley: a green meadow, shaded to the front, and a nearer bank.
    meadow = mix(palette.DAWN_HILL, night, 0.4)
    d.path("M0,118 C60,112 130,116 190,115 C260,114 310,118 360,115 L360,160 L0,160Z",
           d.linear([(0, meadow, 1), (1, shade(meadow), 1)]), ink=1.5)
    bank = mix(palette.DAWN_HILL, night, 0.25)
    d.path("M0,140 C50,132 110,136 180,140 C250,144 310,136 360,134 L360,160 L0,160Z",
           d.linear([(0, bank, 1), (1, shade(bank), 1)]), ink=1.5)
    # The path from the front, winding up into the hills.
    track = mix(palette.DIRT, night, 0.45)
    d.path("M172,161 C180,146 206,140 214,132 C222,126 210,120 224,116 L229,116 C220,120 236,126 228,134 "
           "C218,146 206,150 210,161Z", track, ink=1.2)
    d.line("M190,156 C200,146 214,140 220,132", lit(track), 0.8, 0.6)
    # Grass tufts and a few pale flowers, sparser towards the distance.
    for _ in range(46):
        x, y = rng.uniform(0, 360), rng.uniform(121, 158)
        if 170 < x < 232 and y > 126:
            continue
        h = 1.5 + (y - 110) / 18
        tone = lit(bank) if y > 138 else lit(meadow)
        d.line(f"M{x - h * 0.6:.1f},{y:.1f} L{x - h * 0.2:.1f},{y - h:.1f} M{x:.1f},{y:.1f} L{x + 0.3:.1f},"
               f"{y - h * 1.3:.1f} M{x + h * 0.6:.1f},{y:.1f} L{x + h * 0.5:.1f},{y - h * 0.9:.1f}", tone, 0.8)
    for _ in range(14):
        x, y = rng.uniform(0, 360), rng.uniform(124, 156)
        d.circle(round(x, 1), round(y, 1), 0.9, mix(palette.PETAL_WHITE, night, 0.3), ink=0)
    # Fireflies over the meadow.
    for x, y in ((70, 124), (132, 128), (262, 125), (318, 130), (30, 132)):
        d.circle(x, y, 3, d.radial([(0, palette.GOLD, 0.6), (1, palette.GOLD, 0)]), ink=0)
        d.circle(x, y, 0.8, palette.BONE, ink=0)
    return d.render(size)


def crescent(cx, cy, r, offset, inner):
    """The path of a crescent: the disc of radius r at (cx, cy) less the disc of radius r * inner moved by offset."""
    dx, dy = offset
    r2 = r * inner
    dist = math.hypot(dx, dy)
    # Where the two circles cross, along and across the line between their centres.
    along = (dist * dist + r * r - r2 * r2) / (2 * dist)
    across = math.sqrt(max(r * r - along * along, 0))
    ux, uy = dx / dist, dy / dist
    px, py = cx + ux * along, cy + uy * along
    a = (px - uy * across, py + ux * across)
    b = (px + uy * across, py - ux * across)
    return (f"M{a[0]:.2f},{a[1]:.2f} A{r},{r} 0 1 1 {b[0]:.2f},{b[1]:.2f} "
            f"A{r2:.2f},{r2:.2f} 0 1 0 {a[0]:.2f},{a[1]:.2f}Z")


def cottage(size):
    """The children's home: a timber cottage under a red shingled roof, its windows lit, smoke from the chimney,
    a flower box and a bush at either corner."""
    from interface.kit import Drawing, lit, mix, shade

    d = Drawing(300, 240)
    # Smoke rising from the chimney, behind everything.
    for i, (x, y, r) in enumerate(((198, 38, 7), (212, 26, 9), (230, 14, 11))):
        d.circle(x, y, r, mix(palette.PAPER, palette.LIBRARY_NIGHT, 0.35 + 0.1 * i), ink=0,
                 extra=f'opacity="{0.8 - 0.2 * i:.1f}"')
    d.rect(180, 50, 24, 50, palette.STONE, ink=2)
    d.rect(176, 44, 32, 9, palette.STONE_LIGHT, ink=2)
    # Walls of planks with corner posts.
    d.rect(30, 120, 200, 120, palette.PLANK, ink=2.5)
    for y in range(134, 240, 14):
        d.line(f"M32,{y} L228,{y}", shade(palette.PLANK), 1.1)
    for x in (30, 222):
        d.rect(x, 120, 8, 120, palette.WOOD_DARK, ink=2)
    # The roof: shingles in rows, the lit slope to the left.
    d.path("M10,125 L130,40 L250,125Z", palette.SCARF_RED, ink=2.5)
    d.path("M10,125 L130,40 L118,125Z", lit(palette.SCARF_RED), ink=0)
    for k in range(1, 5):
        y = 40 + k * 17
        half = (y - 40) / 85 * 120
        d.line(f"M{130 - half:.1f},{y} L{130 + half:.1f},{y}", shade(palette.SCARF_RED), 1.2)
        for x in range(int(130 - half) + 10, int(130 + half), 20):
            d.line(f"M{x + (k % 2) * 10},{y} L{x + (k % 2) * 10},{y - 8}", shade(palette.SCARF_RED), 1.0)
    d.path("M10,125 L130,40 L250,125Z", "none", ink=2.5)
    d.line("M6,128 L130,38 L254,128", palette.WOOD_DARK, 3)
    # The door, and the windows lit from within with a box of flowers under each.
    d.rect(110, 170, 44, 70, palette.WOOD_DARK, ink=2, rx=4)
    d.line("M124,174 L124,236 M140,174 L140,236", shade(palette.WOOD_DARK), 1.2)
    d.circle(146, 206, 2.4, palette.BRASS, ink=1)
    for x in (52, 180):
        d.rect(x - 6, 144, 46, 42, d.radial([(0, palette.GOLD, 0.5), (1, palette.GOLD, 0)]), ink=0)
        d.rect(x, 150, 34, 30, palette.GOLD, ink=2)
        d.rect(x + 2, 152, 14, 12, palette.BONE, ink=0)
        d.line(f"M{x + 17},150 L{x + 17},180 M{x},165 L{x + 34},165", palette.WOOD_DARK, 2)
        d.rect(x - 3, 180, 40, 8, palette.WOOD, ink=1.6)
        for k in range(4):
            d.circle(x + 4 + k * 9, 179, 3, (palette.PETAL_PINK, palette.PETAL_WHITE)[k % 2], ink=1)
    d.circle(270, 210, 26, palette.HEDGE, ink=2)
    d.circle(258, 222, 16, palette.HEDGE_LIGHT, ink=2)
    d.circle(20, 222, 18, palette.HEDGE_LIGHT, ink=2)
    return d.render(size)


def sigil_stone(size):
    """The sigil stone: a standing boulder with moss on its shoulders, cracks, and the orb's sigil cut deep and
    glowing gold."""
    from interface.kit import Drawing, lit, mix, shade

    d = Drawing(150, 110)
    body = "M10,110 L20,44 C26,14 70,4 100,10 C130,16 142,42 146,110Z"
    d.path(body, palette.STONE, ink=2.5)
    d.path("M24,110 L30,52 C36,26 58,18 82,20 C70,30 58,60 60,110Z", lit(palette.STONE), ink=0)
    d.path("M118,110 C124,80 126,50 116,26 C134,36 142,60 146,110Z", shade(palette.STONE), ink=0)
    d.path(body, "none", ink=2.5)
    # Cracks and chips.
    for crack in ("M40,70 L48,78 L46,88 L52,96", "M120,60 L112,68 L116,76", "M96,96 L104,102 L102,110",
                  "M60,22 L66,30"):
        d.line(crack, shade(shade(palette.STONE)), 1.2)
    # Moss on the top and the shoulders.
    moss = mix(palette.HEDGE, palette.STONE, 0.2)
    d.path("M30,30 C40,12 70,4 100,10 C118,14 130,24 134,34 C122,30 116,36 104,30 C92,26 84,34 72,28 "
           "C60,24 52,32 40,30 C36,30 32,32 30,30Z", moss, ink=1.6)
    d.path("M12,96 C18,90 26,92 30,98 C34,94 40,96 42,102 L44,110 L10,110Z", moss, ink=1.4)
    # The sigil: the ring with its cross and four notches, in a soft glow.
    cx, cy, r = 80, 62, 20
    d.circle(cx, cy, r + 12, d.radial([(0, palette.GOLD, 0.45), (0.6, palette.GOLD, 0.15), (1, palette.GOLD, 0)]),
             ink=0)
    d.circle(cx, cy, r, "none", ink=0)
    d.line(f"M{cx},{cy - r} A{r},{r} 0 1 1 {cx - 0.1},{cy - r}", shade(palette.GOLD), 4.2)
    d.line(f"M{cx},{cy - r} A{r},{r} 0 1 1 {cx - 0.1},{cy - r}", palette.GOLD, 2.4)
    for a, b in (((cx, cy - r + 6), (cx, cy + r - 6)), ((cx - r + 6, cy), (cx + r - 6, cy))):
        d.line(f"M{a[0]},{a[1]} L{b[0]},{b[1]}", shade(palette.GOLD), 4.2)
        d.line(f"M{a[0]},{a[1]} L{b[0]},{b[1]}", palette.GOLD, 2.4)
    for k in range(4):
        ang = math.radians(45 + 90 * k)
        x, y = cx + (r + 5) * math.cos(ang), cy + (r + 5) * math.sin(ang)
        d.circle(round(x, 1), round(y, 1), 1.8, palette.BONE, ink=0.8)
    d.circle(cx, cy, 3.2, palette.BONE, ink=1.0)
    return d.render(size)


@subject.job(provides=["story_background.png", "story_home.png", "story_stone.png", "story_orb.png",
                       "story_orb_glow_0.png", "story_orb_glow_1.png", "story_tanda_seru.png",
                       "story_tanda_tanya.png", "avatar_jacky.png"],
             sources=SOURCES, tools=["rsvg-convert", "PIL", "numpy", "fontTools"])
def stage(job):
    from PIL import Image

    from interface.kit import Drawing, letters, mix, shade

    p = job.pixels
    out = {}
    out["story_background.png"] = valley(p("story_background.png"))
    out["story_home.png"] = cottage(p("story_home.png"))
    out["story_stone.png"] = sigil_stone(p("story_stone.png"))
    d = Drawing(40, 40)
    d.unit(20, 20, 1, lambda d: orb(d, 15))
    out["story_orb.png"] = d.render(p("story_orb.png"))
    for i, r in enumerate((34, 42)):
        d = Drawing(90, 90)
        d.circle(45, 45, r, d.radial([(0, palette.BONE, 0.9), (0.45, palette.GOLD, 0.5), (1, palette.GOLD, 0)]),
                 ink=0)
        out[f"story_orb_glow_{i}.png"] = d.render(p(f"story_orb_glow_{i}.png"))
    for name, text, colour in (("story_tanda_seru.png", "!", palette.SCARF_RED),
                               ("story_tanda_tanya.png", "?", palette.GOLD)):
        canvas = Image.new("RGBA", p(name), (0, 0, 0, 0))
        mark = letters.lettering(job.tmp, text, 64, top=colour, bottom=shade(colour), outline=4, face="book")
        out[name] = letters.place(canvas, letters.fit(mark, p(name)), (p(name)[0] / 2, p(name)[1] / 2))
    out["avatar_jacky.png"] = portrait(p("avatar_jacky.png"), lambda d: d.unit(55, 80, 48, mage.reaper),
                                       palette.FORGE_GLOW)
    return out


@subject.job(provides=["story_asep.png", "story_euis.png", "story_monster.png", "avatar_asep.png",
                       "avatar_euis.png"], sources=SOURCES, tools=["povray", "rsvg-convert", "PIL", "numpy"])
def figures(job):
    p = job.pixels
    out = {"story_asep.png": cast.hero(job, p("story_asep.png"), (35, 8), 1.85, RIGHT, gun=False),
           "story_euis.png": mage.mage(job, p("story_euis.png"), (35, 8), 2.0, MAGE_RIGHT),
           "story_monster.png": cast.monster(job, "rocky", p("story_monster.png"), (100, 16), 3.0, 45)}
    out["avatar_asep.png"] = ringed(p("avatar_asep.png"), palette.YARD_SKY,
                                    cast.hero(job, p("avatar_asep.png"), (54, -36), 2.4, 0, gun=False))
    # Her face fills the ring as the hero's does; the hat rises above it.
    out["avatar_euis.png"] = ringed(p("avatar_euis.png"), palette.SANCTUM_DUSK_LOW,
                                    mage.mage(job, p("avatar_euis.png"), (54, -31), 2.7, 12, tilt=10))
    return out
