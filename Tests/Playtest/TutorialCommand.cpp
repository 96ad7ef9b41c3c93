// The "tutorial" command: the first day of a new game by touch, its tutorial followed straight or by a detour,
// and the day after it won.

#include <cstdio>
#include <optional>
#include <string>

#include "App/GameApplication.h"
#include "Engine/storage/KeyValueStore.h"
#include "Tests/Playtest/Commands.h"
#include "Tests/Playtest/DayRun.h"
#include "Tests/Playtest/Journey.h"
#include "Tests/Playtest/Watchdog.h"
#include "Tests/Support/ImageFiles.h"
#include "View/MainMenu/MainMenuScene.h"

namespace playtest {

namespace {

/// Attempts at the day after the tutorial before the run gives up on it.
constexpr int DAY_ATTEMPTS = 3;

// Matches the text exactly and case-sensitively: "miss" gives Detour::MISS, while "Miss" or an
// empty text gives false. On false the caller's detour keeps the value it had.
bool parseDetour(const std::string& text, Detour& detour) {
    static const std::pair<const char*, Detour> DETOURS[] = {
        {"none", Detour::NONE}, {"fortress", Detour::BEHIND_FORTRESS}, {"miss", Detour::MISS}};
    for (const auto& [name, value] : DETOURS) {
        if (text == name) {
            detour = value;
            return true;
        }
    }
    return false;
}

}  // namespace

// Reads every flag before the game is launched, so a wrong command line ends in a usage error and
// not in a failed run. After that each check that doesn't hold throws a Failure, and the one
// handler below turns it into a printed reason and EXIT_FAILED.
int runTutorial(Arguments& args) {
    std::string error;
    Detour detour = Detour::NONE;
    const std::optional<std::string> detourText = args.take("detour");
    // Without the flag the parse is skipped and the detour stays NONE, the same as "--detour
    // none".
    if (detourText && !parseDetour(*detourText, detour))
        return usageError("tutorial", "--detour wants none, fortress or miss");
    int seed = 0;
    float stall = 0, limit = 0;
    // The first flag that can't be taken stops the chain, so the error reported belongs to that
    // flag.
    if (!args.takeInt("seed", 0, INT32_MAX, 1, seed, error) || !args.takeSeconds("stall", 60, stall, error) ||
        !args.takeSeconds("limit", 1200, limit, error)) {
        return usageError("tutorial", error);
    }
    RunFolder folder;
    if (!folder.take(args, error)) return usageError("tutorial", error);
    const std::string& dataDir = folder.path();

    // Declared before the application and so destroyed after it: log lines written while the
    // application is torn down still reach the watchdog's sink.
    Watchdog watchdog(folder.verbose());
    GameApplication application;
    try {
        Launch launch(application, watchdog, dataDir, seed);
        launch.play(launch.throughStory(StoryExit::SKIP));
        launch.awaitDay();
        // The guide belongs to the launch's driver, and DayRun plays through that same driver, so
        // the detour must be set before run() and the counts can be read from the guide after it.
        TourGuide& guide = launch.driver().tour();
        guide.setDetour(detour);
        // The outcome is kept and judged last. When a tutorial check fails and the day is lost as
        // well, the tutorial's failure is the one reported.
        const std::string outcome = DayRun(launch.driver(), Plan::FIGHT, DAY_ATTEMPTS, stall, limit).run();
        if (!engine::KeyValueStore::getInstance()->getBoolForKey("_tutorialPlayed"))
            throw Failure{"the tutorial was not saved as played"};
        std::printf("tutorial: %d lines tapped through\n", guide.taps());
        const std::optional<TourGuide::WalkBack> back = guide.walkBack();
        if (!back) throw Failure{"the hero never walked back to his post"};
        std::printf("tutorial: the walk back to the post took %.1f s%s\n", double(back->seconds),
                    back->putThere ? ", held up, and ended with the hero put there" : "");
        // Only this detour demands its effect. Behind the fortress, a walk that ended with the
        // hero put at his post is printed but not required.
        if (detour == Detour::MISS) {
            if (guide.refusedCasts() == 0) throw Failure{"a cast beside the mark was not refused"};
            std::printf("tutorial: %d casts beside the mark refused\n", guide.refusedCasts());
        }
        if (outcome != "won") throw Failure{"the first day ended " + outcome + " after every attempt"};
    } catch (const Failure& failure) {
        std::printf("FAILED tutorial: %s\n", failure.reason.c_str());
        return EXIT_FAILED;
    }
    std::printf("tutorial passed\n");
    return EXIT_PASSED;
}

}  // namespace playtest
