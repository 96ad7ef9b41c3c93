"""The battle's interface: the shield bar and its crystal button, the pause and spell-glow pictures, the pause,
game-over and result panels with their buttons and lettering, the speech box, the tutorial pointers and signs,
the damage flashes and hit notices, and the banner pictures.

Panels are carved wood round a dark board, because the labels the game writes on them are white or light grey;
the lettering of the pictures is our round display face, outlined in ink.
"""

from bakery import Subject

import palette
from interface.kit import panels as kit_panels

subject = Subject(__file__)
SOURCES = [".", "../kit", "../../fonts/pen.py", "../../fonts/ttf.py", "../../fonts/contours.py",
           "../../fonts/sigilbook"]


def round_button(size, colour, draw, pressed=False):
    """A round wooden button with a coloured face and a picture; pressed, it sinks and darkens."""
    from interface.kit import Drawing, darker, shifted

    d = Drawing(48, 48)
    d.circle(24, 25.5, 21.5, palette.WOOD_DARK, ink=2.2)
    d.circle(24, 23.5, 21.5, palette.WOOD, ink=2.2)
    d.circle(24, 23.5, 16.5, colour, ink=1.6)
    d.unit(24, 23.5, 10.5, draw)
    picture = d.render(size)
    return shifted(darker(picture, 0.78), size[1] // 24) if pressed else picture


def home(d):
    d.path("M0,-0.95 L0.95,-0.05 L0.65,-0.05 L0.65,0.85 L-0.65,0.85 L-0.65,-0.05 L-0.95,-0.05Z", palette.PAPER)
    d.rect(-0.2, 0.25, 0.4, 0.6, palette.WOOD, ink=1.2)


def play(d):
    d.path("M-0.5,-0.8 L0.85,0 L-0.5,0.8Z", palette.PAPER)


def retry(d):
    d.line("M0.7,0.35 A0.78,0.78 0 1 1 0.55,-0.55", palette.INK, 0.5)
    d.line("M0.7,0.35 A0.78,0.78 0 1 1 0.55,-0.55", palette.PAPER, 0.26)
    d.path("M0.2,-0.95 L0.95,-0.85 L0.75,-0.15Z", palette.PAPER, ink=1.2)


def pause_bars(d):
    d.rect(-0.6, -0.75, 0.42, 1.5, palette.PAPER, ink=1.2, rx=0.1)
    d.rect(0.18, -0.75, 0.42, 1.5, palette.PAPER, ink=1.2, rx=0.1)


def shield_bar(size):
    """The bar under the top-left HUD: a socket for the crystal button, two meter grooves and a ledge for the
    counters, whose light digits sit on dark wood."""
    from interface.kit import Drawing

    d = Drawing(200, 50)
    d.path("M24,2 L192,2 Q198,2 198,8 L198,36 Q198,40 194,40 L24,40Z", palette.WOOD, ink=2.2)
    d.line("M30,4.5 L190,4.5", palette.WOOD_LIGHT, 1.4)
    d.rect(38, 35, 112, 15, palette.WOOD_DARK, ink=1.8, rx=5)
    for y in (8, 22):
        d.rect(41.5, y - 0.5, 153, 12.5, palette.INK, ink=0, rx=3)
    d.circle(25, 25, 24, palette.STONE, ink=2.2)
    d.circle(25, 25, 19, palette.SLATE_DEEP, ink=1.4)
    return d.render(size)


def gem_button(size):
    from interface.kit import Drawing
    from interface.kit import symbols as s

    d = Drawing(50, 50)
    d.circle(25, 25, 20, d.radial([(0, palette.MANA, 0.9), (1, palette.SLATE_DEEP, 1)]), ink=1.6)
    d.path("M25,8 L37,20 L25,43 L13,20Z", palette.ICE, ink=2)
    d.path("M25,8 L29,20 L25,43 L21,20Z", palette.DOME_RIM, ink=0)
    d.line("M13,20 L37,20", palette.DOME_DEEP, 1.2)
    d.unit(38, 37, 7, s.cross)
    return d.render(size)


def glow(size):
    from interface.kit import Drawing

    d = Drawing(64, 64)
    d.circle(32, 32, 31, d.radial([(0.6, palette.GOLD, 0), (0.78, palette.GOLD, 0.95), (0.88, palette.LIGHTNING, 0.6),
                                   (1, palette.LIGHTNING, 0)]), ink=0)
    return d.render(size)


def panel(size, w, h, strip=None, plank=palette.WOOD_DARK):
    """A panel; `strip` (y, height) in points lays a wooden plaque of `plank` where the day is lettered. Its light
    catches only the top edge, so that the whole label stands on the plank's own tone."""
    from interface.kit import Drawing

    d = Drawing(w, h)
    kit_panels.board(d, 1.5, 1.5, w - 3, h - 3)
    if strip:
        y, sh = strip
        d.rect(w * 0.2, y, w * 0.6, sh, d.toon(plank, angle=(0, 0, 0, 1), bands=(0.16, 0.84)), ink=1.6, rx=sh / 2)
    return d.render(size)


def paused(job, picture):
    """The pause panel's heading, lettered over the board above the day's plaque."""
    from interface.kit import letters

    word = letters.lettering(job.tmp, "Paused", 60, top=palette.PAPER, bottom=palette.GOLD, outline=4,
                             shadow=(0, 4))
    return letters.place(picture, letters.fit(word, (300, 70)), (picture.width / 2, 70))


def title_picture(job, size, text, top, bottom, outer):
    """A picture clear but for its lettering in the top 60 points."""
    from PIL import Image

    from interface.kit import letters

    canvas = Image.new("RGBA", size, (0, 0, 0, 0))
    word = letters.lettering(job.tmp, text, 88, top=top, bottom=bottom, outline=5, shadow=(0, 6),
                             outer=(5, outer))
    return letters.place(canvas, letters.fit(word, (size[0] - 20, 116)), (size[0] / 2, 62))


def word_picture(job, size, text, top, bottom, px):
    from PIL import Image

    from interface.kit import letters

    canvas = Image.new("RGBA", size, (0, 0, 0, 0))
    word = letters.fit(letters.lettering(job.tmp, text, px, top=top, bottom=bottom, outline=3, shadow=(0, 3)),
                       (size[0] - 2, size[1] - 2))
    return letters.place(canvas, word, (size[0] / 2, size[1] / 2))


BUTTONS = {"button_home": (palette.SCARF_RED, home), "button_resume": (palette.JELLY_GREEN, play),
           "button_retry": (palette.HERO_BLUE, retry)}
GLOBAL = ["banner_ads_main_menu.png", "banner_ads_upgrade_page.png", "banner_ads_pause_menu.png",
          "banner_ads_level_failed.png", "banner_ads_level_finished.png", "banner_ads_loading_page.png"]


@subject.job(provides=["shieldbar_frame.png", "shieldbar_gem.png", "shieldbar_gem_grayscale.png", "pause_button.png",
                       "skill_glow.png", "frame_pause.png", "frame_result.png", "game_over_image.png",
                       "game_survived_image.png"] + [f"{b}{s}.png" for b in BUTTONS for s in ("", "_clicked")],
             sources=SOURCES, tools=["rsvg-convert", "PIL", "numpy", "fontTools"])
def interface(job):
    from interface.kit import Drawing, grey, shade

    p = job.pixels
    out = {"shieldbar_frame.png": shield_bar(p("shieldbar_frame.png")),
           "shieldbar_gem.png": gem_button(p("shieldbar_gem.png")),
           "skill_glow.png": glow(p("skill_glow.png")),
           # The pause panel letters its day in soft grey, which wants the darker plank.
           "frame_pause.png": paused(job, panel(p("frame_pause.png"), 260, 180, strip=(68, 26),
                                                plank=shade(palette.WOOD_DARK))),
           "frame_result.png": panel(p("frame_result.png"), 400, 270, strip=(72, 30))}
    out["shieldbar_gem_grayscale.png"] = grey(out["shieldbar_gem.png"])
    d = Drawing(26, 26)
    d.circle(13, 13, 11.5, palette.WOOD, ink=1.8)
    d.circle(13, 13, 8.5, palette.SLATE, ink=1.2)
    d.unit(13, 13, 5.5, pause_bars)
    out["pause_button.png"] = d.render(p("pause_button.png"))
    for name, (colour, draw) in BUTTONS.items():
        out[f"{name}.png"] = round_button(p(f"{name}.png"), colour, draw)
        out[f"{name}_clicked.png"] = round_button(p(f"{name}.png"), colour, draw, pressed=True)
    out["game_over_image.png"] = title_picture(job, p("game_over_image.png"), "Game Over", palette.STONE_LIGHT,
                                               palette.STONE, palette.BLOOD)
    out["game_survived_image.png"] = title_picture(job, p("game_survived_image.png"), "Day Survived!",
                                                   palette.PAPER, palette.GOLD, palette.WOOD)
    return out


@subject.job(provides=GLOBAL + ["rate_me_banner.png"], sources=SOURCES,
             tools=["rsvg-convert", "PIL", "numpy", "fontTools"])
def banners(job):
    """Banner buttons: a ribbon board with a crystal and its offer; the rate-me board with stars."""
    from interface.kit import Drawing, letters
    from interface.kit import symbols as s

    out = {}
    for name in GLOBAL:
        w, h = job.size(name)
        d = Drawing(w, h)
        kit_panels.board(d, 1, 1, w - 2, h - 2, rim=4, inner=palette.VELVET, radius=8)
        d.unit(20, h / 2, 12, lambda d: d.path("M0,-1 L0.7,-0.35 L0,1 L-0.7,-0.35Z", palette.ICE))
        picture = d.render(job.pixels(name))
        word = letters.fit(letters.lettering(job.tmp, "Free Crystals", 34, top=palette.PAPER, bottom=palette.GOLD,
                                             outline=3, shadow=(0, 2)), (200, 56))
        out[name] = letters.place(picture, word, (188, 40))
    w, h = job.size("rate_me_banner.png")
    d = Drawing(w, h)
    kit_panels.board(d, 1, 1, w - 2, h - 2, rim=4, inner=palette.SLATE_DEEP, radius=8)
    for i, x in enumerate((24, 40, 56, 72, 88)):
        d.unit(x, 26, 6.5, lambda d: d.path(s.star_points(5, 1, 0.45), palette.GOLD))
    picture = d.render(job.pixels("rate_me_banner.png"))
    word = letters.fit(letters.lettering(job.tmp, "Rate Us!", 26, outline=2.5, shadow=(0, 2)), (180, 34))
    out["rate_me_banner.png"] = letters.place(picture, word, (112, 24))
    return out


@subject.job(provides=["in_game_chatbox.png", "joystick_movement_sign.png", "joystick_shoot_sign.png",
                       "hand_on_control.png", "tutorial_arrow.png", "tutorial_finger.png",
                       "tutorial_finger_touched.png"], sources=SOURCES,
             tools=["rsvg-convert", "PIL", "numpy", "fontTools"])
def cutscene(job):
    from interface.kit import Drawing, letters

    p = job.pixels
    out = {}
    # The speech panel fills the lower 87 points, dark so that the white speech reads, and tall enough that the
    # speaker's name stands inside it above the speech; the avatar stands left.
    d = Drawing(320, 100)
    kit_panels.board(d, 1.5, 13, 317, 85.5, rim=5, inner=palette.SLATE_DEEP, radius=10)
    d.path("M60,13 L80,13 L70,4Z", palette.WOOD, ink=0)
    out["in_game_chatbox.png"] = d.render(p("in_game_chatbox.png"))
    for name, text, colour in (("joystick_movement_sign.png", "Move", palette.HERO_BLUE),
                               ("joystick_shoot_sign.png", "Shoot", palette.SCARF_RED)):
        d = Drawing(80, 30)
        d.path("M40,29 L34,22 L46,22Z", palette.WOOD, ink=1.4)
        d.rect(2, 2, 76, 21, palette.WOOD, ink=1.8, rx=6)
        d.rect(5, 5, 70, 15, colour, ink=1.2, rx=4)
        picture = d.render(p(name))
        word = letters.fit(letters.lettering(job.tmp, text, 26, outline=2.5, shadow=(0, 2)), (136, 28))
        out[name] = letters.place(picture, word, (80, 25))
    out["hand_on_control.png"] = hand(p("hand_on_control.png"))
    d = Drawing(30, 40)
    d.path("M15,2 L28,18 L20,18 L20,38 L10,38 L10,18 L2,18Z", palette.GOLD, ink=2)
    d.line("M15,7 L22,16", palette.PAPER, 1.4, 0.9)
    out["tutorial_arrow.png"] = d.render(p("tutorial_arrow.png"))
    out["tutorial_finger.png"] = finger(p("tutorial_finger.png"), False)
    out["tutorial_finger_touched.png"] = finger(p("tutorial_finger_touched.png"), True)
    return out


GLOVE = palette.PAPER


def pointing_hand(d):
    """A gloved hand pointing up with its index finger, in a box from -1 to 1, the fingertip at (0, -1)."""
    d.path("M-0.55,-0.05 C-0.7,0.25 -0.6,0.7 -0.35,0.95 L0.45,0.95 C0.65,0.7 0.7,0.35 0.62,0.05 "
           "C0.6,-0.15 0.4,-0.2 0.3,-0.1 C0.28,-0.28 0.1,-0.3 0.0,-0.15 L0.0,-0.85 C0,-1.02 -0.26,-1.02 -0.26,-0.85 "
           "L-0.26,0.05 C-0.35,-0.05 -0.5,-0.15 -0.55,-0.05Z", palette.SKIN)
    d.line("M0.0,-0.15 L0.02,0.2 M0.3,-0.1 L0.32,0.22", palette.INK, 0.05)
    d.rect(-0.45, 0.72, 0.95, 0.3, palette.HERO_BLUE, ink=1.5, rx=0.08)


def hand(size):
    from interface.kit import Drawing

    d = Drawing(60, 60)
    d.unit(30, 30, 27, pointing_hand)
    return d.render(size)


def finger(size, touched):
    """The tutorial finger: its tip 30 points left of and 20 above the picture's centre, at (5, 5)."""
    from interface.kit import Drawing

    d = Drawing(70, 50)
    if touched:
        d.circle(6, 6, 5.5, "none", ink=1.6)
        d.circle(6, 6, 3, palette.GOLD, ink=1.0)
    # The hand leans back to the lower right, its fingertip on the tip point.
    d.unit(24, 26, 22, pointing_hand, rotate=-45)
    return d.render(size)


@subject.job(provides=["blood_notif_side.png", "blood_notif_corner.png", "critical_notif.png", "miss_notif.png",
                       "fortress_base_sign.png", "fortress_sign_icon.png", "monster_base_sign.png"],
             sources=SOURCES, tools=["rsvg-convert", "PIL", "numpy", "fontTools"])
def signals(job):
    """The red flashes at the screen's edge when the fortress is hit, the hit notices and the off-screen signs."""
    from interface.kit import Drawing, shade
    from interface.kit import symbols as s

    p = job.pixels
    out = {}
    # The side flash is a band along the screen's edge, turned by the overlay for each edge: it glows along its
    # bottom and fades upwards. The corner flash is pinned by its lower left corner.
    d = Drawing(720, 60)
    d.rect(0, 0, 720, 60, d.linear([(0, palette.BLOOD, 0.85), (0.5, palette.BLOOD, 0.35), (1, palette.BLOOD, 0)],
                                   x1=0, y1=1, x2=0, y2=0), ink=0)
    out["blood_notif_side.png"] = d.render(p("blood_notif_side.png"))
    d = Drawing(120, 120)
    d.rect(0, 0, 120, 120, d.radial([(0, palette.BLOOD, 0.9), (0.5, palette.BLOOD, 0.4), (1, palette.BLOOD, 0)],
                                    cx=0, cy=1, r=1), ink=0)
    out["blood_notif_corner.png"] = d.render(p("blood_notif_corner.png"))
    out["critical_notif.png"] = word_picture(job, p("critical_notif.png"), "Critical!", palette.LIGHTNING,
                                             palette.FIRE, 30)
    out["miss_notif.png"] = word_picture(job, p("miss_notif.png"), "Miss", palette.PAPER, palette.STONE_LIGHT, 30)
    # An off-screen sign is a pin: a round head and a sharp tip that points right, at what is off the screen.
    for name, colour in (("fortress_base_sign.png", palette.HERO_BLUE), ("monster_base_sign.png", palette.SCARF_RED)):
        d = Drawing(36, 28)
        d.path("M34,14 L18.25,4.9 A10.5,10.5 0 1 0 18.25,23.1Z", colour, ink=2)
        d.circle(13, 14, 5.5, shade(colour), ink=1.2)
        d.line("M7,10 Q9,6.5 13,6", palette.PAPER, 1.4, 0.8)
        out[name] = d.render(p(name))
    d = Drawing(20, 20)
    d.unit(10, 10, 9, s.dome)
    out["fortress_sign_icon.png"] = d.render(p("fortress_sign_icon.png"))
    return out
