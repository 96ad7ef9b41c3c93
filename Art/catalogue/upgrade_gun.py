"""The gun page and the guns' icons."""
from _shop import icons, page

SHEET = "upgrade_gun"
FOLDER = "images/upgrade"
FRAMES = page("gun", icon_box=(400, 240), information_box=(290, 90), equip_button=True,
                price_tag=(68, 20)) + icons(
    [f"icon_gun_{n}.png" for n in range(1, 11)] + ["icon_gun_special.png"])
