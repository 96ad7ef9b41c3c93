#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "Controller/TutorialController.h"
#include "Engine/graphics/Sprite.h"
#include "Entities/Items/Gun.h"
#include "Entities/Monster/MonsterSprite.h"
#include "Library/VirtualJoystick.h"
#include "Tests/Classes/Controller/DayFixture.h"
#include "Tests/Support/ScreenPicture.h"

namespace {

/// The first day of a new game with its tutorial running, and a player who taps every dialogue on once it waits.
/// A task can be played through the battle controller's commands, as the HUD gives them, or skipped by reporting
/// it done, to reach a later step.
class TutorialTest : public DayFixture {
protected:
    using DayFixture::DayFixture;
    static constexpr float LIMIT = 120;  // seconds any wait may take

    void startTutorial() {
        startDay(0, {MAGIC_TYPE_ICE1}, 3, false);
        ASSERT_NE(tutorial(), nullptr);
    }
    TutorialController* tutorial() const { return controller->getTutorialController(); }

    /// Taps the open dialogue on, if it waits for a tap.
    void tapDialogue() {
        engine::Node* box = cutscene->getPersistentTextbox();
        if (!box || !cutscene->isWaitingForTap()) return;
        const engine::Size size = box->getContentSize();
        host.tap(box->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    /// Frames, each with `each` first, tapping dialogues on, until `done` holds; false when it never did.
    bool playUntil(const std::function<bool()>& done, const std::function<void()>& each = {}) {
        for (float t = 0; t < LIMIT; t += FRAME) {
            if (done()) return true;
            if (each) each();
            tapDialogue();
            host.step(FRAME);
        }
        return done();
    }
    /// Plays to the start of a step, each task before it reported done as soon as it is asked for. The kill step's
    /// three go as if shot and the spell is cast on the mark, so that no monster is left to fall on the hero once
    /// they are let loose.
    void reach(TutorialState state) {
        ASSERT_TRUE(playUntil([&] { return tutorial()->getState() == state; },
                              [&] {
                                  TutorialController* t = tutorial();
                                  if (t->getTrackingMovement()) t->movementTracked();
                                  if (t->getTrackingShoot()) t->shootTracked();
                                  if (t->getTrackingMonsterKill()) {
                                      controller->destroyAllMonsters();
                                      t->monsterKillTracked();
                                  }
                                  if (t->getTrackingSkillUsage()) {
                                      controller->activateSkill(0);
                                      controller->updateSkillTarget(0, t->getSkillTargetPoint());
                                      controller->executeSkill(0);
                                  }
                                  if (t->getTrackingRestoreMana()) t->restoreManaTracked();
                              }));
    }
    /// Plays the current step's dialogues until its task is asked for.
    void awaitTask(const std::function<bool(TutorialController*)>& tracking) {
        ASSERT_TRUE(playUntil([&] { return tracking(tutorial()); }));
    }

    /// The overlay's sprites showing a frame.
    int pictures(const engine::SpriteFrame* frame) const {
        int n = 0;
        for (const engine::Ref<engine::Node>& child : cutscene->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
            n += sprite && sprite->getSpriteFrame() == frame;
        }
        return n;
    }
    void placeHero(engine::Vec2 at) { heroBody()->SetTransform(b2Vec2(at.x, at.y), heroBody()->GetAngle()); }
    engine::Vec2 heroAt() const { return hero()->getPositionInVec2(); }
};

TEST_F(TutorialTest, TheTalkOfTheObjectiveAndTheHudLeadsToTheWalkWithOnlyTheMoveStick) {
    startTutorial();
    EXPECT_EQ(tutorial()->getState(), TUTORIAL_STATE_EXPLAIN_OBJECTIVE);
    play(0.4f);
    EXPECT_EQ(cutscene->getPersistentTextbox(), nullptr) << "the first line waits half a second";
    play(0.2f);
    EXPECT_EQ(shown("Let me explain the objectives"), 1);

    // The health bar's arrow holds the dialogue until it has bobbed.
    reach(TUTORIAL_STATE_EXPLAIN_INTERFACE);
    const engine::SpriteFrame* arrow = assets.list()->tutorialArrow();
    ASSERT_TRUE(playUntil([&] { return pictures(arrow) == 1; }));
    EXPECT_FALSE(cutscene->isWaitingForTap());
    play(1.0f);
    EXPECT_FALSE(cutscene->isWaitingForTap()) << "the arrow is still bobbing";
    ASSERT_TRUE(playUntil([&] { return shown("The green bar shows shield hit point") == 1; }));
    EXPECT_EQ(pictures(arrow), 0);
    EXPECT_FALSE(controlView->getMoveJoystick()->getEnabled()) << "the HUD shows, every control off";

    awaitTask([](TutorialController* t) { return t->getTrackingMovement(); });
    EXPECT_EQ(tutorial()->getState(), TUTORIAL_STATE_MOVE);
    EXPECT_TRUE(controlView->getMoveJoystick()->getEnabled());
    EXPECT_FALSE(controlView->getShootJoystick()->getEnabled());
}

TEST_F(TutorialTest, EveryMetreWalkedCountsSoThereAndBackEndsTheWalk) {
    startTutorial();
    reach(TUTORIAL_STATE_MOVE);
    awaitTask([](TutorialController* t) { return t->getTrackingMovement(); });
    const engine::Vec2 start = heroAt();
    // Five metres to the right and five back, as the move stick sends them.
    float way = 1;
    ASSERT_TRUE(playUntil([&] { return !tutorial()->getTrackingMovement(); },
                          [&] {
                              if (tutorial()->getMovementDistance() >= 5) way = -1;
                              controller->moveWithX(way, 0);
                          }));
    EXPECT_GE(tutorial()->getMovementDistance(), 10);
    EXPECT_LT(heroAt().distance(start), 1.5f) << "back where he began";
    EXPECT_FALSE(controlView->getMoveJoystick()->getEnabled());
    ASSERT_TRUE(playUntil([&] { return shown("It's easy, isn't it?") == 1; }));
    EXPECT_FLOAT_EQ(heroBody()->GetLinearVelocity().Length(), 0) << "he stops before she speaks";
    ASSERT_TRUE(playUntil([&] { return tutorial()->getState() == TUTORIAL_STATE_SHOOT; }));
}

TEST_F(TutorialTest, SixVolleysWhateverTheGunEndTheShootingAndTheNextStepWaitsForTheHeroAtHisPost) {
    startTutorial();
    reach(TUTORIAL_STATE_SHOOT);
    awaitTask([](TutorialController* t) { return t->getTrackingShoot(); });
    EXPECT_TRUE(controlView->getShootJoystick()->getEnabled());
    // Far from his post, so that the walk back outlasts the talk.
    placeHero(TutorialController::ASEP_STANDBY_POSITION + engine::Vec2(0, -12));
    // A gun of three bullets a volley: a volley counts once.
    hero()->getGun()->setBullet(3);
    size_t firstVolley = 0;
    ASSERT_TRUE(playUntil([&] { return tutorial()->getBulletShoot() == 1; },
                          [&] {
                              controller->shootWithX(0, -1);
                              firstVolley = world()->getBullets().size();
                          }));
    EXPECT_EQ(firstVolley, 3u);
    ASSERT_TRUE(playUntil([&] { return tutorial()->getBulletShoot() == 5; }, [&] { controller->shootWithX(0, -1); }));
    EXPECT_TRUE(tutorial()->getTrackingShoot());
    ASSERT_TRUE(playUntil([&] { return !tutorial()->getTrackingShoot(); }, [&] { controller->shootWithX(0, -1); }));
    EXPECT_EQ(tutorial()->getBulletShoot(), 6);

    ASSERT_TRUE(playUntil([&] { return shown("Yeah, I got it. What's next?") == 1; }));
    EXPECT_TRUE(tutorial()->isMoving());
    ASSERT_TRUE(playUntil([&] { return cutscene->getPersistentTextbox() == nullptr; }));
    EXPECT_EQ(tutorial()->getState(), TUTORIAL_STATE_SHOOT) << "the hero is still on his way";
    ASSERT_TRUE(playUntil([&] { return tutorial()->getState() == TUTORIAL_STATE_KILL_MONSTER; }));
    EXPECT_LT(heroAt().distance(TutorialController::ASEP_STANDBY_POSITION), 0.5f);
    EXPECT_NEAR(heroBody()->GetAngle(), -std::numbers::pi_v<float> / 2, 1e-4f);
}

TEST_F(TutorialTest, TheThreeMonstersStandStillAndTheThirdKillBringsTheHerosBoastAtOnce) {
    startTutorial();
    reach(TUTORIAL_STATE_KILL_MONSTER);
    awaitTask([](TutorialController* t) { return t->getTrackingMonsterKill(); });
    ASSERT_EQ(world()->getMonsters().size(), 3u);
    EXPECT_TRUE(tutorial()->getMonsterDisabled());
    const engine::Vec2 first = world()->getMonsters()[0]->getPositionInVec2();
    const int fortressHp = fortress()->getHp(), heroHp = hero()->getHp();
    play(3.0f);
    EXPECT_LT(world()->getMonsters()[0]->getPositionInVec2().distance(first), 0.01f);

    // The hero shoots each in turn.
    bool boastAtOnce = false;
    ASSERT_TRUE(playUntil([&] { return !tutorial()->getTrackingMonsterKill(); },
                          [&] {
                              for (Monster* monster : world()->getMonsters()) {
                                  if (monster->getDead()) continue;
                                  const engine::Vec2 way = (monster->getPositionInVec2() - heroAt()).normalized();
                                  controller->shootWithX(way.x, way.y);
                                  break;
                              }
                          }));
    boastAtOnce = shown("Ok, I think I'm ready for this") == 1;
    EXPECT_TRUE(boastAtOnce);
    EXPECT_EQ(tutorial()->getMonsterKilled(), 3);
    EXPECT_FALSE(tutorial()->getMonsterDisabled());
    EXPECT_EQ(fortress()->getHp(), fortressHp);
    EXPECT_EQ(hero()->getHp(), heroHp);
    EXPECT_FALSE(controlView->getShootJoystick()->getEnabled());
    ASSERT_TRUE(playUntil([&] { return tutorial()->getState() == TUTORIAL_STATE_USE_SKILL; }));
}

TEST_F(TutorialTest, TheFingerDropsTheSpellOnTheMarkAsTheScreenShowsIt) {
    startTutorial();
    reach(TUTORIAL_STATE_USE_SKILL);
    const engine::SpriteFrame* pressed = assets.list()->tutorialFingerTouch();
    ASSERT_TRUE(playUntil([&] { return pictures(pressed) == 1; }));
    engine::Sprite* finger = nullptr;
    for (const engine::Ref<engine::Node>& child : cutscene->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child.get()); sprite && sprite->getSpriteFrame() == pressed)
            finger = sprite;
    }
    ASSERT_NE(finger, nullptr);
    // Its tip, 30 points left of the picture's middle and 20 up.
    const engine::Vec2 tip(-30, 20);
    // A beat pressed, then the drag.
    play(0.3f + 1.25f + 0.1f);
    const engine::Vec2 mark = worldView->convertToScreenCoordinate(tutorial()->getSkillTargetPoint());
    EXPECT_LT((finger->getPosition() + tip).distance(mark), 1.0f);
}

/// A shape of screen, and whether the mage's box makes way on it for the kill step's three, for the spell buttons
/// in the steps that speak of them, and for the information bar in those that speak of it.
struct ScreenCase {
    engine::Size pixels;
    bool boxRises;
    bool boxLeavesSpells;
    bool boxLeavesBar;
};

/// The tutorial's talk on screens of three shapes, where the mage's box takes more or less of the width.
class TutorialScreenTest : public TutorialTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    TutorialScreenTest() : TutorialTest(GetParam().pixels) {}
    /// The frame of the open speech box, on screen.
    engine::Rect boxArea() const { return *engine::drawnArea(cutscene->getPersistentTextbox()->getChildren()[0]); }
    engine::Sprite* arrow() const {
        for (const engine::Ref<engine::Node>& child : cutscene->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
            if (sprite && sprite->getSpriteFrame() == assets.list()->tutorialArrow()) return sprite;
        }
        return nullptr;
    }

    /// Of the frames in which her box has come to rest: how many there were, in how many it hid something, and how
    /// far from its usual place it rested, points.
    struct Resting {
        int frames = 0, hiding = 0;
        float moved = 0;
    };
    /// A frame's look at the box, `hides` telling whether it hides something where it rests.
    std::function<void()> watchBox(Resting& seen, std::function<bool(const engine::Rect&)> hides) const {
        return [this, &seen, hides = std::move(hides)] {
            engine::Node* box = cutscene->getPersistentTextbox();
            if (!box || box->getNumberOfRunningActions() > 0) return;
            ++seen.frames;
            seen.hiding += hides(boxArea());
            seen.moved = std::max(seen.moved, std::abs(boxArea().minY() - 0.6f * 320));
        };
    }
};

TEST_P(TutorialScreenTest, TheArrowsStandBesideTheMagesBoxAndItMakesWayForTheMonsters) {
    startTutorial();
    reach(TUTORIAL_STATE_EXPLAIN_INTERFACE);
    // Each arrow, all the while it bobs, clear of the box and under what it points at: the bar, then the spells.
    const engine::Rect bar = engine::testing::onScreen(controlView->getInformationBar());
    const float spellsFrom = engine::testing::onScreen(controlView->getSkillButton(0)).minX();
    const float spellsTo = engine::testing::onScreen(controlView->getSkillButton(2)).maxX();
    int arrows = 0, overBox = 0, astray = 0;
    bool showing = false;
    ASSERT_TRUE(playUntil([&] { return tutorial()->getState() == TUTORIAL_STATE_MOVE; },
                          [&] {
                              engine::Sprite* shown = arrow();
                              arrows += shown && !showing;
                              showing = shown != nullptr;
                              if (!shown) return;
                              const engine::Rect at = engine::testing::onScreen(shown);
                              overBox += engine::testing::overlap(at, boxArea());
                              const bool under = arrows == 1 ? at.midX() > bar.minX() && at.midX() < bar.maxX()
                                                             : at.midX() > spellsFrom && at.midX() < spellsTo;
                              astray += !under;
                          }));
    EXPECT_EQ(arrows, 2);
    EXPECT_EQ(overBox, 0) << "frames with an arrow over the box";
    EXPECT_EQ(astray, 0) << "frames with an arrow beside what it points at";

    // The kill step's three, once they have come and the mage speaks of them.
    reach(TUTORIAL_STATE_KILL_MONSTER);
    ASSERT_TRUE(playUntil([&] {
        return shown("Now here's the monster, why don't you try to shoot them by doing as I explained before");
    }));
    play(0.5f);
    ASSERT_EQ(world()->getMonsters().size(), 3u);
    for (Monster* monster : world()->getMonsters()) {
        const engine::Rect body = *engine::drawnArea(monster->getSprite());
        EXPECT_FALSE(boxArea().containsPoint({body.midX(), body.midY()}))
            << "a monster at " << body.midX() << ", " << body.midY() << " under the box";
    }
    EXPECT_EQ(boxArea().minY() > 0.6f * 320 + 1, GetParam().boxRises) << "the box rises only where it must";
}

TEST_P(TutorialScreenTest, InTheSpellStepsTheMagesBoxLeavesTheButtonsAndTheGroupInSight) {
    startTutorial();
    // The two dialogues about the spells: her box hides no spell button nor the middle of a monster of the group.
    Resting seen;
    const auto watch = watchBox(seen, [&](const engine::Rect& box) {
        bool hides = false;
        for (int slot = 0; slot < GameControlLayer::SKILL_SLOTS; ++slot) {
            hides |= engine::testing::overlap(box, *engine::drawnArea(controlView->getSkillButton(slot)));
        }
        for (Monster* monster : world()->getMonsters()) {
            const engine::Rect body = *engine::drawnArea(monster->getSprite());
            hides |= box.containsPoint({body.midX(), body.midY()});
        }
        return hides;
    });
    reach(TUTORIAL_STATE_EXPLAIN_INTERFACE);
    ASSERT_TRUE(playUntil([&] { return shown("On the upper right of the screen, there is magic button") == 1; }));
    ASSERT_TRUE(playUntil([&] { return tutorial()->getState() == TUTORIAL_STATE_MOVE; }, watch));
    reach(TUTORIAL_STATE_USE_SKILL);
    ASSERT_TRUE(playUntil([&] { return tutorial()->getTrackingSkillUsage(); }, watch));
    EXPECT_GT(seen.frames, 0);
    EXPECT_EQ(seen.hiding, 0) << "frames with a spell button or a monster under the box";
    EXPECT_EQ(seen.moved > 1, GetParam().boxLeavesSpells) << "the box moves only where it must, by " << seen.moved;
}

TEST_P(TutorialScreenTest, WhileSheSpeaksOfTheInformationBarHerBoxLeavesItInSight) {
    startTutorial();
    // The dialogues about the bars and the crystals: her box covers no part of the information bar, its counters
    // included.
    Resting seen;
    const auto watch = watchBox(seen, [&](const engine::Rect& box) {
        return engine::testing::overlap(box, *engine::drawnArea(controlView->getInformationBar()));
    });
    reach(TUTORIAL_STATE_EXPLAIN_INTERFACE);
    ASSERT_TRUE(
        playUntil([&] { return shown("On the upper right of the screen, there is magic button") == 1; }, watch));
    reach(TUTORIAL_STATE_RESTORE_MANA);
    ASSERT_TRUE(playUntil([&] { return tutorial()->getTrackingRestoreMana(); }, watch));
    controlView->restoreMana();
    ASSERT_TRUE(playUntil([&] { return shown("Nice...") == 1; }, watch));
    EXPECT_GT(seen.frames, 0);
    EXPECT_EQ(seen.hiding, 0) << "frames with the information bar under the box";
    EXPECT_EQ(seen.moved > 1, GetParam().boxLeavesBar) << "the box moves only where it must, by " << seen.moved;
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialScreenTest,
                         ::testing::Values(ScreenCase{{1024, 768}, true, true, true},
                                           ScreenCase{{1136, 640}, true, false, false},
                                           ScreenCase{{1422, 640}, false, false, false}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             return std::to_string(int(info.param.pixels.width)) + "x" +
                                    std::to_string(int(info.param.pixels.height));
                         });

/// The guided cast released at a distance from its mark, or called off on the button, through the battle
/// controller's commands.
struct CastCase {
    float offset;  // metres from the mark
    bool cancelled;
    bool accepted;
};

class GuidedCastTest : public TutorialTest, public ::testing::WithParamInterface<CastCase> {};

TEST_P(GuidedCastTest, OnlyACastOnTheMarkEndsTheSpellStep) {
    startTutorial();
    reach(TUTORIAL_STATE_USE_SKILL);
    awaitTask([](TutorialController* t) { return t->getTrackingSkillUsage(); });
    const engine::Vec2 mark = tutorial()->getSkillTargetPoint();
    EXPECT_LT(mark.distance(TutorialController::ASEP_STANDBY_POSITION + engine::Vec2(4, 0)), 1e-4f);
    int onTheMark = 0;
    for (Monster* monster : world()->getMonsters()) onTheMark += monster->getPositionInVec2().distance(mark) < 1;
    EXPECT_EQ(onTheMark, 6);

    const int mana = mage()->getMp();
    ASSERT_TRUE(controller->activateSkill(0));
    controller->updateSkillTarget(0, mark + engine::Vec2(0, GetParam().offset));
    if (GetParam().cancelled) {
        controller->cancelSkill(0);
    } else {
        controller->executeSkill(0);
    }
    EXPECT_EQ(tutorial()->getTrackingSkillUsage(), !GetParam().accepted);
    EXPECT_EQ(shown("You must target the monster!"), GetParam().accepted ? 0 : 1);
    EXPECT_EQ(tutorial()->getIgnoreSkillCancel(), GetParam().accepted);
    EXPECT_EQ(mage()->getMp() < mana, GetParam().accepted) << "a refused cast costs nothing";
}

INSTANTIATE_TEST_SUITE_P(Distances, GuidedCastTest,
                         ::testing::Values(CastCase{1.49f, false, true}, CastCase{1.5f, false, false},
                                           CastCase{0, true, false}));

TEST_F(TutorialTest, TheGuidedCastDraggedOntoTheGroupLandsAndTheHudsCancelIsIgnored) {
    startTutorial();
    reach(TUTORIAL_STATE_USE_SKILL);
    awaitTask([](TutorialController* t) { return t->getTrackingSkillUsage(); });
    // A finger from the ice button onto the mark, as the player drags it.
    const engine::Sprite* button = controlView->getSkillButton(0);
    const engine::Size size = button->getContentSize();
    const engine::Vec2 from = button->convertToWorldSpace({size.width / 2, size.height / 2});
    const engine::Vec2 to = worldView->convertToScreenCoordinate(tutorial()->getSkillTargetPoint());
    host.touchDown(1, from);
    host.step(FRAME);
    host.touchMove(1, to);
    host.step(FRAME);
    host.touchUp(1, to);
    host.step(FRAME);

    EXPECT_FALSE(tutorial()->getTrackingSkillUsage());
    EXPECT_EQ(shown("You must target the monster!"), 0) << "the HUD's cancel on switching off was ignored";
    const auto frozen = [&] {
        int n = 0;
        for (Monster* monster : world()->getMonsters()) n += monster->getBuffs().has(BUFF_TYPE_FREEZE);
        return n;
    };
    ASSERT_TRUE(playUntil([&] { return shown("That's perfect!!!") == 1; }));
    EXPECT_EQ(frozen(), 6);
    ASSERT_TRUE(playUntil([&] { return tutorial()->getState() == TUTORIAL_STATE_RESTORE_MANA; }));
    EXPECT_FALSE(tutorial()->getMonsterDisabled());
    play(5.0f);
    EXPECT_EQ(frozen(), 6) << "they stay for the player to shoot";

    // Nor does the day that follows thaw them, though the spell's freeze is given back.
    awaitTask([](TutorialController* t) { return t->getTrackingRestoreMana(); });
    controlView->restoreMana();
    ASSERT_TRUE(playUntil([&] { return controlView->getMoveJoystick()->getEnabled(); }));
    EXPECT_EQ(tutorial()->getState(), TUTORIAL_STATE_FINISHED);
    play(5.0f);
    EXPECT_EQ(frozen(), 6);
}

TEST_F(TutorialTest, ACrystalTapWithFullManaStillEndsTheTutorialWhichHandsOverToTheDay) {
    startTutorial();
    reach(TUTORIAL_STATE_RESTORE_MANA);
    awaitTask([](TutorialController* t) { return t->getTrackingRestoreMana(); });
    mage()->setMp(mage()->getMaxMP());  // full again after the guided cast
    controlView->restoreMana();
    EXPECT_EQ(shown("Mana Full!"), 1);
    EXPECT_FALSE(tutorial()->getTrackingRestoreMana());

    ASSERT_TRUE(playUntil([&] { return tutorial()->getState() == TUTORIAL_STATE_FINISHED; }));
    EXPECT_TRUE(PlayerState::getInstance()->getTutorialPlayed());
    TutorialController* t = tutorial();
    EXPECT_FALSE(t->getTrackingMovement() || t->getTrackingShoot() || t->getTrackingMonsterKill() ||
                 t->getTrackingSkillUsage() || t->getTrackingRestoreMana() || t->getMonsterDisabled());
    // The day goes on as any other: its banner, then the sticks.
    ASSERT_TRUE(playUntil([&] { return controlView->getMoveJoystick()->getEnabled(); }));
    ASSERT_FALSE(hero()->getDead()) << "a living hero, whose walk would count were it still tracked";
    controller->moveWithX(1, 0);
    controller->shootWithX(1, 0);
    EXPECT_EQ(t->getMovementDistance(), 0);
}

TEST_F(TutorialTest, TheOverlayMayOutliveTheTutorialWithItsDialogueOpen) {
    startTutorial();
    ASSERT_TRUE(playUntil([&] { return cutscene->isWaitingForTap(); }));
    // The day is left while the mage speaks; the overlay goes on a little longer, and its taps and delays reach
    // nothing that is gone.
    scene->unschedule("day");
    controller->leaveDay();
    worldView->removeFromParent();
    controlView->removeFromParent();
    controller = nullptr;
    for (int i = 0; i < 20; ++i) {
        tapDialogue();
        play(0.5f);
    }
    // The dialogue reached the mage's spell, which was the tutorial's to play, and waits there for good.
    EXPECT_NE(cutscene->getPersistentTextbox(), nullptr);
    EXPECT_FALSE(cutscene->isWaitingForTap());
}

/// The scripted walk from a place, free or held up.
struct WalkCase {
    const char* name;
    engine::Vec2 from;  // metres
    bool held;          // whether something stands in the way
};

class ScriptedWalkTest : public TutorialTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(ScriptedWalkTest, TheHeroGetsToHisPostWalkingOrIsPutThereOnceHeMakesNoHeadway) {
    startTutorial();
    placeHero(GetParam().from);
    tutorial()->moveAsepToPosition(TutorialController::ASEP_STANDBY_POSITION);
    float seconds = 0, longestStep = 0;
    engine::Vec2 last = heroAt();
    ASSERT_TRUE(playUntil([&] { return !tutorial()->isMoving(); },
                          [&] {
                              seconds += FRAME;
                              longestStep = std::max(longestStep, heroAt().distance(last));
                              last = heroAt();
                          }));
    longestStep = std::max(longestStep, heroAt().distance(last));
    EXPECT_LT(heroAt().distance(TutorialController::ASEP_STANDBY_POSITION), 0.5f);
    if (GetParam().held) {
        EXPECT_GT(longestStep, 1.0f) << "put at his post";
        EXPECT_GE(seconds, TutorialController::WALK_STUCK_SECONDS);
        EXPECT_LT(seconds, 3 * TutorialController::WALK_STUCK_SECONDS);
    } else {
        EXPECT_LT(longestStep, 0.2f) << "walked all the way";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ScriptedWalkTest,
    ::testing::Values(WalkCase{"open", TutorialController::ASEP_STANDBY_POSITION + engine::Vec2(-6, -6), false},
                      WalkCase{"wedgedBehindTheFortress", {6.9f, 29.5f}, true}),
    [](const auto& info) { return std::string(info.param.name); });

/// Whether a saved game starts the tutorial.
struct StartCase {
    int day;
    bool played;
    bool tutorial;
};

class TutorialStartTest : public DayFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(TutorialStartTest, OnlyTheFirstDayOfAGameThatHasNotPlayedItStartsTheTutorial) {
    startDay(GetParam().day, {MAGIC_TYPE_ICE1}, 3, GetParam().played);
    EXPECT_EQ(controller->getTutorialController() != nullptr, GetParam().tutorial);
    play(1.0f);
    EXPECT_EQ(shown("DAY " + std::to_string(GetParam().day)), GetParam().tutorial ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(SavedGames, TutorialStartTest,
                         ::testing::Values(StartCase{0, false, true}, StartCase{0, true, false},
                                           StartCase{3, false, false}));

}  // namespace
