"""The mountain map: base map, its fortress, pines, crystals and the tree edges."""
from bakery.catalogue import frame, series

SHEET = "map_5_mountain"
FOLDER = "images/maps"
FRAMES = [
    *frame("basemap_5.png", (1000, 750)),
    *frame("fortress_map_5.png", (260, 230)),
    *frame("obs_map_5_tree.png", (70, 100)),
    *series("obs_map_5_crystal_%d.png", range(1, 5), size=(40, 60)),
    # Edge layers stand on the base map's lower corners.
    *frame("basemap_5_tree_left.png", (300, 300)),
    *frame("basemap_5_tree_right.png", (300, 300)),
]
