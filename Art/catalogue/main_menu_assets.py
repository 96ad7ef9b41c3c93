"""The title menu: three background layers, the orb on the middle one, and the menu's buttons."""
from bakery.catalogue import frame, states

SHEET = "main_menu_assets"
FOLDER = "images/main_menu"
PRESSED = ["", "_selected"]
FRAMES = [
    *frame("main_menu_background_1.png", (800, 384)),
    *frame("main_menu_background_2.png", (568, 384)),
    *frame("main_menu_background_3.png", (800, 384)),
    *states("main_menu_play_button", PRESSED, (120, 48)),
    *states("main_menu_settings_button", PRESSED, (40, 40)),
    *states("main_menu_about_button", PRESSED, (40, 40)),
    *states("main_menu_more_games_button", PRESSED, (40, 40)),
    *frame("main_menu_background_2_orb.png", (64, 64)),
    *states("main_menu_game_center_button", PRESSED, (32, 32)),
    *states("main_menu_rate_me_button", PRESSED, (32, 32)),
]
