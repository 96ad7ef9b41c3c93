#!/usr/bin/python3
"""Writes a specimen of the baked fonts at the sizes the screens use, to look at: specimen.py OUT.png

The TrueType faces are drawn at two pixels a point, as the game draws them; the bitmap fonts as the game
lays them out from their .fnt files, over a dark and a light ground.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(os.path.dirname(os.path.dirname(HERE)), "Assets", "fonts")
sys.path.insert(0, os.path.dirname(HERE))

LABEL_SIZES = [8, 12, 13, 14, 16, 18, 24]
STORY_SIZES = [32]
TEXT = "Not Enough Crystal! Gold Bonus : 1250  Day 25  0123456789"
PANGRAM = "The quick brown fox jumps over the lazy dog. (ABC) #1 $2 %3 &4 @5 [x] {y} <z> ~^_|\\/"


def draw_fnt(canvas, path, x, y, text, colour=(255, 255, 255)):
    """Lays text out from a .fnt file as the game does; returns the width drawn, in pixels."""
    from PIL import Image

    chars, common, kerning = {}, {}, {}
    for line in open(path):
        parts = line.split()
        if not parts:
            continue
        fields = dict(p.split("=", 1) for p in parts[1:] if "=" in p)
        if parts[0] == "char":
            chars[chr(int(fields["id"]))] = {k: int(v) for k, v in fields.items() if k != "page"}
        elif parts[0] == "kerning":
            kerning[(chr(int(fields["first"])), chr(int(fields["second"])))] = int(fields["amount"])
        elif parts[0] == "common":
            common = fields
        elif parts[0] == "page":
            page = Image.open(os.path.join(os.path.dirname(path), fields["file"].strip('"'))).convert("RGBA")
    tint = Image.new("RGBA", page.size, colour + (255,))
    from PIL import ImageChops

    page = ImageChops.multiply(page, tint)
    pen, last = x, None
    for ch in text:
        c = chars.get(ch)
        if not c:
            continue
        pen += kerning.get((last, ch), 0)
        last = ch
        glyph = page.crop((c["x"], c["y"], c["x"] + c["width"], c["y"] + c["height"]))
        canvas.alpha_composite(glyph, (pen + c["xoffset"], y + c["yoffset"]))
        pen += c["xadvance"]
    return pen - x, int(common["lineHeight"])


def main(out):
    from PIL import Image, ImageDraw, ImageFont

    canvas = Image.new("RGBA", (1500, 1500), (58, 44, 70, 255))
    d = ImageDraw.Draw(canvas)
    d.rectangle((0, 760, 1500, 1500), fill=(240, 222, 180, 255))
    y = 10
    for size in LABEL_SIZES:
        font = ImageFont.truetype(os.path.join(ASSETS, "Arcadepix.ttf"), size * 2)
        d.text((10, y), f"{size}: {TEXT}", font=font, fill=(255, 255, 255))
        y += int(size * 2 * 1.2) + 6
    for size in LABEL_SIZES[:2]:
        font = ImageFont.truetype(os.path.join(ASSETS, "Arcadepix.ttf"), size * 2)
        d.text((10, y), PANGRAM, font=font, fill=(255, 255, 255))
        y += int(size * 2 * 1.2) + 6
    for size in STORY_SIZES:
        font = ImageFont.truetype(os.path.join(ASSETS, "MorrisRoman-Black.ttf"), size * 2)
        d.text((10, y), "Skip  The Orb of Dawn", font=font, fill=(255, 255, 255))
        y += size * 2 + 20
    y = 770
    for stem, text in [("font_18-hd", "GET READY...  HERE THEY COME!  x12"), ("font_day-hd", "DAY 25  WARNING!  AVA"),
                       ("font_digit-hd", "1234567890  -3"), ("font_notif-hd", "Not Enough Mana!  Mana Full!"),
                       ("font_story-hd", "Long ago, the orb of dawn kept our village")]:
        w, h = draw_fnt(canvas, os.path.join(ASSETS, stem + ".fnt"), 10, y, text)
        forty = draw_fnt(Image.new("RGBA", (4000, 200)), os.path.join(ASSETS, stem + ".fnt"), 0, 0,
                         "Monsters are coming to the fortress now!")[0]
        draw_fnt(canvas, os.path.join(ASSETS, stem + ".fnt"), 10, y + h, PANGRAM[:48], (255, 210, 90))
        d.text((1100, y), f"{stem}: 40 chars = {forty / 2:.0f} pt", fill=(0, 0, 0))
        y += 2 * h + 10
    canvas.save(out)


if __name__ == "__main__":
    main(sys.argv[1])
