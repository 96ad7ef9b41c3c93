"""The loading screen's five pictures, one drawn at random while a scene loads: the cast in the five places of
the campaign, each a small framed scene."""

from bakery import Subject

import palette
from interface.kit import cast

subject = Subject(__file__)
SOURCES = [".", "../../interface/kit"] + cast.SOURCES

# Picture -> (sky top, sky bottom, ground, far shape colour, the hero's direction and feet, the monsters:
# (kind, feet x, feet y, zoom, yaw)), and the place drawn behind them. Feet in points from the picture's top left.
SCENES = [
    (palette.YARD_SKY, palette.YARD_SKY_LOW, palette.GRASS, palette.HEDGE, (14, 70, 128),
     [("jellypo", 170, 118, 1.6, 45), ("jellypo", 205, 132, 1.4, 60)], "forest"),
    (palette.FORGE_GLOW, palette.SAND_LIGHT, palette.SAND, palette.SANDSTONE, (2, 180, 130),
     [("rocky", 70, 124, 1.3, 315)], "desert"),
    (palette.VAULT_NIGHT, palette.VAULT_NIGHT_LOW, palette.CAVE_FLOOR, palette.CAVE_WALL, (13, 60, 130),
     [("batsy", 160, 80, 1.6, 45), ("slimey", 200, 128, 1.2, 60)], "cave"),
    (palette.SANCTUM_DUSK, palette.DAWN_PINK, palette.PAVING, palette.STONE_LIGHT, (3, 190, 132),
     [("ghosty", 60, 118, 1.4, 315), ("boxie", 100, 134, 1.3, 330)], "ruin"),
    (palette.LIBRARY_NIGHT, palette.SNOW, palette.SNOW, palette.SLATE, (15, 90, 130),
     [("boxie", 190, 124, 1.4, 45)], "mountain"),
]


def tree(d, x, y, r, crown=palette.LEAF, trunk=palette.BARK):
    """A round broadleaf tree standing at (x, y)."""
    from interface.kit import lit

    d.rect(x - r * 0.18, y - r * 1.2, r * 0.36, r * 1.2, trunk, ink=1.2)
    d.circle(x, y - r * 1.7, r, crown, ink=1.4)
    d.circle(x - r * 0.55, y - r * 1.35, r * 0.6, crown, ink=1.2)
    d.circle(x - r * 0.3, y - r * 2.0, r * 0.35, lit(crown), ink=0)


def pine(d, x, y, h, colour=palette.PINE, snow=False):
    """A fir of height h standing at (x, y), in three tiers; snow on each tier if `snow`."""
    from interface.kit import lit

    d.rect(x - h * 0.05, y - h * 0.16, h * 0.1, h * 0.16, palette.BARK, ink=1.0)
    for k in range(3):
        top, base, half = y - h * (1 - k * 0.26), y - h * (0.42 - k * 0.16), h * (0.2 + k * 0.08)
        d.path(f"M{x:.1f},{top:.1f} L{x + half:.1f},{base:.1f} L{x - half:.1f},{base:.1f}Z", colour, ink=1.2)
        if snow:
            d.path(f"M{x:.1f},{top:.1f} L{x + half * 0.45:.1f},{top + (base - top) * 0.45:.1f} "
                   f"L{x - half * 0.45:.1f},{top + (base - top) * 0.45:.1f}Z", palette.SNOW, ink=0)
        else:
            d.path(f"M{x:.1f},{top:.1f} L{x - half * 0.6:.1f},{base - 1:.1f} L{x - half * 0.2:.1f},{base - 1:.1f}Z",
                   lit(colour), ink=0)


def place(d, word, ground, far, low, rng):
    """What stands behind the cast and on the ground of each place: large shapes first, then scattered detail."""
    from interface.kit import hexc, lit, mix

    if word == "forest":
        d.path("M0,84 C40,70 80,76 120,72 C160,68 200,80 240,70 L240,110 L0,110Z", mix(far, low, 0.35), ink=1.4)
        for x, r in ((14, 10), (40, 12), (118, 9), (140, 11), (226, 12)):
            tree(d, x, 100, r, mix(palette.LEAF, low, 0.2), mix(palette.BARK, low, 0.2))
        d.path("M0,100 C60,94 120,102 180,98 C210,96 230,98 240,97 L240,150 L0,150Z", ground, ink=1.5)
        d.path("M100,150 C110,130 140,118 150,104 L160,104 C158,120 138,134 140,150Z", palette.DIRT, ink=1.2)
        for _ in range(26):
            x, y = rng.uniform(4, 236), rng.uniform(104, 148)
            d.line(f"M{x:.1f},{y:.1f} l-1.4,-3 M{x + 1.5:.1f},{y:.1f} l0.4,-3.6 M{x + 3:.1f},{y:.1f} l1.2,-2.6",
                   palette.GRASS_SHADE, 0.9)
        for x, y in ((30, 112), (220, 140), (128, 140), (60, 144)):
            d.circle(x, y, 1.8, palette.PETAL_PINK, ink=0.8)
            d.circle(x + 4, y + 2, 1.5, palette.PETAL_WHITE, ink=0.8)
    elif word == "desert":
        d.circle(64, 44, 30, d.radial([(0, palette.BONE, 0.8), (1, palette.BONE, 0)]), ink=0)
        d.circle(64, 44, 13, hexc(palette.BONE), ink=0)  # flat: the sun is the light, not lit by it
        d.path("M120,96 L126,66 L170,66 L176,96Z M184,96 L188,78 L214,78 L218,96Z", far, ink=1.5)
        d.path("M126,66 L170,66 L168,71 L128,71Z M188,78 L214,78 L213,82 L189,82Z", palette.MESA_TOP, ink=0)
        d.path("M0,92 C40,80 80,84 120,92 C160,100 200,88 240,90 L240,110 L0,110Z", palette.SAND_DIM, ink=1.4)
        d.path("M0,100 C60,94 120,102 180,98 C210,96 230,98 240,97 L240,150 L0,150Z", ground, ink=1.5)
        for y in (110, 122, 136):
            d.line(f"M10,{y} C40,{y - 4} 70,{y + 3} 100,{y} M140,{y + 5} C170,{y + 1} 200,{y + 8} 230,{y + 4}",
                   palette.SAND_DIM, 1.0)
        # A palm at the right edge and a tuft of scrub.
        d.path("M226,132 C224,112 228,96 234,82 L238,84 C232,98 230,114 232,132Z", palette.BARK, ink=1.2)
        for leaf in ("M236,82 C220,72 206,76 198,84 C210,78 222,78 236,84Z",
                     "M236,82 C246,70 258,70 266,76 C254,74 246,78 236,84Z",
                     "M236,82 C232,66 222,60 212,60 C222,66 228,72 234,84Z",
                     "M236,82 C248,80 256,86 258,96 C250,88 244,86 236,84Z"):
            d.path(leaf, palette.SCRUB, ink=1.2)
        for x in (24, 36):
            d.path(f"M{x},132 l-4,-8 l4,3 l1,-9 l2,9 l4,-4 l-3,9Z", palette.SCRUB_DARK, ink=1.0)
    elif word == "cave":
        d.rect(0, 0, 240, 150, d.radial([(0, palette.CRYSTAL, 0.35), (1, palette.CRYSTAL, 0)], cx=0.75, cy=0.55),
               ink=0)
        d.path("M0,0 L240,0 L240,14 L226,14 L220,34 L212,14 L184,16 L176,40 L168,16 L130,18 L122,30 L114,16 "
               "L74,14 L66,44 L58,14 L24,14 L18,28 L10,12 L0,12Z", palette.CAVE_WALL_SHADE, ink=1.5)
        d.path("M0,96 C20,70 40,60 56,78 C70,64 90,66 100,84 L150,88 C164,62 196,56 240,70 L240,110 L0,110Z",
               mix(far, low, 0.2), ink=1.4)
        d.path("M0,100 C60,94 120,102 180,98 C210,96 230,98 240,97 L240,150 L0,150Z", ground, ink=1.5)
        for x, y, h, c in ((222, 110, 26, palette.CRYSTAL), (232, 114, 16, palette.CRYSTAL_VIOLET),
                           (212, 112, 14, palette.CRYSTAL_VIOLET), (16, 140, 18, palette.CRYSTAL),
                           (8, 144, 12, palette.CRYSTAL_VIOLET), (130, 98, 10, palette.CRYSTAL)):
            d.path(f"M{x - h * 0.25:.1f},{y} L{x:.1f},{y - h} L{x + h * 0.25:.1f},{y}Z", c, ink=1.2)
            d.path(f"M{x:.1f},{y - h} L{x + h * 0.12:.1f},{y} L{x:.1f},{y}Z", lit(c), ink=0)
        for x, y, r in ((110, 140, 5), (150, 112, 4), (40, 112, 3.5), (176, 144, 4)):
            d.ellipse(x, y, r * 1.4, r * 0.8, palette.CAVE_ROCK, ink=1.2)
    elif word == "ruin":
        wall = mix(palette.RAMPART, low, 0.3)
        d.path("M20,100 L20,62 L34,56 L40,62 L40,70 L58,70 L58,60 L72,54 L76,100Z", wall, ink=1.4)
        d.path("M140,100 L140,58 A26,26 0 0 1 192,58 L192,100 L182,100 L182,62 A16,16 0 0 0 150,62 L150,100Z",
               wall, ink=1.4)
        for x, h in ((110, 38), (214, 30), (236, 44)):
            d.rect(x - 5, 100 - h, 10, h, palette.MARBLE, ink=1.4)
            d.rect(x - 7, 100 - h - 4, 14, 5, palette.MARBLE_SHADE, ink=1.2)
        d.path("M0,100 C60,94 120,102 180,98 C210,96 230,98 240,97 L240,150 L0,150Z", ground, ink=1.5)
        for y in (112, 126, 142):
            d.line(f"M0,{y} L240,{y + 2}", palette.PAVING_SHADE, 1.0)
            for x in range(int(y % 3) * 12, 240, 34):
                d.line(f"M{x},{y} L{x - 3},{y + 12}", palette.PAVING_SHADE, 0.9)
        for x, y in ((30, 130), (150, 140), (210, 114), (120, 112)):
            d.path(f"M{x},{y} c2,-6 6,-6 8,0 c2,-5 6,-4 6,1Z", palette.RUIN_GRASS, ink=1.0)
    else:  # mountain
        d.path("M0,90 L30,48 L52,70 L92,30 L130,72 L160,52 L200,86 L240,40 L240,110 L0,110Z", far, ink=1.5)
        for px, py, w in ((92, 30, 14), (30, 48, 9), (240, 40, 12), (160, 52, 8)):
            d.path(f"M{px},{py} L{px - w},{py + w * 1.1} L{px - w * 0.3},{py + w * 0.8} L{px + w * 0.2},"
                   f"{py + w * 1.2} L{px + w},{py + w * 1.0}Z", palette.SNOW, ink=1.0)
        for x, h in ((18, 34), (34, 26), (140, 30), (156, 38), (226, 32)):
            pine(d, x, 104, h, mix(palette.PINE, low, 0.2), snow=True)
        d.path("M0,100 C60,94 120,102 180,98 C210,96 230,98 240,97 L240,150 L0,150Z", ground, ink=1.5)
        d.path("M0,122 C40,116 80,126 120,120 C160,114 200,124 240,118", "none", ink=0)
        d.line("M0,122 C40,116 80,126 120,120 C160,114 200,124 240,118", palette.SNOW_SHADE, 1.2)
        d.line("M20,140 C60,134 100,144 150,138", palette.SNOW_SHADE, 1.0)
        for _ in range(30):
            x, y = rng.uniform(4, 236), rng.uniform(6, 140)
            d.circle(round(x, 1), round(y, 1), rng.choice((0.8, 1.1, 1.4)), palette.PAPER, ink=0,
                     extra='opacity="0.85"')


@subject.job(provides=[f"loading_image_{i}.png" for i in range(5)], sources=SOURCES,
             tools=["povray", "rsvg-convert", "PIL", "numpy"])
def pictures(job):
    from PIL import Image, ImageDraw

    from interface.kit import Drawing

    out = {}
    import random

    for i, (top, low, ground, far, (direction, hx, hy), monsters, word) in enumerate(SCENES):
        name = f"loading_image_{i}.png"
        # Drawn on a 240x150 card, then reduced to the catalogue's size, so that the card stays clear of the
        # "now loading..." line below it on every screen.
        size = (480, 300)
        d = Drawing(240, 150)
        d.rect(0, 0, 240, 150, d.linear([(0, top, 1), (1, low, 1)]), ink=0)
        place(d, word, ground, far, low, random.Random(i))
        d.ellipse(hx, hy, 14, 4, palette.INK, ink=0, extra='opacity="0.3"')
        picture = d.render(size)
        actors = [(hy, lambda: cast.hero(job, (160, 200), (40, 14), 1.5, direction), hx)]
        for kind, mx, my, zoom, yaw in monsters:
            actors.append((my, lambda k=kind, z=zoom, y=yaw: cast.monster(job, k, (160, 200), (40, 14), z, y), mx))
        for feet_y, draw, feet_x in sorted(actors, key=lambda a: a[0]):
            figure = draw()
            picture.alpha_composite(figure, (int(feet_x * 2 - 80), int(feet_y * 2 - 200 + 28)))
        # A rounded ink frame, so the picture sits on the loading screen like a card.
        mask = Image.new("L", size, 0)
        ImageDraw.Draw(mask).rounded_rectangle((0, 0, size[0] - 1, size[1] - 1), 18, fill=255)
        card = Image.new("RGBA", size, (0, 0, 0, 0))
        card.paste(picture, (0, 0), mask)
        border = Drawing(240, 150)
        border.rect(1.5, 1.5, 237, 147, "none", ink=3, rx=9)
        card.alpha_composite(border.render(size))
        out[name] = card.resize(job.pixels(name), Image.LANCZOS)
    return out
