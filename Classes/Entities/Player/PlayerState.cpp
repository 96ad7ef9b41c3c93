/*
 * Keeps the player's progress in one shared object and holds its changes within bounds. resetGame
 * fills in the starting values, and the later calls work on those same balances, items, slots and
 * counters. Table access goes through inside, so a bad index changes nothing, while additions go
 * through addHeld and stop at the ends of the range. A purchase replaces the owned item of the
 * same group and kind; findItem relies on that, and the item getters build fresh objects from what
 * it finds.
 */
#include "Entities/Player/PlayerState.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <numeric>

#include "Entities/Items/Gun.h"
#include "Entities/Items/Magic.h"
#include "Entities/Items/Orb.h"
#include "Entities/Items/Upgrades.h"
#include "Entities/World/GameWorld.h"
#include "Preferences/Constants.h"

namespace {

// Owns the single object. The plain pointers from getInstance do not keep it alive, so none may be
// used after destroyInstance.
engine::Ref<PlayerState> g_instance;

/// a + b, held to 0 and int's largest value, so that neither a balance nor a counter can wrap.
int addHeld(int a, int b) { return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, 0, INT_MAX)); }

/// The sum of a counter's entries, held to int's largest value.
template <class Counter>
int sumHeld(const Counter& counter) {
    // The sum runs in 64 bits and is cut only at the end: two entries of 2,000,000,000 give
    // 2,147,483,647, not a wrapped negative number.
    return static_cast<int>(std::min<int64_t>(std::accumulate(counter.begin(), counter.end(), int64_t{0}), INT_MAX));
}

// True from 0 to one below the size: for the 365 counted days, 364 passes, while 365 and -1 do
// not.
template <class Counter>
bool inside(const Counter& counter, int index) {
    return index >= 0 && static_cast<size_t>(index) < counter.size();
}

/// Puts a kind (or empty) in a slot, taking it out of every other slot first.
template <class Slots>
void equip(Slots& slots, int slot, int kind, int kinds) {
    // EMPTY_SLOT passes this test on purpose, since it is how a slot is cleared.
    if (!inside(slots, slot) || kind < PlayerState::EMPTY_SLOT || kind >= kinds) return;
    // With slots 2, 5, -1, putting 5 in slot 0 first gives 2, -1, -1 and then 5, -1, -1: the 5
    // moves, and the 2 is no longer equipped.
    std::replace(slots.begin(), slots.end(), kind, PlayerState::EMPTY_SLOT);
    slots[slot] = kind;
}

}  // namespace

PlayerState* PlayerState::getInstance() {
    if (!g_instance) g_instance = engine::create<PlayerState>();
    return g_instance.get();
}

void PlayerState::destroyInstance() { g_instance.reset(); }

bool PlayerState::init() {
    appVersion_ = constants::APPLICATION_VERSION;
    // The volumes are set here and not in resetGame, so starting a new game leaves them alone.
    bgmVolume_ = 1.0f;
    sfxVolume_ = 1.0f;
    resetGame();
    return true;
}

void PlayerState::resetGame() {
    currentDay_ = 0;
    coin_ = constants::INITIAL_COIN;
    gem_ = constants::INITIAL_GEM;
    itemBought_.clear();
    // The starting items go straight into the list, because addNewItem would charge their price to
    // the starting balance.
    itemBought_.push_back(Gun::createGun(GUN_TYPE_1));
    itemBought_.push_back(Magic::createMagic(MAGIC_TYPE_ICE1, 1));
    gunEquipped_ = GUN_TYPE_1;
    orbEquipped_.fill(EMPTY_SLOT);
    magicEquipped_ = {MAGIC_TYPE_ICE1, EMPTY_SLOT, EMPTY_SLOT};
    // The starting balance counts as earned, so the totals are copied after the balances have been
    // set.
    coinTotal_ = coin_;
    gemTotal_ = gem_;
    dayLooseCounter_.fill(0);
    spellCastCounter_.fill(0);
    monsterKillCounter_.fill(0);
    tutorialPlayed_ = false;
    upgradeTutorialPlayed_ = false;
    newWorldChitchatPlayed_.fill(false);
    gameRated_ = false;
    gameFinished_ = false;
}

void PlayerState::setCurrentDay(int day) { currentDay_ = std::clamp(day, 0, GameWorld::LAST_DAY); }

WorldmapType PlayerState::currentWorldmap() const { return GameWorld::getMapType(currentDay_); }

int PlayerState::dayInCurrentWorldmap() const { return GameWorld::getCurrentDay(currentDay_, currentWorldmap()); }

void PlayerState::addCoin(int n) {
    coin_ = addHeld(coin_, n);
    // Payments leave the lifetime total alone: with 100 coins, adding -150 brings the balance to 0
    // and the total stays as it was.
    if (n > 0) coinTotal_ = addHeld(coinTotal_, n);
}

void PlayerState::addGem(int n) {
    gem_ = addHeld(gem_, n);
    if (n > 0) gemTotal_ = addHeld(gemTotal_, n);
}

bool PlayerState::canBuyItem(const Buyable* item) const {
    if (!item) return false;
    // Any currency other than gems is checked against the coins.
    const int balance = item->getCurrency() == CURRENCY_GEM ? gem_ : coin_;
    return item->getPrice() <= static_cast<float>(balance);
}

void PlayerState::addNewItem(Buyable* item) {
    if (!item) return;
    // Held across the removal, in case the item given is the owned one itself and the list its only owner.
    const engine::Ref<Buyable> taken = item;
    // The level is not compared, so a higher level of an owned spell replaces the old entry and
    // the list keeps one item per kind. The new item goes to the end.
    std::erase_if(itemBought_, [&](const engine::Ref<Buyable>& owned) {
        return owned->getGroup() == item->getGroup() && owned->getKind() == item->getKind();
    });
    itemBought_.push_back(taken);
    const int price = static_cast<int>(item->getPrice());
    if (item->getCurrency() == CURRENCY_GEM)
        addGem(-price);
    else
        addCoin(-price);
}

// The list still owns the returned item, so the pointer is good only until that item is replaced
// or the list is cleared.
Buyable* PlayerState::findItem(int group, int kind) const {
    for (const auto& item : itemBought_)
        if (item->getGroup() == group && item->getKind() == kind) return item.get();
    return nullptr;
}

engine::Ref<Magic> PlayerState::getMagic(MagicType type) const {
    const Buyable* owned = findItem(BUYABLE_GROUP_MAGIC, type);
    return owned ? Magic::createMagic(type, owned->getLevel()) : nullptr;
}

engine::Ref<Gun> PlayerState::getGun(GunType type) const {
    return findItem(BUYABLE_GROUP_GUN, type) ? Gun::createGun(type) : nullptr;
}

engine::Ref<Orb> PlayerState::getOrb(OrbType type) const {
    const Buyable* owned = findItem(BUYABLE_GROUP_ORB, type);
    return owned ? Orb::createOrb(type, owned->getLevel()) : nullptr;
}

engine::Ref<Upgrades> PlayerState::getUpgrades(UpgradesType type) const {
    const Buyable* owned = findItem(BUYABLE_GROUP_UPGRADES, type);
    return owned ? Upgrades::createUpgrade(type, owned->getLevel()) : nullptr;
}

void PlayerState::setGunEquipped(GunType type) {
    // An unknown gun returns before anything changes, so the orbs stay too. Equipping the current
    // gun again does empty the orb slots.
    if (type < 0 || type >= GUN_TYPE_COUNT) return;
    gunEquipped_ = type;
    orbEquipped_.fill(EMPTY_SLOT);
}

int PlayerState::getOrbEquipped(int slot) const { return inside(orbEquipped_, slot) ? orbEquipped_[slot] : EMPTY_SLOT; }

void PlayerState::setOrbEquipped(int slot, int type) { equip(orbEquipped_, slot, type, ORB_TYPE_COUNT); }

int PlayerState::getMagicEquipped(int slot) const {
    return inside(magicEquipped_, slot) ? magicEquipped_[slot] : EMPTY_SLOT;
}

void PlayerState::setMagicEquipped(int slot, int type) { equip(magicEquipped_, slot, type, MAGIC_TYPE_COUNT); }

void PlayerState::levelFailed(int day) {
    if (inside(dayLooseCounter_, day)) dayLooseCounter_[day] = addHeld(dayLooseCounter_[day], 1);
}

void PlayerState::castSpell(MagicType type) {
    if (inside(spellCastCounter_, type)) spellCastCounter_[type] = addHeld(spellCastCounter_[type], 1);
}

void PlayerState::killMonster(MonsterType type) {
    if (inside(monsterKillCounter_, type)) monsterKillCounter_[type] = addHeld(monsterKillCounter_[type], 1);
}

int PlayerState::totalSpellCasted() const { return sumHeld(spellCastCounter_); }

int PlayerState::totalMonsterKilled() const { return sumHeld(monsterKillCounter_); }

int PlayerState::getDayLooseCounter(int day) const { return inside(dayLooseCounter_, day) ? dayLooseCounter_[day] : 0; }

void PlayerState::setDayLooseCounter(int day, int count) {
    // Overwrites the entry with the count as given, unlike levelFailed, which adds one and holds
    // the result in range.
    if (inside(dayLooseCounter_, day)) dayLooseCounter_[day] = count;
}

int PlayerState::getSpellCastCounter(int type) const {
    return inside(spellCastCounter_, type) ? spellCastCounter_[type] : 0;
}

void PlayerState::setSpellCastCounter(int type, int count) {
    if (inside(spellCastCounter_, type)) spellCastCounter_[type] = count;
}

int PlayerState::getMonsterKillCounter(int type) const {
    return inside(monsterKillCounter_, type) ? monsterKillCounter_[type] : 0;
}

void PlayerState::setMonsterKillCounter(int type, int count) {
    if (inside(monsterKillCounter_, type)) monsterKillCounter_[type] = count;
}

bool PlayerState::getNewWorldChitchatPlayed(WorldmapType map) const {
    // Answered before the table is read, so a stored flag for this map has no effect on the
    // result. A map outside the table reads as not played.
    if (map == WORLDMAP_TYPE_FOREST) return true;
    return inside(newWorldChitchatPlayed_, map) && newWorldChitchatPlayed_[map];
}

void PlayerState::setNewWorldChitchatPlayed(WorldmapType map, bool played) {
    if (inside(newWorldChitchatPlayed_, map)) newWorldChitchatPlayed_[map] = played;
}
