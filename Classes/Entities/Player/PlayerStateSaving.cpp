// Saving and loading the player state. The store holds integers and booleans by key; the item keys are
// "_itemBought[group][kind]" with the owned level as value.

#include <fmt/format.h>

#include <algorithm>

#include "Engine/storage/KeyValueStore.h"
#include "Entities/Items/Gun.h"
#include "Entities/Items/Magic.h"
#include "Entities/Items/Orb.h"
#include "Entities/Items/Upgrades.h"
#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"
#include "Preferences/Constants.h"

namespace {

/// What an absent key reads as where absence must be told apart from 0.
constexpr int NOT_SAVED = -42;

/// One family of items as the saved game holds it: its kinds, their level range, and how one is rebuilt.
struct Family {
    BuyableGroup group;
    int kinds;
    int (*maxLevelOf)(int kind);
    engine::Ref<Buyable> (*make)(int kind, int level);
};

const Family FAMILIES[] = {
    {BUYABLE_GROUP_MAGIC, MAGIC_TYPE_COUNT, [](int kind) { return Magic::maxLevelOf(MagicType(kind)); },
     [](int kind, int level) -> engine::Ref<Buyable> { return Magic::createMagic(MagicType(kind), level); }},
    // A gun has one level; its saved value only marks it as owned.
    {BUYABLE_GROUP_GUN, GUN_TYPE_COUNT, [](int) { return 1; },
     [](int kind, int) -> engine::Ref<Buyable> { return Gun::createGun(GunType(kind)); }},
    {BUYABLE_GROUP_ORB, ORB_TYPE_COUNT, [](int kind) { return Orb::maxLevelOf(OrbType(kind)); },
     [](int kind, int level) -> engine::Ref<Buyable> { return Orb::createOrb(OrbType(kind), level); }},
    {BUYABLE_GROUP_UPGRADES, UPGRADES_TYPE_COUNT, [](int kind) { return Upgrades::maxLevelOf(UpgradesType(kind)); },
     [](int kind, int level) -> engine::Ref<Buyable> { return Upgrades::createUpgrade(UpgradesType(kind), level); }},
};

std::string itemKey(int group, int kind) { return fmt::format("_itemBought[{}][{}]", group, kind); }

std::string indexedKey(const char* name, int index) { return fmt::format("{}[{}]", name, index); }

/// Writes every entry of a slot, counter or flag table under "name[index]".
template <class Table, class Write>
void writeEach(const Table& table, const char* name, Write write) {
    for (size_t i = 0; i < table.size(); ++i) write(indexedKey(name, int(i)), table[i]);
}

/// Reads every entry of a slot, counter or flag table from "name[index]".
template <class Table, class Read>
void readEach(Table& table, const char* name, Read read) {
    for (size_t i = 0; i < table.size(); ++i) table[i] = read(indexedKey(name, int(i)));
}

}  // namespace

bool PlayerState::saveGame() {
    engine::KeyValueStore& store = *engine::KeyValueStore::getInstance();
    auto setInt = [&](const std::string& key, int value) { store.setIntegerForKey(key, value); };
    auto setBool = [&](const std::string& key, bool value) { store.setBoolForKey(key, value); };

    setInt("_appVersion", appVersion_);
    setInt("_currentDay", currentDay_);
    setInt("_coin", coin_);
    setInt("_gem", gem_);
    // Every kind that is not owned loses its key, so that nothing of an earlier game comes back at the next load.
    for (const Family& family : FAMILIES)
        for (int kind = 0; kind < family.kinds; ++kind) {
            const Buyable* owned = findItem(family.group, kind);
            if (owned)
                setInt(itemKey(family.group, kind), owned->getLevel());
            else
                store.deleteValueForKey(itemKey(family.group, kind));
        }
    setInt("_gunEquiped", gunEquipped_);
    writeEach(orbEquipped_, "_orbEquipped", setInt);
    writeEach(magicEquipped_, "_magicEquipped", setInt);
    setInt("_coinTotal", coinTotal_);
    setInt("_gemTotal", gemTotal_);
    writeEach(dayLooseCounter_, "_dayLooseCounter", setInt);
    writeEach(spellCastCounter_, "_spellCastCounter", setInt);
    writeEach(monsterKillCounter_, "_monsterKillCounter", setInt);
    setBool("_tutorialPlayed", tutorialPlayed_);
    setBool("_upgradeTutorialPlayed", upgradeTutorialPlayed_);
    writeEach(newWorldChitchatPlayed_, "_newWorldChitchatPlayed", setBool);
    setBool("_gameFinished", gameFinished_);
    setBool("_gameRated", gameRated_);
    return store.flush();
}

void PlayerState::loadGame() {
    const engine::KeyValueStore& store = *engine::KeyValueStore::getInstance();
    // The version only tells a saved game from none; the running version is kept.
    if (store.getIntegerForKey("_appVersion", NOT_SAVED) == NOT_SAVED) return;
    auto getInt = [&](const std::string& key) { return store.getIntegerForKey(key); };
    auto count = [&](const std::string& key) { return std::max(store.getIntegerForKey(key), 0); };
    auto getBool = [&](const std::string& key) { return store.getBoolForKey(key); };

    currentDay_ = std::clamp(getInt("_currentDay"), 0, GameWorld::LAST_DAY);
    coin_ = count("_coin");
    gem_ = count("_gem");

    itemBought_.clear();
    for (const Family& family : FAMILIES)
        for (int kind = 0; kind < family.kinds; ++kind) {
            int level = store.getIntegerForKey(itemKey(family.group, kind), NOT_SAVED);
            // The first gun and the first spell can never be lost.
            const bool starting =
                kind == 0 && (family.group == BUYABLE_GROUP_GUN || family.group == BUYABLE_GROUP_MAGIC);
            if (level == NOT_SAVED && !starting) continue;
            if (engine::Ref<Buyable> item = family.make(kind, std::clamp(level, 1, family.maxLevelOf(kind))))
                itemBought_.push_back(item);
        }

    gunEquipped_ = GunType(getInt("_gunEquiped"));
    readEach(orbEquipped_, "_orbEquipped", getInt);
    readEach(magicEquipped_, "_magicEquipped", getInt);
    coinTotal_ = count("_coinTotal");
    gemTotal_ = count("_gemTotal");
    readEach(dayLooseCounter_, "_dayLooseCounter", count);
    readEach(spellCastCounter_, "_spellCastCounter", count);
    readEach(monsterKillCounter_, "_monsterKillCounter", count);

    tutorialPlayed_ = getBool("_tutorialPlayed");
    upgradeTutorialPlayed_ = getBool("_upgradeTutorialPlayed");
    readEach(newWorldChitchatPlayed_, "_newWorldChitchatPlayed", getBool);
    gameFinished_ = getBool("_gameFinished");
    gameRated_ = getBool("_gameRated");

    takeOffWhatDoesNotFit();
}

void PlayerState::takeOffWhatDoesNotFit() {
    if (!findItem(BUYABLE_GROUP_GUN, gunEquipped_)) gunEquipped_ = GUN_TYPE_1;
    const engine::Ref<Gun> gun = Gun::createGun(gunEquipped_);

    // A slot keeps its kind only when the kind is owned and not already in an earlier slot.
    auto fit = [&](auto& slots, int group, int usableSlots) {
        for (int slot = 0; slot < int(slots.size()); ++slot) {
            const int kind = slots[slot];
            const bool repeated = std::find(slots.begin(), slots.begin() + slot, kind) != slots.begin() + slot;
            if (slot >= usableSlots || repeated || !findItem(group, kind)) slots[slot] = EMPTY_SLOT;
        }
    };
    fit(orbEquipped_, BUYABLE_GROUP_ORB, gun->getOrbSlot());
    fit(magicEquipped_, BUYABLE_GROUP_MAGIC, MAGIC_SLOTS);
}
