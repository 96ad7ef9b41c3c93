"""The dome over the orb, its cracks and flash, and the mage who stands on it."""
from bakery.catalogue import frame, series

SHEET = "fortress_set"
FOLDER = "images/fortress"
FRAMES = [
    # Dome halves around a 120-point radius; crack at half that size, light at a quarter.
    *frame("fortress_shield_front.png", (250, 220)),
    *frame("fortress_shield_rear.png", (250, 220)),
    *series("fortress_crack_%d.png", range(2), size=(125, 110)),
    *series("shield_light_%d.png", range(4), size=(62, 55)),
    *series("euis_idle_%d.png", range(2), size=(40, 56)),
    *series("euis_cast_%d.png", range(1), size=(40, 56)),
]
