"""The storybook face: its pen paths drawn with a broad pen held at an angle, heavy and serifed."""

from fonts import pen
from fonts.sigilbook.skeletons import GLYPHS

FAMILY = "Sigilbook"
PEN = pen.Pen(width=118, thickness=30, angle=32)


def build(path):
    pen.build(path, FAMILY, "Black", PEN, GLYPHS)
