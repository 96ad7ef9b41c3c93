"""The display face for banners and counters: the storybook letters drawn with a round pen and no serifs,
so they come out soft and chunky, like a cartoon's lettering."""

from fonts import pen
from fonts.sigilbook.skeletons import GLYPHS

FAMILY = "Sigilbook Round"
PEN = pen.Pen(width=136, thickness=136, angle=0, serifs=False, tracking=56)


def build(path):
    pen.build(path, FAMILY, "Bold", PEN, GLYPHS)
