"""The baked fonts keep their promises: every printable character, the label face's grid and widths, and
room for forty characters in 420 points."""

import os
import statistics
import sys
import unittest

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FONTS = os.path.join(os.path.dirname(ART), "Assets", "fonts")
PRINTABLE = [chr(c) for c in range(32, 127)]
SENTENCE = "Monsters are coming to the fortress now!"  # forty characters of ordinary text


def read_fnt(name):
    chars, kernings, info = {}, {}, {}
    with open(os.path.join(FONTS, name)) as f:
        for line in f:
            kind, *fields = line.split()
            values = dict(field.split("=", 1) for field in fields if "=" in field)
            if kind == "char":
                chars[chr(int(values["id"]))] = {k: int(v) for k, v in values.items()}
            elif kind == "kerning":
                kernings[(chr(int(values["first"])), chr(int(values["second"])))] = int(values["amount"])
            elif kind in ("info", "common", "page"):
                info[kind] = values
    return chars, kernings, info


def width_pt(chars, kernings, text):
    pixels = sum(chars[c]["xadvance"] for c in text)
    pixels += sum(kernings.get(pair, 0) for pair in zip(text, text[1:]))
    return pixels / 2


class BitmapFontTest(unittest.TestCase):
    def test_every_font_has_every_printable_character_on_its_page(self):
        from PIL import Image

        for stem in ("font_18-hd", "font_day-hd", "font_digit-hd", "font_notif-hd", "font_story-hd"):
            chars, _, info = read_fnt(stem + ".fnt")
            self.assertEqual(sorted(chars), PRINTABLE, stem)
            page = info["page"]["file"].strip('"')
            with Image.open(os.path.join(FONTS, page)) as picture:
                self.assertEqual(picture.size, (int(info["common"]["scaleW"]), int(info["common"]["scaleH"])))
                alpha = picture.getchannel("A")
                for ch, c in chars.items():
                    box = (c["x"], c["y"], c["x"] + c["width"], c["y"] + c["height"])
                    self.assertLessEqual(box[2:], picture.size, (stem, ch))
                    if ch != " ":
                        self.assertIsNotNone(alpha.crop(box).getbbox(), f"{stem}: {ch!r} has no ink")

    def test_forty_characters_fit_in_420_points(self):
        for stem in ("font_18-hd", "font_notif-hd", "font_story-hd"):
            chars, kernings, _ = read_fnt(stem + ".fnt")
            self.assertEqual(len(SENTENCE), 40)
            self.assertLessEqual(width_pt(chars, kernings, SENTENCE), 420, stem)

    def test_notification_lines_fit_their_stack(self):
        # Notifications stand 20 points apart, so a taller line would overlap the one above it.
        _, _, info = read_fnt("font_notif-hd.fnt")
        self.assertLessEqual(int(info["common"]["lineHeight"]), 40)


class LabelFaceTest(unittest.TestCase):
    def test_the_label_face_sits_on_its_grid(self):
        from fontTools.ttLib import TTFont

        face = TTFont(os.path.join(FONTS, "Arcadepix.ttf"))
        unit = face["head"].unitsPerEm // 8
        cmap = face.getBestCmap()
        self.assertEqual(sorted(map(chr, cmap)), PRINTABLE)
        advances = [face["hmtx"][cmap[ord(c)]][0] for c in PRINTABLE]
        self.assertTrue(all(a % unit == 0 for a in advances))
        self.assertLessEqual(statistics.mean(advances) / unit, 5)
        self.assertGreater(len(set(advances)), 3, "proportional")
        self.assertLessEqual((face["hhea"].ascent - face["hhea"].descent + face["hhea"].lineGap) / unit, 9)
        glyf = face["glyf"]
        for c in PRINTABLE:
            glyph = glyf[cmap[ord(c)]]
            coords = glyph.getCoordinates(glyf)[0] if glyph.numberOfContours else []
            self.assertTrue(all(x % unit == 0 and y % unit == 0 for x, y in coords), c)

    def test_faces_carry_names_of_their_own(self):
        from fontTools.ttLib import TTFont

        for name, family in (("Arcadepix.ttf", "Vanepix"), ("MorrisRoman-Black.ttf", "Sigilbook")):
            self.assertEqual(TTFont(os.path.join(FONTS, name))["name"].getDebugName(1), family)


if __name__ == "__main__":
    sys.path.insert(0, ART)
    unittest.main()
