"""Loaded before every scene: the title, the currencies and the banner buttons."""
from bakery.catalogue import frame

SHEET = "global_assets"
FOLDER = "images/global"
FRAMES = [
    *frame("game_title.png", (300, 110)),
    *frame("icon_coin.png", (24, 24)),
    *frame("icon_crystal.png", (24, 24)),
    # The banner buttons, in the order of the banner slots.
    *frame("banner_ads_main_menu.png", (160, 40)),
    *frame("banner_ads_upgrade_page.png", (160, 40)),
    *frame("banner_ads_pause_menu.png", (160, 40)),
    *frame("banner_ads_level_failed.png", (160, 40)),
    *frame("banner_ads_level_finished.png", (160, 40)),
    *frame("banner_ads_loading_page.png", (160, 40)),
    *frame("rate_me_banner.png", (110, 40)),
]
