"""The rapid-fire spell: its picture and the aura on the hero."""
from bakery.catalogue import frame, series

SHEET = "magic_rapid_fire"
FOLDER = "images/magic"
FRAMES = [
    *frame("magic_rapid_fire_image.png", (100, 100)),
    *series("magic_rapid_fire_anim_%d.png", range(3), size=(60, 70)),
]
