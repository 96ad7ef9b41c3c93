/*
 * Checks the rules of PlayerState, both in memory and across a save and a load through
 * KeyValueStore. Both are singletons, so SetUp and TearDown destroy them around each test and give
 * it a JSON file in a folder of its own. A test either changes the state, saves it and calls
 * restart, or writes a store by hand with restartWith and looks at what loading makes of it. The
 * setters and the loader differ in strictness: setters take orbs, spells and guns that are not
 * owned, while loading drops whatever the owned items do not support.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "Engine/storage/KeyValueStore.h"
#include "Entities/Items/Gun.h"
#include "Entities/Items/Magic.h"
#include "Entities/Items/Orb.h"
#include "Entities/Items/Upgrades.h"
#include "Entities/Player/PlayerState.h"

namespace {

namespace fs = std::filesystem;

/// A player state over a store in a fresh folder of its own, and a way to start the game again on that store.
class PlayerStateTest : public testing::Test {
protected:
    void SetUp() override {
        // One folder per test and process, so that builds running side by side never share a store.
        folder_ =
            fs::temp_directory_path() /
            fmt::format("player-state-{}-{}", testing::UnitTest::GetInstance()->current_test_info()->name(), getpid());
        // Clears what an aborted run with the same process id may have left; otherwise its saved
        // game would load as the starting state.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // Loads from a file that does not exist yet, so each test begins with the starting state
        // already in place.
        restart();
    }

    void TearDown() override {
        // The folder goes last, after both singletons are gone, so that no test hands its state or
        // open store to the next.
        PlayerState::destroyInstance();
        engine::KeyValueStore::destroyInstance();
        fs::remove_all(folder_);
    }

    std::string file() const { return (folder_ / "progress.json").string(); }

    /// A new start of the application: the store is read again and the player state made anew, then loaded.
    PlayerState* restart() {
        // Pointers from an earlier getInstance or restart dangle from here on, so callers must use
        // the returned one. The store has to be open before loadGame, which takes its values from
        // it.
        PlayerState::destroyInstance();
        engine::KeyValueStore::destroyInstance();
        engine::KeyValueStore::getInstance()->open(file());
        PlayerState* state = PlayerState::getInstance();
        state->loadGame();
        return state;
    }

    /// Starts again on a store holding exactly this text.
    PlayerState* restartWith(const std::string& json) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // restart opens the file. Opening it also truncates, so nothing of an earlier store
        // remains.
        std::ofstream(file()) << json;
        return restart();
    }

    fs::path folder_;
};

// Gives 0 for an item that is not in the list. Owned items have levels from 1 up, so a comparison
// with 1 or more also proves ownership.
int ownedLevel(const PlayerState* state, int group, int kind) {
    for (const auto& item : state->getItemBought())
        if (item->getGroup() == group && item->getKind() == kind) return item->getLevel();
    return 0;
}

// Fits a first start as well as a reset game. The totals begin at the starting balance and not at
// zero, which is why later tests expect 103 gems after earning 100. A failed ASSERT leaves only
// this helper; the calling test goes on.
void expectStartingState(const PlayerState* state) {
    EXPECT_EQ(state->getCurrentDay(), 0);
    EXPECT_EQ(state->getCoin(), 100);
    EXPECT_EQ(state->getGem(), 3);
    EXPECT_EQ(state->getCoinTotal(), 100);
    EXPECT_EQ(state->getGemTotal(), 3);
    ASSERT_EQ(state->getItemBought().size(), 2u);
    EXPECT_EQ(ownedLevel(state, BUYABLE_GROUP_GUN, GUN_TYPE_1), 1);
    EXPECT_EQ(ownedLevel(state, BUYABLE_GROUP_MAGIC, MAGIC_TYPE_ICE1), 1);
    EXPECT_EQ(state->getGunEquipped(), GUN_TYPE_1);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(state->getOrbEquipped(slot), -1);
        EXPECT_EQ(state->getMagicEquipped(slot), slot == 0 ? MAGIC_TYPE_ICE1 : -1);
    }
    EXPECT_EQ(state->totalSpellCasted(), 0);
    EXPECT_EQ(state->totalMonsterKilled(), 0);
    EXPECT_EQ(state->getDayLooseCounter(10), 0);
    EXPECT_FALSE(state->getTutorialPlayed());
    EXPECT_FALSE(state->getUpgradeTutorialPlayed());
    EXPECT_FALSE(state->getNewWorldChitchatPlayed(WORLDMAP_TYPE_CAVE));
    EXPECT_FALSE(state->getGameFinished());
    EXPECT_FALSE(state->getGameRated());
}

/// Buys an item at its price and saves, as the shop does.
void buy(PlayerState* state, engine::Ref<Buyable> item) {
    // Item makers can return an empty reference, which must be caught before it is passed on. The
    // ASSERTs end this helper only, so a refused purchase also shows in the caller's balances.
    ASSERT_TRUE(item);
    ASSERT_TRUE(state->canBuyItem(item));
    // Payment happens inside addNewItem, which does not refuse an item for lack of money; asking
    // canBuyItem first is the caller's part.
    state->addNewItem(item);
}

TEST_F(PlayerStateTest, AFirstStartIsTheStartingState) {
    expectStartingState(PlayerState::getInstance());
    EXPECT_EQ(PlayerState::getInstance()->getAppVersion(), 7);
    EXPECT_FALSE(fs::exists(file()));  // loading writes nothing
}

TEST_F(PlayerStateTest, EquippingMovesOrbsAndSpellsAndANewGunEmptiesTheOrbSlots) {
    PlayerState* state = PlayerState::getInstance();
    // The setter looks neither at ownership nor at the gun: no orb is owned here and the first gun
    // has no orb slots, yet the orbs are taken. Only loading a saved game applies those limits.
    state->setOrbEquipped(0, ORB_TYPE_BURN);
    state->setOrbEquipped(1, ORB_TYPE_SLOW);
    // An orb sits in one slot at a time, so the later call wins: slot 2 gets it and slot 0 falls
    // back to -1.
    state->setOrbEquipped(2, ORB_TYPE_BURN);
    EXPECT_EQ(state->getOrbEquipped(0), -1);
    EXPECT_EQ(state->getOrbEquipped(1), ORB_TYPE_SLOW);
    EXPECT_EQ(state->getOrbEquipped(2), ORB_TYPE_BURN);

    state->setMagicEquipped(2, MAGIC_TYPE_ICE1);
    EXPECT_EQ(state->getMagicEquipped(0), -1);
    EXPECT_EQ(state->getMagicEquipped(2), MAGIC_TYPE_ICE1);
    // -1 is the mark of an empty slot and is accepted as a value, which is how a spell is taken
    // off.
    state->setMagicEquipped(2, -1);
    EXPECT_EQ(state->getMagicEquipped(2), -1);

    // Slots and kinds outside their tables change nothing and read as empty.
    state->setMagicEquipped(3, MAGIC_TYPE_HEAL);
    state->setMagicEquipped(1, MagicType(11));
    state->setOrbEquipped(-1, ORB_TYPE_MAGICAL);
    EXPECT_EQ(state->getMagicEquipped(1), -1);
    EXPECT_EQ(state->getMagicEquipped(3), -1);
    EXPECT_EQ(state->getOrbEquipped(-1), -1);

    // Equipping a gun clears the three orb slots, so code that sets both must set the gun first.
    state->setGunEquipped(GUN_TYPE_3);
    EXPECT_EQ(state->getGunEquipped(), GUN_TYPE_3);
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(state->getOrbEquipped(slot), -1);
}

TEST_F(PlayerStateTest, BuyingTheNextLevelReplacesTheOwnedItemAndPaysItsPrice) {
    PlayerState* state = PlayerState::getInstance();
    state->addGem(100);
    // Level 2 can be bought without owning level 1. It costs 10 gems, so 3 + 100 - 10 = 93, and
    // level 3 costs 15, which leaves 78.
    buy(state, Orb::createOrb(ORB_TYPE_FREEZE, 2));
    EXPECT_EQ(state->getGem(), 93);
    buy(state, Orb::createOrb(ORB_TYPE_FREEZE, 3));
    EXPECT_EQ(state->getGem(), 78);
    EXPECT_EQ(state->getGemTotal(), 103);  // payments never lower the total
    // Gun, spell and one orb: the new level takes the place of the old entry, matched by group and
    // kind, instead of standing beside it.
    EXPECT_EQ(state->getItemBought().size(), 3u);
    EXPECT_EQ(ownedLevel(state, BUYABLE_GROUP_ORB, ORB_TYPE_FREEZE), 3);
}

TEST_F(PlayerStateTest, TakingAnOwnedItemAgainKeepsIt) {
    PlayerState* state = PlayerState::getInstance();
    Buyable* gun = state->getItemBought().front().get();  // the list is its only owner
    ASSERT_EQ(gun->referenceCount(), 1);
    // The new item is the very entry being replaced, and the list holds its only reference.
    // Dropping the old entry before holding the new one would free the object, and the name read
    // below would touch freed memory.
    state->addNewItem(gun);
    ASSERT_EQ(state->getItemBought().size(), 2u);
    // A replaced item is put back at the end of the list, so the order of the list is the order of
    // the latest purchases.
    EXPECT_EQ(state->getItemBought().back().get(), gun);
    EXPECT_EQ(state->getItemBought().back()->getName(), "Magnum v1.0f");
}

TEST_F(PlayerStateTest, ThePriceIsComparedWithTheBalanceOfItsCurrency) {
    PlayerState* state = PlayerState::getInstance();
    engine::Ref<Upgrades> hp = Upgrades::createUpgrade(UPGRADES_TYPE_ASEP_HP, 1);  // 250 coins
    engine::Ref<Upgrades> mp = Upgrades::createUpgrade(UPGRADES_TYPE_EUIS_MP, 1);  // 5 gems
    EXPECT_TRUE(state->canBuyItem(Gun::createGun(GUN_TYPE_1)));
    // Each price is held against its own currency: the start has 100 coins for a price of 250, and
    // 3 gems for a price of 5.
    EXPECT_FALSE(state->canBuyItem(hp));
    EXPECT_FALSE(state->canBuyItem(mp));
    state->addCoin(150);
    // A balance equal to the price is enough. The 250 coins do nothing for the second upgrade,
    // which waits for its fifth gem.
    EXPECT_TRUE(state->canBuyItem(hp));
    EXPECT_FALSE(state->canBuyItem(mp));
    state->addGem(2);
    EXPECT_TRUE(state->canBuyItem(mp));
    state->addNewItem(hp);
    state->addNewItem(mp);
    EXPECT_EQ(state->getCoin(), 0);
    EXPECT_EQ(state->getGem(), 0);
    EXPECT_EQ(state->getCoinTotal(), 250);
    EXPECT_EQ(state->getGemTotal(), 5);
}

TEST_F(PlayerStateTest, LookupsMakeANewItemAtTheOwnedLevel) {
    PlayerState* state = PlayerState::getInstance();
    // These are added without canBuyItem, since only ownership and level matter to this test.
    state->addNewItem(Magic::createMagic(MAGIC_TYPE_HEAL, 4));
    state->addNewItem(Upgrades::createUpgrade(UPGRADES_TYPE_ASEP_ATK, 12));
    state->addNewItem(Orb::createOrb(ORB_TYPE_CRITICAL, 6));
    state->addNewItem(Gun::createGun(GUN_TYPE_SPECIAL));

    engine::Ref<Magic> heal = state->getMagic(MAGIC_TYPE_HEAL);
    ASSERT_TRUE(heal);
    EXPECT_EQ(heal->getLevel(), 4);
    // The lookup builds a fresh object, so changing it during a battle leaves the owned item and
    // the saved game as they were.
    for (const auto& owned : state->getItemBought()) EXPECT_NE(owned.get(), heal.get());
    EXPECT_EQ(state->getUpgrades(UPGRADES_TYPE_ASEP_ATK)->getLevel(), 12);
    EXPECT_EQ(state->getOrb(ORB_TYPE_CRITICAL)->getLevel(), 6);
    EXPECT_EQ(state->getGun(GUN_TYPE_SPECIAL)->getType(), GUN_TYPE_SPECIAL);

    // An item that is not owned comes back as an empty reference, and so does a kind outside the
    // table such as 11. Callers must test the result before using it.
    EXPECT_FALSE(state->getMagic(MAGIC_TYPE_GUARD));
    EXPECT_FALSE(state->getUpgrades(UPGRADES_TYPE_EUIS_MP));
    EXPECT_FALSE(state->getOrb(ORB_TYPE_SLOW));
    EXPECT_FALSE(state->getGun(GUN_TYPE_2));
    EXPECT_FALSE(state->getGun(GunType(11)));
}

TEST_F(PlayerStateTest, ASavedGameComesBackWholeButTheVolumesStartFull) {
    PlayerState* state = PlayerState::getInstance();
    state->setCurrentDay(101);
    state->addCoin(20000);
    state->addGem(200);
    state->addNewItem(Gun::createGun(GUN_TYPE_7));
    state->addNewItem(Orb::createOrb(ORB_TYPE_MAGICAL, 7));
    state->addNewItem(Orb::createOrb(ORB_TYPE_SLOW, 2));
    state->addNewItem(Magic::createMagic(MAGIC_TYPE_BLACKHOLE, 5));
    state->addNewItem(Upgrades::createUpgrade(UPGRADES_TYPE_FORTRESS_HP_REGEN, 50));
    // The gun comes before the orbs, because equipping it empties their slots. Both orbs are owned
    // and lie in slots this gun has, so loading keeps them.
    state->setGunEquipped(GUN_TYPE_7);
    state->setOrbEquipped(1, ORB_TYPE_MAGICAL);
    state->setOrbEquipped(0, ORB_TYPE_SLOW);
    state->setMagicEquipped(2, MAGIC_TYPE_BLACKHOLE);
    // One loss on the first day and two on day 364, the two ends of the counted range.
    state->levelFailed(0);
    state->levelFailed(364);
    state->levelFailed(364);
    state->castSpell(MAGIC_TYPE_BLACKHOLE);
    state->killMonster(MONSTER_TYPE_JACKY);
    state->killMonster(MONSTER_TYPE_ROCKY);
    state->setTutorialPlayed(true);
    state->setUpgradeTutorialPlayed(true);
    state->setNewWorldChitchatPlayed(WORLDMAP_TYPE_RUIN, true);
    state->setGameFinished(true);
    state->setGameRated(true);
    // Set away from 1 so that the full volumes after the restart show that they are not restored
    // from the save.
    state->setBgmVolume(0.25f);
    state->setSfxVolume(0.5f);
    ASSERT_TRUE(state->saveGame());

    // A copy, not a reference: restart destroys the state and its list, and the copied references
    // keep the items alive for the comparison.
    const std::vector<engine::Ref<Buyable>> before = state->getItemBought();
    state = restart();
    EXPECT_EQ(state->getCurrentDay(), 101);
    // Of 20100 coins, 12000 and 4175 were paid, leaving 3925. Of 203 gems, 35, 10 and 60 were
    // paid, leaving 98. The totals below still count everything earned.
    EXPECT_EQ(state->getCoin(), 20100 - 12000 - 4175);
    EXPECT_EQ(state->getGem(), 203 - 35 - 10 - 60);
    EXPECT_EQ(state->getCoinTotal(), 20100);
    EXPECT_EQ(state->getGemTotal(), 203);
    ASSERT_EQ(state->getItemBought().size(), before.size());
    for (const auto& item : before)
        EXPECT_EQ(ownedLevel(state, item->getGroup(), item->getKind()), item->getLevel()) << item->getName();
    EXPECT_EQ(state->getGunEquipped(), GUN_TYPE_7);
    EXPECT_EQ(state->getOrbEquipped(0), ORB_TYPE_SLOW);
    EXPECT_EQ(state->getOrbEquipped(1), ORB_TYPE_MAGICAL);
    EXPECT_EQ(state->getOrbEquipped(2), -1);
    EXPECT_EQ(state->getMagicEquipped(0), MAGIC_TYPE_ICE1);
    EXPECT_EQ(state->getMagicEquipped(2), MAGIC_TYPE_BLACKHOLE);
    EXPECT_EQ(state->getDayLooseCounter(0), 1);
    EXPECT_EQ(state->getDayLooseCounter(364), 2);
    EXPECT_EQ(state->getSpellCastCounter(MAGIC_TYPE_BLACKHOLE), 1);
    EXPECT_EQ(state->totalMonsterKilled(), 2);
    EXPECT_TRUE(state->getTutorialPlayed());
    EXPECT_TRUE(state->getUpgradeTutorialPlayed());
    EXPECT_TRUE(state->getNewWorldChitchatPlayed(WORLDMAP_TYPE_RUIN));
    EXPECT_FALSE(state->getNewWorldChitchatPlayed(WORLDMAP_TYPE_DESERT));
    EXPECT_TRUE(state->getNewWorldChitchatPlayed(WORLDMAP_TYPE_FOREST));  // the first map has no arrival
    EXPECT_TRUE(state->getGameFinished());
    EXPECT_TRUE(state->getGameRated());
    EXPECT_FLOAT_EQ(state->getBgmVolume(), 1.0f);
    EXPECT_FLOAT_EQ(state->getSfxVolume(), 1.0f);
}

TEST_F(PlayerStateTest, TheSavedGameKeepsTheKeysOfItsFormat) {
    PlayerState* state = PlayerState::getInstance();
    state->setCurrentDay(12);
    state->setGunEquipped(GUN_TYPE_1);
    state->killMonster(MONSTER_TYPE_JACKY);
    state->setNewWorldChitchatPlayed(WORLDMAP_TYPE_MOUNTAIN, true);
    ASSERT_TRUE(state->saveGame());

    // Dropping the instance first makes the new one read the file, so the checks below see what
    // was written and not what was held in memory.
    engine::KeyValueStore::destroyInstance();
    engine::KeyValueStore& store = *engine::KeyValueStore::getInstance();
    store.open(file());
    // The keys are the contract with games already saved: renaming one, even _gunEquiped with its
    // single p, loses its value on the next load. In _itemBought the first index is the group (1
    // spells, 2 guns, 3 orbs, 4 upgrades) and the second the kind from 0. The entries include the
    // last index of several tables, such as 364 for the days.
    const struct {
        const char* key;
        int value;
    } integers[] = {{"_appVersion", 7},
                    {"_currentDay", 12},
                    {"_coin", 100},
                    {"_gem", 3},
                    {"_itemBought[1][0]", 1},
                    {"_itemBought[2][0]", 1},
                    {"_gunEquiped", 0},
                    {"_orbEquipped[2]", -1},
                    {"_magicEquipped[0]", 0},
                    {"_magicEquipped[1]", -1},
                    {"_coinTotal", 100},
                    {"_gemTotal", 3},
                    {"_dayLooseCounter[0]", 0},
                    {"_dayLooseCounter[364]", 0},
                    {"_spellCastCounter[10]", 0},
                    {"_monsterKillCounter[8]", 1}};
    for (const auto& entry : integers) {
        ASSERT_TRUE(store.hasKey(entry.key)) << entry.key;
        // The fallback of -42 differs from every expected value, so a missing key cannot pass for
        // a stored one.
        EXPECT_EQ(store.getIntegerForKey(entry.key, -42), entry.value) << entry.key;
    }
    for (const char* key :
         {"_tutorialPlayed", "_upgradeTutorialPlayed", "_newWorldChitchatPlayed[0]", "_gameFinished", "_gameRated"}) {
        ASSERT_TRUE(store.hasKey(key)) << key;
        // The fallback is true, so a false can only come from the store.
        EXPECT_FALSE(store.getBoolForKey(key, true)) << key;
    }
    EXPECT_TRUE(store.getBoolForKey("_newWorldChitchatPlayed[4]"));
    // An item that is not owned gets no key at all, rather than a 0, because a stored 0 would make
    // the gun owned on loading.
    EXPECT_FALSE(store.hasKey("_itemBought[2][1]"));
}

TEST_F(PlayerStateTest, AResetAndASaveLeaveNothingOfTheEarlierGame) {
    PlayerState* state = PlayerState::getInstance();
    state->setCurrentDay(200);
    state->addNewItem(Orb::createOrb(ORB_TYPE_BURN, 3));
    state->addNewItem(Gun::createGun(GUN_TYPE_4));
    state->addNewItem(Magic::createMagic(MAGIC_TYPE_ICE1, 6));
    state->addNewItem(Upgrades::createUpgrade(UPGRADES_TYPE_EUIS_MP, 2));
    state->setGunEquipped(GUN_TYPE_4);
    state->setOrbEquipped(0, ORB_TYPE_BURN);
    state->killMonster(MONSTER_TYPE_BATSY);
    state->setGameRated(true);
    state->setSfxVolume(0.3f);
    ASSERT_TRUE(state->saveGame());

    // Saving after the reset must remove the keys of the earlier purchases. If _itemBought[2][3]
    // stayed, the next load would give the player gun 4 again.
    state->resetGame();
    EXPECT_FLOAT_EQ(state->getSfxVolume(), 0.3f);  // the volumes stay
    ASSERT_TRUE(state->saveGame());
    expectStartingState(restart());
    EXPECT_FALSE(engine::KeyValueStore::getInstance()->hasKey("_itemBought[3][4]"));
    EXPECT_FALSE(engine::KeyValueStore::getInstance()->hasKey("_itemBought[2][3]"));
}

TEST_F(PlayerStateTest, AStoreWithoutAVersionHoldsNoSavedGame) {
    // Without _appVersion the other values are ignored, even valid ones. A version of -42 equals
    // the mark for a missing value and counts as none, and text that is no JSON leaves the store
    // empty.
    expectStartingState(restartWith(R"({"_currentDay": 50, "_coin": 4000, "_itemBought[2][9]": 1})"));
    expectStartingState(restartWith(R"({"_appVersion": -42, "_currentDay": 50})"));
    expectStartingState(restartWith("not a saved game at all"));
}

TEST_F(PlayerStateTest, AnyStoredGunValueButTheAbsentMarkMakesTheGunOwned) {
    // Index 3 is GUN_TYPE_4, and so on. Guns have no stored level to check, so 0, -7 and 99 all
    // mean owned; only -42, the mark for a missing value, does not.
    PlayerState* state = restartWith(R"({"_appVersion": 7, "_itemBought[2][3]": 0, "_itemBought[2][5]": -7,
                                         "_itemBought[2][6]": -42, "_itemBought[2][7]": 99})");
    EXPECT_TRUE(state->getGun(GUN_TYPE_4));
    EXPECT_TRUE(state->getGun(GUN_TYPE_6));
    EXPECT_FALSE(state->getGun(GUN_TYPE_7));
    EXPECT_TRUE(state->getGun(GUN_TYPE_8));
}

TEST_F(PlayerStateTest, ADamagedStoreLoadsAsAPlayableGameKeepingWhatIsSound) {
    // Mixes values that are too high, negative, of the wrong type, repeated or of unknown kinds.
    // Each is mended by itself, so one bad entry does not cost the player the rest.
    PlayerState* state = restartWith(R"({
        "_appVersion": 7, "_currentDay": 999, "_coin": -50, "_gem": true, "_coinTotal": 1234, "_gemTotal": -1,
        "_itemBought[1][0]": -42, "_itemBought[1][6]": 9, "_itemBought[1][7]": 0, "_itemBought[1][20]": 3,
        "_itemBought[2][0]": false, "_itemBought[2][2]": 1,
        "_itemBought[3][1]": 2, "_itemBought[3][2]": 55, "_itemBought[3][4]": -3,
        "_itemBought[4][0]": 80, "_itemBought[4][8]": 11,
        "_gunEquiped": 6,
        "_orbEquipped[0]": 1, "_orbEquipped[1]": 2, "_orbEquipped[2]": 4,
        "_magicEquipped[0]": 6, "_magicEquipped[1]": 6, "_magicEquipped[2]": 42,
        "_dayLooseCounter[3]": 4, "_dayLooseCounter[4]": -8, "_monsterKillCounter[2]": 2147483647,
        "_tutorialPlayed": 1, "_gameFinished": true
    })");
    // 999 is cut to the last day, 365. Negative money becomes 0, and with a version present a
    // missing gem count is 0 too, not the 3 of a new game.
    EXPECT_EQ(state->getCurrentDay(), 365);
    EXPECT_EQ(state->getCoin(), 0);
    EXPECT_EQ(state->getGem(), 0);  // a value of the wrong kind reads as missing
    EXPECT_EQ(state->getCoinTotal(), 1234);
    EXPECT_EQ(state->getGemTotal(), 0);

    // Levels are held to their kind's range, and the first gun and spell are always owned.
    EXPECT_EQ(ownedLevel(state, BUYABLE_GROUP_MAGIC, MAGIC_TYPE_ICE1), 1);
    // The stored 9 is cut to this spell's highest level, 5, and the 0 of the next one is raised to
    // 1. The limit depends on the kind: below, 55 becomes 10 for an orb and 80 becomes 50 for an
    // upgrade.
    EXPECT_EQ(ownedLevel(state, BUYABLE_GROUP_MAGIC, MAGIC_TYPE_BLACKHOLE), 5);
    EXPECT_EQ(ownedLevel(state, BUYABLE_GROUP_MAGIC, MAGIC_TYPE_HEAL), 1);
    EXPECT_EQ(ownedLevel(state, BUYABLE_GROUP_GUN, GUN_TYPE_1), 1);
    EXPECT_EQ(ownedLevel(state, BUYABLE_GROUP_GUN, GUN_TYPE_3), 1);
    EXPECT_EQ(ownedLevel(state, BUYABLE_GROUP_ORB, ORB_TYPE_CRITICAL), 2);
    EXPECT_EQ(ownedLevel(state, BUYABLE_GROUP_ORB, ORB_TYPE_SLOW), 10);
    EXPECT_EQ(ownedLevel(state, BUYABLE_GROUP_ORB, ORB_TYPE_BURN), 1);
    EXPECT_EQ(ownedLevel(state, BUYABLE_GROUP_UPGRADES, UPGRADES_TYPE_ASEP_HP), 50);
    EXPECT_EQ(ownedLevel(state, BUYABLE_GROUP_UPGRADES, UPGRADES_TYPE_EUIS_MP), 10);
    // Three spells, two guns, three orbs and two upgrades. Spell 20 has no kind and adds nothing.
    EXPECT_EQ(state->getItemBought().size(), 10u);

    // Gun 6 is not owned, so the first gun is equipped, and it has no orb slots.
    EXPECT_EQ(state->getGunEquipped(), GUN_TYPE_1);
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(state->getOrbEquipped(slot), -1);
    EXPECT_EQ(state->getMagicEquipped(0), MAGIC_TYPE_BLACKHOLE);
    EXPECT_EQ(state->getMagicEquipped(1), -1);  // repeated
    EXPECT_EQ(state->getMagicEquipped(2), -1);  // unknown

    EXPECT_EQ(state->getDayLooseCounter(3), 4);
    // The stored -8 reads as no losses, while the sound 4 of the day before is kept.
    EXPECT_EQ(state->getDayLooseCounter(4), 0);
    // This counter was loaded at the top of the int range. One more kill must leave it there, and
    // the total, which also adds the other monster, must stop there too instead of turning
    // negative.
    state->killMonster(MONSTER_TYPE_BATSY);
    state->killMonster(MONSTER_TYPE_JELLYPO);
    EXPECT_EQ(state->getMonsterKillCounter(MONSTER_TYPE_BATSY), INT_MAX);
    EXPECT_EQ(state->totalMonsterKilled(), INT_MAX);
    // The number 1 is not a boolean, so it reads as missing, and the flag is false.
    EXPECT_FALSE(state->getTutorialPlayed());
    EXPECT_TRUE(state->getGameFinished());
}

TEST_F(PlayerStateTest, OrbsKeepOnlyTheSlotsTheEquippedGunHas) {
    PlayerState* state = restartWith(R"({
        "_appVersion": 7, "_itemBought[2][2]": 1, "_gunEquiped": 2,
        "_itemBought[3][0]": 1, "_itemBought[3][1]": 1,
        "_orbEquipped[0]": 3, "_orbEquipped[1]": 1, "_orbEquipped[2]": 0
    })");
    EXPECT_EQ(state->getGunEquipped(), GUN_TYPE_3);  // one orb slot
    // Three reasons for dropping an orb meet here: slot 0 names an orb without an _itemBought
    // entry, and slots 1 and 2 hold owned orbs that lie beyond this gun's single slot.
    EXPECT_EQ(state->getOrbEquipped(0), -1);         // orb 3 is not owned
    EXPECT_EQ(state->getOrbEquipped(1), -1);         // the gun lacks the slot
    EXPECT_EQ(state->getOrbEquipped(2), -1);

    state = restartWith(R"({
        "_appVersion": 7, "_itemBought[2][10]": 1, "_gunEquiped": 10,
        "_itemBought[3][0]": 1, "_itemBought[3][1]": 1,
        "_orbEquipped[0]": 1, "_orbEquipped[1]": 1, "_orbEquipped[2]": 0
    })");
    EXPECT_EQ(state->getOrbEquipped(0), ORB_TYPE_CRITICAL);
    // On loading, the first slot keeps a repeated orb and the later one is emptied. The setter
    // works the other way round and moves the orb to the later slot.
    EXPECT_EQ(state->getOrbEquipped(1), -1);
    EXPECT_EQ(state->getOrbEquipped(2), ORB_TYPE_LIFESTEAL);
}

TEST_F(PlayerStateTest, BalancesAndCountersNeverWrap) {
    PlayerState* state = PlayerState::getInstance();
    // The first call already passes the limit from 100 coins, and the second starts at the limit;
    // both must stop at INT_MAX.
    state->addCoin(INT_MAX);
    state->addCoin(INT_MAX);
    EXPECT_EQ(state->getCoin(), INT_MAX);
    EXPECT_EQ(state->getCoinTotal(), INT_MAX);
    // A negative amount lowers the balance to 0 at most and leaves the total of gems ever earned
    // at 3.
    state->addGem(INT_MIN);
    EXPECT_EQ(state->getGem(), 0);
    EXPECT_EQ(state->getGemTotal(), 3);

    state->setSpellCastCounter(MAGIC_TYPE_HEAL, INT_MAX);
    state->castSpell(MAGIC_TYPE_HEAL);
    state->castSpell(MAGIC_TYPE_GUARD);
    EXPECT_EQ(state->getSpellCastCounter(MAGIC_TYPE_HEAL), INT_MAX);
    // The sum is INT_MAX for one spell plus 1 for the other, so the adding needs its own limit
    // besides that of each counter.
    EXPECT_EQ(state->totalSpellCasted(), INT_MAX);
}

TEST_F(PlayerStateTest, ALossOnTheLastDayOrOutsideTheCampaignIsNotCounted) {
    PlayerState* state = PlayerState::getInstance();
    // Counters exist for days 0 to 364. Days on either side are ignored on writing and read as 0,
    // so callers need no range check.
    for (int day : {-1, 365, 366}) {
        state->levelFailed(day);
        EXPECT_EQ(state->getDayLooseCounter(day), 0);
    }
    state->setDayLooseCounter(365, 9);
    state->castSpell(MagicType(11));
    state->killMonster(MonsterType(-1));
    // Monster kinds end at 8, so 9 is the first index outside the table.
    state->setMonsterKillCounter(9, 5);
    EXPECT_EQ(state->totalSpellCasted(), 0);
    EXPECT_EQ(state->totalMonsterKilled(), 0);
    ASSERT_TRUE(state->saveGame());
    EXPECT_FALSE(engine::KeyValueStore::getInstance()->hasKey("_dayLooseCounter[365]"));
    EXPECT_TRUE(engine::KeyValueStore::getInstance()->hasKey("_dayLooseCounter[364]"));
}

TEST_F(PlayerStateTest, TheDayIsHeldToTheCampaignAndNamesItsMap) {
    PlayerState* state = PlayerState::getInstance();
    const struct {
        int day, held;
        WorldmapType map;
        // The day within a map counts from 0 at the map's first day: the cave starts at 151, so
        // day 250 is 250 - 151 = 99. Day 400 is first held to 365, and the mountain starts at 251,
        // which gives 114.
        int dayInMap;
    } days[] = {{-4, 0, WORLDMAP_TYPE_FOREST, 0},
                {26, 26, WORLDMAP_TYPE_DESERT, 0},
                {250, 250, WORLDMAP_TYPE_CAVE, 99},
                {400, 365, WORLDMAP_TYPE_MOUNTAIN, 114}};
    for (const auto& d : days) {
        state->setCurrentDay(d.day);
        EXPECT_EQ(state->getCurrentDay(), d.held);
        EXPECT_EQ(state->currentWorldmap(), d.map);
        EXPECT_EQ(state->dayInCurrentWorldmap(), d.dayInMap);
    }
}

}  // namespace
