"""The title menu: the lettered logo, the three layers of the dawn scene, the orb and its glow, and the menu's
buttons.

Back to front: a dawn sky over far mountains (layer 1); a green hill whose shrine holds the orb at (175, 145)
of the layer, fading out at its sides (layer 2); a grass bank with bushes in both corners and the hero (layer 3).
The logo sits at the top left, the play button at the lower right and the small buttons at the lower left, so
the scene keeps those corners quiet. The advertising banner stands over the lower left, 60 to 100 points up:
layer 2 is shorter than the others, which lifts the shrine clear above it on the narrow screens.
"""

from bakery import Subject

import palette

subject = Subject(__file__)
KIT = ["../../interface/kit"]
CAST = ["../../battle/hero/hero.pov", "../../battle/guns/gun.pov", "../../battle/figure", "../story/mage.py",
        "../../battle/mage/mage.pov"]
HERO_FEET = (428, 326)  # where the hero stands on layer 3, points from its top left
HERO_ZOOM = 2.2
MAGE_FEET = (368, 318)
MAGE_YAW = -25  # turned a little towards the orb, to the left
FONT = ["../../fonts/pen.py", "../../fonts/ttf.py", "../../fonts/contours.py", "../../fonts/sigilbook"]
SKY_TOP, SKY_MID, SKY_LOW = palette.DAWN_SKY, palette.DAWN_PINK, palette.DAWN_GOLD
FAR, NEAR_HILL = palette.DAWN_MOUNTAIN, palette.DAWN_HILL
HILL_SIZE = (568, 328)  # layer 2, points
ORB = (175, HILL_SIZE[1] - 145)  # the orb's centre on layer 2, points from its top left


def sky(size):
    from interface.kit import Drawing, mix

    d = Drawing(800, 384)
    d.rect(0, 0, 800, 384, d.linear([(0, SKY_TOP, 1), (0.45, SKY_MID, 1), (0.75, SKY_LOW, 1), (1, SKY_LOW, 1)]),
           ink=0)
    # The rising sun behind the shrine's hill, with a soft halo.
    d.circle(300, 250, 150, d.radial([(0, palette.PAPER, 0.9), (0.3, SKY_LOW, 0.6), (1, SKY_LOW, 0)]), ink=0)
    d.circle(300, 250, 44, palette.BONE, ink=0)
    # Puffy clouds, round below as above, all within the rows the screen shows (32 to 352, and a few points
    # more when the landscape is dragged).
    for x, y, s in ((110, 86, 1.0), (560, 92, 1.2), (700, 136, 0.8), (420, 116, 0.7)):
        d.path(f"M{x - 50 * s},{y} C{x - 64 * s},{y - 2 * s} {x - 60 * s},{y - 22 * s} {x - 40 * s},{y - 20 * s} "
               f"C{x - 38 * s},{y - 36 * s} {x - 12 * s},{y - 38 * s} {x - 4 * s},{y - 24 * s} "
               f"C{x + 6 * s},{y - 42 * s} {x + 46 * s},{y - 38 * s} {x + 44 * s},{y - 16 * s} "
               f"C{x + 62 * s},{y - 16 * s} {x + 66 * s},{y + 4 * s} {x + 48 * s},{y + 6 * s} "
               f"C{x + 30 * s},{y + 12 * s} {x + 12 * s},{y + 6 * s} {x},{y + 8 * s} "
               f"C{x - 14 * s},{y + 12 * s} {x - 40 * s},{y + 12 * s} {x - 50 * s},{y} Z",
               mix(palette.PAPER, SKY_MID, 0.35), ink=0, extra='opacity="0.85"')
    # Two ranges of far mountains, the nearer darker.
    d.path("M0,250 L60,205 L120,235 L200,175 L270,230 L340,200 L420,240 L500,170 L580,225 L650,190 L720,230 "
           "L800,200 L800,384 L0,384Z", mix(FAR, SKY_MID, 0.45), ink=0)
    d.path("M0,290 L80,245 L150,275 L240,230 L330,280 L430,250 L520,285 L610,240 L700,275 L800,250 L800,384 "
           "L0,384Z", FAR, ink=0)
    d.path("M200,175 L185,188 L200,184 L213,192Z M500,170 L487,182 L501,179 L514,186Z", palette.SNOW, ink=0)
    d.rect(0, 300, 800, 84, mix(FAR, NEAR_HILL, 0.5), ink=0)
    return d.render(size)


def hill(size):
    """Layer 2: the shrine's hill, rising to a knoll under the shrine. Clear beyond x 20..540, so the far layer
    shows at the sides. Its foot runs below the picture's lower edge, behind the grass bank of layer 3."""
    from interface.kit import Drawing, mix, shade

    d = Drawing(*HILL_SIZE)
    d.path("M20,356 C50,270 110,206 175,206 C245,206 290,262 360,290 C420,307 480,312 540,356Z", NEAR_HILL, ink=2)
    d.path("M60,356 C95,290 140,244 200,244 C260,244 300,290 330,356Z", mix(NEAR_HILL, palette.GRASS, 0.5), ink=0)
    # Stone steps and the shrine: two pillars and a lintel round the orb.
    ox, oy = ORB
    d.rect(ox - 46, oy + 22, 92, 12, palette.STONE, ink=2, rx=3)
    d.rect(ox - 38, oy + 14, 76, 10, palette.STONE_LIGHT, ink=2, rx=3)
    for x in (ox - 36, ox + 26):
        d.rect(x, oy - 48, 10, 62, palette.STONE_LIGHT, ink=2, rx=2)
        d.line(f"M{x + 3},{oy - 44} L{x + 3},{oy + 10}", shade(palette.STONE_LIGHT), 1.2)
    d.path(f"M{ox - 46},{oy - 48} L{ox + 46},{oy - 48} L{ox + 40},{oy - 58} L{ox - 40},{oy - 58}Z",
           palette.STONE, ink=2)
    d.path(f"M{ox - 12},{oy + 14} L{ox + 12},{oy + 14} L{ox + 8},{oy + 4} L{ox - 8},{oy + 4}Z", palette.GOLD, ink=1.6)
    # Small bushes on the slope.
    for x, y, r in ((80, 296, 16), (330, 300, 14), (450, 322, 18)):
        d.circle(x, y, r, palette.HEDGE, ink=2)
        d.circle(x + r * 0.7, y + 3, r * 0.7, palette.HEDGE_LIGHT, ink=2)
    return d.render(size)


def orb_frame(size):
    from interface.kit import Drawing

    d = Drawing(*HILL_SIZE)
    ox, oy = ORB
    d.circle(ox, oy - 12, 30, d.radial([(0, palette.BONE, 0.8), (0.5, palette.GOLD, 0.35), (1, palette.GOLD, 0)]),
             ink=0)
    d.circle(ox, oy - 12, 15, d.radial([(0, palette.PAPER, 1), (0.35, palette.BONE, 1), (0.8, palette.GOLD, 1),
                                        (1, palette.FIRE, 1)], fx=0.35, fy=0.3), ink=2)
    d.ellipse(ox - 5, oy - 18, 5, 3, palette.PAPER, ink=0)
    return d.render(size)


def particle(size):
    from interface.kit import Drawing

    d = Drawing(16, 16)
    d.circle(8, 8, 8, d.radial([(0, palette.PAPER, 1), (0.4, palette.GOLD, 0.7), (1, palette.GOLD, 0)]), ink=0)
    return d.render(size)


def front(size):
    """Layer 3: a grass bank across the bottom and bushes in both corners."""
    from interface.kit import Drawing, mix

    d = Drawing(800, 384)
    d.path("M0,330 C120,318 260,326 400,334 C540,342 680,330 800,322 L800,384 L0,384Z", palette.GRASS, ink=2)
    d.path("M0,352 C150,345 300,352 420,360 C560,368 700,356 800,350 L800,384 L0,384Z", palette.GRASS_SHADE, ink=0)
    for x, y in ((220, 340), (260, 346), (520, 344), (600, 338), (470, 352)):
        d.circle(x, y, 2.6, palette.PETAL_PINK, ink=1)
        d.circle(x + 9, y + 4, 2.2, palette.PETAL_WHITE, ink=1)
    for cx, side in ((110, 1), (690, -1)):
        for dx, dy, r, c in ((0, 300, 46, palette.HEDGE_DARK), (60, 334, 36, palette.HEDGE),
                             (110, 362, 28, palette.HEDGE_LIGHT), (10, 250, 32, palette.HEDGE)):
            d.circle(cx + side * dx, dy, r, c, ink=2)
        d.line(f"M{cx + side * 60},{318} C{cx + side * 70},{300} {cx + side * 85},{296} {cx + side * 96},{300}",
               mix(palette.HEDGE_DARK, palette.INK, 0.4), 1.2)
    d.ellipse(HERO_FEET[0], HERO_FEET[1], 30, 8, palette.INK, ink=0, extra='opacity="0.3"')
    return d.render(size)


def mage_picture(job, size):
    """The mage beside the hero, a step behind him, from her battle model casting: her staff raised towards the
    orb."""
    from interface.kit import Drawing
    from screens.story import mage as module

    d = Drawing(800, 384)
    d.ellipse(MAGE_FEET[0], MAGE_FEET[1], 22, 6, palette.INK, ink=0, extra='opacity="0.3"')
    picture = d.render(size)
    frame, ground = (130, 150), (65, 20)
    figure = module.mage(job, (frame[0] * 2, frame[1] * 2), ground, HERO_ZOOM, MAGE_YAW, pose=2)
    picture.alpha_composite(figure, ((MAGE_FEET[0] - ground[0]) * 2, (MAGE_FEET[1] - frame[1] + ground[1]) * 2))
    return picture


def hero(job):
    """The hero from his battle model, large, turned towards the viewer with his blaster, feet at the origin."""
    from battle.figure import figure, grip

    frame, ground = (150, 180), (75, 30)
    size = (frame[0] * 2, frame[1] * 2)
    base = {**grip.declares(15), "Frame": 0, "Zoom": HERO_ZOOM}
    picture = figure.draw(job, "../../battle/hero/hero.pov", size, {**base, "Part": 1}, ground)
    for scene, extra in (("../../battle/hero/hero.pov", {"Part": 0}),
                         ("../../battle/guns/gun.pov", {"Part": 0, "Family": 0, "Version": 1})):
        picture.alpha_composite(figure.draw(job, scene, size, {**base, **extra}, ground))
    return picture, (ground[0] * 2, (frame[1] - ground[1]) * 2)


def button(size, w, h, face, draw, pressed):
    from interface.kit import Drawing, darker, shifted

    d = Drawing(w, h)
    r = min(w, h) / 2 - 1.5
    d.rect(1.5, 3, w - 3, h - 4.5, palette.WOOD_DARK, ink=2, rx=r)
    d.rect(1.5, 1.5, w - 3, h - 5, palette.WOOD, ink=2, rx=r)
    d.rect(5, 5, w - 10, h - 12, face, ink=1.5, rx=r - 3.5)
    if draw:
        d.unit(w / 2, h / 2 - 1.5, min(w, h) * 0.26, draw)
    picture = d.render(size)
    return shifted(darker(picture, 0.8), 2) if pressed else picture


def gear(d):
    import math

    from interface.kit import symbols as s

    teeth = []
    for i in range(16):
        a = math.radians(i * 22.5)
        r = 1.0 if i % 2 == 0 else 0.72
        teeth.append(f"{r * math.cos(a):.3f},{r * math.sin(a):.3f}")
    d.path("M" + " L".join(teeth) + "Z", palette.STONE_LIGHT)
    d.circle(0, 0, 0.32, palette.WOOD_DARK)
    del s


def scroll(d):
    d.rect(-0.7, -0.8, 1.4, 1.6, palette.PARCHMENT, rx=0.15)
    d.line("M-0.4,-0.35 L0.4,-0.35 M-0.4,0 L0.4,0 M-0.4,0.35 L0.2,0.35", palette.WOOD_DARK, 0.14)
    d.circle(0.6, 0.65, 0.3, palette.HERO_BLUE)


def tiles(d):
    for x, y, c in ((-0.5, -0.5, palette.SCARF_RED), (0.5, -0.5, palette.GOLD), (-0.5, 0.5, palette.JELLY_GREEN),
                    (0.5, 0.5, palette.HERO_BLUE)):
        d.rect(x - 0.42, y - 0.42, 0.84, 0.84, c, rx=0.15)


def trophy(d):
    d.path("M-0.6,-0.85 L0.6,-0.85 L0.5,-0.1 C0.4,0.25 0.2,0.35 0,0.35 C-0.2,0.35 -0.4,0.25 -0.5,-0.1Z", palette.GOLD)
    d.rect(-0.12, 0.3, 0.24, 0.35, palette.GOLD)
    d.rect(-0.5, 0.62, 1.0, 0.3, palette.WOOD, rx=0.06)


def star(d):
    from interface.kit import symbols as s

    d.path(s.star_points(5, 1.0, 0.45), palette.GOLD)


def play_button(job, size, pressed):
    from interface.kit import darker, letters, shifted

    picture = button(size, 120, 48, palette.JELLY_GREEN, None, False)
    word = letters.fit(letters.lettering(job.tmp, "Play", 52, outline=4, shadow=(0, 3)), (150, 64))
    letters.place(picture, word, (size[0] * 0.56, size[1] * 0.45))
    from interface.kit import Drawing

    d = Drawing(120, 48)
    d.path("M16,14 L30,22 L16,30Z", palette.PAPER, ink=1.6)
    arrow = d.render(size)
    picture.alpha_composite(arrow)
    return shifted(darker(picture, 0.8), 4) if pressed else picture


SMALL = {"main_menu_settings_button": (palette.SLATE, gear), "main_menu_about_button": (palette.SLATE, scroll),
         "main_menu_more_games_button": (palette.SLATE, tiles),
         "main_menu_game_center_button": (palette.VELVET, trophy), "main_menu_rate_me_button": (palette.VELVET, star)}


@subject.job(provides=["main_menu_background_1.png", "main_menu_background_2.png", "main_menu_background_3.png",
                       "main_menu_background_2_orb.png", "main_menu_background_2_orb_particle-hd.png",
                       "main_menu_play_button.png", "main_menu_play_button_selected.png"]
             + [f"{b}{s}.png" for b in SMALL for s in ("", "_selected")],
             sources=["."] + KIT + FONT + CAST, tools=["povray", "rsvg-convert", "PIL", "numpy", "fontTools"])
def scene(job):
    p = job.pixels
    out = {"main_menu_background_1.png": sky(p("main_menu_background_1.png")),
           "main_menu_background_2.png": hill(p("main_menu_background_2.png")),
           "main_menu_background_3.png": front(p("main_menu_background_3.png")),
           "main_menu_background_2_orb.png": orb_frame(p("main_menu_background_2_orb.png")),
           "main_menu_background_2_orb_particle-hd.png": particle(p("main_menu_background_2_orb_particle-hd.png")),
           "main_menu_play_button.png": play_button(job, p("main_menu_play_button.png"), False),
           "main_menu_play_button_selected.png": play_button(job, p("main_menu_play_button.png"), True)}
    figure, (gx, gy) = hero(job)
    out["main_menu_background_3.png"].alpha_composite(mage_picture(job, p("main_menu_background_3.png")))
    out["main_menu_background_3.png"].alpha_composite(figure, (HERO_FEET[0] * 2 - gx, HERO_FEET[1] * 2 - gy))
    for name, (face, draw) in SMALL.items():
        w, h = job.size(f"{name}.png")
        for suffix, pressed in (("", False), ("_selected", True)):
            out[f"{name}{suffix}.png"] = button(p(f"{name}.png"), w, h, face, draw, pressed)
    return out


@subject.job(provides=["game_title.png"], sources=["."] + KIT + FONT, tools=["rsvg-convert", "PIL", "numpy",
                                                                            "fontTools"])
def logo(job):
    """The logo: the name in gold over a red ribbon that carries the subtitle, a small sun rising behind."""
    from PIL import Image

    from interface.kit import Drawing, letters

    size = job.pixels("game_title.png")
    d = Drawing(300, 110)
    d.circle(150, 52, 40, d.radial([(0, palette.BONE, 0.9), (0.6, palette.GOLD, 0.5), (1, palette.GOLD, 0)]), ink=0)
    d.path("M40,70 L260,70 L272,84 L260,98 L40,98 L28,84Z", palette.SCARF_RED, ink=2.2)
    d.path("M28,84 L10,78 L18,90 L8,102 L34,98Z M272,84 L290,78 L282,90 L292,102 L266,98Z", palette.BLOOD, ink=2)
    d.line("M44,74 L256,74", palette.PETAL_PINK, 1.2, 0.8)
    canvas = d.render(size)
    name = letters.lettering(job.tmp, "Aurelvane", 110, top=palette.BONE, bottom=palette.GOLD, outline=6,
                             shadow=(0, 6), outer=(5, palette.WOOD_DARK), face="book")
    letters.place(canvas, letters.fit(name, (size[0] - 16, 128)), (size[0] / 2, 72))
    sub = letters.lettering(job.tmp, "Sigil of Dawn", 40, outline=3, shadow=(0, 3))
    letters.place(canvas, letters.fit(sub, (400, 50)), (size[0] / 2, 168))
    return {"game_title.png": canvas}
