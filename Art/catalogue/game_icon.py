"""The game's icon at each size the desktop asks for, in pixels: the window shows one, and the install puts them
all where the desktop's menus look."""
from bakery.catalogue import Image

IMAGES = [Image(f"aurelvane_{px}.png", "icons", (px / 2, px / 2)) for px in (256, 128, 64, 48, 32, 16)]
