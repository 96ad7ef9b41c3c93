"""Every sound the game plays, by search-path folder. Music streams when played; effects are preloaded."""
from bakery.catalogue import Sound

MAPS = ["map_1_forest", "map_2_desert", "map_3_ruin", "map_4_cave", "map_5_mountain"]
GUNS = [f"type{n}" for n in range(1, 11)] + ["special"]
MONSTERS = ["jellypo", "rocky", "batsy", "slimey", "trolly", "boxie", "ghosty", "cyclops", "jacky"]

MUSIC = ["main_menu_bgm", "tutorial_bgm", "gameplay_win_bgm", "gameplay_lost_bgm", "boss_bgm",
         *[f"{m}_bgm_intro" for m in MAPS], *[f"{m}_bgm" for m in MAPS]]
EFFECTS = {
    "sounds/sfx/interface": ["button_click", "button_click_disabled", "button_start", "button_upgrade",
                             "button_equip", "coin_acquired", "gem_acquired"],
    "sounds/sfx/gameplay": ["asep_grunt", "asep_dead", "asep_dead_euis_scream", "fortress_destroyed",
                            "gameplay_win_sfx", "gameplay_lost_sfx", "mana_restored", "boss_warning"],
    "sounds/sfx/gunshot": [f"gunshot_sfx_{g}" for g in GUNS],
    "sounds/sfx/magic": ["magic_ice_show", "magic_ice_break", "magic_fire_impact", "magic_lightning_impact",
                         "magic_blackhole_sfx", "magic_heal_sfx", "magic_guard_sfx", "magic_rapid_fire_sfx",
                         "magic_amplify_damage_sfx"],
    "sounds/sfx/monster": [*[f"attack_{m}" for m in MONSTERS], "monster_hit", "monster_dead", "monster_stomp",
                           "msfx_boxie_explode",
                           *[f"msfx_jacky_{s}" for s in ["lightning_charge", "lightning_impact", "slash_charge",
                                                         "slash_impact", "teleport_disappear", "teleport_appear",
                                                         "spawn_monsters"]]],
}

SOUNDS = [Sound(f"{name}.mp3", "sounds/bgm", music=True) for name in MUSIC] + [
    Sound(f"{name}.mp3", folder) for folder, names in EFFECTS.items() for name in names]
