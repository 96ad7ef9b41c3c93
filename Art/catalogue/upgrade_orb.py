"""The orb page (a place of its own: its decoration is screen-wide) and the orbs' icons."""
from _shop import icons, page

SHEET = "upgrade_orb"
FOLDER = "images/upgrade"
ORBS = ["lifesteal", "critical", "slow", "freeze", "burn", "pullback", "magical"]
FRAMES = page("orb", icon_box=(290, 152), information_box=(245, 92), decoration=(568, 384), equip_button=True,
              equip_box=True, placeholder=True) + icons(f"icon_orb_{orb}.png" for orb in ORBS)
