"""The fonts: the two TrueType faces and the five bitmap fonts rendered from our own outlines."""

import os

from bakery import Subject

import palette

subject = Subject(__file__)

# file name -> the module that draws the face
FACES = {"Arcadepix.ttf": "fonts.vanepix.build", "MorrisRoman-Black.ttf": "fonts.sigilbook.build"}
DISPLAY = "fonts.sigilbook.round"  # chunky and round, for banners and counters
STORYBOOK = "fonts.sigilbook.build"

# The bitmap fonts: file stem, face, size in points, style. Fills are light so that a label's colour tints them.
LIGHT = {"top": palette.PAPER, "bottom": palette.BONE, "ink": palette.INK, "shadow_colour": palette.INK}
BITMAP_FONTS = [
    ("font_18-hd", DISPLAY, 18, dict(LIGHT, outline=2.5, shadow=(0, 2), shadow_alpha=0.6)),
    ("font_day-hd", DISPLAY, 32, dict(LIGHT, outline=4, shadow=(0, 4), shadow_alpha=0.6)),
    ("font_digit-hd", DISPLAY, 14, dict(LIGHT, outline=2, shadow=(0, 2), shadow_alpha=0.6)),
    ("font_notif-hd", DISPLAY, 18, dict(LIGHT, outline=2.5, shadow=(0, 2), shadow_alpha=0.6, leading=-2)),
    ("font_story-hd", STORYBOOK, 18, dict(LIGHT, outline=2.5, shadow=(0, 3), shadow_alpha=0.5)),
]


def face(module, path):
    import importlib

    importlib.import_module(module).build(path)


@subject.job(provides=[f"fonts/{name}" for name in FACES], tools=["fontTools", "PIL", "numpy"])
def faces(job):
    out = {}
    for name, module in FACES.items():
        path = os.path.join(job.tmp, name)
        face(module, path)
        with open(path, "rb") as f:
            out[f"fonts/{name}"] = f.read()
    return out


@subject.job(provides=[f"fonts/{stem}.{ext}" for stem, *_ in BITMAP_FONTS for ext in ("fnt", "png")],
             tools=["fontTools", "PIL", "numpy"])
def bitmap_fonts(job):
    from fonts import bitmapfont

    out, built = {}, {}
    for stem, module, size, style in BITMAP_FONTS:
        if module not in built:
            built[module] = os.path.join(job.tmp, module + ".ttf")
            face(module, built[module])
        family = __import__(module, fromlist=["FAMILY"]).FAMILY
        fnt, page = bitmapfont.build(built[module], family, size, style, f"{stem}.png")
        out[f"fonts/{stem}.fnt"] = fnt.encode()
        out[f"fonts/{stem}.png"] = page
    return out
