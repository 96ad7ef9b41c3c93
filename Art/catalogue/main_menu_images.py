"""The single picture of the title menu: the particle around the orb."""
from bakery.catalogue import Image

IMAGES = [Image("main_menu_background_2_orb_particle-hd.png", "images/main_menu", (16, 16))]
