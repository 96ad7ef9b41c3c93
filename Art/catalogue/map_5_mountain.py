"""The mountain map: base map, its fortress, pines, crystals and the tree edges."""
from bakery.catalogue import frame

SHEET = "map_5_mountain"
FOLDER = "images/maps"
FRAMES = [
    *frame("basemap_5.png", (1000, 750)),
    *frame("fortress_map_5.png", (260, 230)),
    *frame("obs_map_5_tree.png", (70, 100)),
    *frame("obs_map_5_crystal_1.png", (96, 140)),
    *frame("obs_map_5_crystal_2.png", (56, 84)),
    *frame("obs_map_5_crystal_3.png", (44, 70)),
    *frame("obs_map_5_crystal_4.png", (40, 64)),
    # Edge layers stand on the base map's lower corners.
    *frame("basemap_5_tree_left.png", (300, 300)),
    *frame("basemap_5_tree_right.png", (300, 300)),
]
