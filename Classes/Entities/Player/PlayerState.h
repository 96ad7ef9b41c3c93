#pragma once

#include <array>
#include <vector>

#include "Engine/core/Ref.h"
#include "Entities/Items/Buyable.h"
#include "Entities/World/BattleTypes.h"

class Gun;
class Magic;
class Orb;
class Upgrades;

/// The player's progress: the day reached, the coin and gem balances, the items owned with their levels, what
/// is equipped, a few statistics, the tutorial and story flags, and the two volumes. It is the only state that
/// outlives a scene and the only one that is saved, to the key-value store. It never saves by itself: callers
/// save right after the changes they make. Loading takes whatever a damaged store still holds that makes sense,
/// and always yields a playable game.
class PlayerState : public engine::RefCounted {
public:
    /// Number of days with a lost-attempts counter: 0 to 364. A loss on the last day is not counted.
    static constexpr int COUNTED_DAYS = 365;
    /// Gun, orb and spell slots.
    static constexpr int ORB_SLOTS = 3;
    static constexpr int MAGIC_SLOTS = 3;
    /// What an empty slot holds.
    static constexpr int EMPTY_SLOT = -1;

    /// The one player state, made in the starting state on first use.
    static PlayerState* getInstance();
    /// Forgets the player state; the next getInstance makes a new one.
    static void destroyInstance();

    /// The starting state; the volumes at full.
    bool init();

    /// Back to the starting state: day 0, the starting balances, only the first gun and the first spell owned
    /// and equipped, every counter and flag cleared. The volumes stay. Nothing is saved.
    void resetGame();
    /// Writes the whole progress, but not the volumes, and flushes the store; false when the store could not be
    /// written.
    bool saveGame();
    /// Reads the saved progress; without a saved game nothing changes. Values a damaged store holds out of range
    /// are brought into range, and equipment that does not fit what is owned is taken off.
    void loadGame();

    /// The save-format version.
    int getAppVersion() const { return appVersion_; }
    /// The day to be played next, 0 (the tutorial) to 365.
    int getCurrentDay() const { return currentDay_; }
    /// Sets the day, held to 0-365.
    void setCurrentDay(int day);
    /// The world map of the current day.
    WorldmapType currentWorldmap() const;
    /// The 0-based day within the current day's world map.
    int dayInCurrentWorldmap() const;

    /// Balances, 0 or more.
    int getCoin() const { return coin_; }
    int getGem() const { return gem_; }
    /// Adds to a balance (a payment when negative); gains also count into the lifetime total. Balances and
    /// totals stop at the ends of int's range and never go below 0.
    void addCoin(int n);
    void addGem(int n);
    /// Coins and gems ever earned.
    int getCoinTotal() const { return coinTotal_; }
    int getGemTotal() const { return gemTotal_; }

    /// The items owned, one per kind, in the order they were got.
    const std::vector<engine::Ref<Buyable>>& getItemBought() const { return itemBought_; }
    /// Whether the balance of the item's currency covers its price.
    bool canBuyItem(const Buyable* item) const;
    /// Takes the item in place of any owned item of its kind and pays its price. Callers check canBuyItem first
    /// and save afterwards.
    void addNewItem(Buyable* item);
    /// A new item of the kind at its owned level (guns at level 1); null when it is not owned. The owned items
    /// themselves are never handed out.
    engine::Ref<Magic> getMagic(MagicType type) const;
    engine::Ref<Gun> getGun(GunType type) const;
    engine::Ref<Orb> getOrb(OrbType type) const;
    engine::Ref<Upgrades> getUpgrades(UpgradesType type) const;

    /// The equipped gun.
    GunType getGunEquipped() const { return gunEquipped_; }
    /// Equips a gun and takes every orb off, since orbs sit in the gun.
    void setGunEquipped(GunType type);
    /// The OrbType in an orb slot (0 to 2), or -1 for an empty or unknown slot.
    int getOrbEquipped(int slot) const;
    /// Puts an orb (or -1 for none) in a slot, taking it out of any other slot first; an unknown slot or kind
    /// changes nothing.
    void setOrbEquipped(int slot, int type);
    /// The MagicType in a spell slot (0 to 2), or -1 for an empty or unknown slot.
    int getMagicEquipped(int slot) const;
    /// Puts a spell (or -1 for none) in a slot, taking it out of any other slot first; an unknown slot or kind
    /// changes nothing.
    void setMagicEquipped(int slot, int type);

    /// Counts a lost attempt at a day; days outside 0-364 are not counted.
    void levelFailed(int day);
    /// Counts a cast of a spell.
    void castSpell(MagicType type);
    /// Counts a kill of a monster kind.
    void killMonster(MonsterType type);
    /// Casts of all spells together.
    int totalSpellCasted() const;
    /// Kills of all kinds together.
    int totalMonsterKilled() const;
    /// Single counter entries; an index outside the counter reads 0 and is not written.
    int getDayLooseCounter(int day) const;
    void setDayLooseCounter(int day, int count);
    int getSpellCastCounter(int type) const;
    void setSpellCastCounter(int type, int count);
    int getMonsterKillCounter(int type) const;
    void setMonsterKillCounter(int type, int count);

    /// Whether the first-day tutorial has been played.
    bool getTutorialPlayed() const { return tutorialPlayed_; }
    void setTutorialPlayed(bool played) { tutorialPlayed_ = played; }
    /// Whether the shop's first-visit tutorial has been played.
    bool getUpgradeTutorialPlayed() const { return upgradeTutorialPlayed_; }
    void setUpgradeTutorialPlayed(bool played) { upgradeTutorialPlayed_ = played; }
    /// Whether a world map's arrival dialogue has been played; always for the first map, which has none.
    bool getNewWorldChitchatPlayed(WorldmapType map) const;
    void setNewWorldChitchatPlayed(WorldmapType map, bool played);
    /// Whether the final story has been completed.
    bool getGameFinished() const { return gameFinished_; }
    void setGameFinished(bool finished) { gameFinished_ = finished; }
    /// Whether the player has gone to rate the game.
    bool getGameRated() const { return gameRated_; }
    void setGameRated(bool rated) { gameRated_ = rated; }

    /// Music and effect volumes, 0 to 1, held for this run only; they do not touch the audio.
    float getBgmVolume() const { return bgmVolume_; }
    void setBgmVolume(float volume) { bgmVolume_ = volume; }
    float getSfxVolume() const { return sfxVolume_; }
    void setSfxVolume(float volume) { sfxVolume_ = volume; }

private:
    /// The owned item of a group and kind, or null.
    Buyable* findItem(int group, int kind) const;
    /// Fits the equipment to what is owned: see loadGame.
    void takeOffWhatDoesNotFit();

    int appVersion_ = 0;
    int currentDay_ = 0;
    int coin_ = 0;
    int gem_ = 0;
    std::vector<engine::Ref<Buyable>> itemBought_;
    GunType gunEquipped_ = GUN_TYPE_1;
    int coinTotal_ = 0;
    int gemTotal_ = 0;
    bool tutorialPlayed_ = false;
    bool upgradeTutorialPlayed_ = false;
    bool gameFinished_ = false;
    bool gameRated_ = false;
    float bgmVolume_ = 1.0f;
    float sfxVolume_ = 1.0f;
    std::array<int, ORB_SLOTS> orbEquipped_{};
    std::array<int, MAGIC_SLOTS> magicEquipped_{};
    std::array<int, COUNTED_DAYS> dayLooseCounter_{};
    std::array<int, MAGIC_TYPE_COUNT> spellCastCounter_{};
    std::array<int, MONSTER_TYPE_COUNT> monsterKillCounter_{};
    std::array<bool, WORLDMAP_TYPE_COUNT> newWorldChitchatPlayed_{};
};
