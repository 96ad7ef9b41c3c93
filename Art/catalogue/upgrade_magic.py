"""The spell page and the shop's spell icons."""
from _shop import icons, page

SHEET = "upgrade_magic"
FOLDER = "images/upgrade"
SPELLS = ["ice_1", "ice_2", "fire_1", "fire_2", "lightning_1", "lightning_2", "blackhole", "heal", "shield",
          "speed_booster", "amplify_damage"]
FRAMES = page("magic", icon_box=(346, 230), information_box=(250, 82), equip_button=True, equip_box=True) + icons(
    f"icon_magic_upgrade_{spell}.png" for spell in SPELLS)
