"""The screens' pictures hold what the game writes on them: each label reads on the picture behind it, and the
spell buttons keep the exact size and the lit and greyed forms that the battle crops and swaps."""

import os
import sys
import unittest

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(os.path.dirname(ART), "Assets")
sys.path.insert(0, ART)
sys.dont_write_bytecode = True

from bakery import catalogue, contact  # noqa: E402

# (sheet, frame, the colour the game letters on it, the part of the frame the text falls on as fractions
# (left, top, right, bottom)). Colours are those the screens use for their labels.
LABELS = [
    ("upgrade_asep", "upgrade_asep_information_box.png", (75, 59, 46), (0.1, 0.15, 0.65, 0.8)),
    ("upgrade_euis", "upgrade_euis_information_box.png", (37, 82, 55), (0.2, 0.15, 0.7, 0.8)),
    ("upgrade_magic", "upgrade_magic_information_box.png", (40, 36, 36), (0.1, 0.15, 0.65, 0.8)),
    ("upgrade_gun", "upgrade_gun_information_box.png", (64, 43, 39), (0.2, 0.15, 0.7, 0.8)),
    ("upgrade_orb", "upgrade_orb_information_box.png", (229, 220, 197), (0.1, 0.15, 0.65, 0.8)),
    ("upgrade_asep", "upgrade_asep_price_gold.png", (0, 0, 0), (0.45, 0.3, 0.9, 0.7)),
    ("upgrade_orb", "upgrade_orb_price_crystal.png", (0, 0, 0), (0.45, 0.3, 0.9, 0.7)),
    ("gameplay_cutscene", "in_game_chatbox.png", (255, 255, 255), (0.37, 0.58, 0.85, 0.9)),
    ("gameplay_interface", "frame_pause.png", (200, 200, 200), (0.3, 0.39, 0.7, 0.52)),
    ("gameplay_interface", "frame_result.png", (255, 255, 255), (0.35, 0.28, 0.65, 0.36)),
    ("settings_about_assets", "settings_about_confirm_background.png", (166, 166, 166), (0.2, 0.3, 0.8, 0.6)),
    ("upgrade_container", "upgrade_container_gold_frame.png", (255, 255, 255), (0.5, 0.3, 0.9, 0.7)),
]


def luminance(rgb):
    def channel(c):
        c = c / 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


class ScreenPictures(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sheets = catalogue.load(ART).sheets
        cls.frames = {}

    def frame(self, sheet, name):
        import numpy as np

        if sheet not in self.frames:
            self.frames[sheet] = dict(contact.frames_of(ASSETS, self.sheets[sheet]))
        return np.asarray(self.frames[sheet][name]).astype(np.float64)

    def test_labels_read_on_their_pictures(self):
        import numpy as np

        for sheet, name, colour, (l, t, r, b) in LABELS:
            with self.subTest(frame=name):
                rgba = self.frame(sheet, name)
                h, w = rgba.shape[:2]
                patch = rgba[int(t * h):int(b * h), int(l * w):int(r * w)]
                self.assertTrue((patch[..., 3] > 250).all(), "the text area must be solid")
                # Against the tenth of the area that comes nearest the text's own lightness, so that a lit band
                # or a bright mark under part of the text counts as well as the ground's middle tone.
                pixels = patch[..., :3].reshape(-1, 3)
                lightness = np.array([luminance(p) for p in pixels])
                order = np.argsort(lightness)
                light_text = luminance(colour) > np.median(lightness)
                worst = pixels[order[-len(order) // 10:] if light_text else order[:len(order) // 10]]
                behind = np.median(worst, axis=0)
                self.assertGreaterEqual(contrast(colour, behind), 3.0, f"{colour} on {behind.round()}")

    def test_spell_buttons_are_whole_and_greyed(self):
        import numpy as np

        spells = [f.name[len("icon_magic_"):-len("_disabled.png")] for f in self.sheets["icon_magic"].frames
                  if f.name.endswith("_disabled.png")]
        self.assertEqual(len(spells), 11)
        for spell in spells:
            with self.subTest(spell=spell):
                lit = self.frame("icon_magic", f"icon_magic_{spell}.png")
                grey = self.frame("icon_magic", f"icon_magic_{spell}_disabled.png")
                self.assertEqual(lit.shape[:2], (100, 100))
                self.assertEqual(grey.shape[:2], (100, 100))
                # The cooldown crops the picture from the bottom: its top and bottom edges are drawn, not clear.
                self.assertTrue((lit[[2, 2, 97, 97], [50, 50, 50, 50], 3] > 0).all())
                spread = lambda a: (a[..., :3].max(axis=2) - a[..., :3].min(axis=2))[a[..., 3] > 0].mean()
                self.assertGreater(spread(lit), 30, "the lit button has colour")
                self.assertLess(spread(grey), 12, "the greyed button has none")


if __name__ == "__main__":
    unittest.main()
