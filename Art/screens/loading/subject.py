"""The loading screen's five pictures, one drawn at random while a scene loads: the cast in the five places of
the campaign, each a small framed scene."""

from bakery import Subject

import palette
from interface.kit import cast

subject = Subject(__file__)
SOURCES = [".", "../../interface/kit"] + cast.SOURCES

# Picture -> (sky top, sky bottom, ground, far shape colour, the hero's direction and feet, the monsters:
# (kind, feet x, feet y, zoom, yaw)). Feet in points from the picture's top left.
SCENES = [
    (palette.YARD_SKY, palette.YARD_SKY_LOW, palette.GRASS, palette.HEDGE, (14, 70, 128),
     [("jellypo", 170, 118, 1.6, 45), ("jellypo", 205, 132, 1.4, 60)]),
    (palette.FORGE_GLOW, palette.SAND_LIGHT, palette.SAND, palette.SANDSTONE, (2, 180, 130),
     [("rocky", 70, 124, 1.3, 315)]),
    (palette.VAULT_NIGHT, palette.VAULT_NIGHT_LOW, palette.CAVE_FLOOR, palette.CAVE_WALL, (13, 60, 130),
     [("batsy", 160, 80, 1.6, 45), ("slimey", 200, 128, 1.2, 60)]),
    (palette.SANCTUM_DUSK, palette.DAWN_PINK, palette.STONE, palette.STONE_LIGHT, (3, 190, 132),
     [("ghosty", 60, 118, 1.4, 315), ("boxie", 100, 134, 1.3, 330)]),
    (palette.LIBRARY_NIGHT, palette.SNOW, palette.SNOW, palette.SLATE, (15, 90, 130),
     [("boxie", 190, 124, 1.4, 45)]),
]


@subject.job(provides=[f"loading_image_{i}.png" for i in range(5)], sources=SOURCES,
             tools=["povray", "rsvg-convert", "PIL", "numpy"])
def pictures(job):
    from PIL import Image, ImageDraw

    from interface.kit import Drawing, mix

    out = {}
    for i, (top, low, ground, far, (direction, hx, hy), monsters) in enumerate(SCENES):
        name = f"loading_image_{i}.png"
        # Drawn on a 240x150 card, then reduced to the catalogue's size, so that the card stays clear of the
        # "now loading..." line below it on every screen.
        size = (480, 300)
        d = Drawing(240, 150)
        d.rect(0, 0, 240, 150, d.linear([(0, top, 1), (1, low, 1)]), ink=0)
        d.path(f"M0,{80 + i * 3} L40,{55 + i * 2} L90,{75} L140,{50 + i * 4} L190,{70} L240,{58} L240,150 L0,150Z",
               mix(far, low, 0.3), ink=1.5)
        d.path("M0,100 C60,94 120,102 180,98 C210,96 230,98 240,97 L240,150 L0,150Z", ground, ink=1.5)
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
