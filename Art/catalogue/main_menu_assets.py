"""The title menu: three background layers, the orb on the middle one, and the menu's buttons."""
from bakery.catalogue import frame, states

SHEET = "main_menu_assets"
FOLDER = "images/main_menu"
PRESSED = ["", "_selected"]
FRAMES = [
    *frame("main_menu_background_1.png", (800, 384)),
    # The middle layer is shorter than the others, which lifts its shrine above the banner of the lower left.
    *frame("main_menu_background_2.png", (568, 328)),
    *frame("main_menu_background_3.png", (800, 384)),
    *states("main_menu_play_button", PRESSED, (120, 48)),
    *states("main_menu_settings_button", PRESSED, (40, 40)),
    *states("main_menu_about_button", PRESSED, (40, 40)),
    *states("main_menu_more_games_button", PRESSED, (40, 40)),
    # The orb lies on the middle layer at its lower-left corner, so its frame is the layer's size with the orb
    # drawn at (175, 145) from the layer's lower left; the bake trims it to the orb.
    *frame("main_menu_background_2_orb.png", (568, 328)),
    *states("main_menu_game_center_button", PRESSED, (32, 32)),
    *states("main_menu_rate_me_button", PRESSED, (32, 32)),
]
