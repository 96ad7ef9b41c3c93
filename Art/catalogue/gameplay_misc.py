"""Battle markers: shadows, hit notices, health bars, off-screen signs, the slow buff."""
from bakery.catalogue import frame, series

SHEET = "gameplay_misc"
FOLDER = "images/gameplay"
METERS = ["red", "yellow", "green"]
FRAMES = [
    *frame("shadow_effect.png", (32, 14)),
    *frame("blood_notif_side.png", (720, 60)),
    *frame("blood_notif_corner.png", (120, 120)),
    *frame("critical_notif.png", (64, 20)),
    *frame("miss_notif.png", (44, 20)),
    *frame("healthbar_frame.png", (34, 6)),
    *frame("healthbar_frame_small.png", (26, 4)),
    *[f for m in METERS for f in frame(f"healthbar_meter_{m}.png", (30, 4))],
    *[f for m in METERS for f in frame(f"healthbar_meter_{m}_small.png", (24, 2))],
    # Off-screen signs point right; the icon sits 10 points left of the sign's left edge.
    *frame("fortress_base_sign.png", (36, 28)),
    *frame("fortress_sign_icon.png", (20, 20)),
    *frame("monster_base_sign.png", (36, 28)),
    *series("slow_effect_animation_%d.png", range(3), size=(50, 30)),
]
