// The "day" command: one day of a map, played from a prepared saved game through the loading screen.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Controller/GameWorldController.h"
#include "Engine/scene/Director.h"
#include "Engine/storage/KeyValueStore.h"
#include "Engine/widgets/Menu.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Monster/Monster.h"
#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"
#include "Tests/Playtest/Commands.h"
#include "Tests/Playtest/DayPlayer.h"
#include "Tests/Playtest/Loadout.h"
#include "Tests/Playtest/Watchdog.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/HeadlessHost.h"
#include "View/MainMenu/MainMenuScene.h"
#include "View/Playing/GameControlLayer.h"
#include "View/Playing/GameOverLayer.h"
#include "View/Playing/PauseLayer.h"
#include "View/Playing/PlayingScene.h"
#include "View/Playing/ResultLayer.h"
#include "View/UpgradeScene/UpgradeScene.h"

namespace playtest {

namespace {

using engine::testing::HeadlessHost;

constexpr float FRAME = 1 / 60.f;
/// Seconds of fighting after the waves have come before a scripted pause, retry or quit.
constexpr float SCRIPT_AFTER = 20.0f;
/// Seconds a panel is given to arrive, and a scene change to finish through a loading screen.
constexpr float PANEL_WAIT = 1.5f;
constexpr float SCENE_WAIT = 6.0f;

/// What the player does with the day.
enum class Plan { FIGHT, IDLE, PAUSE, RETRY, QUIT };

const char* const MAP_NAMES[WORLDMAP_TYPE_COUNT] = {"forest", "desert", "ruin", "cave", "mountain"};

/// The buttons of the three panels, in the order each panel lays them out.
enum PauseButton { PAUSE_RESUME = 0, PAUSE_RETRY = 1, PAUSE_HOME = 2 };
enum GameOverButton { GAME_OVER_RETRY = 0, GAME_OVER_HOME = 1 };
constexpr int RESULT_HOME = 0;

/// A check that did not hold: the reason.
struct Failure {
    std::string reason;
};

/// One run of the day command.
class DayRun {
public:
    DayRun(HeadlessHost& host, engine::testing::GameSession& session, const Watchdog& watchdog, Plan plan, int day,
           int attempts, float stall, float limit)
        : host_(host),
          session_(session),
          watchdog_(watchdog),
          plan_(plan),
          day_(day),
          attempts_(attempts),
          stall_(stall),
          limit_(limit) {}

    /// Plays the day through; the last attempt's outcome ("won", "lost", "quit").
    std::string run();

private:
    /// Plays one attempt on the running day until a panel has the screen or the script leaves the day.
    std::string playAttempt(PlayingScene& scene);
    /// The scripted interruption of the plan, on the running day; empty to carry on playing.
    std::string interrupt(PlayingScene& scene);
    /// Runs frames for `seconds`, checking the watchdog.
    void wait(float seconds);
    /// One frame.
    void step();
    /// Frames until the scene is in `state` (a panel has arrived or gone); the failure when it takes too long.
    void awaitState(PlayingScene& scene, PlayingState state, const char* failure);
    /// Taps a button of a panel's menu.
    void press(const engine::Menu* menu, int button);
    /// Frames until a new playing scene has the screen and its fade in has ended, or the shop.
    PlayingScene& awaitNewDay(const PlayingScene& old);
    void awaitShop();
    /// Frames until the title menu has the screen after the final story, with the finished game saved.
    void awaitTitle();
    /// What changes while a day goes on; the same value for `stall` seconds is a stall.
    std::vector<long> signature(PlayingScene& scene) const;
    void printAttempt(PlayingScene& scene, const std::string& outcome, float seconds) const;
    PlayingScene& running() const;
    /// A player for a new attempt: an idler for the idle plan, a fighter otherwise.
    DayPlayer freshPlayer() const {
        return DayPlayer(host_, plan_ == Plan::IDLE ? DayPlayer::Style::IDLE : DayPlayer::Style::FIGHT);
    }

    HeadlessHost& host_;
    engine::testing::GameSession& session_;
    const Watchdog& watchdog_;
    Plan plan_;
    int day_;
    int attempts_;
    float stall_, limit_;
    DayPlayer player_{host_, DayPlayer::Style::FIGHT};
    bool interrupted_ = false;
    int spellsBefore_ = 0;
};

PlayingScene& DayRun::running() const {
    auto* scene = dynamic_cast<PlayingScene*>(host_.director().getRunningScene());
    if (!scene) throw Failure{"the played day does not have the screen"};
    return *scene;
}

void DayRun::step() {
    host_.step(FRAME);
    if (watchdog_.fault()) throw Failure{"the log reported: " + *watchdog_.fault()};
}

void DayRun::wait(float seconds) {
    for (float t = 0; t < seconds; t += FRAME) step();
}

void DayRun::awaitState(PlayingScene& scene, PlayingState state, const char* failure) {
    for (float t = 0; scene.getState() != state; t += FRAME) {
        if (t >= PANEL_WAIT) throw Failure{failure};
        step();
    }
}

void DayRun::press(const engine::Menu* menu, int button) {
    if (!menu || int(menu->getChildrenCount()) <= button) throw Failure{"a panel lacks the button to press"};
    DayPlayer::tapNode(host_, menu->getChildren()[button].get());
}

PlayingScene& DayRun::awaitNewDay(const PlayingScene& old) {
    step();
    auto* next = dynamic_cast<PlayingScene*>(host_.director().getRunningScene());
    if (!next || next == &old) throw Failure{"a retry did not go straight to a new day"};
    for (float t = 0; t < SCENE_WAIT && host_.director().isSceneChanging(); t += FRAME) step();
    return *next;
}

void DayRun::awaitTitle() {
    for (float t = 0; t < SCENE_WAIT; t += FRAME) {
        step();
        if (dynamic_cast<MainMenuScene*>(host_.director().getRunningScene()) && !host_.director().isSceneChanging()) {
            const engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
            if (!store->getBoolForKey("_gameFinished")) throw Failure{"the finished game was not saved"};
            if (store->getIntegerForKey("_currentDay", -1) != GameWorld::LAST_DAY)
                throw Failure{"the finished game left the last day"};
            return;
        }
    }
    throw Failure{"the title menu did not follow the final story"};
}

void DayRun::awaitShop() {
    for (float t = 0; t < SCENE_WAIT; t += FRAME) {
        step();
        if (dynamic_cast<UpgradeScene*>(host_.director().getRunningScene()) && !host_.director().isSceneChanging())
            return;
    }
    throw Failure{"the shop did not follow the day"};
}

std::vector<long> DayRun::signature(PlayingScene& scene) const {
    GameWorld* world = scene.getController()->getGameWorld();
    std::vector<long> s{world->getMonsterKilled(), long(world->getMonsters().size()), world->getFortress()->getHp(),
                        world->getAsep()->getHp(), scene.getState()};
    const engine::Vec2 hero = world->getAsep()->getPositionInVec2();
    s.push_back(std::lround(hero.x * 10));
    s.push_back(std::lround(hero.y * 10));
    for (const engine::Ref<Monster>& monster : world->getMonsters()) {
        const engine::Vec2 p = monster->getPositionInVec2();
        s.push_back(monster->getHp());
        s.push_back(std::lround(p.x * 10) * 1000 + std::lround(p.y * 10));
    }
    return s;
}

void DayRun::printAttempt(PlayingScene& scene, const std::string& outcome, float seconds) const {
    const GameWorld* world = scene.getController()->getGameWorld();
    std::printf("day %d %s kills %d gold %d crystals %d spells %d refills %d seconds %.0f\n", day_, outcome.c_str(),
                world->getMonsterKilled(), world->getCoinCollected(), world->getGemCollected(),
                PlayerState::getInstance()->totalSpellCasted() - spellsBefore_, player_.refills(), seconds);
    std::fflush(stdout);
}

std::string DayRun::interrupt(PlayingScene& scene) {
    player_.lift();
    DayPlayer::tapNode(host_, scene.getControlLayer()->getPauseButton());
    awaitState(scene, PLAYING_STATE_PAUSE, "the pause button did not bring the pause panel");
    const engine::Menu* buttons = scene.getPauseLayer()->getButtonMenu();
    switch (plan_) {
        case Plan::PAUSE: {
            // While paused nothing moves; then the back key resumes, pauses again, and the button resumes.
            const std::vector<long> held = signature(scene);
            wait(PANEL_WAIT);
            if (signature(scene) != held) throw Failure{"the day went on under the pause panel"};
            host_.pressBack();
            awaitState(scene, PLAYING_STATE_PLAYING, "the back key did not resume the day");
            host_.pressBack();
            awaitState(scene, PLAYING_STATE_PAUSE, "the back key did not pause the day");
            press(buttons, PAUSE_RESUME);
            awaitState(scene, PLAYING_STATE_PLAYING, "the resume button did not resume the day");
            return {};
        }
        case Plan::RETRY:
            press(buttons, PAUSE_RETRY);
            return "retried";
        case Plan::QUIT:
            press(buttons, PAUSE_HOME);
            return "quit";
        default:
            return {};
    }
}

std::string DayRun::playAttempt(PlayingScene& scene) {
    spellsBefore_ = PlayerState::getInstance()->totalSpellCasted();
    std::vector<long> last;
    float sinceChange = 0, sinceWaves = 0, t = 0;
    for (; t < limit_; t += FRAME) {
        if (scene.getState() == PLAYING_STATE_RESULT || scene.getState() == PLAYING_STATE_GAME_OVER) break;
        // The last boss's fall ends the day with the final story and the way to the title menu.
        if (host_.director().isSceneChanging()) break;
        player_.act(scene, FRAME);
        step();
        if (player_.wavesStarted()) sinceWaves += FRAME;
        if (!interrupted_ && plan_ != Plan::FIGHT && plan_ != Plan::IDLE && sinceWaves >= SCRIPT_AFTER) {
            interrupted_ = true;
            const std::string left = interrupt(scene);
            if (!left.empty()) {
                printAttempt(scene, left, t);
                return left;
            }
        }
        std::vector<long> now = signature(scene);
        sinceChange = now == last ? sinceChange + FRAME : 0;
        if (sinceChange >= stall_) throw Failure{"nothing changed for " + std::to_string(int(stall_)) + " s"};
        last = std::move(now);
    }
    if (t >= limit_) throw Failure{"the day did not end within " + std::to_string(int(limit_)) + " s"};
    const bool won = scene.getController()->getOutcome() == GameWorldController::DayOutcome::WON;
    const std::string outcome = won ? "won" : "lost";
    printAttempt(scene, outcome, t);
    return outcome;
}

std::string DayRun::run() {
    player_ = freshPlayer();
    PlayingScene* scene = &running();
    for (int attempt = 1;; ++attempt) {
        const std::string outcome = playAttempt(*scene);
        player_.lift();
        if (outcome == "retried") {
            scene = &awaitNewDay(*scene);
            player_ = freshPlayer();
            continue;
        }
        if (outcome == "quit") {
            awaitShop();
            if (PlayerState::getInstance()->getCurrentDay() != day_) throw Failure{"quitting changed the day"};
            return outcome;
        }
        if (outcome == "won" && scene->getState() != PLAYING_STATE_RESULT) {
            awaitTitle();
            return outcome;
        }
        if (outcome == "won") {
            press(scene->getResultLayer()->getButtonMenu(), RESULT_HOME);
            awaitShop();
            const int next = std::min(day_ + 1, GameWorld::LAST_DAY);
            if (engine::KeyValueStore::getInstance()->getIntegerForKey("_currentDay", -1) != next)
                throw Failure{"the day won was not saved as passed"};
            return outcome;
        }
        if (attempt >= attempts_) {
            press(scene->getGameOverLayer()->getButtonMenu(), GAME_OVER_HOME);
            awaitShop();
            return outcome;
        }
        press(scene->getGameOverLayer()->getButtonMenu(), GAME_OVER_RETRY);
        scene = &awaitNewDay(*scene);
        player_ = freshPlayer();
    }
}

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
        DayRun run(host, session, watchdog, plan, day, attempts, stall, limit);
        const std::string outcome = run.run();
        if (expect && outcome != *expect) throw Failure{"the day ended " + outcome + ", not " + *expect};
    } catch (const Failure& failure) {
        std::printf("FAILED day %d on the %s: %s\n", day, MAP_NAMES[map], failure.reason.c_str());
        return EXIT_FAILED;
    }
    return EXIT_PASSED;
}

}  // namespace playtest
