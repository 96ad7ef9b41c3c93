"""The mage's shop page, with the fortress's and the mage's upgrade icons."""
from _shop import icons, page

SHEET = "upgrade_euis"
FOLDER = "images/upgrade"
FRAMES = page("euis", icon_box=(140, 150), information_box=(260, 90)) + icons(
    f"icon_upgrade_{kind}.png" for kind in ["fortress_hp", "fortress_hp_regen", "euis_mp", "euis_mp_regen"])
