"""The forest map: base map, its fortress, water hanging from the upper right, trees and logs."""
from bakery.catalogue import frame

SHEET = "map_1_forest"
FOLDER = "images/maps"
FRAMES = [
    *frame("basemap_1.png", (1000, 750)),
    *frame("fortress_map_1.png", (260, 230)),
    *frame("basemap_1_water.png", (320, 260)),
    *frame("obs_map_1_tree.png", (80, 100)),
    *frame("obs_map_1_log.png", (70, 40)),
]
