"""The dialogue overlay and the tutorials: avatars, the speech box, signs, the pointing finger."""
from bakery.catalogue import frame

SHEET = "gameplay_cutscene"
FOLDER = "images/gameplay"
FRAMES = [
    *frame("avatar_asep.png", (110, 100)),
    *frame("avatar_euis.png", (110, 100)),
    *frame("avatar_jacky.png", (110, 100)),
    # The panel fills the lower 87 points; the avatar stands in the left 110.
    *frame("in_game_chatbox.png", (320, 100)),
    *frame("joystick_movement_sign.png", (80, 30)),
    *frame("joystick_shoot_sign.png", (80, 30)),
    *frame("hand_on_control.png", (60, 60)),
    *frame("tutorial_arrow.png", (30, 40)),
    *frame("tutorial_finger.png", (70, 50)),
    *frame("tutorial_finger_touched.png", (70, 50)),
]
