"""The on-screen sticks: a base of 80 points and knobs of 40."""
from bakery.catalogue import Image

IMAGES = [
    Image("joystick_container_active-hd.png", "images/joystick", (80, 80)),
    Image("joystick_move-hd.png", "images/joystick", (40, 40)),
    Image("joystick_shoot-hd.png", "images/joystick", (40, 40)),
]
