// The "bench" command: the game's speed and memory, measured headless over the real assets, drawing to the
// recording render port. It prints one "name value" line a figure and judges none of them: only a fault of the
// game (a failed assertion, a missing asset, a day that never ends) fails it.

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Controller/GameWorldController.h"
#include "Engine/scene/Director.h"
#include "Engine/widgets/Menu.h"
#include "Entities/Monster/Monster.h"
#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"
#include "Preferences/Constants.h"
#include "Tests/Playtest/Commands.h"
#include "Tests/Playtest/DayPlayer.h"
#include "Tests/Playtest/Driver.h"
#include "Tests/Playtest/Loadout.h"
#include "Tests/Playtest/Watchdog.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/HeadlessHost.h"
#include "View/Intro/IntroLayer.h"
#include "View/Loading/LoadingLayer.h"
#include "View/Playing/GameControlLayer.h"
#include "View/Playing/GameOverLayer.h"
#include "View/Playing/PauseLayer.h"
#include "View/Playing/PlayingScene.h"
#include "View/Playing/ResultLayer.h"
#include "View/UpgradeScene/UpgradeContainerLayer.h"
#include "View/UpgradeScene/UpgradeScene.h"

namespace playtest {

namespace {

using engine::testing::GameSession;
using engine::testing::HeadlessHost;
using Clock = std::chrono::steady_clock;

/// The day whose final wave is timed, one before the campaign's last.
constexpr int BENCH_DAY = 364;
/// Crystals for the timed day's mana refills, so that the spells never stop for want of mana.
constexpr int BENCH_CRYSTALS = 1000;
/// The two crowds compared, and the seconds a crowd walks in before it is timed.
constexpr int SMALL_CROWD = 30, LARGE_CROWD = 300;
constexpr float CROWD_SETTLE = 1.0f;
/// The most seconds a crowd is timed: the large one would bring the fortress down soon after.
constexpr float CROWD_SECONDS = 3.0f;
/// The first of the days played in shop and battle: late in the fourth map, so that the run crosses a boss day
/// and a change of map.
constexpr int FIRST_PLAYED_DAY = 226;
/// Seconds a scene change through a loading screen may take, and a played day.
constexpr float SCENE_WAIT = 6.0f;
constexpr float DAY_LIMIT = 1200.0f;
/// The panels' home buttons, in the order each lays its buttons out.
constexpr int PAUSE_HOME = 2;
constexpr int RESULT_HOME = 0;
constexpr int GAME_OVER_HOME = 1;

constexpr double MB = 1024.0 * 1024.0;

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

/// The memory the process holds now, MB.
double residentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / MB;
}

/// The most memory the process has held, MB.
double peakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) * 1024.0 / MB;
}

/// What the bench has measured.
struct Figures {
    double frameOverPhysics = 0;
    double scaling = 0;
    int drawCallsMax = 0;
    double peakRssMb = 0;
    double rssGrowthMb = 0;
    double firstFrameMs = 0;
    double slowestLoadMs = 0;

    void print() const {
        std::printf("frame_over_physics %.2f\n", frameOverPhysics);
        std::printf("scaling_10x %.2f\n", scaling);
        std::printf("draw_calls_max %d\n", drawCallsMax);
        std::printf("peak_rss_mb %.1f\n", peakRssMb);
        std::printf("rss_growth_mb %.2f\n", rssGrowthMb);
        std::printf("first_frame_ms %.1f\n", firstFrameMs);
        std::printf("slowest_load_ms %.1f\n", slowestLoadMs);
        std::fflush(stdout);
    }
};

/// The game from its start: the time to its first frame, in a host of its own so that nothing is warm yet.
double timeFirstFrame(const Watchdog& watchdog, const std::string& dataDir, Clock::time_point start) {
    HeadlessHost host;
    GameSession session(host, dataDir);
    host.director().runWithScene(IntroLayer::createScene());
    while (host.renderPort().framesPresented() == 0) host.step(FRAME);
    const double ms = millisecondsBetween(start, Clock::now());
    if (watchdog.fault()) throw Failure{"the log reported: " + *watchdog.fault()};
    return ms;
}

/// One run of the timed parts: the final wave, the two crowds and the days of shop and battle, in one host. Days
/// are entered from the shop by its start button and left for it by a panel's home button, as a player does, but
/// for the first, which follows a loading screen of its own.
class Bench {
public:
    Bench(HeadlessHost& host, const Watchdog& watchdog, int seed) : host_(host), watchdog_(watchdog), seed_(seed) {}

    /// The final wave of the bench day, with the best gun and the spells going, for up to `seconds`.
    void finalWave(PlayerState& player, float seconds);
    /// The time outside the physics step with the large crowd over that with the small one, up to `seconds` each.
    void crowds(float seconds);
    /// `days` days of shop and battle; the memory the days after the first add.
    void shopAndBattle(PlayerState& player, int days);

    Figures& figures() { return figures_; }

private:
    /// One frame; its wall time, ms. It counts the draw calls unless a crowd is on the field.
    double frame();
    /// Frames until a scene of type T has the screen and its fade in has ended, timed as one load.
    template <class T>
    T& load(const char* failure);
    /// The day the shop's start button leads to.
    PlayingScene& startDay();
    /// Frames of play until the waves have come and the spawner is in `state`.
    void playUntil(PlayingScene& scene, DayPlayer& player, SpawnState state);
    /// Keeps `count` monsters of the day's kinds on the field, new ones entering from the bottom edge.
    void keepCrowd(PlayingScene& scene, int count);
    /// The shop, through the home button of the panel that has the screen; a day still going is paused first.
    void leaveDay(PlayingScene& scene);

    HeadlessHost& host_;
    const Watchdog& watchdog_;
    int seed_;
    UpgradeScene* shop_ = nullptr;
    /// Whether the field holds more monsters than a day brings, whose drawing is not the game's.
    bool crowded_ = false;
    Figures figures_;
};

double Bench::frame() {
    const Clock::time_point before = Clock::now();
    host_.step(FRAME);
    const double ms = millisecondsBetween(before, Clock::now());
    if (watchdog_.fault()) throw Failure{"the log reported: " + *watchdog_.fault()};
    if (!crowded_) {
        figures_.drawCallsMax = std::max(figures_.drawCallsMax, int(host_.renderPort().batches().size()));
    }
    return ms;
}

template <class T>
T& Bench::load(const char* failure) {
    double total = 0;
    for (float t = 0; t < SCENE_WAIT; t += FRAME) {
        total += frame();
        auto* next = dynamic_cast<T*>(host_.director().getRunningScene());
        if (next && !host_.director().isSceneChanging()) {
            figures_.slowestLoadMs = std::max(figures_.slowestLoadMs, total);
            return *next;
        }
    }
    throw Failure{failure};
}

PlayingScene& Bench::startDay() {
    if (!shop_) throw Failure{"no shop to start a day from"};
    DayPlayer::tapNode(host_, shop_->getContainerLayer()->getStartButton());
    shop_ = nullptr;
    return load<PlayingScene>("the shop's start button did not lead to a day");
}

void Bench::playUntil(PlayingScene& scene, DayPlayer& player, SpawnState state) {
    for (float t = 0; t < DAY_LIMIT; t += FRAME) {
        SpawnController* spawner = scene.getController()->getSpawnController();
        if (player.wavesStarted() && spawner && spawner->getState() == state && spawner->getActive()) return;
        if (scene.getState() != PLAYING_STATE_PLAYING && player.wavesStarted()) {
            throw Failure{"the bench day ended before its final wave"};
        }
        player.act(scene, FRAME);
        frame();
    }
    throw Failure{"the bench day did not reach its final wave"};
}

void Bench::leaveDay(PlayingScene& scene) {
    if (scene.getState() == PLAYING_STATE_PLAYING) {
        DayPlayer::tapNode(host_, scene.getControlLayer()->getPauseButton());
        // A day being won or lost as the button is pressed brings its own panel instead.
        for (float t = 0; scene.getState() == PLAYING_STATE_PLAYING; t += FRAME) {
            if (t >= SCENE_WAIT) throw Failure{"the pause button did not bring the pause panel"};
            frame();
        }
    }
    const engine::Menu* buttons = nullptr;
    int home = 0;
    switch (scene.getState()) {
        case PLAYING_STATE_PAUSE:
            buttons = scene.getPauseLayer()->getButtonMenu();
            home = PAUSE_HOME;
            break;
        case PLAYING_STATE_RESULT:
            buttons = scene.getResultLayer()->getButtonMenu();
            home = RESULT_HOME;
            break;
        case PLAYING_STATE_GAME_OVER:
            buttons = scene.getGameOverLayer()->getButtonMenu();
            home = GAME_OVER_HOME;
            break;
        default:
            throw Failure{"a day cannot be left from where it is"};
    }
    if (!buttons || int(buttons->getChildrenCount()) <= home) throw Failure{"a day's panel lacks its home button"};
    DayPlayer::tapNode(host_, buttons->getChildren()[home].get());
    shop_ = &load<UpgradeScene>("the shop did not follow the day");
}

void Bench::finalWave(PlayerState& state, float seconds) {
    srand48(seed_);
    prepareBestDay(state, BENCH_DAY, BENCH_CRYSTALS);
    host_.director().runWithScene(LoadingLayer::createWithNextScene(PlayingScene::create()));
    PlayingScene& scene = load<PlayingScene>("the loading screen did not hand over to the day");
    DayPlayer player(host_, DayPlayer::Style::FIGHT);
    playUntil(scene, player, SPAWN_STATE_FINAL_WAVE);

    const b2World& physics = *scene.getController()->getPhysicWorld();
    double frames = 0, steps = 0;
    for (float t = 0; t < seconds && scene.getState() == PLAYING_STATE_PLAYING; t += FRAME) {
        player.act(scene, FRAME);
        frames += frame();
        steps += double(physics.GetProfile().step);
    }
    if (steps <= 0) throw Failure{"the final wave ran no physics step"};
    figures_.frameOverPhysics = frames / steps;
    player.lift();
    leaveDay(scene);
}

void Bench::keepCrowd(PlayingScene& scene, int count) {
    GameWorldController& controller = *scene.getController();
    GameWorld& world = *controller.getGameWorld();
    std::vector<MonsterType> kinds;
    for (int kind = 0; kind < MONSTER_TYPE_JACKY; ++kind) {
        if (GameWorld::getMonsterLevel(MonsterType(kind), world.getMapType()) > 0) kinds.push_back(MonsterType(kind));
    }
    for (int n = int(world.getMonsters().size()); n < count; ++n) {
        const MonsterType kind = kinds[size_t(n) % kinds.size()];
        const float x = float(drand48()) * (constants::WORLD_WIDTH + 2) - 1;
        engine::Ref<Monster> monster = Monster::create(kind, GameWorld::getMonsterLevel(kind, world.getMapType()),
                                                       controller.getPhysicWorld(), {x, -1});
        if (!monster) throw Failure{"a monster of the day's kinds could not be made"};
        controller.spawnMonster(monster.get());
    }
}

void Bench::crowds(float seconds) {
    // The quit day is still the saved one, with the same loadout.
    PlayingScene& scene = startDay();
    DayPlayer player(host_, DayPlayer::Style::FIGHT);
    playUntil(scene, player, SPAWN_STATE_NORMAL);
    const b2World& physics = *scene.getController()->getPhysicWorld();
    // The time outside the physics step, ms a frame, with `count` monsters kept on the field.
    const auto outside = [&](int count) {
        for (float t = 0; t < CROWD_SETTLE; t += FRAME) {
            keepCrowd(scene, count);
            player.act(scene, FRAME);
            frame();
        }
        double total = 0;
        int frames = 0;
        for (float t = 0; t < std::min(seconds, CROWD_SECONDS); t += FRAME, ++frames) {
            keepCrowd(scene, count);
            player.act(scene, FRAME);
            total += frame() - double(physics.GetProfile().step);
        }
        if (scene.getState() != PLAYING_STATE_PLAYING) throw Failure{"a crowd ended the day while it was timed"};
        return total / frames;
    };
    crowded_ = true;
    const double small = outside(SMALL_CROWD);
    const double large = outside(LARGE_CROWD);
    figures_.scaling = large / small;
    player.lift();
    leaveDay(scene);
    crowded_ = false;
}

/// Drops what the recording ports keep of sounds finished and messages sent, which grow with every day played
/// and belong to the host, not the game.
void forgetRecordings(HeadlessHost& host) {
    auto& audio = host.audioPort();
    std::erase_if(audio.effects, [](const auto& effect) { return effect.stopped || !effect.loop; });
    audio.musicPlays.clear();
    if (audio.musicVolumes.size() > 1)
        audio.musicVolumes.erase(audio.musicVolumes.begin(), audio.musicVolumes.end() - 1);
    audio.preloadedMusic.clear();
    audio.preloadedEffects.clear();
    audio.unloadedEffects.clear();
    host.shellPort().messages.clear();
}

void Bench::shopAndBattle(PlayerState& state, int days) {
    srand48(seed_);
    prepareDay(state, FIRST_PLAYED_DAY);
    double before = 0;
    for (int day = 1; day <= days; ++day) {
        PlayingScene& scene = startDay();
        DayPlayer player(host_, DayPlayer::Style::FIGHT);
        float t = 0;
        for (; t < DAY_LIMIT && scene.getState() != PLAYING_STATE_RESULT && scene.getState() != PLAYING_STATE_GAME_OVER;
             t += FRAME) {
            player.act(scene, FRAME);
            frame();
        }
        if (t >= DAY_LIMIT) throw Failure{"a day did not end within " + std::to_string(int(DAY_LIMIT)) + " s"};
        player.lift();
        leaveDay(scene);
        forgetRecordings(host_);
        if (day == 1) before = residentMb();
        figures_.rssGrowthMb = residentMb() - before;
    }
}

}  // namespace

int runBench(Arguments& args) {
    const Clock::time_point start = Clock::now();
    std::string error;
    int seed = 0, days = 0;
    float seconds = 0;
    if (!args.takeInt("seed", 0, INT32_MAX, 1, seed, error) || !args.takeInt("days", 1, 1000, 100, days, error) ||
        !args.takeSeconds("seconds", 20, seconds, error)) {
        return usageError("bench", error);
    }
    const std::string dataDir = args.take("data-dir").value_or("");
    const bool verbose = args.takeSwitch("verbose");
    if (!args.finish(error)) return usageError("bench", error);

    Watchdog watchdog(verbose);
    try {
        const double firstFrameMs = timeFirstFrame(watchdog, dataDir, start);
        HeadlessHost host;
        GameSession session(host, dataDir);
        Bench bench(host, watchdog, seed);
        bench.finalWave(session.player(), seconds);
        bench.crowds(seconds);
        bench.shopAndBattle(session.player(), days);
        bench.figures().firstFrameMs = firstFrameMs;
        bench.figures().peakRssMb = peakResidentMb();
        bench.figures().print();
    } catch (const Failure& failure) {
        std::printf("FAILED bench: %s\n", failure.reason.c_str());
        return EXIT_FAILED;
    }
    return EXIT_PASSED;
}

}  // namespace playtest
