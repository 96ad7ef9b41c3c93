"""The bake over a small Art/ of its own: rebaking only what changed, --check, and the names it refuses."""

import contextlib
import io
import os
import shutil
import sys
import tempfile
import unittest

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, ART)
sys.dont_write_bytecode = True

from bakery import cli  # noqa: E402

TABLE = '''
from bakery.catalogue import frame, Sound
SHEET = "tiny"
FOLDER = "images/global"
FRAMES = [*frame("drawn.png", (10, 8)), *frame("wide.png", (30, 20))]
SOUNDS = [Sound("beep.mp3", "sounds/sfx/interface")]
'''

SUBJECT = '''
from bakery import Subject
subject = Subject(__file__)

@subject.job(provides=["drawn.png"])
def drawn(job):
    from PIL import Image
    return {"drawn.png": Image.new("RGBA", job.pixels("drawn.png"), COLOUR)}
'''

# The rest of the table, drawn apart from the frame the tests change.
REST = '''
@subject.job(provides=["wide.png", "beep.mp3"], sources=[])
def wide(job):
    import numpy as np
    from PIL import Image
    from bakery import Audio
    t = np.arange(5512) / 22050
    return {"wide.png": Image.new("RGBA", job.pixels("wide.png"), (0, 255, 0, 255)),
            "beep.mp3": Audio(0.1 * np.sin(2 * np.pi * 660 * t), 22050)}
'''


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="bake-test-")
        self.art = os.path.join(self.root, "Art")
        self.assets = os.path.join(self.root, "Assets")
        os.makedirs(os.path.join(self.art, "catalogue"))
        os.makedirs(os.path.join(self.art, "fonts", "vanepix"))
        for shared in ("bakery", "palette.py", "bake", "fonts/pixelglyphs.py", "fonts/vanepix/glyphs.txt"):
            os.symlink(os.path.join(ART, shared), os.path.join(self.art, shared))
        self.write("catalogue/tiny.py", TABLE)
        self.write_subject((255, 0, 0, 255))

    def tearDown(self):
        shutil.rmtree(self.root)

    def write(self, rel, text):
        path = os.path.join(self.art, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)

    def write_subject(self, colour):
        self.write("thing/subject.py", f"COLOUR = {colour}\n" + SUBJECT + REST)

    def bake(self, *args):
        out, err = io.StringIO(), io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
            try:
                code = cli.main(["--jobs", "2", *args], self.art, self.assets)
            except SystemExit as stop:
                code = stop.code
        return code, out.getvalue() + err.getvalue()

    def mtimes(self):
        found = {}
        for root, _, files in os.walk(self.assets):
            for f in files:
                found[os.path.relpath(os.path.join(root, f), self.assets)] = os.stat(os.path.join(root, f)).st_mtime_ns
        return found

    def test_bake_then_check_then_change_one_source(self):
        code, out = self.bake()
        self.assertEqual(code, 0, out)
        for rel in ("images/global/tiny-hd.pvr.ccz", "images/global/tiny-hd.plist", "sounds/sfx/interface/beep.mp3"):
            self.assertTrue(os.path.exists(os.path.join(self.assets, rel)), rel)
        self.assertEqual(self.bake("--check")[0], 0)
        contact = os.path.join(self.root, "contact.png")
        self.assertEqual(self.bake("--contact", "tiny", contact)[0], 0)
        from PIL import Image

        with Image.open(contact) as sheet:
            self.assertGreater(sheet.width, 60)  # the 30-point frame is 60 pixels wide

        before = self.mtimes()
        self.write_subject((0, 0, 255, 255))
        code, out = self.bake("--check")
        self.assertEqual(code, 1)
        self.assertIn("tiny: its sources changed", out)
        self.assertEqual(self.bake()[0], 0)
        after = self.mtimes()
        changed = {f for f in after if after[f] != before.get(f)}
        self.assertEqual(changed, {"images/global/tiny-hd.pvr.ccz", "manifest.json"})  # the frame list is the same
        self.assertEqual(len(os.listdir(os.path.join(self.art, ".cache", "jobs"))), 2)  # the red frame is forgotten
        self.assertEqual(self.bake("--check")[0], 0)

    def test_check_finds_damaged_and_stray_files_and_a_bake_mends_them(self):
        self.bake()
        with open(os.path.join(self.assets, "sounds/sfx/interface/beep.mp3"), "ab") as f:
            f.write(b"x")
        open(os.path.join(self.assets, "images/global/old-hd.plist"), "w").close()
        code, out = self.bake("--check")
        self.assertEqual(code, 1)
        self.assertIn("beep.mp3: changed since the bake", out)
        self.assertIn("images/global/old-hd.plist: not made by the bake", out)
        self.assertEqual(self.bake()[0], 0)
        self.assertEqual(self.bake("--check")[0], 0)
        self.assertFalse(os.path.exists(os.path.join(self.assets, "images/global/old-hd.plist")))

    def contents(self):
        found = {}
        for rel in self.mtimes():
            with open(os.path.join(self.assets, rel), "rb") as f:
                found[rel] = f.read()
        return found

    def test_same_sources_give_the_same_bytes(self):
        self.bake()
        first = self.contents()
        shutil.rmtree(self.assets)
        shutil.rmtree(os.path.join(self.art, ".cache"))
        self.bake()
        self.assertEqual(first, self.contents())

    def test_a_failing_source_stops_the_bake_with_its_name(self):
        self.write("thing/subject.py", SUBJECT.replace("return", "raise RuntimeError('no pen'); return") + REST)
        code, out = self.bake()
        self.assertEqual(code, 1)
        self.assertIn("thing:drawn failed", out)
        self.assertIn("no pen", out)

    def test_a_cropped_frame_of_the_wrong_size_is_refused(self):
        self.write("catalogue/tiny.py", TABLE.replace('(10, 8)', '(12, 8), trim=False'))
        self.write("thing/subject.py",
                   "COLOUR = (1, 2, 3, 4)\n" + SUBJECT.replace('job.pixels("drawn.png")', "(20, 16)") + REST)
        code, out = self.bake()
        self.assertEqual(code, 1)
        self.assertIn("drawn.png (thing:drawn) must be 24x16 pixels, not 20x16", out)

    def test_named_targets_and_unknown_names(self):
        code, out = self.bake("beep.mp3")
        self.assertEqual(code, 0, out)
        self.assertEqual(set(self.mtimes()), {"sounds/sfx/interface/beep.mp3", "manifest.json"})
        self.assertEqual(self.bake("nothing.png")[0], 2)

    def test_a_name_drawn_twice_or_by_none_or_not_catalogued_is_refused(self):
        self.write("catalogue/tiny.py", TABLE.replace('*frame("wide.png"', '*frame("undrawn.png", (4, 4)), *frame("wide.png"'))
        code, out = self.bake("--check")
        self.assertEqual(code, 1)
        self.assertIn("tiny: no subject draws undrawn.png", out)
        self.write("catalogue/tiny.py", TABLE)
        self.write("other/subject.py", SUBJECT.replace("COLOUR", "(1, 2, 3, 4)"))
        code, out = self.bake("--check")
        self.assertEqual(code, 1)
        self.assertIn("drawn.png is drawn by both", out)
        self.write("other/subject.py", SUBJECT.replace("drawn.png", "stray.png").replace("COLOUR", "(0, 0, 0, 0)"))
        code, out = self.bake("--check")
        self.assertIn("stray.png, which the catalogue does not name", out)


if __name__ == "__main__":
    unittest.main()
