"""The title menu's settings, about and more-games panels, the question box, and the two studios' logos.

The panels are carved wood round a dark board, since the game writes their questions and notes in grey with a
black outline; their titles are wooden plaques that overlap the panel's top edge. The credits name the two
studios and the libraries the game is built on.
"""

from bakery import Subject

import palette
from interface.kit import panels as kit_panels

subject = Subject(__file__)
SOURCES = [".", "../../interface/kit", "../../fonts/pen.py",
           "../../fonts/ttf.py", "../../fonts/contours.py", "../../fonts/sigilbook"]
CREDITS = ["A game by Pellox and Quonda", "Built with Box2D, jansson, SDL2, SDL2_mixer,",
           "FreeType, zlib, pugixml and fmt"]
LINKS_LINE = "Follow us:"
SOCIAL = {"settings_about_facebook_button.png": palette.HERO_BLUE,
          "settings_about_twitter_button.png": palette.WATER,
          "settings_about_website_button.png": palette.JELLY_GREEN}


def word(job, text, px, **kw):
    from interface.kit import letters

    return letters.lettering(job.tmp, text, px, **kw)


def lettered_button(job, size, w, h, face, text, pressed):
    from interface.kit import Drawing, darker, letters, shifted

    d = Drawing(w, h)
    d.rect(1.5, 3, w - 3, h - 4.5, palette.WOOD_DARK, ink=2, rx=8)
    d.rect(1.5, 1.5, w - 3, h - 5, palette.WOOD, ink=2, rx=8)
    d.rect(4.5, 4.5, w - 9, h - 11, face, ink=1.4, rx=5)
    picture = d.render(size)
    letters.place(picture, letters.fit(word(job, text, 34, outline=3, shadow=(0, 2)), (size[0] - 24, size[1] - 18)),
                  (size[0] / 2, size[1] / 2 - 3))
    return shifted(darker(picture, 0.8), 3) if pressed else picture


def round_icon_button(size, w, face, draw, pressed=False):
    from interface.kit import Drawing, darker, shifted

    d = Drawing(w, w)
    d.circle(w / 2, w / 2 + 1, w / 2 - 2, palette.WOOD_DARK, ink=2)
    d.circle(w / 2, w / 2 - 0.5, w / 2 - 2, palette.WOOD, ink=2)
    d.circle(w / 2, w / 2 - 0.5, w / 2 - 6, face, ink=1.5)
    d.unit(w / 2, w / 2 - 0.5, w * 0.24, draw)
    picture = d.render(size)
    return shifted(darker(picture, 0.8), 2) if pressed else picture


def note(d):
    d.line("M-0.2,0.55 L-0.2,-0.8 L0.6,-0.95 L0.6,0.4", palette.INK, 0.3)
    d.line("M-0.2,0.55 L-0.2,-0.8 L0.6,-0.95 L0.6,0.4", palette.PAPER, 0.14)
    d.ellipse(-0.42, 0.6, 0.3, 0.22, palette.PAPER)
    d.ellipse(0.38, 0.45, 0.3, 0.22, palette.PAPER)


def speaker(d):
    d.path("M-0.85,-0.3 L-0.45,-0.3 L0.1,-0.8 L0.1,0.8 L-0.45,0.3 L-0.85,0.3Z", palette.PAPER)
    d.line("M0.35,-0.35 Q0.55,0 0.35,0.35 M0.55,-0.6 Q0.9,0 0.55,0.6", palette.PAPER, 0.14)


def cross_mark(d):
    d.line("M-0.6,-0.6 L0.6,0.6 M0.6,-0.6 L-0.6,0.6", palette.INK, 0.55)
    d.line("M-0.6,-0.6 L0.6,0.6 M0.6,-0.6 L-0.6,0.6", palette.PAPER, 0.3)


def friends(d):
    for x, k in ((-0.35, 0.85), (0.35, 1.0)):
        d.circle(x, -0.35 * k, 0.3 * k, palette.PAPER)
        d.path(f"M{x - 0.5 * k},{0.75} C{x - 0.5 * k},{0.05} {x + 0.5 * k},{0.05} {x + 0.5 * k},{0.75}Z",
               palette.PAPER)


def bird(d):
    """A round songbird of our own, for the short-news link."""
    d.path("M-0.8,0.1 C-0.8,-0.5 -0.2,-0.75 0.25,-0.55 C0.5,-0.75 0.8,-0.7 0.9,-0.55 L0.6,-0.4 "
           "C0.75,0.3 0.2,0.75 -0.3,0.7 C-0.6,0.65 -0.8,0.4 -0.8,0.1Z", palette.PAPER)
    d.circle(0.35, -0.4, 0.08, palette.INK, ink=0)
    d.path("M-0.5,0.0 C-0.2,-0.1 0.1,0.1 0.2,0.3 C-0.1,0.35 -0.4,0.25 -0.5,0.0Z", palette.BONE, ink=1.0)


def globe(d):
    d.circle(0, 0, 0.85, palette.PAPER)
    d.line("M-0.85,0 L0.85,0 M0,-0.85 C-0.45,-0.4 -0.45,0.4 0,0.85 C0.45,0.4 0.45,-0.4 0,-0.85 "
           "M-0.7,-0.45 L0.7,-0.45 M-0.7,0.45 L0.7,0.45", palette.INK, 0.09)


def logo(job, size, name, mark):
    """A studio's logo: its mark and its name lettered beside it, light on a clear ground."""
    from PIL import Image

    from interface.kit import Drawing, letters

    w, h = size[0] / 2, size[1] / 2
    d = Drawing(w, h)
    d.unit(h * 0.5, h * 0.5, h * 0.4, mark)
    picture = d.render(size)
    text = letters.fit(word(job, name, int(size[1] * 0.42), face="book", top=palette.PAPER, bottom=palette.BONE,
                            outline=max(2, size[1] // 40)), (size[0] - size[1] - 4, size[1] * 0.8))
    return letters.place(picture, text, (size[1] + (size[0] - size[1]) / 2, size[1] / 2))


def fox(d):
    """The first studio's mark: a fox's head made of three triangles."""
    d.path("M-0.9,-0.8 L-0.35,-0.35 L0.35,-0.35 L0.9,-0.8 L0.75,0.0 L0,0.9 L-0.75,0.0Z", palette.FIRE)
    d.path("M-0.55,0.05 L0,0.9 L0.55,0.05 L0,0.3Z", palette.PAPER, ink=1.2)
    d.circle(-0.3, -0.1, 0.09, palette.INK, ink=0)
    d.circle(0.3, -0.1, 0.09, palette.INK, ink=0)
    d.circle(0, 0.78, 0.1, palette.INK, ink=0)


def wave(d):
    """The second studio's mark: a curling wave in a ring."""
    d.circle(0, 0, 0.92, palette.WATER_DEEP)
    d.path("M-0.75,0.35 C-0.5,-0.4 0.3,-0.6 0.55,-0.1 C0.65,0.15 0.4,0.3 0.2,0.15 C0.35,0.0 0.2,-0.2 0,-0.1 "
           "C-0.25,0.05 -0.4,0.35 -0.2,0.6 C-0.45,0.65 -0.65,0.55 -0.75,0.35Z", palette.FOAM, ink=1.2)


def game_icon(size, colour, draw):
    from interface.kit import Drawing

    d = Drawing(60, 60)
    d.rect(2, 2, 56, 56, palette.WOOD, ink=2, rx=12)
    d.rect(6, 6, 48, 48, colour, ink=1.4, rx=9)
    d.unit(30, 30, 18, draw)
    return d.render(size)


@subject.job(provides=["settings_about_background.png", "settings_about_title_settings.png",
                       "settings_about_title_about.png", "settings_about_title_more_games.png",
                       "settings_about_exit_button.png", "settings_about_exit_button_selected.png",
                       "settings_about_bgm_button.png", "settings_about_bgm_button_selected.png",
                       "settings_about_sfx_button.png", "settings_about_sfx_button_selected.png",
                       "settings_about_disabled_flag.png", "settings_about_slider_background.png",
                       "settings_about_slider_thumb.png", "settings_about_reset_button.png",
                       "settings_about_reset_button_selected.png", "settings_about_confirm_background.png",
                       "settings_about_yes_button.png", "settings_about_yes_button_selected.png",
                       "settings_about_no_button.png", "settings_about_no_button_selected.png",
                       *SOCIAL, "settings_about_pellox_logo.png", "settings_about_information.png",
                       *[f"settings_about_games_icon_{i}.png" for i in range(3)],
                       "story_logo_pellox.png", "story_logo_quonda.png"],
             sources=SOURCES, tools=["rsvg-convert", "PIL", "numpy", "fontTools"])
def panels(job):
    from PIL import Image

    from interface.kit import Drawing, letters
    from interface.kit import symbols as s

    p = job.pixels
    out = {}
    d = Drawing(360, 260)
    kit_panels.board(d, 1.5, 10, 357, 248.5)
    out["settings_about_background.png"] = d.render(p("settings_about_background.png"))
    for key, text in (("settings", "Settings"), ("about", "About"), ("more_games", "More Games")):
        name = f"settings_about_title_{key}.png"
        d = Drawing(160, 40)
        d.path("M14,4 L146,4 L156,20 L146,36 L14,36 L4,20Z", palette.WOOD, ink=2.2)
        d.path("M20,9 L140,9 L147,20 L140,31 L20,31 L13,20Z", palette.SCARF_RED, ink=1.4)
        picture = d.render(p(name))
        letters.place(picture, letters.fit(word(job, text, 40, outline=3, shadow=(0, 2)), (236, 50)), (160, 40))
        out[name] = picture
    for suffix, pressed in (("", False), ("_selected", True)):
        out[f"settings_about_exit_button{suffix}.png"] = round_icon_button(
            p("settings_about_exit_button.png"), 32, palette.SCARF_RED, cross_mark, pressed)
        out[f"settings_about_bgm_button{suffix}.png"] = round_icon_button(
            p("settings_about_bgm_button.png"), 48, palette.SLATE, note, pressed)
        out[f"settings_about_sfx_button{suffix}.png"] = round_icon_button(
            p("settings_about_sfx_button.png"), 48, palette.SLATE, speaker, pressed)
        for key, text, face in (("reset", "Reset", palette.SCARF_RED), ("yes", "Yes", palette.JELLY_GREEN),
                                ("no", "No", palette.SCARF_RED)):
            out[f"settings_about_{key}_button{suffix}.png"] = lettered_button(
                job, p(f"settings_about_{key}_button.png"), 80, 30, face, text, pressed)
    d = Drawing(48, 48)
    # The off mark: a red ring struck through, over the button's picture.
    d.line("M24,6 A18,18 0 1 1 23.9,6 M11.5,11.5 L36.5,36.5", palette.INK, 7)
    d.line("M24,6 A18,18 0 1 1 23.9,6 M11.5,11.5 L36.5,36.5", palette.METER_RED, 4)
    out["settings_about_disabled_flag.png"] = d.render(p("settings_about_disabled_flag.png"))
    d = Drawing(150, 12)
    d.rect(1, 2, 148, 8, palette.WOOD_DARK, ink=1.6, rx=4)
    d.rect(3, 4, 144, 3, palette.INK, ink=0, rx=1.5)
    out["settings_about_slider_background.png"] = d.render(p("settings_about_slider_background.png"))
    d = Drawing(20, 20)
    d.circle(10, 10, 8.5, palette.GOLD, ink=1.8)
    d.circle(8, 8, 3, palette.BONE, ink=0)
    out["settings_about_slider_thumb.png"] = d.render(p("settings_about_slider_thumb.png"))
    d = Drawing(280, 130)
    kit_panels.board(d, 1.5, 1.5, 277, 127, rim=6, radius=10)
    out["settings_about_confirm_background.png"] = d.render(p("settings_about_confirm_background.png"))
    for (name, colour), draw in zip(SOCIAL.items(), (friends, bird, globe)):
        out[name] = round_icon_button(p(name), 40, colour, draw)
    out["settings_about_pellox_logo.png"] = logo(job, p("settings_about_pellox_logo.png"), "Pellox", fox)
    out["story_logo_pellox.png"] = logo(job, p("story_logo_pellox.png"), "Pellox", fox)
    out["story_logo_quonda.png"] = logo(job, p("story_logo_quonda.png"), "Quonda", wave)
    # The credits: light lettering straight on the panel's dark board. The picture reaches down round the panel's
    # row of link buttons (at 35 points, from 140 points in), and names that row at its left.
    size = p("settings_about_information.png")
    picture = Image.new("RGBA", size, (0, 0, 0, 0))
    lines = [word(job, CREDITS[0], 34, top=palette.GOLD, bottom=palette.GOLD, outline=2.5, shadow=(0, 2))] + \
        [word(job, line, 26, outline=2, shadow=(0, 2)) for line in CREDITS[1:]]
    top = 50  # pixels of room above the logos
    letters.place(picture, logo(job, (230, 96), "Pellox", fox), (size[0] / 2 - 130, top + 52))
    letters.place(picture, logo(job, (230, 96), "Quonda", wave), (size[0] / 2 + 130, top + 52))
    for i, line in enumerate(lines):
        letters.place(picture, letters.fit(line, (size[0] - 10, 50)), (size[0] / 2, top + 135 + i * 50))
    links = letters.fit(word(job, LINKS_LINE, 28, outline=2, shadow=(0, 2)), (200, 44))
    letters.place(picture, links, (106, size[1] - 26))
    out["settings_about_information.png"] = picture
    for i, (colour, draw) in enumerate(((palette.DIRT, lambda d: s.heart(d)),
                                        (palette.WATER, lambda d: s.snowflake(d, palette.PAPER)),
                                        (palette.VELVET, lambda d: s.sparkle(d, palette.GOLD)))):
        out[f"settings_about_games_icon_{i}.png"] = game_icon(p(f"settings_about_games_icon_{i}.png"), colour, draw)
    return out
