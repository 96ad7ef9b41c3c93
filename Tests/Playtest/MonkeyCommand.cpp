// The "monkey" command: fingers, taps, double taps, the back key, trips to the background and frame times, all at
// random, from the launch over the saved game found in the data folder. Afterwards the game must still answer, its
// time must run at its own pace once no spell is running, and its save must load in a new start.

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "App/GameApplication.h"
#include "Controller/GameWorldController.h"
#include "Controller/TutorialController.h"
#include "Engine/core/Scheduler.h"
#include "Engine/input/Touch.h"
#include "Engine/scene/Scene.h"
#include "Engine/widgets/MenuItem.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"
#include "Library/VirtualJoystick.h"
#include "Tests/Playtest/Commands.h"
#include "Tests/Playtest/DayPlayer.h"
#include "Tests/Playtest/Journey.h"
#include "Tests/Playtest/Loadout.h"
#include "Tests/Playtest/Snapshot.h"
#include "Tests/Playtest/Watchdog.h"
#include "Tests/Support/ImageFiles.h"
#include "View/Intro/IntroLayer.h"
#include "View/Loading/LoadingLayer.h"
#include "View/MainMenu/MainMenuScene.h"
#include "View/Playing/GameControlLayer.h"
#include "View/Playing/PlayingScene.h"
#include "View/Story/StoryScene.h"
#include "View/UpgradeScene/UpgradeScene.h"

namespace playtest {

namespace {

using engine::Vec2;

/// Fingers the monkey may hold at once, and the first id of its quick taps.
constexpr int FINGERS = 5;
constexpr int TAP_ID = FINGERS;

/// The longest frame the desktop host hands the game, however long the frame took; the shortest the monkey makes.
constexpr float LONGEST_FRAME = 0.1f;
constexpr float SHORTEST_FRAME = 0.0005f;

/// Chances a frame, at random: a finger put down, moved, jumped or lifted; a quick tap, a double tap, the back
/// key and a trip to the background. A point near a button of the screen, otherwise anywhere on it.
constexpr double P_DOWN = 0.05, P_MOVE = 0.5, P_JUMP = 0.02, P_LIFT = 0.04;
constexpr double P_TAP = 0.04, P_DOUBLE_TAP = 0.01, P_CHORD = 0.005, P_BACK = 0.002, P_BACKGROUND = 0.001;
constexpr double P_NEAR_BUTTON = 0.7, P_BACK_TWICE = 0.2;
/// The chance that a player takes a new day, and how much rarer the monkey's taps and keys are over its play.
constexpr double P_PLAYER = 0.5, PLAYER_CALM = 0.2;
/// Fingers of a chord, taps in one frame.
constexpr int CHORD_FINGERS = 3;
/// Frames between the two taps of a double tap (0: in one frame), and how far apart they land, points.
constexpr int DOUBLE_TAP_GAP = 12;
constexpr float DOUBLE_TAP_SPREAD = 3;
/// Points a held finger wanders in a frame.
constexpr float WANDER = 12;
/// Points beyond the screen's edges that a held finger may wander to, as a held mouse drags out of the window.
constexpr float BEYOND = 40;

/// Seconds of a day going on that slowed time may last after the last cast: longer than any spell's effect.
constexpr float SLOW_LIMIT = 8.0f;

/// Seconds the final checks give: a scene change to end, the game to answer a key or a finger, the spells to end.
constexpr float SETTLE_WAIT = 15.0f;
constexpr float ANSWER_WAIT = 60.0f;
constexpr float ANSWER_TRY = 2.0f;
/// Metres the hero must move under a held stick to count as an answer.
constexpr float HERO_MOVES = 0.05f;

/// The files of the data folder that a start has set aside as damaged ("progress.json.damaged", ".damaged.1", and
/// the backup's).
std::set<std::string> setAsideIn(const std::string& dataDir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".damaged") != std::string::npos) names.insert(name);
    }
    return names;
}

/// What has the screen, in a word, for the lines.
std::string kindOf(engine::Scene* scene) {
    if (!scene) return "nothing";
    if (dynamic_cast<PlayingScene*>(scene)) return "day";
    if (dynamic_cast<UpgradeScene*>(scene)) return "shop";
    if (dynamic_cast<MainMenuScene*>(scene)) return "title menu";
    if (dynamic_cast<StoryScene*>(scene)) return "story";
    for (const engine::Ref<engine::Node>& child : scene->getChildren()) {
        if (dynamic_cast<LoadingLayer*>(child.get())) return "loading screen";
        if (dynamic_cast<IntroLayer*>(child.get())) return "intro";
    }
    return "scene";
}

/// Whether the game is between scenes: a change under way, or the intro or a loading screen on the way.
bool passing(engine::Director& director) {
    const std::string kind = kindOf(director.getRunningScene());
    return director.isSceneChanging() || kind == "intro" || kind == "loading screen";
}

/// The scene and the state it shows: what the back key or a finger changes when the game answers.
std::pair<const engine::Scene*, int> viewOf(engine::Scene* scene) {
    if (auto* day = dynamic_cast<PlayingScene*>(scene)) return {scene, int(day->getState())};
    if (auto* shop = dynamic_cast<UpgradeScene*>(scene)) return {scene, int(shop->getUpgradeState())};
    if (auto* title = dynamic_cast<MainMenuScene*>(scene)) return {scene, int(title->getState())};
    if (auto* story = dynamic_cast<StoryScene*>(scene)) return {scene, int(story->getState())};
    return {scene, 0};
}

/// The screen rectangle of a node, in points.
engine::Rect screenRectOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const Vec2 a = node->convertToWorldSpace({0, 0});
    const Vec2 b = node->convertToWorldSpace({size.width, size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

/// How many of each thing the monkey did, for the summary line.
struct Tally {
    long frames = 0, fingers = 0, taps = 0, doubleTaps = 0, chords = 0, casts = 0, played = 0, won = 0, lost = 0,
         backKeys = 0, backgrounds = 0, scenes = 0, restarts = 0;
    double seconds = 0, longestSlowed = 0;
};

/// One finger of the monkey's hand.
struct Finger {
    bool down = false;
    Vec2 at;
};

/// The monkey: a hand of fingers over one start of the application after another on one data folder (the exit
/// dialog's yes ends a start, as on a device, and the next start reads what was saved).
class Monkey {
public:
    Monkey(GameApplication& application, const Watchdog& watchdog, std::string dataDir, long seed, float stall)
        : application_(application),
          watchdog_(watchdog),
          dataDir_(std::move(dataDir)),
          seed_(seed),
          stall_(stall),
          random_(std::mt19937_64::result_type(seed)) {
        start();
    }

    Launch& launch() { return *launch_; }
    const Tally& tally() const { return tally_; }
    /// Frames run on each kind of scene.
    const std::map<std::string, long>& framesOn() const { return framesOn_; }
    /// The days entered.
    const std::set<int>& days() const { return days_; }

    /// The application started afresh over the data folder.
    void start() {
        launch_.reset();
        launch_ = std::make_unique<Launch>(application_, watchdog_, dataDir_, seed_ + tally_.restarts);
        fingers_ = {};
        pendingTap_.reset();
        expected_.reset();
        player_.reset();
        playedDay_ = nullptr;
        lastScene_ = nullptr;
    }

    /// `frames` frames of the monkey's input.
    void run(long frames) {
        for (long frame = 0; frame < frames; ++frame) {
            const float dt = frameTime();
            act(dt);
            step(dt);
            if (director().isEnding()) {
                // Ended from the title menu, which holds nothing unsaved: the next start must find it all.
                const std::string standing = describeProgress(*PlayerState::getInstance());
                ++tally_.restarts;
                start();
                expected_ = standing;
            }
        }
    }

    /// Every finger lifted where it is, as a player's hand leaves the screen, and the player's too.
    void liftAll() {
        liftFingers();
        if (player_) player_->lift();
        player_.reset();
        pendingTap_.reset();
    }

    engine::testing::HeadlessHost& host() { return launch_->driver().host(); }
    engine::Director& director() { return launch_->driver().director(); }

    /// One frame of dt seconds, and the checks that hold on every frame: no fault in the log, no scene change or
    /// loading screen lasting `stall` seconds, and the time at its own pace outside a day.
    void step(float dt) {
        host().step(dt);
        ++tally_.frames;
        tally_.seconds += dt;
        if (watchdog_.fault()) throw Failure{"the log reported: " + *watchdog_.fault()};
        engine::Scene* scene = director().getRunningScene();
        if (scene != lastScene_) {
            lastScene_ = scene;
            if (dynamic_cast<PlayingScene*>(scene)) days_.insert(PlayerState::getInstance()->getCurrentDay());
            sceneSeconds_ = 0;
            ++tally_.scenes;
        }
        sceneSeconds_ += dt;
        if (expected_ && dynamic_cast<StoryScene*>(scene)) {
            // The intro has read the save.
            const std::string found = describeProgress(*PlayerState::getInstance());
            if (found != *expected_) throw Failure{"a restart lost progress: " + firstDifference(*expected_, found)};
            expected_.reset();
        }
        changing_ = director().isSceneChanging() ? changing_ + dt : 0;
        if (changing_ > stall_) throw Failure{"stall: a scene change has been under way for " + seconds(changing_)};
        const std::string kind = kindOf(scene);
        ++framesOn_[kind];
        if ((kind == "loading screen" || kind == "intro") && sceneSeconds_ > stall_) {
            throw Failure{"stall: the " + kind + " has had the screen for " + seconds(sceneSeconds_)};
        }
        const float scale = director().getScheduler()->getTimeScale();
        if (scale != 1.0f && !director().isSceneChanging() && kind != "day") {
            throw Failure{"the time scale is " + std::to_string(scale) + " in the " + kind};
        }
        auto* day = dynamic_cast<PlayingScene*>(scene);
        const int dayState = day ? int(day->getState()) : -1;
        if (dayState != dayState_ && dayState == PLAYING_STATE_RESULT) ++tally_.won;
        if (dayState != dayState_ && dayState == PLAYING_STATE_GAME_OVER) ++tally_.lost;
        dayState_ = dayState;
        // On a day going on, slowed time must end with the spells: a strike's slowed timeline takes a few
        // seconds, so slowed time lasting SLOW_LIMIT seconds with no new cast is a spell that never let go.
        const int casts = PlayerState::getInstance()->totalSpellCasted();
        if (!day || scale == 1.0f || casts != casts_) {
            slowed_ = 0;
        } else if (day->getState() == PLAYING_STATE_PLAYING && !director().isSceneChanging()) {
            slowed_ += dt;
        }
        if (day && casts > casts_) tally_.casts += casts - casts_;
        casts_ = casts;
        tally_.longestSlowed = std::max(tally_.longestSlowed, slowed_);
        if (slowed_ > SLOW_LIMIT) {
            throw Failure{"the time scale has been " + std::to_string(scale) + " for " + seconds(slowed_) +
                          " on the day with no spell cast"};
        }
    }

    /// The monkey's own fingers lifted where they are.
    void liftFingers() {
        for (int id = 0; id < FINGERS; ++id) {
            if (fingers_[id].down) host().touchUp(id, fingers_[id].at);
            fingers_[id].down = false;
        }
    }

    static std::string seconds(double s) { return std::to_string(int(s)) + " s"; }

private:
    double chance() { return std::uniform_real_distribution<double>(0, 1)(random_); }
    float between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
    bool happens(double p) { return chance() < p; }

    /// Mostly the even frame, else tiny or long ones, up to the longest the host hands on.
    float frameTime() {
        const double roll = chance();
        if (roll < 0.6) return FRAME * between(0.9f, 1.1f);
        if (roll < 0.75) return between(SHORTEST_FRAME, 0.005f);
        if (roll < 0.9) return between(0.05f, LONGEST_FRAME);
        return between(SHORTEST_FRAME, LONGEST_FRAME);
    }

    /// What a player touches on the screen up now: its buttons, and on a day also the sticks, the spell buttons,
    /// the pause and crystal buttons.
    std::vector<engine::Rect> buttons() {
        std::vector<engine::Rect> found;
        engine::Scene* scene = director().getRunningScene();
        if (!scene) return found;
        std::vector<const engine::Node*> open{scene};
        while (!open.empty()) {
            const engine::Node* node = open.back();
            open.pop_back();
            if (!node->isVisible()) continue;
            if (auto* item = dynamic_cast<const engine::MenuItem*>(node); item && item->isEnabled()) {
                found.push_back(screenRectOf(item));
            }
            for (const engine::Ref<engine::Node>& child : node->getChildren()) open.push_back(child.get());
        }
        if (auto* day = dynamic_cast<PlayingScene*>(scene); day && day->getControlLayer()) {
            GameControlLayer& hud = *day->getControlLayer();
            std::vector<const engine::Node*> pieces{hud.getPauseButton(), hud.getGemButton()};
            for (int slot = 0; slot < PlayerState::MAGIC_SLOTS; ++slot) pieces.push_back(hud.getSkillButton(slot));
            for (const engine::Node* piece : pieces) {
                if (piece && Driver::shows(piece)) found.push_back(screenRectOf(piece));
            }
            for (VirtualJoystick* stick : {hud.getMoveJoystick(), hud.getShootJoystick()}) {
                if (!stick || !Driver::shows(stick)) continue;
                const Vec2 centre = stick->getParent()->convertToWorldSpace(stick->getPosition());
                const float r = stick->getRadius();
                found.push_back({centre.x - r, centre.y - r, 2 * r, 2 * r});
            }
        }
        return found;
    }

    /// A point near a button of the screen, or anywhere on it.
    Vec2 somewhere() {
        const engine::Size screen = director().getVisibleSize();
        if (happens(P_NEAR_BUTTON)) {
            const std::vector<engine::Rect> targets = buttons();
            if (!targets.empty()) {
                const engine::Rect& r = targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(random_)];
                // Mostly inside, sometimes just beside it.
                const float mx = r.size.width * 0.2f + 4, my = r.size.height * 0.2f + 4;
                return {std::clamp(between(r.origin.x - mx, r.origin.x + r.size.width + mx), 0.f, screen.width),
                        std::clamp(between(r.origin.y - my, r.origin.y + r.size.height + my), 0.f, screen.height)};
            }
        }
        return {between(0, screen.width), between(0, screen.height)};
    }

    /// The monkey's input before a frame.
    void act(float dt) {
        const engine::Size screen = director().getVisibleSize();
        auto* day = dynamic_cast<PlayingScene*>(director().getRunningScene());
        if (day != playedDay_) {
            // A new day: now and then a player takes it (the monkey's own fingers lifted), and the monkey only
            // taps, presses keys and leaves for the background, more rarely, over the player's play.
            if (player_) player_->lift();
            player_.reset();
            playedDay_ = day;
            if (day && happens(P_PLAYER)) {
                liftFingers();
                player_ = std::make_unique<DayPlayer>(host(), DayPlayer::Style::FIGHT);
                ++tally_.played;
            }
        }
        if (player_) player_->act(*day, dt);
        const double calm = player_ ? PLAYER_CALM : 1.0;
        for (int id = 0; id < FINGERS && !player_; ++id) {
            Finger& finger = fingers_[id];
            if (!finger.down) {
                if (happens(P_DOWN)) {
                    finger = {true, somewhere()};
                    host().touchDown(id, finger.at);
                    ++tally_.fingers;
                }
                continue;
            }
            if (happens(P_LIFT)) {
                host().touchUp(id, finger.at);
                finger.down = false;
            } else if (happens(P_JUMP)) {
                finger.at = somewhere();
                host().touchMove(id, finger.at);
            } else if (happens(P_MOVE)) {
                finger.at = {std::clamp(finger.at.x + between(-WANDER, WANDER), -BEYOND, screen.width + BEYOND),
                             std::clamp(finger.at.y + between(-WANDER, WANDER), -BEYOND, screen.height + BEYOND)};
                host().touchMove(id, finger.at);
            }
        }
        if (pendingTap_ && --pendingTap_->second <= 0) {
            host().tap(pendingTap_->first, TAP_ID);
            pendingTap_.reset();
            ++tally_.doubleTaps;
        } else if (happens(P_DOUBLE_TAP * calm)) {
            const Vec2 at = somewhere();
            host().tap(at, TAP_ID);
            const Vec2 again{at.x + between(-DOUBLE_TAP_SPREAD, DOUBLE_TAP_SPREAD),
                             at.y + between(-DOUBLE_TAP_SPREAD, DOUBLE_TAP_SPREAD)};
            const int gap = std::uniform_int_distribution<int>(0, DOUBLE_TAP_GAP)(random_);
            if (gap == 0) {
                host().tap(again, TAP_ID + 1);
                ++tally_.doubleTaps;
            } else {
                pendingTap_.emplace(again, gap);
            }
        } else if (happens(P_CHORD * calm)) {
            // Several buttons pressed in one frame, as a palm might.
            const int count = std::uniform_int_distribution<int>(2, CHORD_FINGERS)(random_);
            for (int i = 0; i < count; ++i) host().tap(somewhere(), TAP_ID + i);
            ++tally_.chords;
        } else if (happens(P_TAP * calm)) {
            host().tap(somewhere(), TAP_ID);
            ++tally_.taps;
        }
        if (happens(P_BACK * calm)) {
            // Now and then pressed twice before a frame.
            const int presses = happens(P_BACK_TWICE) ? 2 : 1;
            for (int i = 0; i < presses; ++i) host().pressBack();
            tally_.backKeys += presses;
        }
        if (happens(P_BACKGROUND * calm)) {
            // As the desktop host does: the held fingers cancelled, the game told, no frame while away, and the
            // game told again on the way back.
            host().input().cancelAllTouches();
            for (Finger& finger : fingers_) finger.down = false;
            application_.applicationDidEnterBackground();
            application_.applicationWillEnterForeground();
            ++tally_.backgrounds;
        }
    }

    GameApplication& application_;
    const Watchdog& watchdog_;
    std::string dataDir_;
    long seed_;
    float stall_;
    std::mt19937_64 random_;
    std::unique_ptr<Launch> launch_;
    std::array<Finger, FINGERS> fingers_{};
    std::optional<std::pair<Vec2, int>> pendingTap_;
    /// The player of the day that a player has taken, and the day the monkey last saw.
    std::unique_ptr<DayPlayer> player_;
    const PlayingScene* playedDay_ = nullptr;
    int dayState_ = -1;
    Tally tally_;
    std::map<std::string, long> framesOn_;
    std::set<int> days_;
    /// What the next start must read from the save, until it has.
    std::optional<std::string> expected_;
    engine::Scene* lastScene_ = nullptr;
    double sceneSeconds_ = 0, changing_ = 0, slowed_ = 0;
    int casts_ = 0;
};

/// Frames of the driver's even length, each checked as the monkey's are.
void settle(Monkey& monkey, float seconds) {
    for (float t = 0; t < seconds; t += FRAME) {
        monkey.step(FRAME);
        monkey.launch().driver().tour().act(monkey.host(), FRAME);
    }
}

/// Frames until `done`, failing with `failure` after `limit` seconds.
void settleUntil(Monkey& monkey, const std::function<bool()>& done, float limit, const std::string& failure) {
    for (float t = 0; !done(); t += FRAME) {
        if (t >= limit) throw Failure{failure};
        settle(monkey, FRAME);
    }
}

/// The first day's tutorial, whose back key and sticks wait on its own steps, answers a player who does what its
/// steps ask (as the tour guide reads them): within `ANSWER_WAIT` seconds it moves on to another step.
std::string awaitTutorial(Monkey& monkey, PlayingScene& day) {
    const TutorialController* tutorial = day.getController() ? day.getController()->getTutorialController() : nullptr;
    const int step = tutorial ? int(tutorial->getState()) : -1;
    DayPlayer player(monkey.host(), DayPlayer::Style::FIGHT, &monkey.launch().driver().tour());
    for (float t = 0; t < ANSWER_WAIT; t += FRAME) {
        if (monkey.director().getRunningScene() != &day || day.getState() != PLAYING_STATE_TUTORIAL ||
            (tutorial && int(tutorial->getState()) != step)) {
            player.lift();
            return "the tutorial's next step on the first day";
        }
        player.act(day, FRAME);
        settle(monkey, FRAME);
    }
    player.lift();
    throw Failure{"the first day's tutorial did not go on from step " + std::to_string(step) + " in " +
                  Monkey::seconds(ANSWER_WAIT) + " of play as it asks"};
}

/// The game answers a player: within `ANSWER_WAIT` seconds the back key, or on a day a held stick, changes what
/// shows (another scene, or the scene's state) or moves the hero. Returns what answered.
std::string awaitAnswer(Monkey& monkey) {
    engine::Director& director = monkey.director();
    for (float waited = 0; waited < ANSWER_WAIT; waited += ANSWER_TRY) {
        settleUntil(
            monkey, [&] { return !passing(director); }, SETTLE_WAIT, "stall: the game did not settle on a scene");
        engine::Scene* scene = director.getRunningScene();
        if (auto* day = dynamic_cast<PlayingScene*>(scene); day && day->getState() == PLAYING_STATE_TUTORIAL) {
            return awaitTutorial(monkey, *day);
        }
        const auto before = viewOf(scene);
        const std::string kind = kindOf(scene);
        monkey.host().pressBack();
        for (float t = 0; t < ANSWER_TRY / 2; t += FRAME) {
            settle(monkey, FRAME);
            if (viewOf(director.getRunningScene()) != before) return "the back key in the " + kind;
        }
        auto* day = dynamic_cast<PlayingScene*>(scene);
        if (!day || !day->getControlLayer() || !day->getController()) {
            settle(monkey, ANSWER_TRY / 2);
            continue;
        }
        VirtualJoystick* stick = day->getControlLayer()->getMoveJoystick();
        Asep* hero = day->getController()->getGameWorld()->getAsep();
        if (!stick || !stick->getEnabled() || !Driver::shows(stick) || !hero) {
            settle(monkey, ANSWER_TRY / 2);
            continue;
        }
        const Vec2 centre = stick->getParent()->convertToWorldSpace(stick->getPosition());
        const Vec2 from = hero->getPositionInVec2();
        const float side = (int(waited / ANSWER_TRY) % 2 == 0) ? 1.f : -1.f;
        monkey.host().touchDown(0, centre);
        bool moved = false;
        for (float t = 0; t < ANSWER_TRY / 2 && !moved; t += FRAME) {
            monkey.host().touchMove(0, centre + Vec2{side * stick->getRadius(), 0});
            settle(monkey, FRAME);
            moved = hero->getPositionInVec2().distance(from) > HERO_MOVES;
        }
        monkey.host().touchUp(0, centre);
        if (moved) return "the move stick on the day";
    }
    throw Failure{"the game did not answer the back key or a stick for " + Monkey::seconds(ANSWER_WAIT) + " in the " +
                  kindOf(director.getRunningScene())};
}

/// On a day, once its spells have ended (a paused day resumed first, since its spells wait with it, and no new
/// cast), the time must run at its own pace again. Elsewhere every frame has checked it.
void checkTimeScale(Monkey& monkey) {
    engine::Director& director = monkey.director();
    auto* day = dynamic_cast<PlayingScene*>(director.getRunningScene());
    if (!day) return;
    if (day->getState() == PLAYING_STATE_PAUSE) {
        monkey.host().pressBack();
        settleUntil(
            monkey, [&] { return day->getState() != PLAYING_STATE_PAUSE; }, SETTLE_WAIT,
            "the back key did not resume the paused day");
    }
    // The frames' own check fails first when slowed time outlasts the spells.
    settleUntil(
        monkey, [&] { return director.getRunningScene() != day || director.getScheduler()->getTimeScale() == 1.0f; },
        SLOW_LIMIT * 2, "the time scale did not come back to 1 once the spells had ended");
}

}  // namespace

int runMonkey(Arguments& args) {
    std::string error;
    int seed = 0, frames = 0, day = 0;
    float stall = 0;
    if (!args.takeInt("seed", 0, INT32_MAX, 1, seed, error) ||
        !args.takeInt("frames", 1, INT32_MAX, 10000, frames, error) ||
        !args.takeInt("day", 0, GameWorld::LAST_DAY, 0, day, error) || !args.takeSeconds("stall", 60, stall, error)) {
        return usageError("monkey", error);
    }
    RunFolder folder;
    if (!folder.take(args, error)) return usageError("monkey", error);
    const std::string& dataDir = folder.path();

    Watchdog watchdog(folder.verbose());
    GameApplication application;
    std::string stage = "the monkey's frames";
    std::optional<Monkey> monkey;
    try {
        monkey.emplace(application, watchdog, dataDir, seed, stall);
        // The first start has read the save, and set it aside if it was damaged before the run: the game plays on
        // from a new game, as it should. A file set aside after this was damaged by the run.
        const std::set<std::string> damagedBefore = setAsideIn(dataDir);
        if (day > 0) prepareDay(*PlayerState::getInstance(), day);
        monkey->run(frames);
        const Tally done = monkey->tally();
        std::string shares;
        for (const auto& [kind, count] : monkey->framesOn()) {
            shares += (shares.empty() ? "" : ", ") + kind + " " + std::to_string(count * 100 / done.frames) + "%";
        }
        std::string days;
        for (const int entered : monkey->days()) days += " " + std::to_string(entered);

        stage = "the checks afterwards";
        monkey->liftAll();
        const std::string answer = awaitAnswer(*monkey);
        checkTimeScale(*monkey);
        settleUntil(
            *monkey, [&] { return !monkey->director().isSceneChanging(); }, SETTLE_WAIT,
            "stall: a scene change did not end");
        const std::string where = kindOf(monkey->director().getRunningScene());
        // The shop and the title menu hold nothing unsaved: the next start must find the game as it stands.
        std::optional<std::string> standing;
        if (where == "shop" || where == "title menu") standing = describeProgress(*PlayerState::getInstance());

        stage = "the next start";
        monkey->start();
        monkey->launch().driver().awaitScene<StoryScene>(SETTLE_WAIT, "the intro did not hand over to the story");
        const std::string found = describeProgress(*PlayerState::getInstance());
        if (standing && found != *standing) {
            throw Failure{"the next start lost progress: " + firstDifference(*standing, found)};
        }
        for (const std::string& name : setAsideIn(dataDir)) {
            if (!damagedBefore.count(name)) throw Failure{"the save was set aside as damaged: " + name};
        }
        const auto count = [](const char* what, long n) { return std::string(", ") + what + " " + std::to_string(n); };
        char slowest[32];
        std::snprintf(slowest, sizeof slowest, "%.1f s", done.longestSlowed);
        say("monkey seed " + std::to_string(seed) + ": " + std::to_string(done.frames) + " frames (" +
            Monkey::seconds(done.seconds) + ")" + count("fingers", done.fingers) + count("taps", done.taps) +
            count("double taps", done.doubleTaps) + count("chords", done.chords) + count("back keys", done.backKeys) +
            count("backgrounds", done.backgrounds) + count("restarts", done.restarts) + count("scenes", done.scenes) +
            " (" + shares + "), days" + (days.empty() ? " none" : days) + count("played by a player", done.played) +
            count("won", done.won) + count("lost", done.lost) + count("spells", done.casts) + " (slow motion at most " +
            slowest + "); answered " + answer + "; time scale 1; the save loads on day " +
            std::to_string(PlayerState::getInstance()->getCurrentDay()));
    } catch (const Failure& failure) {
        const long frame = monkey ? monkey->tally().frames : 0;
        const std::string where = monkey ? kindOf(monkey->director().getRunningScene()) : "nothing";
        std::printf("FAILED monkey seed %d, in %s, at frame %ld in the %s: %s\n", seed, stage.c_str(), frame,
                    where.c_str(), failure.reason.c_str());
        return EXIT_FAILED;
    }
    return EXIT_PASSED;
}

}  // namespace playtest
