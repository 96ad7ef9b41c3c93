// The "day" command: one day of a map, played from a prepared saved game through the loading screen.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Engine/storage/KeyValueStore.h"
#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"
#include "Tests/Playtest/Commands.h"
#include "Tests/Playtest/DayRun.h"
#include "Tests/Playtest/Driver.h"
#include "Tests/Playtest/Loadout.h"
#include "Tests/Playtest/Shop.h"
#include "Tests/Playtest/Watchdog.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/HeadlessHost.h"
#include "View/MainMenu/MainMenuLayer.h"
#include "View/MainMenu/MainMenuScene.h"
#include "View/Playing/PlayingScene.h"
#include "View/UpgradeScene/UpgradeScene.h"

namespace playtest {

namespace {

using engine::testing::HeadlessHost;

/// Seconds the loading screen is given to hand over to the day.
constexpr float SCENE_WAIT = 6.0f;

const char* const MAP_NAMES[WORLDMAP_TYPE_COUNT] = {"forest", "desert", "ruin", "cave", "mountain"};

bool parseMap(const std::string& text, WorldmapType& map) {
    for (int m = 0; m < WORLDMAP_TYPE_COUNT; ++m) {
        if (text == MAP_NAMES[m] || text == std::to_string(m)) {
            map = WorldmapType(m);
            return true;
        }
    }
    return false;
}

bool parsePlan(const std::string& text, Plan& plan) {
    static const std::pair<const char*, Plan> PLANS[] = {{"fight", Plan::FIGHT},
                                                         {"idle", Plan::IDLE},
                                                         {"pause", Plan::PAUSE},
                                                         {"retry", Plan::RETRY},
                                                         {"quit", Plan::QUIT}};
    for (const auto& [name, value] : PLANS) {
        if (text == name) {
            plan = value;
            return true;
        }
    }
    return false;
}

/// Crystals the last day's saved game holds besides, kept out of the first play for the replay's refills.
constexpr int REPLAY_CRYSTALS = 12;

/// A finished game plays its last day again: from the title menu that followed the ending, the play button, the
/// shop and its start button. With the game finished the boss does not rise, so the day ends as any boss day: the
/// result panel, then the shop, the game still finished on the last day.
void replayLastDay(Driver& driver, Plan plan, int attempts, float stall, float limit) {
    auto& title = driver.awaitScene<MainMenuScene>(SCENE_WAIT, "the title menu did not follow the ending");
    driver.tap(title.getMainMenuLayer()->getPlayItem(), "the title menu's play button");
    auto& shop = driver.awaitScene<UpgradeScene>(SCENE_WAIT, "the finished game's play did not lead to the shop");
    driver.waitUntil([&] { return shop.getUpgradeState() == UPGRADE_STATE_IDLE; }, SCENE_WAIT,
                     "the shop was not handed over");
    Shopper(driver, shop).startDay();
    driver.awaitScene<PlayingScene>(SCENE_WAIT, "the shop's start button did not lead to a day");
    if (PlayerState::getInstance()->getCurrentDay() != GameWorld::LAST_DAY)
        throw Failure{"the finished game did not play the last day again"};
    DayRun again(driver, plan, attempts, stall, limit);
    if (again.run() != "won") throw Failure{"the last day played again was not won"};
    if (again.endingSeen()) throw Failure{"the last day played again showed the final story again"};
    if (!engine::KeyValueStore::getInstance()->getBoolForKey("_gameFinished"))
        throw Failure{"the last day played again lost the finished game"};
    std::printf("replayed day %d from the title menu: won, the shop, the game still finished\n", GameWorld::LAST_DAY);
}

}  // namespace

int runDay(Arguments& args) {
    std::string error;
    WorldmapType map = WORLDMAP_TYPE_FOREST;
    const std::optional<std::string> mapText = args.take("map");
    if (!mapText || !parseMap(*mapText, map))
        return usageError("day", "--map wants forest, desert, ruin, cave, mountain or 0-4");
    Plan plan = Plan::FIGHT;
    const std::optional<std::string> planText = args.take("plan");
    if (planText && !parsePlan(*planText, plan))
        return usageError("day", "--plan wants fight, idle, pause, retry or quit");
    int seed = -1, day = 0, attempts = 0;
    float stall = 0, limit = 0;
    if (!args.takeInt("seed", 0, INT32_MAX, -1, seed, error) ||
        !args.takeInt("day", 1, GameWorld::LAST_DAY, ordinaryDayOf(map), day, error) ||
        !args.takeInt("attempts", 1, 100, 1, attempts, error) || !args.takeSeconds("stall", 60, stall, error) ||
        !args.takeSeconds("limit", 1200, limit, error)) {
        return usageError("day", error);
    }
    if (seed < 0) return usageError("day", "--seed N is required");
    if (GameWorld::getMapType(day) != map) return usageError("day", "--day is not a day of that map");
    const std::optional<std::string> expect = args.take("expect");
    if (expect && *expect != "won" && *expect != "lost" && *expect != "quit") {
        return usageError("day", "--expect wants won, lost or quit");
    }
    const std::string dataDir = args.take("data-dir").value_or("");
    const bool verbose = args.takeSwitch("verbose");
    if (!args.finish(error)) return usageError("day", error);

    Watchdog watchdog(verbose);
    HeadlessHost host;
    engine::testing::GameSession session(host, dataDir);
    // The game seeds its one generator at start-up; a playtest seeds it so that a run can be played again.
    srand48(seed);
    prepareDay(session.player(), day);
    const bool replay = day == GameWorld::LAST_DAY;
    if (replay) {
        session.player().addGem(REPLAY_CRYSTALS);
        session.player().saveGame();
    }
    try {
        if (!session.enterThroughLoading(PlayingScene::create(), SCENE_WAIT)) {
            throw Failure{"the loading screen did not hand over to the day"};
        }
        if (watchdog.fault()) throw Failure{"the log reported: " + *watchdog.fault()};
        Driver driver(host, watchdog);
        DayRun run(driver, plan, attempts, stall, limit);
        if (replay) run.setCrystalReserve(REPLAY_CRYSTALS);
        const std::string outcome = run.run();
        if (expect && outcome != *expect) throw Failure{"the day ended " + outcome + ", not " + *expect};
        if (run.endingSeen()) replayLastDay(driver, plan, attempts, stall, limit);
    } catch (const Failure& failure) {
        std::printf("FAILED day %d on the %s: %s\n", day, MAP_NAMES[map], failure.reason.c_str());
        return EXIT_FAILED;
    }
    return EXIT_PASSED;
}

}  // namespace playtest
