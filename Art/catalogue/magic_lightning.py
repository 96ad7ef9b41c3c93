"""The lightning spells: the aiming circle, three bolts and the strike's explosion."""
from bakery.catalogue import frame, series

SHEET = "magic_lightning"
FOLDER = "images/magic"
FRAMES = [
    *frame("magic_circle_lightning.png", (160, 120)),
    *series("magic_lightning_bullet_%d_%d.png", range(3), range(5), size=(96, 320)),
    # As wide as the bolts.
    *series("magic_lightning_explosion_%d.png", range(6), size=(96, 96)),
]
