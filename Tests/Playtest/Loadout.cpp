#include "Tests/Playtest/Loadout.h"

#include <algorithm>
#include <iterator>

#include "Entities/Items/Gun.h"
#include "Entities/Items/Magic.h"
#include "Entities/Items/Orb.h"
#include "Entities/Items/Upgrades.h"
#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"

namespace playtest {

namespace {

/// What a player has bought by a map's first days: a gun of its era, three spells and a level for every upgrade.
/// Later in the map the levels grow towards the next map's.
struct Loadout {
    GunType gun;
    MagicType spells[PlayerState::MAGIC_SLOTS];
    int spellLevel;
    int upgradeLevel;
};

constexpr Loadout LOADOUTS[WORLDMAP_TYPE_COUNT] = {
    {GUN_TYPE_2, {MAGIC_TYPE_ICE1, MAGIC_TYPE_FIRE1, MAGIC_TYPE_HEAL}, 1, 3},
    {GUN_TYPE_4, {MAGIC_TYPE_FIRE1, MAGIC_TYPE_LIGHTNING1, MAGIC_TYPE_GUARD}, 3, 10},
    {GUN_TYPE_6, {MAGIC_TYPE_FIRE2, MAGIC_TYPE_LIGHTNING1, MAGIC_TYPE_RAPID_FIRE}, 5, 18},
    {GUN_TYPE_8, {MAGIC_TYPE_ICE2, MAGIC_TYPE_LIGHTNING2, MAGIC_TYPE_AMPLIFY_DAMAGE}, 7, 28},
    {GUN_TYPE_10, {MAGIC_TYPE_FIRE2, MAGIC_TYPE_LIGHTNING2, MAGIC_TYPE_BLACKHOLE}, 9, 40},
};

/// What a player brings to the last day besides: the special gun with three orbs at their top level.
constexpr OrbType LAST_DAY_ORBS[] = {ORB_TYPE_CRITICAL, ORB_TYPE_LIFESTEAL, ORB_TYPE_SLOW};
constexpr int LAST_ORB_LEVEL = 10;

/// The upgrade and spell levels a player reaches by the campaign's end.
constexpr int LAST_UPGRADE_LEVEL = 50;
constexpr int LAST_SPELL_LEVEL = 10;

/// Crystals in hand at the day's start, enough for a few refills.
constexpr int CRYSTALS = 12;

}  // namespace

namespace {

/// The special gun, equipped, with the last day's orbs in its slots.
void giveSpecialGun(PlayerState& player) {
    giveItem(player, Gun::createGun(GUN_TYPE_SPECIAL).get());
    player.setGunEquipped(GUN_TYPE_SPECIAL);
    for (int slot = 0; slot < int(std::size(LAST_DAY_ORBS)); ++slot) {
        giveItem(player, Orb::createOrb(LAST_DAY_ORBS[slot], LAST_ORB_LEVEL).get());
        player.setOrbEquipped(slot, LAST_DAY_ORBS[slot]);
    }
}

}  // namespace

void giveItem(PlayerState& player, Buyable* item) {
    if (!item) return;
    const int price = int(item->getPrice() + 0.5f);
    if (item->getCurrency() == CURRENCY_GEM) {
        player.addGem(price);
    } else {
        player.addCoin(price);
    }
    player.addNewItem(item);
}

int ordinaryDayOf(WorldmapType map) {
    for (int day = 1; day < GameWorld::LAST_DAY; ++day) {
        if (GameWorld::getMapType(day) == map && GameWorld::getCurrentDay(day, map) == 1) return day;
    }
    return 1;
}

void prepareDay(PlayerState& player, int day) {
    player.resetGame();
    player.setCurrentDay(day);
    player.setTutorialPlayed(true);
    player.setUpgradeTutorialPlayed(true);
    for (int map = 0; map < WORLDMAP_TYPE_COUNT; ++map) player.setNewWorldChitchatPlayed(WorldmapType(map), true);

    const WorldmapType map = GameWorld::getMapType(day);
    const Loadout& loadout = LOADOUTS[map];
    // How far into its map the day is, 0 on the map's first day to 1 on its last.
    int first = day, last = day;
    while (first > 0 && GameWorld::getMapType(first - 1) == map) --first;
    while (last < GameWorld::LAST_DAY && GameWorld::getMapType(last + 1) == map) ++last;
    const float along = last > first ? float(day - first) / float(last - first) : 0;
    const bool lastMap = map + 1 == WORLDMAP_TYPE_COUNT;
    const auto grown = [along](int from, int to) { return from + int(along * float(to - from)); };
    const int upgradeLevel = grown(loadout.upgradeLevel, lastMap ? LAST_UPGRADE_LEVEL : LOADOUTS[map + 1].upgradeLevel);
    const int spellLevel = grown(loadout.spellLevel, lastMap ? LAST_SPELL_LEVEL : LOADOUTS[map + 1].spellLevel);
    giveItem(player, Gun::createGun(loadout.gun).get());
    player.setGunEquipped(loadout.gun);
    for (int slot = 0; slot < PlayerState::MAGIC_SLOTS; ++slot) {
        const MagicType spell = loadout.spells[slot];
        giveItem(player, Magic::createMagic(spell, std::min(spellLevel, Magic::maxLevelOf(spell))).get());
        player.setMagicEquipped(slot, spell);
    }
    for (int kind = 0; kind < UPGRADES_TYPE_COUNT; ++kind) {
        const auto type = UpgradesType(kind);
        giveItem(player, Upgrades::createUpgrade(type, std::min(upgradeLevel, Upgrades::maxLevelOf(type))).get());
    }
    if (day == GameWorld::LAST_DAY) giveSpecialGun(player);
    player.addGem(CRYSTALS);
    player.saveGame();
}

void prepareBestDay(PlayerState& player, int day, int crystals) {
    prepareDay(player, day);
    giveSpecialGun(player);
    for (int slot = 0; slot < PlayerState::MAGIC_SLOTS; ++slot) {
        const int spell = player.getMagicEquipped(slot);
        if (spell == PlayerState::EMPTY_SLOT) continue;
        giveItem(player, Magic::createMagic(MagicType(spell), Magic::maxLevelOf(MagicType(spell))).get());
    }
    for (int kind = 0; kind < UPGRADES_TYPE_COUNT; ++kind) {
        const auto type = UpgradesType(kind);
        giveItem(player, Upgrades::createUpgrade(type, Upgrades::maxLevelOf(type)).get());
    }
    player.addGem(crystals);
    player.saveGame();
}

}  // namespace playtest
