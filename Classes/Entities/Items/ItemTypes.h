#pragma once
// The kinds of shop items. Each is a plain int enumeration, so that a value indexes a table directly and an
// empty equipment slot can hold -1; the *_COUNT constants give the table lengths.

/// The four families of shop items: the first index of an owned item's saved key.
enum BuyableGroup : int {
    BUYABLE_GROUP_MAGIC = 1,
    BUYABLE_GROUP_GUN = 2,
    BUYABLE_GROUP_ORB = 3,
    BUYABLE_GROUP_UPGRADES = 4,
};

/// What an item is paid in: coins (gold) or gems (crystals).
enum BuyableCurrency : int {
    CURRENCY_COIN = 0,
    CURRENCY_GEM = 1,
};

/// The mage's eleven spells. The first is the starting spell.
enum MagicType : int {
    MAGIC_TYPE_ICE1 = 0,
    MAGIC_TYPE_ICE2 = 1,
    MAGIC_TYPE_FIRE1 = 2,
    MAGIC_TYPE_FIRE2 = 3,
    MAGIC_TYPE_LIGHTNING1 = 4,
    MAGIC_TYPE_LIGHTNING2 = 5,
    MAGIC_TYPE_BLACKHOLE = 6,
    MAGIC_TYPE_HEAL = 7,
    MAGIC_TYPE_GUARD = 8,
    MAGIC_TYPE_RAPID_FIRE = 9,
    MAGIC_TYPE_AMPLIFY_DAMAGE = 10,
};
inline constexpr int MAGIC_TYPE_COUNT = 11;

/// The seven gun attachments.
enum OrbType : int {
    ORB_TYPE_LIFESTEAL = 0,
    ORB_TYPE_CRITICAL = 1,
    ORB_TYPE_SLOW = 2,
    ORB_TYPE_FREEZE = 3,
    ORB_TYPE_BURN = 4,
    ORB_TYPE_PULLBACK = 5,
    ORB_TYPE_MAGICAL = 6,
};
inline constexpr int ORB_TYPE_COUNT = 7;

/// The ten permanent stat raises: six for the hero, two for the dome shield, two for the mage.
enum UpgradesType : int {
    UPGRADES_TYPE_ASEP_HP = 0,
    UPGRADES_TYPE_ASEP_HP_REGEN = 1,
    UPGRADES_TYPE_ASEP_MOVESPEED = 2,
    UPGRADES_TYPE_ASEP_ATK = 3,
    UPGRADES_TYPE_ASEP_ASPD = 4,
    UPGRADES_TYPE_ASEP_BURST_SHOOT = 5,
    UPGRADES_TYPE_FORTRESS_HP = 6,
    UPGRADES_TYPE_FORTRESS_HP_REGEN = 7,
    UPGRADES_TYPE_EUIS_MP = 8,
    UPGRADES_TYPE_EUIS_MP_REGEN = 9,
};
inline constexpr int UPGRADES_TYPE_COUNT = 10;
