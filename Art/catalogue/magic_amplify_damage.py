"""The amplify-damage spell: its picture and the aura in front of and behind the hero."""
from bakery.catalogue import frame, series

SHEET = "magic_amplify_damage"
FOLDER = "images/magic"
FRAMES = [
    *frame("magic_amplify_damage_image.png", (100, 100)),
    *series("magic_amplify_damage_anim_%d.png", range(3), size=(60, 70)),
    *series("magic_amplify_damage_back_anim_%d.png", range(3), size=(60, 70)),
]
