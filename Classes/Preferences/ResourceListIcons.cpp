// Art that two scene packs share: the shop's item icons, and the dialogue and tutorial art of the cutscene
// sheet. Neither step registers a sheet; the pack that runs it has registered the sheets before.

#include "Preferences/ResourceList.h"
#include "Preferences/ResourceListBuilders.h"
#include "Preferences/ResourceListWords.h"

using namespace resources;

namespace {

/// The upgrade kinds' words, by UpgradesType.
constexpr const char* UPGRADE_WORDS[UPGRADES_TYPE_COUNT] = {
    "asep_hp",          "asep_hp_regen", "asep_movespeed",    "asep_atk", "asep_aspd",
    "asep_burst_shoot", "fortress_hp",   "fortress_hp_regen", "euis_mp",  "euis_mp_regen",
};
/// The orbs' words, by OrbType.
constexpr const char* ORB_WORDS[ORB_TYPE_COUNT] = {"lifesteal", "critical", "slow",   "freeze",
                                                   "burn",      "pullback", "magical"};

}  // namespace

void ResourceList::prepareIcons() {
    iconLocked_ = frame("icon_locked.png");
    for (int kind = 0; kind < UPGRADES_TYPE_COUNT; ++kind) {
        iconUpgrades_[kind] = frame(format("icon_upgrade_%s.png", UPGRADE_WORDS[kind]));
    }
    for (int magic = 0; magic < MAGIC_TYPE_COUNT; ++magic) {
        iconMagic_[magic] = frame(format("icon_magic_upgrade_%s.png", MAGIC_ICON_WORDS[magic]));
    }
    for (int gun = 0; gun < GUN_TYPE_COUNT; ++gun) {
        const std::string number = gun == GUN_TYPE_SPECIAL ? "special" : std::to_string(gun + 1);
        iconGun_[gun] = frame("icon_gun_" + number + ".png");
    }
    for (int orb = 0; orb < ORB_TYPE_COUNT; ++orb) iconOrb_[orb] = frame(format("icon_orb_%s.png", ORB_WORDS[orb]));
}

void ResourceList::prepareGameplayCutscene() {
    const char* const names[] = {
        "avatar_asep.png",
        "avatar_euis.png",
        "avatar_jacky.png",
        "in_game_chatbox.png",
        "joystick_movement_sign.png",
        "joystick_shoot_sign.png",
        "hand_on_control.png",
        "tutorial_arrow.png",
        "tutorial_finger.png",
        "tutorial_finger_touched.png",
    };
    for (size_t i = 0; i < cutscene_.size(); ++i) cutscene_[i] = frame(names[i]);
}
