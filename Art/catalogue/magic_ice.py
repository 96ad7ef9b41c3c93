"""The ice spells: the aiming circle and two kinds of wall that rise and shatter."""
from bakery.catalogue import frame, series

SHEET = "magic_ice"
FOLDER = "images/magic"
FRAMES = [
    *frame("magic_circle_ice.png", (160, 120)),
    *series("magic_ice_show_%d_%d.png", range(2), range(6), size=(64, 80)),
    *series("magic_ice_break_%d_%d.png", range(2), range(4), size=(64, 80)),
]
