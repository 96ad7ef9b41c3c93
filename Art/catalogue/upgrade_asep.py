"""The hero's shop page and the icons of his upgrades."""
from _shop import icons, page

SHEET = "upgrade_asep"
FOLDER = "images/upgrade"
FRAMES = page("asep", icon_box=(220, 148), information_box=(250, 84)) + icons(
    f"icon_upgrade_asep_{kind}.png" for kind in ["hp", "hp_regen", "movespeed", "atk", "aspd", "burst_shoot"])
