"""The eleven guns, one sheet each: held in sixteen directions, lying on the ground, spark and bullet."""
from bakery.catalogue import Sheet, frame, series

KEYS = [f"type{n}" for n in range(1, 11)] + ["special"]


def gun_sheet(key):
    return Sheet(f"gun_{key}", "images/guns", [
        # The muzzle sits on each direction's spark point.
        *series(f"gun_{key}_%d_%d.png", range(16), range(2), size=(42, 42)),
        *frame(f"gun_{key}_fainted.png", (42, 42)),
        *series(f"gun_{key}_spark_%d.png", range(2), size=(24, 24)),
        # Bullets point right.
        *frame(f"gun_{key}_bullet.png", (20, 10)),
        *series(f"gun_{key}_bullet_explosion_%d.png", range(2), size=(28, 28)),
    ])


SHEETS = [gun_sheet(key) for key in KEYS]
