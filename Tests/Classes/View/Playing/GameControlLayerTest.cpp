// The controls and HUD of a played day on the headless host, with the day's real assets: fingers on the buttons
// and sticks, the back key, and what the meters, spell buttons and counters show.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/storage/FileUtils.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Hero/AsepSprite.h"
#include "Tests/Classes/View/Playing/ControlStage.h"
#include "Tests/Support/ImageFiles.h"

using engine::Vec2;
using Calls = std::vector<std::string>;

namespace {

// Inside each stick's floating area, on a 568 x 320 screen.
constexpr Vec2 LEFT_STICK_POINT{80, 80};
constexpr Vec2 RIGHT_STICK_POINT{480, 80};

// Each helper feeds one finger event to the headless host and then steps a frame, so the HUD has
// handled the event before the test checks the recorder. The finger id ties a press to its later
// drags and its lift, and different ids stand for fingers held at the same time.
class GameControlLayerTest : public testing::Test {
protected:
    /// The HUD slid in and the sticks shown, as at the day's start.
    void showHud() {
        // The run after the call gives the slide and the fade time to finish. A test that reads a
        // button's centre has to call this first, because the buttons start above the screen.
        controls->showController(true, false);
        stage.host.run(0.25f);
    }
    void press(int id, Vec2 at) {
        stage.host.touchDown(id, at);
        stage.host.step();
    }
    void drag(int id, Vec2 to) {
        stage.host.touchMove(id, to);
        stage.host.step();
    }
    void lift(int id, Vec2 at) {
        stage.host.touchUp(id, at);
        stage.host.step();
    }
    // Reads where the button is at the moment of the call, so a centre taken before the slide ends
    // would be out of date.
    Vec2 buttonCentre(int slot) const { return ControlStage::centreOf(controls->getSkillButton(slot)); }
    // The answer depends on where the camera stands now. The same screen point gives another world
    // point once the view has moved, so expected targets are worked out after the frame under
    // test.
    Vec2 world(Vec2 screenPoint) const { return stage.view->convertToWorldCoordinate(screenPoint); }

    // The stage stays the first member: the two below are initialised from it, in order of
    // declaration, and the plain pointer to the controls is good for as long as the stage holds
    // them.
    ControlStage stage;
    RecordingControls& recorder = stage.recorder;
    GameControlLayer* controls = stage.controls.get();
};

TEST_F(GameControlLayerTest, TheHudEntersHiddenAndSlidesIntoViewInsideTheScreen) {
    const engine::Size screen = stage.screen();
    const std::vector<engine::Node*> top{controls->getInformationBar(), controls->getPauseButton(),
                                         controls->getSkillButton(0), controls->getSkillButton(1),
                                         controls->getSkillButton(2)};
    // The y axis points up, so a lower edge above the screen height means the whole piece is out
    // of sight.
    for (engine::Node* node : top) EXPECT_GT(node->getBoundingBox().minY(), screen.height);
    stage.host.run(0.25f);
    EXPECT_EQ(controls->getMoveJoystick()->getOpacity(), 0);
    EXPECT_FALSE(controls->getShootJoystick()->getEnabled());
    // The hidden button's own centre is above the screen, so the tap is aimed 75 points below it,
    // inside the visible area.
    stage.host.tap(ControlStage::centreOf(controls->getPauseButton()) - Vec2(0, 75));
    stage.host.step();
    EXPECT_EQ(recorder.calls, Calls{});  // nothing reacts while hidden

    controls->showController(true, true);
    stage.host.run(0.5f);
    const engine::Rect onScreen(0, 0, screen.width, screen.height);
    for (engine::Node* node : top) {
        const engine::Rect box = node->getBoundingBox();
        // The lower left and upper right corners are enough: with both inside, the whole upright
        // rectangle is inside.
        EXPECT_TRUE(onScreen.containsPoint({box.minX(), box.minY()}) &&
                    onScreen.containsPoint({box.maxX(), box.maxY()}))
            << box.origin.x << "," << box.origin.y;
    }
    EXPECT_EQ(controls->getMoveJoystick()->getOpacity(), 255);
    EXPECT_TRUE(controls->getShootJoystick()->getEnabled());
}

// The press asks the delegate to activate the spell and sends a first target, each drag sends
// another, and the place of the lift chooses between cast and cancel.
TEST_F(GameControlLayerTest, AnAimedSpellCastsWhereTheFingerLiftsAndIsCalledOffOnItsButton) {
    struct Case {
        const char* name;
        bool onButton;  // else over the move stick, where the finger still belongs to the aim
        const char* ends;
    };
    // Both cases run on the same stage. The calls and targets are cleared at the start and the HUD
    // is hidden at the end, so the second case begins as the first did.
    for (const Case& c : {Case{"lifted over the move stick", false, "executeSkill 1"},
                          Case{"lifted on its button", true, "cancelSkill 1"}}) {
        SCOPED_TRACE(c.name);
        recorder.calls.clear();
        recorder.targets.clear();
        showHud();
        const Vec2 button = buttonCentre(1);
        // The buttons are 50 points wide, so an offset of 10 points each way from the centre is
        // still on the button. The other release point lies in the move stick's area.
        const Vec2 release = c.onButton ? button + Vec2(10, -10) : LEFT_STICK_POINT;
        press(1, button);
        EXPECT_EQ(controls->getActiveSkill(), 1);
        // This has to stop the test on failure, since the next line reads the last target and an
        // empty list has none.
        ASSERT_EQ(recorder.targets.size(), 1u);
        EXPECT_EQ(recorder.targets.back(), world(button));
        EXPECT_GT(controls->getSkillButton(1)->getScale(), 1.0f);  // the press pops the button

        // The finger goes out over the world first, so the second case shows that coming back to
        // the button cancels, even after the aim has left it.
        drag(1, {200, 150});
        drag(1, release);
        EXPECT_EQ(recorder.targets.back(), world(release));
        // Another finger neither starts a second aim nor moves or ends this one.
        press(2, buttonCentre(0));
        // Finger 2 lifts over the open world, where an aiming finger would cast. Had it taken
        // part, the call list checked below would hold an extra entry or end too early.
        lift(2, {300, 200});
        lift(1, release);

        // The whole list is compared, so a stray activation of spell 0 by the second finger would
        // fail here too.
        EXPECT_EQ(recorder.calls, (Calls{"activateSkill 1", c.ends}));
        EXPECT_EQ(controls->getActiveSkill(), -1);
        EXPECT_TRUE(recorder.moves.empty());
        controls->showController(false, false);
    }
}

// The recorder turns the aim down. The HUD still has to ask, so the activation is in the list, but
// no target, cast or cancel may follow it.
TEST_F(GameControlLayerTest, ARefusedOrUntargetedPressLeavesTheHudIdleAndKeepsTheFinger) {
    recorder.acceptAim = false;
    showHud();
    press(1, buttonCentre(0));
    // The drag and the lift happen in the move stick's area, where a finger not held by the
    // refused press could have started to steer.
    drag(1, LEFT_STICK_POINT);
    lift(1, LEFT_STICK_POINT);
    EXPECT_EQ(recorder.calls, Calls{"activateSkill 0"});
    EXPECT_TRUE(recorder.targets.empty());
    EXPECT_TRUE(recorder.moves.empty());  // the finger never fell through to the stick
    EXPECT_EQ(controls->getSkillButton(0)->getScale(), 1.0f);
}

// Switching the buttons off in the middle of an aim sends the cancel at once and forgets the
// finger, so the lift that follows adds neither a cast nor a second cancel.
TEST_F(GameControlLayerTest, SwitchingTheButtonsOffWhileAimingCallsTheAimOff) {
    showHud();
    press(1, buttonCentre(2));
    controls->enableSkill(false);
    lift(1, LEFT_STICK_POINT);
    EXPECT_EQ(recorder.calls, (Calls{"activateSkill 2", "cancelSkill 2"}));
    // A new finger on the switched off button does not reach the delegate, and the count stays at
    // the one activation from before.
    press(3, buttonCentre(2));
    EXPECT_EQ(recorder.count("activateSkill"), 1);
}

// The cast calls back into the HUD before it has returned, while the aim is still being ended. The
// cancel therefore comes after the execute in the list, and the outer call must not send another
// when it resumes.
TEST_F(GameControlLayerTest, ACastThatSwitchesTheButtonsOffSendsTheCancelOnceAndLeavesTheHudIdle) {
    // The first day's guided cast switches the buttons off from inside the cast.
    recorder.onExecute = [this] { controls->enableSkill(false); };
    showHud();
    press(1, buttonCentre(0));
    lift(1, LEFT_STICK_POINT);
    EXPECT_EQ(recorder.calls, (Calls{"activateSkill 0", "executeSkill 0", "cancelSkill 0"}));
    EXPECT_EQ(controls->getActiveSkill(), -1);
    // A few more frames show that no late cancel follows from the frame update.
    stage.host.run(0.1f);
    EXPECT_EQ(recorder.calls.size(), 3u);
}

// A still finger sends no move events, so the HUD itself has to work out the target again as the
// view moves under it. The first pass moves the hero and the second moves the camera directly.
TEST_F(GameControlLayerTest, TheAimStaysOnTheWorldUnderTheStillFingerWhileTheHeroWalksOrTheCameraPans) {
    // The hero steps four points a frame along the stick, and the camera keeps him in view.
    engine::Node* hero = stage.world->getAsep()->getSprite();
    // The recorder passes the stick's value on to the hero. The drag of 30 points below, on a knob
    // circle of 32, gives about 0.94, so he walks about 3.75 points a frame.
    recorder.onMove = [hero](Vec2 stick) { hero->setPosition(hero->getPosition() + stick * 4); };
    for (bool camera : {false, true}) {
        SCOPED_TRACE(camera ? "camera stick" : "walking");
        if (camera) {
            controls->activateCameraJoystick();
            stage.view->moveCameraToFortress(nullptr);  // as when the hero has fallen
            // The camera's own journey has to end before the aim begins, otherwise that movement
            // would shift the targets as well and hide what the stick does.
            stage.host.run(GameWorldLayer::MOVE_TO_FORTRESS_TIME + 0.05f);
        }
        // The walking pass has filled this list, and the camera pass needs it empty to show that
        // its stick sends the hero no movement.
        recorder.moves.clear();
        showHud();
        // The finger is still on the button but off its centre, so a target worked out from the
        // button instead of the finger would not match.
        const Vec2 finger = buttonCentre(0) + Vec2(-5, -5);
        press(1, finger);
        // The target is copied before the stick moves, as the starting point for the drift
        // measured below.
        const Vec2 aimed = recorder.targets.back();
        press(2, LEFT_STICK_POINT);
        drag(2, LEFT_STICK_POINT + Vec2(30, 0));
        const size_t before = recorder.targets.size();
        // At 60 frames a second this is six frames, and the check asks for five new targets, which
        // leaves one frame to spare.
        stage.host.run(0.1f);
        EXPECT_GE(recorder.targets.size(), before + 5);  // a fresh aim point every frame of the stick
        EXPECT_GT(recorder.targets.back().x, aimed.x + 0.5f);
        EXPECT_EQ(recorder.targets.back(), world(finger));
        // Walking reports stick values to the delegate, while in camera mode the list must stay
        // empty, so the expected answer is the flag itself.
        EXPECT_EQ(recorder.moves.empty(), camera);
        lift(2, LEFT_STICK_POINT);
        // The lift is away from the button, so it casts.
        lift(1, {300, 150});
        // The calls are not cleared between the passes, so the second pass counts its own cast and
        // the one before it.
        EXPECT_EQ(recorder.count("executeSkill 0"), camera ? 2 : 1);
        controls->showController(false, false);
    }
}

// The order of the two sticks does not matter, but both are needed: LL and RR start nothing. In
// LRLR the first pair starts the waves and the second pair must not start them again.
TEST_F(GameControlLayerTest, TheWavesStartOnlyOnceBothSticksWereTakenSinceTheSignsShowed) {
    struct Case {
        const char* touches;  // L: the move stick, R: the shoot stick
        bool allSigns;
        int starts;
    };
    showHud();
    for (const Case& c : {Case{"LR", true, 1}, Case{"RL", true, 1}, Case{"LL", true, 0}, Case{"RR", true, 0},
                          Case{"LRLR", true, 1}, Case{"LR", false, 0}}) {
        SCOPED_TRACE(std::string(c.touches) + (c.allSigns ? " after the day start's signs" : " after one sign"));
        recorder.calls.clear();
        if (c.allSigns) {
            controls->showAllJoystickSign(true);
        } else {
            controls->showJoystickMovementSign(true);  // the tutorial never shows the hand
        }
        // The signs need time to fade in before their opacity is checked and the sticks are
        // touched.
        stage.host.run(0.25f);
        EXPECT_EQ(controls->getMoveSign()->getOpacity(), 255);
        for (const char* t = c.touches; *t; ++t) {
            press(1, *t == 'L' ? LEFT_STICK_POINT : RIGHT_STICK_POINT);
            lift(1, *t == 'L' ? LEFT_STICK_POINT : RIGHT_STICK_POINT);
        }
        EXPECT_EQ(recorder.count("startMonsterSpawner"), c.starts);
        // Taking the move stick fades its sign out whether or not the waves start: it is gone
        // after LR with one sign too, but still there after RR.
        stage.host.run(1.0f);
        EXPECT_EQ(controls->getMoveSign()->getOpacity(),
                  std::string(c.touches).find('L') != std::string::npos ? 0 : 255);
        // Hiding the signs and waiting for the fade lets the next case show them anew, so touches
        // from this case do not count towards it.
        controls->showAllJoystickSign(false);
        stage.host.run(1.0f);
    }
}

// Checked at the end of each of the four legs, 1.2 seconds in all: the follow-up may not run
// during the first three and has to run once when the sign is home again.
TEST_F(GameControlLayerTest, ASignBobsTwiceThenRunsItsFollowUp) {
    for (bool shoot : {false, true}) {
        SCOPED_TRACE(shoot ? "shoot sign" : "move sign");
        engine::Sprite* sign = shoot ? controls->getShootSign() : controls->getMoveSign();
        const Vec2 home = sign->getPosition();
        int ran = 0;
        engine::FiniteAction followUp = engine::call([&ran] { ++ran; });
        if (shoot) {
            controls->bounceJoystickShootSign(followUp);
        } else {
            controls->bounceJoystickMovementSign(followUp);
        }
        // Down 10 points, up, down and up again, 0.3 s each way.
        for (float low : {-10.0f, 0.0f, -10.0f}) {
            stage.host.run(0.3f);
            EXPECT_NEAR(sign->getPositionY(), home.y + low, 0.5f);
            EXPECT_EQ(ran, 0);
        }
        // The extra frame carries the action past its end, in case the summed frame times fall
        // just short of the last leg.
        stage.host.run(0.3f + 1 / 60.f);
        EXPECT_EQ(sign->getPosition(), home);
        EXPECT_EQ(ran, 1);
    }
}

// The shoot stick is let go first: its release sends no call, so the later stop can come from the
// move stick alone.
TEST_F(GameControlLayerTest, TheMoveStickStopsTheHeroWhenLetGoAndTheShootStickFires) {
    showHud();
    press(1, LEFT_STICK_POINT);
    // 64 points is twice the knob's reach of 32, so the value is held at 1. The 16 points on the
    // other stick are half the reach and give -0.5.
    drag(1, LEFT_STICK_POINT + Vec2(0, 64));
    press(2, RIGHT_STICK_POINT);
    drag(2, RIGHT_STICK_POINT + Vec2(-16, 0));
    stage.host.step();
    ASSERT_FALSE(recorder.moves.empty());
    ASSERT_FALSE(recorder.shots.empty());
    EXPECT_NEAR(recorder.moves.back().y, 1.0f, 1e-4);  // the knob stops on its circle
    EXPECT_NEAR(recorder.shots.back().x, -0.5f, 1e-4);
    lift(2, RIGHT_STICK_POINT);
    EXPECT_EQ(recorder.calls, Calls{});
    lift(1, LEFT_STICK_POINT);
    EXPECT_EQ(recorder.calls, Calls{"stopMovement"});
}

TEST_F(GameControlLayerTest, InCameraModeTheShootStickStaysHiddenAndOff) {
    // The HUD has not been shown in this test, so the full opacity checked below comes from this
    // call.
    controls->activateCameraJoystick();
    stage.host.run(0.25f);
    EXPECT_EQ(controls->getMoveJoystick()->getOpacity(), 255);
    controls->enableJoystickShoot(true);
    // The stick is moved away from home so that the position check proves that the next call puts
    // it back, although it asks for the stick to be shown.
    controls->getShootJoystick()->setPosition(300, 100);
    controls->showJoystick(true, false);
    stage.host.run(0.25f);
    VirtualJoystick* shoot = controls->getShootJoystick();
    EXPECT_FALSE(shoot->getEnabled());
    EXPECT_EQ(shoot->getOpacity(), 0);
    // Home is 65 points from the right and the bottom edge, which is (503, 65) on a screen 568
    // points wide.
    EXPECT_EQ(shoot->getPosition(), Vec2(stage.screen().width - 65, 65));  // only put back home
    press(1, RIGHT_STICK_POINT);
    stage.host.run(0.1f);
    EXPECT_TRUE(recorder.shots.empty());
}

// Both limits belong to the better colour: 300 of 1000 is still green and 299 is yellow, 150 is
// still yellow and 149 is red.
TEST_F(GameControlLayerTest, TheShieldMeterTurnsYellowAtFifteenPercentAndGreenAtThirty) {
    struct Case {
        int hp;
        int colour;  // the catalogue's state: 0 red, 1 yellow, 2 green
    };
    Fortress* fortress = stage.world->getFortress();
    // With a maximum of 1000 one point is a tenth of a percent, fine enough to test just below
    // each limit.
    fortress->setMaxHP(1000);
    ResourceList* list = ResourceList::getInstance();
    for (const Case& c : {Case{1000, 2}, Case{300, 2}, Case{299, 1}, Case{150, 1}, Case{149, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.hp);
        fortress->setHp(c.hp);
        stage.host.step();
        EXPECT_TRUE(controls->getHpMeter()->isFrameDisplayed(list->shieldHpMeter(c.colour)));
        EXPECT_FLOAT_EQ(controls->getHpMeter()->getScaleX(), c.hp / 1000.0f);
    }
    Euis* euis = stage.world->getEuis();
    euis->setMp(euis->getMaxMP() / 4);
    stage.host.step();
    EXPECT_FLOAT_EQ(controls->getMpMeter()->getScaleX(), 0.25f);
}

TEST_F(GameControlLayerTest, TheCountersShowTheBalancesAndPopWhenTheyChange) {
    PlayerState* player = PlayerState::getInstance();
    // The first frame of the day already wrote the balances, popping each that is not 0.
    EXPECT_EQ(controls->getCoinLabel()->getString(), std::to_string(player->getCoin()));
    EXPECT_EQ(controls->getGemLabel()->getString(), std::to_string(player->getGem()));
    // The icon rests at 0.75 and grows when its counter changes, so its size tells whether the
    // first write counted as a change. A balance of 0 does not.
    EXPECT_EQ(controls->getCoinIcon()->getScale() > 0.75f, player->getCoin() != 0);
    // The opening pop has to be over before the crystals change, or the coin icon's size could not
    // show that it stayed still.
    stage.host.run(0.6f);
    EXPECT_FLOAT_EQ(controls->getCoinIcon()->getScale(), 0.75f);

    player->addGem(2);
    stage.host.step();
    EXPECT_EQ(controls->getGemLabel()->getString(), std::to_string(player->getGem()));
    EXPECT_GT(controls->getGemIcon()->getScale(), 0.9f);
    EXPECT_FLOAT_EQ(controls->getCoinIcon()->getScale(), 0.75f);
    stage.host.run(0.6f);
    EXPECT_FLOAT_EQ(controls->getGemIcon()->getScale(), 0.75f);
}

TEST_F(GameControlLayerTest, TheCrystalButtonPopsOnEveryPressAndFloatsACrystalOnlyForARefill) {
    struct Case {
        int price;
        bool floats;
    };
    showHud();
    const Vec2 gemButton = ControlStage::centreOf(controls->getGemButton());
    for (const Case& c : {Case{0, false}, Case{2, true}}) {
        SCOPED_TRACE(c.price);
        recorder.calls.clear();
        recorder.refillPrice = c.price;
        // Counted before the tap, so that a floating crystal shows up as exactly one more child.
        const size_t children = controls->getChildrenCount();
        stage.host.tap(gemButton);
        stage.host.step();
        EXPECT_EQ(recorder.calls, Calls{"restoreMana"});
        EXPECT_GT(controls->getGemButton()->getScale(), 1.0f);
        // A failure has to end the test here: without the new crystal, the last child would be
        // some other node and the cast below would be wrong.
        ASSERT_EQ(controls->getChildrenCount(), children + (c.floats ? 1 : 0));
        if (c.floats) {
            // The crystal was added last, so it is at the back of the children, and its price
            // label is its own first child.
            engine::Node* crystal = controls->getChildren().back();
            auto* label = static_cast<engine::Label*>(crystal->getChildren().front().get());
            EXPECT_EQ(label->getString(), "-2");
        }
        // Long enough for the crystal to finish and remove itself, so the count is back to its
        // value before the tap and crystals do not pile up.
        stage.host.run(1.6f);
        EXPECT_EQ(controls->getChildrenCount(), children);
    }
    ResourceList* list = ResourceList::getInstance();
    EXPECT_TRUE(controls->getGemButton()->isFrameDisplayed(list->gemButton()));
    // The button follows the delegate's answer from frame to frame, with no press needed, and
    // turns grey when the crystals are not enough.
    recorder.gemEnough = false;
    stage.host.step();
    EXPECT_TRUE(controls->getGemButton()->isFrameDisplayed(list->gemButtonGrayscale()));
}

// The disabled tap comes first, while nothing has been saved yet, so the missing key proves that
// the tap did not reach the save.
TEST_F(GameControlLayerTest, ThePauseButtonPausesSavesAndClicksOnlyWhileEnabled) {
    showHud();
    const Vec2 pause = ControlStage::centreOf(controls->getPauseButton());
    controls->enablePause(false);
    stage.host.tap(pause);
    stage.host.step();
    EXPECT_EQ(recorder.calls, Calls{});
    EXPECT_FALSE(engine::KeyValueStore::getInstance()->hasKey("_currentDay"));

    controls->enablePause(true);
    stage.host.tap(pause);
    stage.host.step();
    EXPECT_EQ(recorder.calls, Calls{"pause"});
    // The default of -1 cannot be taken for the saved day, which is 1.
    EXPECT_EQ(engine::KeyValueStore::getInstance()->getIntegerForKey("_currentDay", -1), 1);
    EXPECT_GT(controls->getPauseButton()->getScale(), 1.0f);
    ASSERT_FALSE(stage.host.audioPort().effects.empty());
    // The played path has only to contain the catalogue's name for the click, so a folder in front
    // of it does not matter.
    EXPECT_NE(stage.host.audioPort().effects.back().path.find(ResourceList::getInstance()->buttonClick()),
              std::string::npos);
}

TEST_F(GameControlLayerTest, TheBackKeyActsByThePlayingStateAndOnlyWhileSwitchedOn) {
    struct Case {
        PlayingState state;
        const char* call;  // empty: nothing
    };
    stage.host.pressBack();
    stage.host.step();
    EXPECT_EQ(recorder.calls, Calls{});  // off until a panel or the day start switches it on
    controls->setKeyboardEnabled(true);
    for (const Case& c :
         {Case{PLAYING_STATE_TUTORIAL, ""}, Case{PLAYING_STATE_PLAYING, "pauseKeyDlgt"},
          Case{PLAYING_STATE_PAUSE, "resumeFromPauseKeyDlgt"}, Case{PLAYING_STATE_GAME_OVER, "quitFromGameOverKeyDlgt"},
          Case{PLAYING_STATE_RESULT, "quitFromGameResultKeyDlgt"}, Case{PLAYING_STATE_NONE, ""}}) {
        SCOPED_TRACE(c.state);
        recorder.calls.clear();
        // The key's action follows the playing state the recorder reports, so each case sets that
        // before the press.
        recorder.state = c.state;
        stage.host.pressBack();
        stage.host.step();
        EXPECT_EQ(recorder.calls, *c.call ? Calls{c.call} : Calls{});
    }
}

// ---- The spell buttons ------------------------------------------------------------------------------------------

class SpellButtonsTest : public testing::Test {
protected:
    // 1136 x 640 pixels are 568 x 320 points. The empty slot lies between two filled ones, so the
    // tests can tell whether it is skipped and keeps its place in the row.
    ControlStage stage{{1136, 640}, {MAGIC_TYPE_ICE1, NO_SPELL, MAGIC_TYPE_HEAL}};
    GameControlLayer* controls = stage.controls.get();
    ResourceList* list = ResourceList::getInstance();
    Euis* euis = stage.world->getEuis();

    // Meant for slots 0 and 2: the empty slot has no children, so there is no icon to find there.
    engine::Sprite* icon(int slot) const {
        return static_cast<engine::Sprite*>(
            controls->getSkillButton(slot)->getChildByTag(GameControlLayer::SKILL_ICON_TAG));
    }
    engine::Node* glow(int slot) const {
        return controls->getSkillButton(slot)->getChildByTag(GameControlLayer::SKILL_GLOW_TAG);
    }
};

TEST_F(SpellButtonsTest, AnEmptySlotShowsTheEmptyIconAloneAndASpellItsGreyAndColourIconsWithTheGlow) {
    engine::Sprite* empty = controls->getSkillButton(1);
    EXPECT_TRUE(empty->isFrameDisplayed(list->iconMagicSpriteUnused()));
    EXPECT_EQ(empty->getChildrenCount(), 0u);
    engine::Sprite* ice = controls->getSkillButton(0);
    // The button itself carries the grey picture and the coloured one is a child over it, so the
    // grey shows wherever the colour is cut away.
    EXPECT_TRUE(ice->isFrameDisplayed(list->iconMagicSpriteDisabled(MAGIC_TYPE_ICE1)));
    EXPECT_EQ(icon(0)->getTexture(), list->iconMagicSprite(MAGIC_TYPE_ICE1)->getTexture());
    // The cooldown shortens this rectangle, so one equal to the full frame means that the whole
    // icon is in colour.
    EXPECT_EQ(icon(0)->getTextureRect(), list->iconMagicSprite(MAGIC_TYPE_ICE1)->getRect());
    EXPECT_TRUE(glow(0)->isVisible());
    EXPECT_EQ(ice->getScale(), 1.0f);  // ready at the start: it glows without a pop
    // Slots 0 to 2 from the left, 10 points apart, the last 10 points from the right edge.
    const float width = stage.screen().width;
    // The right edges are at 558, 498 and 438 points: each step of 60 is a button of 50 and the
    // gap of 10.
    EXPECT_FLOAT_EQ(controls->getSkillButton(2)->getBoundingBox().maxX(), width - 10);
    EXPECT_FLOAT_EQ(controls->getSkillButton(1)->getBoundingBox().maxX(), width - 70);
    EXPECT_FLOAT_EQ(controls->getSkillButton(0)->getBoundingBox().maxX(), width - 130);
}

TEST_F(SpellButtonsTest, TheColourGrowsBackFromTheBottomAsTheCooldownRunsOutAndTheReadySpellPops) {
    Magic* heal = euis->getSkill(2);
    const engine::Rect frame = list->iconMagicSprite(MAGIC_TYPE_HEAL)->getRect();
    heal->execute();
    stage.host.step();
    EXPECT_NEAR(icon(2)->getTextureRect().size.height, 0, 0.1f);
    EXPECT_FALSE(glow(2)->isVisible());

    // Working from the timer leaves exactly half, however much has already run off. With a
    // cooldown of 10 and 9 left, the update is 4 and 5 remain.
    heal->update(heal->getCooldownTimer() - heal->getCooldown() / 2);  // half of it left
    stage.host.step();
    const engine::Rect half = icon(2)->getTextureRect();
    EXPECT_FLOAT_EQ(half.origin.x, frame.origin.x);
    // Texture rows count downwards, so starting 25 lower with a height of 25 keeps the lower half
    // of the 50 point icon.
    EXPECT_FLOAT_EQ(half.origin.y, frame.origin.y + 25);
    EXPECT_FLOAT_EQ(half.size.height, 25);
    EXPECT_FALSE(glow(2)->isVisible());

    // A whole cooldown is more than the half still left, so the spell is certainly ready
    // afterwards.
    heal->update(heal->getCooldown());
    stage.host.step();
    EXPECT_EQ(icon(2)->getTextureRect(), frame);
    EXPECT_TRUE(glow(2)->isVisible());
    EXPECT_GT(controls->getSkillButton(2)->getScale(), 1.0f);
    // The ice spike was ready throughout, so it has no reason to pop along with the heal.
    EXPECT_EQ(controls->getSkillButton(0)->getScale(), 1.0f);
}

// Here no cooldown runs, so mana alone decides. The colour icon is hidden whole instead of being
// cut, and the return of the mana pops the button just as the end of a cooldown does.
TEST_F(SpellButtonsTest, WithoutManaTheColourIconAndTheGlowGoUntilTheManaIsBack) {
    euis->setMp(0);
    stage.host.step();
    for (int slot : {0, 2}) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(icon(slot)->isVisible());
        EXPECT_FALSE(glow(slot)->isVisible());
    }
    euis->setMp(euis->getMaxMP());
    stage.host.step();
    EXPECT_TRUE(icon(0)->isVisible());
    EXPECT_TRUE(glow(0)->isVisible());
    EXPECT_GT(controls->getSkillButton(0)->getScale(), 1.0f);
}

TEST_F(SpellButtonsTest, BlurringFadesTheSpellButtonsWithTheirIconsAndBack) {
    controls->blurSkillSet(true);
    stage.host.run(0.35f);
    EXPECT_EQ(controls->getSkillButton(0)->getOpacity(), 40);
    // The fade is seen on the child as well: what the icon displays falls to its button's 40 and
    // later returns to 255.
    EXPECT_EQ(icon(0)->getDisplayedOpacity(), 40);
    controls->blurSkillSet(false);
    stage.host.run(0.35f);
    EXPECT_EQ(icon(0)->getDisplayedOpacity(), 255);
}

TEST(GameControlLayerWithLostPictures, BuildsAndPlaysWhenTheDaysSheetsGaveNoFrames) {
    // As when the day's sheets were damaged: the catalogue is prepared again from a folder that has none of them.
    ControlStage stage;
    const engine::testing::TemporaryFolder noAssets;
    // The root changes after the stage was built, so the stage has its real pictures and the HUD
    // created below does not.
    engine::FileUtils::getInstance()->setAssetsRoot(noAssets.path());
    ResourceList* list = ResourceList::getInstance();
    // What is already loaded has to go before the catalogue is prepared again, or the old frames
    // could still be found.
    ResourceLoader::getInstance()->purgeAllResources();
    list->clearUnusedReference();
    list->prepareGlobalAssets();
    list->prepareGameplayAssets();
    list->prepareGameWorld(WORLDMAP_TYPE_FOREST);
    list->prepareMagic(MAGIC_TYPE_ICE1);
    // These two checks confirm the starting condition. If any frames had been found, the rest
    // would pass without testing their absence.
    ASSERT_EQ(list->informationBarFrame(), nullptr);
    ASSERT_EQ(list->iconMagicSprite(MAGIC_TYPE_ICE1), nullptr);

    engine::Ref<GameControlLayer> controls = GameControlLayer::create();
    ASSERT_NE(controls, nullptr);
    // The new HUD gets its delegates, world and view before it joins the scene, because its frames
    // read all of them.
    controls->setDelegate(&stage.recorder);
    controls->setGameWorld(stage.world.get());
    controls->setWorldView(stage.view.get());
    controls->setMenuDelegate(&stage.recorder);
    controls->setKeyDelegate(&stage.recorder);
    stage.scene->addChild(controls);
    controls->showController(true, false);
    stage.world->getEuis()->getSkill(0)->execute();  // a spell cooling down redraws its icon every frame
    stage.host.run(1.0f);
    // Getting this far without a crash is the main result. The check adds that the HUD is still
    // live in the scene after a second of frames.
    EXPECT_TRUE(controls->isRunning());
}

}  // namespace
