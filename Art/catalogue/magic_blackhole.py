"""The black hole: its aiming circle and the turning vortex."""
from bakery.catalogue import frame, series

SHEET = "magic_blackhole"
FOLDER = "images/magic"
FRAMES = [
    *frame("magic_circle_blackhole.png", (160, 120)),
    *series("magic_blackhole_animation_%d.png", range(4), size=(160, 120)),
]
