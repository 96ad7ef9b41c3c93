"""The settings, about and more-games panels, and the question boxes."""
from bakery.catalogue import frame, series, states

SHEET = "settings_about_assets"
FOLDER = "images/main_menu"
PRESSED = ["", "_selected"]
FRAMES = [
    *frame("settings_about_background.png", (360, 260)),
    *frame("settings_about_title_settings.png", (160, 40)),
    *frame("settings_about_title_about.png", (160, 40)),
    *frame("settings_about_title_more_games.png", (160, 40)),
    *states("settings_about_exit_button", PRESSED, (32, 32)),
    *states("settings_about_bgm_button", PRESSED, (48, 48)),
    *states("settings_about_sfx_button", PRESSED, (48, 48)),
    *frame("settings_about_disabled_flag.png", (48, 48)),
    *frame("settings_about_slider_background.png", (150, 12)),
    *frame("settings_about_slider_thumb.png", (20, 20)),
    *states("settings_about_reset_button", PRESSED, (80, 30)),
    *frame("settings_about_confirm_background.png", (280, 130)),
    *states("settings_about_yes_button", PRESSED, (80, 30)),
    *states("settings_about_no_button", PRESSED, (80, 30)),
    *frame("settings_about_facebook_button.png", (40, 40)),
    *frame("settings_about_twitter_button.png", (40, 40)),
    *frame("settings_about_website_button.png", (40, 40)),
    *frame("settings_about_pellox_logo.png", (120, 60)),
    *series("settings_about_games_icon_%d.png", range(3), size=(60, 60)),
    # Centred 8 points below the panel's middle, it reaches from the link buttons' row to under the title.
    *frame("settings_about_information.png", (300, 200)),
]
