/*
 * Enters real days through the loading screen on a headless host and checks how the playing scene
 * ties its layers, controller, music and panels together. The tests leave, pause or finish a day
 * by a direct call, the back key or a tap, then look at the running scene, the saved game and the
 * recorded sounds. Several of them run many cases on one host and session, so each case lets the
 * session settle before the next day is entered. The player's state carries over between those
 * cases, and enterDay() sets the day anew.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Controller/GameWorldController.h"
#include "Engine/actions/ActionManager.h"
#include "Engine/core/Scheduler.h"
#include "Engine/scene/Director.h"
#include "Engine/storage/KeyValueStore.h"
#include "Entities/Euis/Euis.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Items/Magic.h"
#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"
#include "Helper/AudioPlayer.h"
#include "Preferences/ResourceList.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/HeadlessHost.h"
#include "Tests/Support/LabelSearch.h"
#include "View/Loading/LoadingLayer.h"
#include "View/MainMenu/MainMenuScene.h"
#include "View/Playing/CutsceneLayer.h"
#include "View/Playing/GameControlLayer.h"
#include "View/Playing/GameOverLayer.h"
#include "View/Playing/GameWorldLayer.h"
#include "View/Playing/PauseLayer.h"
#include "View/Playing/PlayingScene.h"
#include "View/Playing/ResultLayer.h"
#include "View/UpgradeScene/UpgradeScene.h"

namespace {

using engine::Ref;

// One frame at 60 frames a second, enough for a requested change of scene to show.
constexpr float kFrame = 1 / 60.f;

class PlayingSceneTest : public testing::Test {
protected:
    /// Enters the day through the loading screen, as the shop does, until its fade in has ended.
    PlayingScene* enterDay(int day) {
        // The day and the tutorial flag are set before the scene goes through loading, because
        // create() builds nothing and the day is set up on the way in.
        session.player().setCurrentDay(day);
        session.player().setTutorialPlayed(true);
        Ref<PlayingScene> scene = PlayingScene::create();
        EXPECT_TRUE(session.enterThroughLoading(scene));
        // Forgets the messages and sounds of the way in, so a test finds only what the day itself
        // caused.
        host.shellPort().clear();
        host.audioPort().clear();
        // The local Ref ends here, so the caller's pointer is good only while the director keeps
        // the scene. Once a test has left the day, it must not be followed without care.
        return scene.get();
    }
    /// The scene that the running loading screen leads to, or null when no loading screen runs.
    LoadableScene* loadingDestination() const {
        engine::Scene* running = host.director().getRunningScene();
        // The emptiness check guards front(), which is undefined on an empty list.
        if (!running || running->getChildren().empty()) return nullptr;
        auto* loading = dynamic_cast<LoadingLayer*>(running->getChildren().front().get());
        return loading ? loading->getNextScene() : nullptr;
    }
    /// The current day as the store on disk holds it, read by a fresh store as the next start of the game would.
    int savedDay() const {
        // Throws away the store in memory, so a value that was set but never written can't pass.
        // The reopened store remains the shared instance afterwards, and -1 tells a missing key
        // from the tutorial day 0.
        engine::KeyValueStore::destroyInstance();
        engine::KeyValueStore::getInstance()->open(session.storePath());
        return engine::KeyValueStore::getInstance()->getIntegerForKey("_currentDay", -1);
    }
    engine::Scheduler& scheduler() const { return *host.director().getScheduler(); }

    // Declared before the session, which is built from it and is destroyed first.
    engine::testing::HeadlessHost host;
    engine::testing::GameSession session{host};
};

TEST_F(PlayingSceneTest, CreateBuildsNothingAndSetupWiresTheDay) {
    Ref<PlayingScene> scene = PlayingScene::create();
    // Before loading, the scene is an empty shell: no state, no children, no controller. The same
    // object is then sent through the loading screen and checked again.
    EXPECT_EQ(scene->getState(), PLAYING_STATE_NONE);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(scene->getController(), nullptr);

    session.player().setCurrentDay(3);
    ASSERT_TRUE(session.enterThroughLoading(scene));
    GameWorldController* controller = scene->getController();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->getParent(), nullptr) << "the controller stays out of the scene graph";
    EXPECT_EQ(controller->getPlayingScene(), scene.get());
    EXPECT_EQ(controller->getWorldView(), scene->getWorldLayer());
    EXPECT_EQ(controller->getControlView(), scene->getControlLayer());
    EXPECT_EQ(controller->getCutsceneView(), scene->getCutsceneLayer());

    GameControlLayer* controls = scene->getControlLayer();
    // The controller and the scene are reached through delegate base classes. With several bases,
    // the address of one can differ from that of the whole object, so the cast names the base that
    // is meant.
    EXPECT_EQ(controls->getDelegate(), static_cast<GameControlDelegate*>(controller));
    EXPECT_EQ(controls->getMenuDelegate(), static_cast<GameControlMenuDelegate*>(scene.get()));
    EXPECT_EQ(controls->getKeyDelegate(), static_cast<GameControlKeyDelegate*>(scene.get()));
    EXPECT_EQ(scene->getPauseLayer()->getMenuDelegate(), static_cast<PauseMenuDelegate*>(scene.get()));
    EXPECT_EQ(scene->getPauseLayer()->getKeyDelegate(), static_cast<PauseKeyDelegate*>(scene.get()));
    EXPECT_EQ(scene->getGameOverLayer()->getMenuDelegate(), static_cast<GameOverMenuDelegate*>(scene.get()));
    EXPECT_EQ(scene->getGameOverLayer()->getKeyDelegate(), static_cast<GameOverKeyDelegate*>(scene.get()));
    EXPECT_EQ(scene->getResultLayer()->getMenuDelegate(), static_cast<ResultMenuDelegate*>(scene.get()));
    EXPECT_EQ(scene->getResultLayer()->getKeyDelegate(), static_cast<ResultKeyDelegate*>(scene.get()));

    // An opaque black ground, then the six layers in drawing order, all at z 0.
    const std::vector<engine::Node*> expected{scene->getWorldLayer(),    scene->getControlLayer(),
                                              scene->getCutsceneLayer(), scene->getPauseLayer(),
                                              scene->getGameOverLayer(), scene->getResultLayer()};
    const auto& children = scene->getChildren();
    // The ground and six layers. The count is asserted because the lines below index up to
    // children[6].
    ASSERT_EQ(children.size(), 7u);
    auto* ground = dynamic_cast<engine::LayerColor*>(children[0].get());
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(ground->getOpacity(), 255);
    for (size_t i = 0; i < expected.size(); ++i) {
        // The ground takes index 0, so each layer sits one further on: the pause layer is
        // expected[3] and children[4].
        EXPECT_EQ(children[i + 1].get(), expected[i]) << i;
        EXPECT_EQ(children[i + 1]->getLocalZOrder(), 0);
    }
}

TEST_F(PlayingSceneTest, EveryWayOutGoesWhereItShouldInNormalTime) {
    using Leave = std::function<void(PlayingScene&)>;
    enum Destination { SHOP, MENU, NEW_DAY };
    struct Case {
        const char* name;
        int day;
        Leave leave;
        Destination destination;
        std::vector<int> interstitials;
        // Only the result exits move the day on, 24 to 25, and day 365 stays at 365. Pausing out
        // or losing keeps the day as it was.
        int dayAfter;
        // True unless a row says otherwise. The end of the final story is the one way out here
        // that leaves a looping effect running.
        bool loopsStop = true;
    };
    // Day 0 appears on its own because quitting it leads to the main menu with no interstitial,
    // whereas later days lead to the shop with one. Retrying day 0 follows the common path and
    // does show one.
    const std::vector<Case> cases{
        {"pause, home, tutorial day", 0, [](PlayingScene& s) { s.quitFromPause(); }, MENU, {}, 0},
        {"pause, home", 30, [](PlayingScene& s) { s.quitFromPause(); }, SHOP, {2}, 30},
        {"game over, home, tutorial day", 0, [](PlayingScene& s) { s.quitFromGameOver(); }, MENU, {}, 0},
        {"game over, home", 30, [](PlayingScene& s) { s.quitFromGameOver(); }, SHOP, {2}, 30},
        {"game over, back key", 30, [](PlayingScene& s) { s.quitFromGameOverKeyDlgt(); }, SHOP, {2}, 30},
        {"result, home", 24, [](PlayingScene& s) { s.quitFromGameResult(); }, SHOP, {2}, 25},
        {"result, back key", 24, [](PlayingScene& s) { s.quitFromGameResultKeyDlgt(); }, SHOP, {2}, 25},
        {"result on the last day", 365, [](PlayingScene& s) { s.quitFromGameResult(); }, SHOP, {2}, 365},
        {"pause, retry", 30, [](PlayingScene& s) { s.retryFromPause(); }, NEW_DAY, {3}, 30},
        {"game over, retry", 0, [](PlayingScene& s) { s.retryFromGameOver(); }, NEW_DAY, {3}, 0},
        {"the final story ended", 365, [](PlayingScene& s) { s.gameCompleted(); }, MENU, {}, 365, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayingScene* scene = enterDay(c.day);
        scheduler().setTimeScale(0.1f);  // as in the middle of a spell
        // Any sound would serve, as only the returned id matters: it lets the test ask afterwards
        // whether this very loop was stopped.
        const unsigned hum = AudioPlayer::getInstance()->playLoopingSFX(ResourceList::getInstance()->buttonClick());
        c.leave(*scene);
        // Checked before the next frame, so the way out itself must restore the speed. Otherwise
        // the next screen would begin in slow motion.
        EXPECT_EQ(scheduler().getTimeScale(), 1.0f);
        EXPECT_EQ(host.audioPort().effect(hum)->stopped, c.loopsStop)
            << "a looping effect never follows into the next screen";
        // Lets the director put the requested scene on before it is looked up.
        host.step(kFrame);

        engine::Scene* running = host.director().getRunningScene();
        switch (c.destination) {
            case SHOP:
                EXPECT_NE(dynamic_cast<UpgradeScene*>(loadingDestination()), nullptr);
                break;
            case MENU:
                EXPECT_NE(dynamic_cast<MainMenuScene*>(loadingDestination()), nullptr);
                break;
            case NEW_DAY: {
                // A retry has the new day running directly, so the running scene itself is cast
                // here. The other two destinations are read from the loading screen that leads to
                // them.
                auto* next = dynamic_cast<PlayingScene*>(running);
                ASSERT_NE(next, nullptr) << "a retry skips the loading screen";
                EXPECT_NE(next, scene);
                EXPECT_NE(next->getController(), nullptr) << "set up at once";
                break;
            }
        }
        EXPECT_EQ(session.interstitials(), c.interstitials);
        EXPECT_EQ(session.player().getCurrentDay(), c.dayAfter);
        // Each case starts from a settled session, since the next enterDay() goes through the same
        // director.
        ASSERT_TRUE(session.settle());
    }
}

TEST_F(PlayingSceneTest, LeavingTheResultPanelSavesTheAdvancedDay) {
    // An ordinary day, the step onto the last day, and the last day itself, which must not run on
    // to 366.
    for (const auto& [day, saved] : std::vector<std::pair<int, int>>{{24, 25}, {364, 365}, {365, 365}}) {
        SCOPED_TRACE(day);
        PlayingScene* scene = enterDay(day);
        scene->quitFromGameResult();
        // Read back from disk with no settling in between, so the save has to happen within the
        // quit itself.
        EXPECT_EQ(savedDay(), saved) << "closing the game in the shop keeps the day just won";
        ASSERT_TRUE(session.settle());
    }
}

TEST_F(PlayingSceneTest, TheBackKeyActsByTheState) {
    enum Effect { NOTHING, PAUSES, RESUMES, TO_SHOP };
    struct Case {
        PlayingState state;
        Effect effect;
        // Every case starts on day 7. Only the back key on the result panel wins the day and moves
        // it to 8.
        int dayAfter;
    };
    const std::string click = ResourceList::getInstance()->buttonClick();
    // Counts clicks by path, so other sounds of the running day don't disturb the result.
    const auto clicks = [&] {
        int n = 0;
        for (const auto& e : host.audioPort().effects) n += e.path.find(click) != std::string::npos;
        return n;
    };
    for (const Case& c : std::vector<Case>{{PLAYING_STATE_TUTORIAL, NOTHING, 7},
                                           {PLAYING_STATE_PLAYING, PAUSES, 7},
                                           {PLAYING_STATE_PAUSE, RESUMES, 7},
                                           {PLAYING_STATE_GAME_OVER, TO_SHOP, 7},
                                           {PLAYING_STATE_RESULT, TO_SHOP, 8},
                                           {PLAYING_STATE_NONE, NOTHING, 7}}) {
        SCOPED_TRACE(c.state);
        PlayingScene* scene = enterDay(7);
        host.run(1.0f);
        // Resuming needs a panel that is really there, and setState() alone wouldn't bring it in.
        // This row therefore pauses through the back key first and waits for the slide.
        if (c.state == PLAYING_STATE_PAUSE) {
            scene->setPlayingStateToPlaying();
            scene->setKeyboardEnabledGameControl(true);
            host.pressBack();
            host.run(1.0f);
            ASSERT_EQ(scene->getState(), PLAYING_STATE_PAUSE) << "the panel has arrived";
        }
        scene->setState(c.state);
        // Forced on for every state. With the key off, the rows that expect nothing would pass
        // without testing the state at all.
        scene->setKeyboardEnabledGameControl(true);
        host.audioPort().clear();
        // Changes the balance in memory after the day was entered, so that the coins found on disk
        // below can only match if pausing saved them.
        session.player().addCoin(40);
        host.pressBack();
        // Twice the half-second slide, so a panel that is coming or going has arrived and its
        // state has changed.
        host.run(1.0f);

        switch (c.effect) {
            case NOTHING:
                EXPECT_EQ(host.director().getRunningScene(), scene);
                EXPECT_EQ(scene->getState(), c.state);
                EXPECT_EQ(clicks(), 0);
                break;
            case PAUSES:
                EXPECT_EQ(scene->getState(), PLAYING_STATE_PAUSE);
                EXPECT_EQ(savedDay(), 7) << "pausing saves";
                // savedDay() on the line before has reopened the store from disk, so this reads
                // the saved file and not the values in memory. The order of the two checks
                // matters.
                EXPECT_EQ(engine::KeyValueStore::getInstance()->getIntegerForKey("_coin"), session.player().getCoin());
                EXPECT_GE(clicks(), 1);
                break;
            case RESUMES:
                EXPECT_EQ(scene->getState(), PLAYING_STATE_PLAYING);
                break;
            case TO_SHOP:
                EXPECT_NE(dynamic_cast<UpgradeScene*>(loadingDestination()), nullptr);
                break;
        }
        EXPECT_EQ(session.player().getCurrentDay(), c.dayAfter);
        ASSERT_TRUE(session.settle());
    }
}

TEST_F(PlayingSceneTest, APauseGivesTheControlsBackAsItFoundThem) {
    struct Case {
        const char* name;
        std::function<void(PlayingScene&)> reach;
    };
    // Starting the spawner by hand puts the waves under way at once, without waiting for the day
    // to get there.
    const auto fight = [](PlayingScene& scene) { scene.getController()->startMonsterSpawner(); };
    const std::vector<Case> cases{
        {"the sticks shown, the spells waiting for the waves", [](PlayingScene&) {}},
        {"the waves under way", fight},
        {"the hero fallen, the move stick panning the camera",
         [&](PlayingScene& scene) {
             fight(scene);
             Asep* hero = scene.getController()->getGameWorld()->getAsep();
             // Damage equal to all the hit points left fells the hero in one blow. The 4 s after
             // it give the controls time to change over.
             hero->applyDamage(hero->getHp());
             host.run(4.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayingScene* scene = enterDay(7);
        host.run(3.5f);  // the day's start has shown the HUD
        c.reach(*scene);
        GameControlLayer* controls = scene->getControlLayer();
        // A snapshot of whatever the case reached. Comparing with it catches a resume that simply
        // switches all the controls on, which would be wrong while the spells wait for the waves.
        const GameControlLayer::Controls before = controls->getControls();

        host.pressBack();
        host.run(1.0f);
        ASSERT_EQ(scene->getState(), PLAYING_STATE_PAUSE);
        // A default-made Controls value has to equal the paused state, field for field.
        EXPECT_EQ(controls->getControls(), GameControlLayer::Controls{}) << "nothing beneath the panel reacts";
        host.pressBack();
        host.run(1.0f);
        EXPECT_EQ(scene->getState(), PLAYING_STATE_PLAYING);
        EXPECT_EQ(controls->getControls(), before);
        EXPECT_TRUE(controls->isKeyboardEnabled());
        ASSERT_TRUE(session.settle());
    }
}

TEST_F(PlayingSceneTest, WhatHappensWhileThePausePanelLiftsDecidesTheBackKey) {
    struct Case {
        const char* name;
        /// Done a fifth of a second into the lift.
        std::function<void(PlayingScene&)> during;
        // What is expected a second after the event: whether the pause panel is back, and whether
        // the key works in the end. For a paused row, the key is looked at only after one more
        // resume.
        bool paused, backKey;
    };
    // The button's position is in its parent's space, so it's the parent that converts it to the
    // point to tap.
    const auto tapPause = [this](PlayingScene& scene) {
        engine::Sprite* pause = scene.getControlLayer()->getPauseButton();
        host.tap(pause->getParent()->convertToWorldSpace(pause->getPosition()), 7);
    };
    // The same lift ends in three ways. Undisturbed, it gives the key back; a new pause takes over
    // from it; and a fallen fortress must keep the key off although the lift still ends in the
    // playing state.
    const std::vector<Case> cases{
        {"nothing", [](PlayingScene&) {}, false, true},
        {"the pause button, tapped again", tapPause, true, true},
        {"the fortress falls",
         [](PlayingScene& scene) {
             Fortress* fortress = scene.getController()->getGameWorld()->getFortress();
             // Takes all the hit points left, so the fortress falls while the panel is still
             // moving.
             fortress->applyDamage(fortress->getHp());
         },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayingScene* scene = enterDay(7);
        host.run(3.5f);
        scene->getController()->startMonsterSpawner();
        GameControlLayer* controls = scene->getControlLayer();
        host.pressBack();
        host.run(1.0f);
        ASSERT_EQ(scene->getState(), PLAYING_STATE_PAUSE);
        host.pressBack();
        // The lift lasts 0.5 s, so at 0.2 s it has 0.3 s to go and its closing step is still to
        // come. The full second after the event then covers that step and any new slide.
        host.run(0.2f);
        c.during(*scene);
        host.run(1.0f);
        EXPECT_EQ(scene->getState(), c.paused ? PLAYING_STATE_PAUSE : PLAYING_STATE_PLAYING);
        if (c.paused) {
            // The panel came back during the lift, so it's lifted once more, undisturbed this
            // time, to see that the key returns.
            host.pressBack();
            host.run(1.0f);
            EXPECT_EQ(scene->getState(), PLAYING_STATE_PLAYING);
        }
        EXPECT_EQ(controls->isKeyboardEnabled(), c.backKey) << "once the panel has lifted";
        ASSERT_TRUE(session.settle());
    }
}

TEST_F(PlayingSceneTest, AShownPanelTakesEveryTouchAndOnlyItsOwnButtonsAct) {
    struct Case {
        const char* name;
        std::function<DayPanelLayer*(PlayingScene&)> show;
        /// Whether the panel's first button has done its work.
        std::function<bool(PlayingScene&)> pressed;
    };
    // For the game over panel, whose first button replaces the running scene within a frame. Only
    // the address is compared, so the old scene isn't touched.
    const auto left = [this](PlayingScene& scene) { return host.director().getRunningScene() != &scene; };
    const std::vector<Case> cases{
        {"pause",
         [](PlayingScene& scene) {
             scene.pauseDay();
             return scene.getPauseLayer();
         },
         [](PlayingScene& scene) { return !scene.getPauseLayer()->isShown(); }},
        {"game over",
         [](PlayingScene& scene) {
             scene.levelFail();
             return scene.getGameOverLayer();
         },
         left},
        {"result",
         [](PlayingScene& scene) {
             scene.levelFinish();
             return scene.getResultLayer();
         },
         [this](PlayingScene&) { return loadingDestination() != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayingScene* scene = enterDay(7);
        host.run(3.5f);
        CutsceneLayer* overlay = scene->getCutsceneLayer();
        // A dialogue of two lines waiting for a tap lies beneath the panel. A touch that slipped
        // through would move it on to "second", which makes a leak visible.
        overlay->showPersistentTextbox(CHATBOX_EUIS, {std::string("first"), std::string("second")}, false, nullptr);
        host.run(1.0f);
        // Without a dialogue that is really waiting, the checks after the taps would prove
        // nothing.
        ASSERT_TRUE(overlay->isWaitingForTap());
        DayPanelLayer* panel = c.show(*scene);
        host.run(5.0f);  // every panel has arrived

        // Beside the panel, and on it away from its buttons.
        const engine::Size screen = host.director().getVisibleSize();
        const engine::Rect frame = panel->getPanel()->getBoundingBox();
        // The first point lies 10 points from the left edge at half height, the second 10 points
        // below the top of the panel's frame.
        for (engine::Vec2 at : {engine::Vec2(10, screen.height / 2), engine::Vec2(frame.midX(), frame.maxY() - 10)}) {
            host.tap(at, 5);
            host.step(kFrame);
        }
        EXPECT_TRUE(overlay->isWaitingForTap());
        EXPECT_TRUE(engine::testing::labelsUnder(overlay, "second").empty())
            << "the dialogue beneath stays on its line";

        // The same kind of tap, now on a button, must act. This rules out a panel that blocks the
        // dialogue only because it ignores every touch.
        engine::Node* button = panel->getButtonMenu()->getChildren().front().get();
        host.tap(button->getParent()->convertToWorldSpace(button->getPosition()), 5);
        host.step(kFrame);
        EXPECT_TRUE(c.pressed(*scene));
        ASSERT_TRUE(session.settle());
    }
}

TEST_F(PlayingSceneTest, EveryPanelsKeySwitchIsTheHudsListener) {
    PlayingScene* scene = enterDay(7);
    GameControlLayer* controls = scene->getControlLayer();
    // Four setters from four delegate interfaces, called through member pointers. Each is switched
    // on and then off, so none can pass on the value left by the one before.
    for (auto set : std::vector<void (PlayingScene::*)(bool)>{
             &PlayingScene::setKeyboardEnabledGameControl, &PlayingScene::setKeyboardEnabledPause,
             &PlayingScene::setKeyboardEnabledGameOver, &PlayingScene::setKeyboardEnabledResult}) {
        (scene->*set)(true);
        EXPECT_TRUE(controls->isKeyboardEnabled());
        (scene->*set)(false);
        EXPECT_FALSE(controls->isKeyboardEnabled());
    }
}

TEST_F(PlayingSceneTest, TheLoopStartsWhenTheIntroEndsEvenWhilePaused) {
    for (int day : {1, 26, 76, 151, 251}) {
        // The map type picks the two tracks and also indexes the table of intro lengths below.
        const WorldmapType map = GameWorld::getMapType(day);
        SCOPED_TRACE(map);
        PlayingScene* scene = enterDay(day);
        const std::string intro = ResourceList::getInstance()->worldmapIntroBgm(map);
        const std::string loop = ResourceList::getInstance()->worldmapBgm(map);
        scene->startMusic();
        // Asserted because back() on an empty list is undefined.
        ASSERT_FALSE(host.audioPort().musicPlays.empty());
        EXPECT_NE(host.audioPort().musicPlays.back().path.find(intro), std::string::npos);
        EXPECT_FALSE(host.audioPort().musicPlays.back().loop);

        // The day's pause holds every running action; the loop must not wait for it.
        scene->pauseDay();
        host.director().getActionManager()->pauseAllRunningActions();
        const float length = PlayingScene::INTRO_BGM_SECONDS[map];
        // Stops 0.05 s short of the intro's end, and the next run ends 0.05 s past it, so the
        // change of track is pinned to a tenth of a second. The coarser step keeps a whole intro
        // short to simulate.
        host.run(length - 0.05f, 0.05f);
        EXPECT_NE(host.audioPort().currentMusic().find(intro), std::string::npos);
        host.run(0.1f, 0.05f);
        EXPECT_NE(host.audioPort().currentMusic().find(loop), std::string::npos);
        EXPECT_TRUE(host.audioPort().musicPlays.back().loop);
        scene->quitFromPause();
        ASSERT_TRUE(session.settle());
    }
}

TEST_F(PlayingSceneTest, RetryStopsTheMusicAtOnceAndQuitFadesItOut) {
    PlayingScene* scene = enterDay(30);
    scene->startMusic();
    scene->retryFromPause();
    // Checked with no frame in between, so a fade, however short, would fail.
    EXPECT_FALSE(host.audioPort().musicPlaying);
    ASSERT_TRUE(session.settle());

    // Once settled, the running scene is the retried day. The test goes on with it, as the first
    // one has been left.
    auto* retried = dynamic_cast<PlayingScene*>(host.director().getRunningScene());
    ASSERT_NE(retried, nullptr);
    retried->startMusic();
    retried->quitFromPause();
    EXPECT_TRUE(host.audioPort().musicPlaying);
    // At 0.6 s the music is quieter but still on, and at 1.3 s in all it has stopped, so the fade
    // ends between the two.
    host.run(0.6f);
    EXPECT_TRUE(host.audioPort().musicPlaying);
    EXPECT_LT(host.audioPort().musicVolume(), 1.0f);
    host.run(0.7f);
    EXPECT_FALSE(host.audioPort().musicPlaying);
}

TEST_F(PlayingSceneTest, LeavingDuringTheIntroNeverStartsTheLoop) {
    PlayingScene* scene = enterDay(1);
    scene->startMusic();
    // The loop is due while the fade out still runs the old scene.
    host.run(PlayingScene::INTRO_BGM_SECONDS[WORLDMAP_TYPE_FOREST] - 0.2f);
    scene->quitFromPause();
    // Counted after the quit, so the check covers what follows it: one more play would be the
    // loop.
    const size_t plays = host.audioPort().musicPlays.size();
    host.run(1.0f);
    EXPECT_EQ(host.audioPort().musicPlays.size(), plays);
}

TEST_F(PlayingSceneTest, QuittingAPausedDayStillFadesTheMusicOut) {
    PlayingScene* scene = enterDay(30);
    scene->startMusic();
    // Pausing holds the running actions, and the fade has to run in spite of that once the day is
    // quit.
    scene->pauseDay();
    scene->quitFromPause();
    host.run(1.5f);
    EXPECT_FALSE(host.audioPort().musicPlaying) << "the fade held by the pause runs again once the day is left";
}

TEST_F(PlayingSceneTest, LeavingAPausedDayStopsTheBlackHolesLoopWithoutASoundFirst) {
    struct Way {
        const char* name;
        std::function<void(PlayingScene&)> leave;
    };
    const Way ways[] = {
        {"retry", [](PlayingScene& s) { s.retryFromPause(); }},
        {"home", [](PlayingScene& s) { s.quitFromPause(); }},
    };
    // The spell is bought and equipped once, before any day is entered, so both ways out find it
    // in slot 0.
    session.player().addNewItem(Magic::createMagic(MAGIC_TYPE_BLACKHOLE, 1));
    session.player().setMagicEquipped(0, MAGIC_TYPE_BLACKHOLE);
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        PlayingScene* scene = enterDay(30);
        GameWorldController* controller = scene->getController();
        Euis* mage = controller->getGameWorld()->getEuis();
        // The maximum goes up first, so that 200 points fit under it and the spell can be paid
        // for.
        mage->setMaxMP(200);
        mage->setMp(200);
        // The three calls follow a player's cast on slot 0: pick the spell, aim it, let it go. A
        // refusal at the first step ends the test, as there would be no loop to look for.
        ASSERT_TRUE(controller->activateSkill(0));
        controller->updateSkillTarget(0, {12, 12});
        controller->executeSkill(0);
        host.run(0.6f);  // the burst, then the pull with its loop
        const std::string vortex = ResourceList::getInstance()->magicBlackholeSfx();
        // Zero stands for "not found". The burst may have other sounds, so the loop is picked by
        // path, and the latest match wins.
        unsigned loop = 0;
        for (const auto& effect : host.audioPort().effects) {
            if (effect.path.find(vortex) != std::string::npos) loop = effect.id;
        }
        ASSERT_NE(loop, 0u);

        scene->pauseDay();
        // The loop has to be held by the pause first, or the last check below would say nothing
        // about how it was stopped.
        ASSERT_TRUE(host.audioPort().effect(loop)->paused);
        way.leave(*scene);
        // Stopped while still held silent: the loop never sounds again between the pause and its end, where the
        // real mixer would let a moment of it through.
        EXPECT_TRUE(host.audioPort().effect(loop)->stopped);
        // Still marked as paused, so nothing resumed it on the way to being stopped.
        EXPECT_TRUE(host.audioPort().effect(loop)->paused);
        ASSERT_TRUE(session.settle());
    }
}

}  // namespace
