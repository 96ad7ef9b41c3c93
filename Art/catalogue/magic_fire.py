"""The fire spells: the aiming circle, a fireball falling down and to the right, its explosion."""
from bakery.catalogue import frame, series

SHEET = "magic_fire"
FOLDER = "images/magic"
FRAMES = [
    *frame("magic_circle_fire.png", (160, 120)),
    *series("magic_fire_bullet_%d.png", range(3), size=(96, 160)),
    *series("magic_fire_explosion_%d.png", range(6), size=(96, 96)),
]
