"""The ruin map: base map, its fortress, a banner and standing and broken pillars."""
from bakery.catalogue import frame

SHEET = "map_3_ruin"
FOLDER = "images/maps"
FRAMES = [
    *frame("basemap_3.png", (1000, 750)),
    *frame("fortress_map_3.png", (260, 230)),
    *frame("obs_map_3_flag.png", (40, 80)),
    *frame("obs_map_3_pillar.png", (50, 110)),
    *frame("obs_map_3_pillar_broken.png", (56, 80)),
]
