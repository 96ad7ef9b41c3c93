"""The opening story's puppets and stage, and the three speakers' portraits for the speech box.

The stage is a storybook valley at dusk, dark enough that the light captions read over it. The hero and the
monster come from their battle models; the mage and the boss are drawn here in the same flat tones.
"""

from bakery import Subject

import palette
from interface.kit import cast

subject = Subject(__file__)
SOURCES = [".", "../../interface/kit", "../../fonts/pen.py", "../../fonts/ttf.py", "../../fonts/contours.py",
           "../../fonts/sigilbook"] + cast.SOURCES
RIGHT = 14  # the hero's drawing direction that faces right and a little towards the viewer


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


@subject.job(provides=["story_background.png", "story_home.png", "story_stone.png", "story_orb.png",
                       "story_orb_glow_0.png", "story_orb_glow_1.png", "story_tanda_seru.png",
                       "story_tanda_tanya.png", "story_euis.png", "avatar_euis.png", "avatar_jacky.png"],
             sources=SOURCES, tools=["rsvg-convert", "PIL", "numpy", "fontTools"])
def stage(job):
    from PIL import Image

    from interface.kit import Drawing, letters, mix, shade

    p = job.pixels
    out = {}
    d = Drawing(360, 160)
    d.rect(0, 0, 360, 160, d.linear([(0, palette.LIBRARY_NIGHT, 1), (0.7, palette.SANCTUM_DUSK_LOW, 1),
                                     (1, palette.DAWN_PINK, 1)]), ink=0)
    for x, y in ((30, 20), (90, 40), (160, 14), (230, 34), (300, 18), (340, 50), (120, 70)):
        d.circle(x, y, 1.2, palette.PAPER, ink=0)
    d.path("M0,110 C60,90 120,100 180,96 C250,92 300,104 360,98 L360,160 L0,160Z",
           mix(palette.DAWN_HILL, palette.LIBRARY_NIGHT, 0.45), ink=1.5)
    d.path("M0,132 C80,120 160,130 240,126 C300,122 330,128 360,126 L360,160 L0,160Z",
           mix(palette.DAWN_HILL, palette.LIBRARY_NIGHT, 0.25), ink=1.5)
    out["story_background.png"] = d.render(p("story_background.png"))
    d = Drawing(300, 240)
    d.rect(30, 120, 200, 120, palette.PLANK, ink=2.5)
    d.path("M10,125 L130,40 L250,125Z", palette.SCARF_RED, ink=2.5)
    d.rect(180, 50, 24, 50, palette.STONE, ink=2)
    d.rect(110, 170, 44, 70, palette.WOOD_DARK, ink=2, rx=4)
    for x in (52, 180):
        d.rect(x, 150, 34, 30, palette.GOLD, ink=2)
        d.line(f"M{x + 17},150 L{x + 17},180 M{x},165 L{x + 34},165", palette.WOOD_DARK, 2)
    d.circle(270, 210, 26, palette.HEDGE, ink=2)
    d.circle(20, 222, 18, palette.HEDGE_LIGHT, ink=2)
    out["story_home.png"] = d.render(p("story_home.png"))
    d = Drawing(150, 110)
    d.path("M10,110 L22,40 C30,12 70,4 100,10 C128,16 142,40 146,110Z", palette.STONE, ink=2.5)
    d.path("M24,110 L32,52 C38,30 60,24 80,26 L70,110Z", palette.STONE_LIGHT, ink=0)
    d.line("M78,40 A18,18 0 1 1 77.9,40 M78,46 L78,70 M66,58 L90,58", palette.GOLD, 2.2)
    out["story_stone.png"] = d.render(p("story_stone.png"))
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
    from screens.story.mage import mage, reaper

    d = Drawing(70, 110)
    d.unit(35, 58, 50, mage)
    out["story_euis.png"] = d.render(p("story_euis.png"))
    out["avatar_euis.png"] = portrait(p("avatar_euis.png"), lambda d: d.unit(56, 96, 66, mage),
                                      palette.SANCTUM_DUSK_LOW)
    out["avatar_jacky.png"] = portrait(p("avatar_jacky.png"), lambda d: d.unit(55, 80, 48, reaper),
                                       palette.FORGE_GLOW)
    return out


@subject.job(provides=["story_asep.png", "story_monster.png", "avatar_asep.png"], sources=SOURCES,
             tools=["povray", "rsvg-convert", "PIL", "numpy"])
def figures(job):
    from interface.kit import Drawing

    p = job.pixels
    out = {"story_asep.png": cast.hero(job, p("story_asep.png"), (35, 8), 1.85, RIGHT, gun=False),
           "story_monster.png": cast.monster(job, "rocky", p("story_monster.png"), (100, 16), 3.0, 45)}
    d = Drawing(110, 100)
    d.circle(*AVATAR_CENTRE, AVATAR_RADIUS, palette.YARD_SKY, ink=2)
    backing = d.render(p("avatar_asep.png"))
    backing.alpha_composite(cast.hero(job, p("avatar_asep.png"), (54, -36), 2.4, 0, gun=False))
    out["avatar_asep.png"] = medallion(backing)
    return out
