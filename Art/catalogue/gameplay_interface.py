"""The battle's HUD and its pause, game-over and result panels."""
from bakery.catalogue import frame, states

SHEET = "gameplay_interface"
FOLDER = "images/gameplay"
CLICKED = ["", "_clicked"]
FRAMES = [
    *frame("shieldbar_frame.png", (200, 50)),
    *[f for m in ["red", "yellow", "green"] for f in frame(f"shieldbar_hp_meter_{m}.png", (150, 11))],
    *frame("shieldbar_mana_meter.png", (150, 11)),
    *frame("shieldbar_gem.png", (50, 50)),
    *frame("shieldbar_gem_grayscale.png", (50, 50)),
    *frame("pause_button.png", (26, 26)),
    *frame("skill_glow.png", (64, 64)),
    *frame("frame_pause.png", (260, 180)),
    *frame("frame_result.png", (400, 270)),
    *states("button_home", CLICKED, (48, 48)),
    *states("button_resume", CLICKED, (48, 48)),
    *states("button_retry", CLICKED, (48, 48)),
    # Clear but for the lettering in the top 60 points.
    *frame("game_over_image.png", (400, 270)),
    *frame("game_survived_image.png", (400, 270)),
]
