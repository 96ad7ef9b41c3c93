"""The desert map: base map, its fortress, palms, a well and rocks."""
from bakery.catalogue import frame

SHEET = "map_2_desert"
FOLDER = "images/maps"
FRAMES = [
    *frame("basemap_2.png", (1000, 750)),
    *frame("fortress_map_2.png", (260, 230)),
    *frame("obs_map_2_tree.png", (70, 90)),
    *frame("obs_map_2_well.png", (70, 70)),
    *frame("obs_map_2_rock.png", (96, 96)),
    *frame("obs_map_2_small_rock.png", (30, 25)),
]
