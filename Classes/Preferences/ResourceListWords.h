#pragma once
// Words that name the spells' icons in the shop and in the battle, by MagicType.

#include "Entities/Items/ItemTypes.h"

namespace resources {

/// "icon_magic_upgrade_<word>.png" in the shop, "icon_magic_<word>.png" and its "_disabled" form in battle.
inline constexpr const char* MAGIC_ICON_WORDS[MAGIC_TYPE_COUNT] = {
    "ice_1",     "ice_2", "fire_1", "fire_2",        "lightning_1",    "lightning_2",
    "blackhole", "heal",  "shield", "speed_booster", "amplify_damage",
};

}  // namespace resources
