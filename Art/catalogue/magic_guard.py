"""The guard spell: its picture and the shields over the hero and over the fortress."""
from bakery.catalogue import frame, series

SHEET = "magic_guard"
FOLDER = "images/magic"
FRAMES = [
    *frame("magic_guard_image.png", (100, 100)),
    *series("magic_guard_asep_anim_%d.png", range(5), size=(60, 70)),
    *series("magic_guard_fortress_anim_%d.png", range(4), size=(62, 55)),
]
