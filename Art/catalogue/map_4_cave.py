"""The cave map: base map, its fortress, water at the top and right, rocks, and the shadowed edges."""
from bakery.catalogue import frame

SHEET = "map_4_cave"
FOLDER = "images/maps"
FRAMES = [
    *frame("basemap_4.png", (1000, 750)),
    *frame("fortress_map_4.png", (260, 230)),
    *frame("basemap_4_water_top.png", (600, 120)),
    *frame("basemap_4_water_right.png", (160, 500)),
    # Each rock's frame holds it whole about its kind's foot (the slab of the third reaches far to the left).
    *frame("obs_map_4_rock_1.png", (60, 76)),
    *frame("obs_map_4_rock_2.png", (60, 70)),
    *frame("obs_map_4_rock_3.png", (76, 90)),
    *frame("obs_map_4_rock_4.png", (60, 60)),
    # Edge layers stand on the base map's lower corners.
    *frame("basemap_4_shadow_left.png", (300, 300)),
    *frame("basemap_4_shadow_right.png", (300, 300)),
]
