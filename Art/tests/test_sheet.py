"""Packing and the file formats: what the game reads back must be the pictures that went in."""

import os
import random
import struct
import sys
import unittest
import zlib

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.dont_write_bytecode = True

import numpy as np  # noqa: E402

from bakery import formats, sheet  # noqa: E402


def picture(w, h, box, colour=(200, 40, 30)):
    """A clear w x h picture with an opaque rectangle (x, y, bw, bh) of one colour."""
    rgba = np.zeros((h, w, 4), np.uint8)
    x, y, bw, bh = box
    rgba[y:y + bh, x:x + bw] = colour + (255,)
    return rgba


def untrimmed(atlas, frame):
    """The untrimmed picture of a frame as the layer rebuilds it from the frame list."""
    name, (x, y, w, h), (ox, oy), (sw, sh) = frame
    full = np.zeros((sh, sw, 4), np.uint8)
    left, top = int(round(sw / 2 + ox - w / 2)), int(round(sh / 2 - oy - h / 2))
    full[top:top + h, left:left + w] = atlas[y:y + h, x:x + w]
    return full


class PackTest(unittest.TestCase):
    def test_places_never_overlap_and_stay_inside(self):
        rng = random.Random(7)
        cases = [
            [(10, 10)],
            [(100, 20)] * 30,
            [(rng.randint(4, 300), rng.randint(4, 300)) for _ in range(120)],
            [(2004, 1504), (200, 240), (64, 64)],  # a base map with its props
        ]
        for sizes in cases:
            width, height, places = sheet.pack(sizes)
            boxes = [(x, y, x + w, y + h) for (x, y), (w, h) in zip(places, sizes)]
            for x0, y0, x1, y1 in boxes:
                self.assertTrue(0 <= x0 and 0 <= y0 and x1 <= width and y1 <= height)
            for i, a in enumerate(boxes):
                for b in boxes[i + 1:]:
                    self.assertFalse(a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3], (a, b))
            self.assertEqual((width, height, places), sheet.pack(sizes))  # the same every time


class SheetTest(unittest.TestCase):
    def build(self, pictures):
        rgba, width, height, frames = sheet.build(pictures)
        ccz = formats.pvr_ccz(rgba, width, height)
        plist = formats.plist(frames, "t-hd.pvr.ccz", (width, height))
        pixels, w, h = formats.read_pvr_ccz(ccz)
        atlas = np.frombuffer(pixels, np.uint8).reshape(h, w, 4)
        return atlas, {f[0]: f for f in formats.read_plist_frames(plist)}, ccz, plist

    def test_frames_come_back_as_drawn_with_their_offsets(self):
        pictures = [
            ("centred.png", picture(40, 30, (10, 5, 20, 20)), True),
            ("corner.png", picture(50, 40, (0, 0, 8, 6)), True),  # drawn top-left: offset left and up
            ("cropped.png", picture(20, 20, (5, 5, 4, 4)), False),  # a frame the game crops keeps its rectangle
            ("clear.png", np.zeros((12, 12, 4), np.uint8), True),
        ]
        atlas, frames, _, _ = self.build(pictures)
        self.assertEqual(set(frames), {p[0] for p in pictures})
        for name, rgba, _ in pictures:
            np.testing.assert_array_equal(untrimmed(atlas, frames[name])[:, :, 3], rgba[:, :, 3], name)
        self.assertEqual(frames["corner.png"][1][2:], (8, 6))
        self.assertEqual(frames["corner.png"][2], (-21.0, 17.0))  # trimmed centre minus untrimmed, y up
        self.assertEqual(frames["cropped.png"][1][2:], (20, 20))
        self.assertEqual(frames["cropped.png"][2], (0.0, 0.0))
        self.assertEqual(frames["centred.png"][3], (40, 30))

    def test_clear_pixels_around_a_frame_take_its_colour(self):
        atlas, frames, _, _ = self.build([("red.png", picture(16, 16, (4, 4, 8, 8)), True),
                                          ("blue.png", picture(16, 16, (0, 0, 16, 16), (20, 40, 220)), True)])
        _, (x, y, w, h), _, _ = frames["red.png"]
        ring = atlas[y - sheet.PAD:y + h + sheet.PAD, x - sheet.PAD:x + w + sheet.PAD]
        clear = ring[:, :, 3] == 0
        self.assertTrue(clear.any())
        self.assertTrue((ring[clear][:, :3] == (200, 40, 30)).all(), "filtering would pull in another colour")

    def test_texture_file_has_the_agreed_headers(self):
        _, _, ccz, plist = self.build([("a.png", picture(4, 2, (0, 0, 4, 2)), True)])
        magic, method, version, reserved, length = struct.unpack(">4sHHII", ccz[:16])
        self.assertEqual((magic, method, version, reserved), (b"CCZ!", 0, 2, 0))
        pvr = zlib.decompress(ccz[16:])
        self.assertEqual(len(pvr), length)
        fields = struct.unpack("<II8sIIIIIIIII", pvr[:52])
        self.assertEqual(fields[0], 0x03525650)
        self.assertEqual(fields[2], b"rgba\x08\x08\x08\x08")
        width, height = fields[6], fields[5]
        self.assertEqual(fields[7:], (1, 1, 1, 1, 0))
        self.assertEqual(len(pvr), 52 + width * height * 4)
        text = plist.decode()
        for needle in ("<key>format</key><integer>2</integer>", "<key>textureFileName</key><string>t-hd.pvr.ccz",
                       "<key>rotated</key><false/>", f"<key>size</key><string>{{{width},{height}}}</string>"):
            self.assertIn(needle, text)


if __name__ == "__main__":
    unittest.main()
