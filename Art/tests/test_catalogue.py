"""The catalogue names every asset the game opens: the frame counts of each sheet, and the names that are
easy to get wrong (patterns, level numbers, the odd names)."""

import os
import sys
import unittest

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, ART)
sys.dont_write_bytecode = True

from bakery import catalogue  # noqa: E402

FRAME_COUNTS = {
    "global_assets": 10, "loading_assets": 5, "story_assets": 13, "main_menu_assets": 16,
    "settings_about_assets": 28, "upgrade_container": 17, "upgrade_asep": 18, "upgrade_euis": 16,
    "upgrade_magic": 27, "upgrade_gun": 26, "upgrade_orb": 24, "gameplay_cutscene": 10, "asep_spritesheet": 98,
    "fortress_set": 11, "gameplay_misc": 19, "gameplay_interface": 19, "icon_magic": 23, "map_1_forest": 5,
    "map_2_desert": 6, "map_3_ruin": 5, "map_4_cave": 10, "map_5_mountain": 9, "magic_ice": 21, "magic_fire": 10,
    "magic_lightning": 22, "magic_blackhole": 5, "magic_heal": 4, "magic_guard": 10, "magic_rapid_fire": 4,
    "magic_amplify_damage": 7, "mons_1_jellypo_level1": 65, "mons_2_rocky_level1": 57, "mons_3_batsy_level1": 68,
    "mons_4_slimey_level1": 65, "mons_5_trolly_level1": 97, "mons_6_boxie_level1": 55,
    "mons_7_ghosty_level1": 65, "mons_8_cyclops_level1": 60, "mons_9_jacky_level1": 110,
    **{f"gun_type{n}": 38 for n in range(1, 11)}, "gun_special": 38,
}

# frame -> the sheet it must be in
FRAMES = {
    "story_tanda_tanya.png": "story_assets",
    "settings_about_games_icon_2.png": "settings_about_assets",
    "upgrade_container_button_start_clicked.png": "upgrade_container",
    "upgrade_orb_price_crystal.png": "upgrade_orb",
    "upgrade_orb_equipped_placeholder.png": "upgrade_orb",
    "upgrade_gun_equip_button_selected.png": "upgrade_gun",
    "icon_magic_upgrade_shield.png": "upgrade_magic",
    "icon_gun_special.png": "upgrade_gun",
    "icon_magic_speed_booster_disabled.png": "icon_magic",
    "asep_leg_15_3.png": "asep_spritesheet",
    "tutorial_finger_touched.png": "gameplay_cutscene",
    "healthbar_meter_green_small.png": "gameplay_misc",
    "shieldbar_hp_meter_yellow.png": "gameplay_interface",
    "basemap_4_shadow_right.png": "map_4_cave",
    "obs_map_5_crystal_4.png": "map_5_mountain",
    "magic_lightning_bullet_2_4.png": "magic_lightning",
    "gun_special_15_1.png": "gun_special",
    "gun_type10_bullet_explosion_1.png": "gun_type10",
    "mons_rocky_level1_move_7_2.png": "mons_2_rocky_level1",
    "mons_trolly_level1_walk_leg_7_3.png": "mons_5_trolly_level1",
    "mons_boxie_level1_suicide_7_white_layer.png": "mons_6_boxie_level1",
    "mons_boxie_explosion_5.png": "mons_6_boxie_level1",
    "mons_cyclops_level1_gun_spark_1.png": "mons_8_cyclops_level1",
    "mons_jacky_level1_cast_7_1.png": "mons_9_jacky_level1",
    "boss_lightning_explosion_5.png": "mons_9_jacky_level1",
    "mons_jacky_sign.png": "mons_9_jacky_level1",
}


class CatalogueTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.cat = catalogue.load(ART)

    def test_every_sheet_holds_its_frames(self):
        counts = {name: len(sheet.frames) for name, sheet in self.cat.sheets.items()}
        self.assertEqual(counts, FRAME_COUNTS)
        owner = self.cat.frame_owner()
        for frame, sheet in FRAMES.items():
            self.assertEqual(owner.get(frame) and owner[frame].name, sheet, frame)

    def test_spell_icons_are_never_trimmed(self):
        icons = self.cat.sheets["icon_magic"].frames
        self.assertTrue(all(not f.trim and f.size == (50, 50) for f in icons))

    def test_loose_files(self):
        self.assertEqual(len(self.cat.sounds), 70)
        for name in ("magic_heal_particle.png", "joystick_container_active-hd.png", "joystick_shoot-hd.png",
                     "main_menu_background_2_orb_particle-hd.png"):
            self.assertIn(name, self.cat.images)
        music = {s.name for s in self.cat.sounds.values() if s.music}
        self.assertIn("map_4_cave_bgm_intro.mp3", music)
        self.assertIn("msfx_jacky_teleport_disappear.mp3", self.cat.sounds)
        self.assertIn("gunshot_sfx_special.mp3", self.cat.sounds)


if __name__ == "__main__":
    unittest.main()
