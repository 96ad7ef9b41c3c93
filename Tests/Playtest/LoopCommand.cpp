// The "loop" command: the way between days, by touch, from the launch to the shop and back through a day, a
// purchase and an equip on every page, a restart that must find them, and a reset that must take them away.

#include <cstdio>
#include <optional>
#include <string>

#include "App/GameApplication.h"
#include "Entities/Items/Gun.h"
#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"
#include "Tests/Playtest/Commands.h"
#include "Tests/Playtest/DayRun.h"
#include "Tests/Playtest/Journey.h"
#include "Tests/Playtest/Loadout.h"
#include "Tests/Playtest/Shop.h"
#include "Tests/Playtest/Snapshot.h"
#include "Tests/Playtest/Watchdog.h"
#include "Tests/Support/ImageFiles.h"
#include "View/MainMenu/MainMenuScene.h"
#include "View/Playing/PlayingScene.h"
#include "View/UpgradeScene/BaseUpgradeLayer.h"
#include "View/UpgradeScene/UpgradeScene.h"

namespace playtest {

namespace {

/// Attempts at each day before the loop gives up on it.
constexpr int DAY_ATTEMPTS = 5;
/// Seconds a first visit's tour may take to hand the shop over.
constexpr float TOUR_WAIT = 180.0f;
/// What a prepared later game holds besides its loadout, so that every page has something to sell it.
constexpr int PREPARED_GOLD = 60000;
constexpr int PREPARED_CRYSTALS = 900;

/// Plays the running day to a win, retrying lost attempts; the shop must follow.
void winDay(Driver& driver, float stall, float limit) {
    DayRun run(driver, Plan::FIGHT, DAY_ATTEMPTS, stall, limit);
    const std::string outcome = run.run();
    if (outcome != "won") throw Failure{"the day ended " + outcome + " after every attempt"};
}

/// The shop, once a first visit's tour has handed it over.
UpgradeScene& awaitIdleShop(Launch& launch) {
    UpgradeScene& shop = launch.awaitShop();
    const int before = launch.driver().tour().taps();
    launch.driver().waitUntil([&] { return shop.getUpgradeState() == UPGRADE_STATE_IDLE; }, TOUR_WAIT,
                              "the shop's tour did not hand the shop over");
    const int taps = launch.driver().tour().taps() - before;
    if (taps > 0) say("shop tour: " + std::to_string(taps) + " lines tapped through");
    return shop;
}

/// How many orbs a gun carries.
int orbSlotsOf(int gun) {
    const engine::Ref<Gun> made = Gun::createGun(GunType(gun));
    return made ? made->getOrbSlot() : 0;
}

/// The cheapest item of the current page that may be bought now and is covered, or -1.
int cheapestAffordable(const Shopper& shopper) {
    int best = -1;
    for (int item = 0; item < shopper.page().getItemCount(); ++item) {
        if (shopper.affordable(item) && (best < 0 || shopper.price(item) < shopper.price(best))) best = item;
    }
    return best;
}

/// An owned item of the current page, the bought one first, that may go into a slot or be carried; or -1.
int ownedToEquip(const Shopper& shopper, int bought) {
    if (bought >= 0) return bought;
    for (int item = shopper.page().getItemCount() - 1; item >= 0; --item) {
        if (shopper.page().isBought(item)) return item;
    }
    return -1;
}

/// On every page: the cheapest item that is covered bought, and on the pages that equip an owned item equipped.
/// With `strict` every page must sell something and equip something; otherwise a page whose items the balance
/// does not cover, or that the day has not unlocked, must only refuse a tap on buy.
void shopEveryPage(Driver& driver, UpgradeScene& shop, bool strict) {
    Shopper shopper(driver, shop);
    for (int page = 0; page < UPGRADE_PAGE_COUNT; ++page) {
        // The second page by a drag of the pillars, the others by their shortcuts.
        shopper.goToPage(page, page == UPGRADE_PAGE_EUIS);
        const std::string name = Shopper::pageName(page);
        const int item = cheapestAffordable(shopper);
        if (item >= 0) {
            const std::string what = shopper.itemName(item);
            const float price = shopper.price(item);
            const bool crystals = shopper.paidInCrystals(item);
            if (!shopper.buy(item)) throw Failure{"buying " + what + " on the " + name + " page was refused"};
            say("shop " + name + ": bought " + what + " level " + std::to_string(shopper.ownedLevel(item)) + " for " +
                std::to_string(int(price)) + (crystals ? " crystals" : " gold"));
        } else if (strict) {
            throw Failure{"the " + name + " page has nothing to sell for the balance"};
        } else {
            // An item not owned yet, unlocked where there is one: a tap on its buy button must take nothing.
            int refused = -1;
            for (int other = 0; other < shopper.page().getItemCount(); ++other) {
                if (shopper.page().isBought(other)) continue;
                if (refused < 0 || (shopper.page().isUnlocked(other) && !shopper.page().isUnlocked(refused)))
                    refused = other;
            }
            if (refused >= 0) shopper.buy(refused);
            say("shop " + name + ": nothing for sale for the balance; a tap on buy took nothing");
        }
        if (page == UPGRADE_PAGE_MAGIC || page == UPGRADE_PAGE_ORB || page == UPGRADE_PAGE_GUN) {
            const int owned = ownedToEquip(shopper, item);
            const bool slotted = page != UPGRADE_PAGE_GUN;
            const bool nothingNew = page == UPGRADE_PAGE_GUN && item < 0 && shopper.equipped(owned);
            if (owned < 0 || nothingNew) {
                if (strict) throw Failure{"nothing to equip on the " + name + " page"};
                say("shop " + name + ": nothing owned to equip");
                continue;
            }
            if (page == UPGRADE_PAGE_GUN) {
                // Buying the gun equipped it; then the owned gun with the most orb slots goes on by the equip
                // button, so that the orb page has a slot to fill.
                int roomiest = -1;
                for (int gun = 0; gun < shopper.page().getItemCount(); ++gun) {
                    if (shopper.page().isBought(gun) && (roomiest < 0 || orbSlotsOf(gun) > orbSlotsOf(roomiest)))
                        roomiest = gun;
                }
                if (shopper.equipped(roomiest)) {
                    if (strict && item >= 0 && item != roomiest) throw Failure{"buying a gun did not equip it"};
                    say("shop gun: " + shopper.itemName(roomiest) + " carried");
                } else {
                    shopper.equip(roomiest);
                    say("shop gun: equipped " + shopper.itemName(roomiest));
                }
                continue;
            }
            // The last slot, so that the spell already in the first one stays.
            const int slot = slotted ? (page == UPGRADE_PAGE_MAGIC ? PlayerState::MAGIC_SLOTS - 1 : 0) : 0;
            shopper.equip(owned, slot);
            say("shop " + name + ": equipped " + shopper.itemName(owned) +
                (slotted ? " in slot " + std::to_string(slot + 1) : ""));
        }
    }
    // The back key closes an open picker first, and the shop stays.
    shopper.goToPage(UPGRADE_PAGE_MAGIC);
    const int spell = ownedToEquip(shopper, -1);
    shopper.select(spell);
    driver.tap(shopper.page().getEquipButton(), "the equip button of the spell page");
    driver.step();
    auto* slotted = dynamic_cast<EquipFrameDelegate*>(&shopper.page());
    if (!slotted || !slotted->isEquipFrameShown()) throw Failure{"the equip button did not open the picker"};
    driver.pressBack();
    driver.waitUntil([&] { return !slotted->isEquipFrameShown(); }, 1.5f, "the back key did not close the picker");
    if (driver.director().getRunningScene() != &shop || driver.director().isSceneChanging()) {
        throw Failure{"the back key left the shop while the picker was open"};
    }
}

}  // namespace

int runLoop(Arguments& args) {
    std::string error;
    int seed = 0, day = 0;
    float stall = 0, limit = 0;
    if (!args.takeInt("seed", 0, INT32_MAX, 1, seed, error) ||
        !args.takeInt("day", 0, GameWorld::LAST_DAY - 1, 0, day, error) ||
        !args.takeSeconds("stall", 60, stall, error) || !args.takeSeconds("limit", 1200, limit, error)) {
        return usageError("loop", error);
    }
    RunFolder folder;
    if (!folder.take(args, error)) return usageError("loop", error);
    const std::string& dataDir = folder.path();

    Watchdog watchdog(folder.verbose());
    GameApplication application;
    std::string stage = "the first start";
    try {
        std::string kept, fresh;
        {
            Launch launch(application, watchdog, dataDir, seed);
            fresh = describeProgress(*PlayerState::getInstance());
            if (day > 0) {
                // A later game: what a player has by then, and money enough for every page.
                prepareDay(*PlayerState::getInstance(), day);
                PlayerState::getInstance()->addCoin(PREPARED_GOLD);
                PlayerState::getInstance()->addGem(PREPARED_CRYSTALS);
                PlayerState::getInstance()->saveGame();
            }
            MainMenuScene& title = launch.throughStory(StoryExit::WATCH);
            say("story watched to its end; title menu on day " +
                std::to_string(PlayerState::getInstance()->getCurrentDay()));
            launch.play(title);
            if (day == 0) {
                PlayingScene& first = launch.awaitDay();
                if (PlayerState::getInstance()->getCurrentDay() != 0)
                    throw Failure{"a new game did not start on day 0"};
                (void)first;
                winDay(launch.driver(), stall, limit);
            }
            Shopper(launch.driver(), awaitIdleShop(launch)).startDay();
            launch.awaitDay();
            winDay(launch.driver(), stall, limit);
            UpgradeScene& shop = awaitIdleShop(launch);
            shopEveryPage(launch.driver(), shop, day > 0);
            kept = describeProgress(*PlayerState::getInstance());
            launch.exitGame(launch.leaveShop(shop));
            say("left the game from the title menu");
        }
        stage = "the second start";
        {
            Launch launch(application, watchdog, dataDir, seed);
            MainMenuScene& title = launch.throughStory(StoryExit::SKIP);
            const std::string found = describeProgress(*PlayerState::getInstance());
            if (found != kept) throw Failure{"the restart lost progress: " + firstDifference(kept, found)};
            say("restart: the story skipped, and everything bought and equipped is there");
            launch.resetFromSettings(title);
            const std::string erased = describeProgress(*PlayerState::getInstance());
            if (erased != fresh) throw Failure{"the reset left progress: " + firstDifference(fresh, erased)};
            say("reset from the settings panel");
            launch.exitGame(title);
        }
        stage = "the third start";
        {
            Launch launch(application, watchdog, dataDir, seed);
            MainMenuScene& title = launch.throughStory(StoryExit::BACK);
            const std::string found = describeProgress(*PlayerState::getInstance());
            if (found != fresh) throw Failure{"the reset did not last: " + firstDifference(fresh, found)};
            launch.play(title);
            launch.awaitDay();
            say("restart: the story left by the back key, everything gone, and play begins the first day");
        }
    } catch (const Failure& failure) {
        std::printf("FAILED loop, in %s: %s\n", stage.c_str(), failure.reason.c_str());
        return EXIT_FAILED;
    }
    say("loop passed");
    return EXIT_PASSED;
}

}  // namespace playtest
