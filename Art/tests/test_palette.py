"""The palette: one colour a name, each a byte triple, and no scene that names a macro after one of them (the
scenes see the palette under the same names, and a macro of a taken name stops the scene from parsing)."""

import ast
import glob
import os
import re
import unittest

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def entries():
    with open(os.path.join(ART, "palette.py")) as f:
        tree = ast.parse(f.read())
    return [(node.targets[0].id, ast.literal_eval(node.value)) for node in tree.body
            if isinstance(node, ast.Assign) and node.targets[0].id.isupper()]


class PaletteTest(unittest.TestCase):
    def test_each_name_is_given_once_as_bytes(self):
        seen = set()
        for name, value in entries():
            self.assertNotIn(name, seen, f"{name} is given twice; the later one silently wins")
            seen.add(name)
            self.assertEqual(len(value), 3, name)
            self.assertTrue(all(isinstance(c, int) and 0 <= c <= 255 for c in value), name)

    def test_no_scene_names_a_macro_after_a_colour(self):
        colours = {name.title().replace("_", "") for name, _ in entries()}
        declared = re.compile(r"#macro\s+([A-Za-z_]\w*)")
        for path in glob.glob(os.path.join(ART, "**", "*.pov"), recursive=True) + \
                glob.glob(os.path.join(ART, "**", "*.inc"), recursive=True):
            with open(path) as f:
                clashes = set(declared.findall(f.read())) & colours
            self.assertFalse(clashes, f"{os.path.relpath(path, ART)} has macros named as colours: {sorted(clashes)}")


if __name__ == "__main__":
    unittest.main()
