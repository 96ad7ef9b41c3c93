"""The battle's spell buttons: exactly 50 points, never trimmed, since the cooldown crops them."""
from bakery.catalogue import frame

SHEET = "icon_magic"
FOLDER = "images/gameplay"
SPELLS = ["ice_1", "ice_2", "fire_1", "fire_2", "lightning_1", "lightning_2", "blackhole", "heal", "shield",
          "speed_booster", "amplify_damage"]
FRAMES = [
    *frame("icon_magic_unused.png", (50, 50), trim=False),
    *[f for s in SPELLS for f in frame(f"icon_magic_{s}.png", (50, 50), trim=False)],
    *[f for s in SPELLS for f in frame(f"icon_magic_{s}_disabled.png", (50, 50), trim=False)],
]
