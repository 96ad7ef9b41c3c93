"""The opening story: backdrop (shown doubled), the children, the stone and orb, the monster, logos."""
from bakery.catalogue import frame, series

SHEET = "story_assets"
FOLDER = "images/story"
FRAMES = [
    *frame("story_background.png", (360, 160)),
    *frame("story_home.png", (300, 240)),
    *frame("story_asep.png", (70, 110)),
    *frame("story_euis.png", (70, 110)),
    *frame("story_monster.png", (200, 220)),
    *frame("story_stone.png", (150, 110)),
    *frame("story_orb.png", (40, 40)),
    *series("story_orb_glow_%d.png", range(2), size=(90, 90)),
    *frame("story_tanda_seru.png", (30, 40)),
    *frame("story_tanda_tanya.png", (30, 40)),
    *frame("story_logo_pellox.png", (240, 120)),
    *frame("story_logo_quonda.png", (240, 120)),
]
