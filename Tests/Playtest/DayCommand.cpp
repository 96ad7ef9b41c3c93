// The "day" command: one day of a map, played from a prepared saved game through the loading screen.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Entities/World/GameWorld.h"
#include "Tests/Playtest/Commands.h"
#include "Tests/Playtest/DayRun.h"
#include "Tests/Playtest/Driver.h"
#include "Tests/Playtest/Loadout.h"
#include "Tests/Playtest/Watchdog.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/HeadlessHost.h"
#include "View/Playing/PlayingScene.h"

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

int usageError(const std::string& error) {
    std::fprintf(stderr, "playtest day: %s\n", error.c_str());
    return EXIT_USAGE;
}

}  // namespace

int runDay(Arguments& args) {
    std::string error;
    WorldmapType map = WORLDMAP_TYPE_FOREST;
    const std::optional<std::string> mapText = args.take("map");
    if (!mapText || !parseMap(*mapText, map))
        return usageError("--map wants forest, desert, ruin, cave, mountain or 0-4");
    Plan plan = Plan::FIGHT;
    const std::optional<std::string> planText = args.take("plan");
    if (planText && !parsePlan(*planText, plan)) return usageError("--plan wants fight, idle, pause, retry or quit");
    int seed = -1, day = 0, attempts = 0;
    float stall = 0, limit = 0;
    if (!args.takeInt("seed", 0, INT32_MAX, -1, seed, error) ||
        !args.takeInt("day", 1, GameWorld::LAST_DAY, ordinaryDayOf(map), day, error) ||
        !args.takeInt("attempts", 1, 100, 1, attempts, error) || !args.takeSeconds("stall", 60, stall, error) ||
        !args.takeSeconds("limit", 1200, limit, error)) {
        return usageError(error);
    }
    if (seed < 0) return usageError("--seed N is required");
    if (GameWorld::getMapType(day) != map) return usageError("--day is not a day of that map");
    const std::optional<std::string> expect = args.take("expect");
    if (expect && *expect != "won" && *expect != "lost" && *expect != "quit") {
        return usageError("--expect wants won, lost or quit");
    }
    const std::string dataDir = args.take("data-dir").value_or("");
    const bool verbose = args.takeSwitch("verbose");
    if (!args.finish(error)) return usageError(error);

    Watchdog watchdog(verbose);
    HeadlessHost host;
    engine::testing::GameSession session(host, dataDir);
    // The game seeds its one generator at start-up; a playtest seeds it so that a run can be played again.
    srand48(seed);
    prepareDay(session.player(), day);
    try {
        if (!session.enterThroughLoading(PlayingScene::create(), SCENE_WAIT)) {
            throw Failure{"the loading screen did not hand over to the day"};
        }
        if (watchdog.fault()) throw Failure{"the log reported: " + *watchdog.fault()};
        Driver driver(host, watchdog);
        DayRun run(driver, plan, attempts, stall, limit);
        const std::string outcome = run.run();
        if (expect && outcome != *expect) throw Failure{"the day ended " + outcome + ", not " + *expect};
    } catch (const Failure& failure) {
        std::printf("FAILED day %d on the %s: %s\n", day, MAP_NAMES[map], failure.reason.c_str());
        return EXIT_FAILED;
    }
    return EXIT_PASSED;
}

}  // namespace playtest
