"""The heal spell: its picture and the glow over the fortress."""
from bakery.catalogue import frame, series

SHEET = "magic_heal"
FOLDER = "images/magic"
FRAMES = [
    *frame("magic_heal_image.png", (100, 100)),
    *series("magic_heal_anim_%d.png", range(3), size=(100, 100)),
]
