/*
 * Plays a day as a loop of attempts and checks where each way out of it leads. run() has
 * playAttempt() drive player_ and driver_ frame by frame until an outcome word comes back, and
 * that word decides which panel button is pressed and which scene must follow. An expectation that
 * does not hold is thrown as a Failure, so a normal return means the checks on that path held. A
 * PlayingScene must already be running when run() starts. A retry replaces both the scene and
 * player_, while interrupted_ and played_ carry over.
 */
#include "Tests/Playtest/DayRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Controller/GameWorldController.h"
#include "Engine/storage/KeyValueStore.h"
#include "Engine/widgets/Menu.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Monster/Monster.h"
#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"
#include "Tests/Playtest/Driver.h"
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

/// Seconds of fighting after the waves have come before a scripted pause, retry or quit.
constexpr float SCRIPT_AFTER = 20.0f;
/// Seconds a panel is given to arrive, and a scene change to finish through a loading screen.
constexpr float PANEL_WAIT = 1.5f;
constexpr float SCENE_WAIT = 6.0f;

/// The buttons of the three panels, in the order each panel lays them out.
enum PauseButton { PAUSE_RESUME = 0, PAUSE_RETRY = 1, PAUSE_HOME = 2 };
enum GameOverButton { GAME_OVER_RETRY = 0, GAME_OVER_HOME = 1 };
constexpr int RESULT_HOME = 0;

}  // namespace

// The player made here has neither the driver's tour guide nor the crystal reserve, which is set
// later; run() replaces it through freshPlayer() before the first frame.
DayRun::DayRun(Driver& driver, Plan plan, int attempts, float stall, float limit)
    : driver_(driver),
      plan_(plan),
      attempts_(attempts),
      stall_(stall),
      limit_(limit),
      player_(driver.host(), DayPlayer::Style::FIGHT) {}

// Hands over the driver's own tour guide, the one Driver::step() acts with, so that both work on
// one tour state. A new player also starts its refills, boss HP and hero's fall afresh, which
// keeps record() to one attempt.
DayPlayer DayRun::freshPlayer() const {
    DayPlayer player(driver_.host(), plan_ == Plan::IDLE ? DayPlayer::Style::IDLE : DayPlayer::Style::FIGHT,
                     &driver_.tour());
    player.setCrystalReserve(crystalReserve_);
    return player;
}

PlayingScene& DayRun::running() const {
    auto* scene = dynamic_cast<PlayingScene*>(driver_.director().getRunningScene());
    if (!scene) throw Failure{"the played day does not have the screen"};
    return *scene;
}

void DayRun::awaitState(PlayingScene& scene, int state, const char* failure) {
    driver_.waitUntil([&] { return scene.getState() == state; }, PANEL_WAIT, failure);
}

// Button numbers are child indices of the menu, so they must follow the panel's layout. The count
// is checked before indexing: a menu of two buttons fails for index 2, with `what` in the reason.
void DayRun::press(const engine::Node* menu, int button, const char* what) {
    if (!menu || int(menu->getChildrenCount()) <= button) throw Failure{std::string("the panel lacks ") + what};
    driver_.tap(menu->getChildren()[size_t(button)].get(), what);
}

// The new day must be the running scene after a single frame; a loading screen in between, or the
// old day still there, fails at once. Only the rest of the scene change is given SCENE_WAIT.
PlayingScene& DayRun::awaitNewDay(const PlayingScene& old) {
    driver_.step();
    auto* next = dynamic_cast<PlayingScene*>(driver_.director().getRunningScene());
    if (!next || next == &old) throw Failure{"a retry did not go straight to a new day"};
    driver_.waitUntil([&] { return !driver_.director().isSceneChanging(); }, SCENE_WAIT,
                      "the retried day did not come in");
    return *next;
}

void DayRun::awaitTitle() {
    driver_.awaitScene<MainMenuScene>(SCENE_WAIT, "the title menu did not follow the final story");
    const engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    if (!store->getBoolForKey("_gameFinished")) throw Failure{"the finished game was not saved"};
    // The default of -1 makes a missing key fail just like a wrong day.
    if (store->getIntegerForKey("_currentDay", -1) != GameWorld::LAST_DAY)
        throw Failure{"the finished game left the last day"};
    endingSeen_ = true;
}

void DayRun::awaitShop(bool won) {
    // Leaving the first day without winning it goes back to the title menu; every other way to the shop.
    if (day_ == 0 && !won) {
        driver_.awaitScene<MainMenuScene>(SCENE_WAIT, "the title menu did not follow the first day");
    } else {
        driver_.awaitScene<UpgradeScene>(SCENE_WAIT, "the shop did not follow the day");
    }
}

std::string DayRun::describe(PlayingScene& scene) const {
    GameWorld* world = scene.getController()->getGameWorld();
    const auto at = [](engine::Vec2 p) {
        char text[48];
        std::snprintf(text, sizeof text, "(%.1f, %.1f)", double(p.x), double(p.y));
        return std::string(text);
    };
    std::string text = "state " + std::to_string(scene.getState()) + ", hero at " +
                       at(world->getAsep()->getPositionInVec2()) + " hp " + std::to_string(world->getAsep()->getHp()) +
                       ", fortress hp " + std::to_string(world->getFortress()->getHp()) + ", monsters:";
    // Ignored and dead monsters are marked rather than left out, so the list agrees with the
    // monster count in signature().
    for (const engine::Ref<Monster>& monster : world->getMonsters()) {
        text += " type " + std::to_string(monster->getType()) + " at " + at(monster->getPositionInVec2()) + " hp " +
                std::to_string(monster->getHp()) + (monster->getIgnored() ? " ignored" : "") +
                (monster->getDead() ? " dead" : "");
    }
    return text;
}

// Flattens the day into numbers so that two moments can be compared with ==. Positions are rounded
// to tenths, so a move within the same tenth does not count as a change.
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
        // Packs both coordinates into one number: a monster at (12.3, 4.5) gives 123 * 1000 + 45 =
        // 123045.
        s.push_back(std::lround(p.x * 10) * 1000 + std::lround(p.y * 10));
    }
    // A tour's dialogue going on is a change too.
    s.push_back(driver_.tour().taps());
    return s;
}

// Spells are the growth of the player's total since playAttempt() began: 12 then and 17 now gives
// 5. Refills, boss HP and the hero's fall are read from player_, so this must run before
// freshPlayer() replaces it.
void DayRun::record(PlayingScene& scene, const std::string& outcome, float seconds) {
    const GameWorld* world = scene.getController()->getGameWorld();
    Attempt a{day_,
              outcome,
              world->getMonsterKilled(),
              world->getCoinCollected(),
              world->getGemCollected(),
              PlayerState::getInstance()->totalSpellCasted() - spellsBefore_,
              player_.refills(),
              seconds};
    std::printf("day %d %s kills %d gold %d crystals %d spells %d refills %d seconds %.0f", a.day, a.outcome.c_str(),
                a.kills, a.gold, a.crystals, a.spells, a.refills, double(a.seconds));
    // A boss day tells how far the boss was brought down, and when the hero fell.
    if (player_.bossHp() >= 0) std::printf(" boss hp %d", player_.bossHp());
    if (player_.heroFellAt() >= 0) std::printf(" hero fell at %.0f", double(player_.heroFellAt()));
    std::printf("\n");
    // Flushed at once, so the attempt's line is out before a later step can throw.
    std::fflush(stdout);
    played_.push_back(std::move(a));
}

// Returns the outcome word that ends the attempt, or an empty string to play on. The frames spent
// here count towards neither the attempt's seconds nor its limit and stall times, which only
// playAttempt()'s loop advances.
std::string DayRun::interrupt(PlayingScene& scene) {
    player_.lift();
    driver_.tap(scene.getControlLayer()->getPauseButton(), "the pause button");
    awaitState(scene, PLAYING_STATE_PAUSE, "the pause button did not bring the pause panel");
    const engine::Menu* buttons = scene.getPauseLayer()->getButtonMenu();
    switch (plan_) {
        case Plan::PAUSE: {
            // While paused nothing moves; then the back key resumes, pauses again, and the button resumes.
            const std::vector<long> held = signature(scene);
            driver_.wait(PANEL_WAIT);
            // About 90 frames have passed without the player acting, so a kill, an HP loss or a
            // step by a monster in that time shows as a difference.
            if (signature(scene) != held) throw Failure{"the day went on under the pause panel"};
            driver_.pressBack();
            awaitState(scene, PLAYING_STATE_PLAYING, "the back key did not resume the day");
            driver_.pressBack();
            awaitState(scene, PLAYING_STATE_PAUSE, "the back key did not pause the day");
            press(buttons, PAUSE_RESUME, "the resume button");
            awaitState(scene, PLAYING_STATE_PLAYING, "the resume button did not resume the day");
            return {};
        }
        case Plan::RETRY:
            press(buttons, PAUSE_RETRY, "the retry button");
            return "retried";
        case Plan::QUIT:
            press(buttons, PAUSE_HOME, "the home button");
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
        if (driver_.director().isSceneChanging()) break;
        player_.act(scene, FRAME);
        driver_.step();
        if (player_.wavesStarted()) sinceWaves += FRAME;
        // interrupted_ outlives the attempt, so the script strikes once and a day begun by a
        // scripted retry is played to its end. sinceWaves starts from 0 in each attempt.
        if (!interrupted_ && plan_ != Plan::FIGHT && plan_ != Plan::IDLE && sinceWaves >= SCRIPT_AFTER) {
            interrupted_ = true;
            const std::string left = interrupt(scene);
            if (!left.empty()) {
                record(scene, left, t);
                return left;
            }
        }
        std::vector<long> now = signature(scene);
        // The first frame compares with an empty vector, which never matches, so the count starts
        // at 0. With a stall of 10 s, about 600 unchanged frames in a row fail, and a single
        // changed number starts the count again.
        sinceChange = now == last ? sinceChange + FRAME : 0;
        if (sinceChange >= stall_) {
            throw Failure{"nothing changed for " + std::to_string(int(stall_)) + " s: " + describe(scene)};
        }
        last = std::move(now);
    }
    // Both breaks leave t below limit_, so this holds only when the loop ran out of time.
    if (t >= limit_)
        throw Failure{"the day did not end within " + std::to_string(int(limit_)) + " s: " + describe(scene)};
    // Asks the controller rather than the scene's state, because the last day can be won without a
    // result panel.
    const bool won = scene.getController()->getOutcome() == GameWorldController::DayOutcome::WON;
    const std::string outcome = won ? "won" : "lost";
    record(scene, outcome, t);
    return outcome;
}

std::string DayRun::run() {
    day_ = PlayerState::getInstance()->getCurrentDay();
    player_ = freshPlayer();
    PlayingScene* scene = &running();
    // With attempts_ at 3, losses on attempts 1 and 2 press retry and a loss on attempt 3 goes
    // home. A scripted retry passes through ++attempt as well and uses up one of them.
    for (int attempt = 1;; ++attempt) {
        const std::string outcome = playAttempt(*scene);
        player_.lift();
        // Must come before the ordinary win below: here the final story has taken over and there
        // is no result panel to press.
        if (outcome == "won" && scene->getState() != PLAYING_STATE_RESULT) {
            awaitTitle();
            return outcome;
        }
        if (outcome == "retried") {
            scene = &awaitNewDay(*scene);
            player_ = freshPlayer();
            continue;
        }
        if (outcome == "quit") {
            awaitShop(false);
            if (PlayerState::getInstance()->getCurrentDay() != day_) throw Failure{"quitting changed the day"};
            return outcome;
        }
        if (outcome == "won") {
            press(scene->getResultLayer()->getButtonMenu(), RESULT_HOME, "the result panel's home button");
            awaitShop(true);
            // Checked in the store rather than in PlayerState, so the win must have reached the
            // saved game. Winning day 4 wants 5 there, while winning LAST_DAY wants LAST_DAY
            // again.
            const int next = std::min(day_ + 1, GameWorld::LAST_DAY);
            if (engine::KeyValueStore::getInstance()->getIntegerForKey("_currentDay", -1) != next)
                throw Failure{"the day won was not saved as passed"};
            return outcome;
        }
        // Only "lost" gets this far, so the game-over panel is the one on the screen.
        if (attempt >= attempts_) {
            press(scene->getGameOverLayer()->getButtonMenu(), GAME_OVER_HOME, "the game-over panel's home button");
            awaitShop(false);
            return outcome;
        }
        press(scene->getGameOverLayer()->getButtonMenu(), GAME_OVER_RETRY, "the game-over panel's retry button");
        scene = &awaitNewDay(*scene);
        player_ = freshPlayer();
    }
}

}  // namespace playtest
