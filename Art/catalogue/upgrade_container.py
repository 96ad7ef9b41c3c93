"""The shop's frame around its pages: borders, start and exit, page shortcuts, counters, pillar."""
from bakery.catalogue import frame, series, states

SHEET = "upgrade_container"
FOLDER = "images/upgrade"
FRAMES = [
    *frame("upgrade_container_border.png", (720, 58)),
    *states("upgrade_container_button_start", ["", "_clicked"], (90, 24)),
    *states("upgrade_container_button_exit", ["", "_clicked"], (90, 24)),
    *frame("upgrade_container_shortcut_frame.png", (26, 26)),
    *series("upgrade_container_shortcut_%d.png", range(5), size=(22, 22)),
    *frame("upgrade_container_navigation_arrow.png", (24, 32)),
    *frame("upgrade_container_gold_frame.png", (130, 22)),
    *frame("upgrade_container_crystal_frame.png", (130, 22)),
    *frame("upgrade_container_days_frame.png", (72, 22)),
    *frame("upgrade_container_pillar.png", (720, 384)),
    # The lock mark shows on every page, so it lives with the frame around them.
    *frame("icon_locked.png", (50, 50)),
]
