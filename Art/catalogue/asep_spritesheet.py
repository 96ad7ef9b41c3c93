"""The hero: body and legs in sixteen directions (one pivot at (0.5, 0.2)), and his faint."""
from bakery.catalogue import series

SHEET = "asep_spritesheet"
FOLDER = "images/chars"
FRAMES = [
    *series("asep_body_%d_%d.png", range(16), range(2), size=(44, 56)),
    *series("asep_leg_%d_%d.png", range(16), range(4), size=(44, 56)),
    *series("asep_fainted_%d.png", range(2), size=(56, 44)),
]
