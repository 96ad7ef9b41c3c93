/*
 * Runs a battle day on a headless host and checks what its controller does at the day's turning
 * points: frame steps, pauses, slow motion, win, loss, the hero's fall, removals and teardown.
 * Most tests follow one path: start the day, push it into a state through the controller or an
 * entity's hit points, let frames pass, then read the outcome, the sounds played, the physics
 * bodies or the camera. Delayed events are bracketed by two checks, one shortly before they are
 * due and one shortly after, so the lengths passed to the play calls add up and can't be changed
 * one at a time. A fall set through hit points is noticed in a frame, not in the setter, which is
 * why a single step follows it where the order matters.
 */
#include <cmath>
#include <numbers>

#include "Engine/actions/Action.h"
#include "Entities/Bullet/Bullet.h"
#include "Entities/Monster/MonsterSprite.h"
#include "Entities/World/GameWorldSprite.h"
#include "Helper/AudioPlayer.h"
#include "Library/VirtualJoystick.h"
#include "Preferences/Constants.h"
#include "Tests/Classes/Controller/DayFixture.h"

namespace {

using GameWorldControllerTest = DayFixture;

ResourceList* list() { return ResourceList::getInstance(); }

// The tests that expect silence later call this first; with no music started, their check that it
// has stopped would pass without any fade.
void playMusic() { AudioPlayer::getInstance()->playBGM(list()->worldmapBgm(WORLDMAP_TYPE_FOREST)); }

TEST_F(GameWorldControllerTest, AFrameStepsThePhysicsInPiecesOfAFiftiethOfASecondAndTheRest) {
    startDay();
    // Damping acts once per step, 1 / (1 + h d), so a probe's speed tells how the frame was cut.
    struct Case {
        float frame;
        std::vector<float> steps;
    };
    // The three cases are two full steps and a remainder, an exact multiple with no remainder, and
    // a frame shorter than one step.
    const Case cases[] = {{0.05f, {0.02f, 0.02f, 0.01f}}, {0.04f, {0.02f, 0.02f}}, {0.015f, {0.015f}}};
    const float damping = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(-40, -40);
        def.linearVelocity.Set(10, 0);
        def.linearDamping = damping;
        // A new probe for each case starts again at speed 10. It has no fixture, so it can't touch
        // anything and damping alone changes its speed.
        b2Body* probe = controller->getPhysicWorld()->CreateBody(&def);
        host.step(c.frame);
        float expected = 10;
        // For the 0.05 s frame this gives 10 / 1.2 / 1.2 / 1.1, about 6.31. One undivided step
        // would leave 10 / 1.5, about 6.67, far outside the tolerance.
        for (float h : c.steps) expected /= 1 + h * damping;
        EXPECT_NEAR(probe->GetLinearVelocity().x, expected, 1e-4f);
        controller->getPhysicWorld()->DestroyBody(probe);
    }
}

TEST_F(GameWorldControllerTest, APauseHoldsEverythingButTheRemovalOfWhatWasQueued) {
    startDay();
    Monster* monster = spawn(MONSTER_TYPE_JELLYPO, {5, 5});
    heroBody()->SetLinearVelocity(b2Vec2(3, 0));
    mage()->setMp(10);
    controller->finalWaveFinished();  // a delayed step of the day's own: the winning pose 0.5 s on
    play(0.25f);

    controller->pauseGame();
    // Kept as a copy, because Box2D returns a reference to the body's own position, which would
    // change along with the body.
    const b2Vec2 at = heroBody()->GetPosition();
    const int bodies = controller->getPhysicWorld()->GetBodyCount();
    // Queued only after the pause began, so the removal checked below must have happened in paused
    // frames.
    controller->queueDying(monster);
    play(3);
    EXPECT_NEAR(heroBody()->GetPosition().x, at.x, 1e-5f);
    EXPECT_EQ(mage()->getMp(), 10);  // no regeneration tick in 3 s
    EXPECT_EQ(played(list()->winningSfx()), 0);
    EXPECT_TRUE(world()->getMonsters().empty());
    EXPECT_EQ(controller->getPhysicWorld()->GetBodyCount(), bodies - 1);

    controller->resumeGame();
    // The pose had run 0.25 s of its 0.5 s before the pause. This brings it to 0.45 s, still
    // silent, and the next 0.1 s takes it past the mark; the 3 s spent paused don't count.
    play(0.2f);
    EXPECT_GT(heroBody()->GetPosition().x, at.x);
    EXPECT_EQ(played(list()->winningSfx()), 0);
    play(0.1f);
    EXPECT_EQ(played(list()->winningSfx()), 1);
}

TEST_F(GameWorldControllerTest, SlowMotionAndDarkeningLastUntilTheirLastRequestEnds) {
    startDay();
    // Gives the tint a quarter of a second to change before reading it; a red channel below 255
    // means the world is darkened. Each call therefore also moves the day on.
    auto darkened = [this] {
        play(0.25f);
        return world()->getSprite()->getColor().r < 255;
    };
    // Each step: open (true) or close (false) a request, and whether it holds afterwards.
    struct Step {
        bool open;
        bool holds;
    };
    // Open requests after each step number 1, 2, 1, 0, 0, 1, 0. The fifth step closes one when
    // none is open: if that took the count to -1, the sixth step's request would only bring it
    // back to 0 and would not hold.
    const Step steps[] = {{true, true},   {true, true}, {false, true}, {false, false},
                          {false, false}, {true, true}, {false, false}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        if (steps[i].open) {
            controller->startSlowMotion();
            controller->startDarkenBackground();
        } else {
            controller->stopSlowMotion();
            controller->stopDarkenBackground();
        }
        EXPECT_FLOAT_EQ(timeScale(), steps[i].holds ? constants::SLOW_MOTION_FACTOR : 1.0f);
        EXPECT_EQ(darkened(), steps[i].holds);
    }
}

TEST_F(GameWorldControllerTest, TheFortressFallsOnceTheCameraIsThereAndTheLossIsCountedOnce) {
    startDay(7);
    playMusic();
    PlayerState* state = PlayerState::getInstance();
    // The counter belongs to the player state, not to the day, so the test compares against its
    // value before the fall.
    const int losses = state->getDayLooseCounter(7);
    fortress()->setHp(0);
    host.step(FRAME);
    EXPECT_TRUE(controller->getGameOver());
    EXPECT_EQ(controller->getOutcome(), GameWorldController::DayOutcome::LOST);
    EXPECT_EQ(state->getDayLooseCounter(7), losses + 1);
    EXPECT_EQ(played(list()->losingSfx()), 1);

    // The camera takes 1.25 s to the fortress, which collapses 0.25 s after.
    play(1.45f);
    // One frame and 1.45 s have passed, just short of the 1.5 s at which the fortress collapses;
    // the next 0.1 s crosses it.
    EXPECT_EQ(played(list()->fortressDestroyedSfx()), 0);
    play(0.1f);
    EXPECT_EQ(played(list()->fortressDestroyedSfx()), 1);
    EXPECT_FALSE(host.audioPort().isMusicPlaying());  // faded out over 1.25 s

    // The fortress stays at zero hit points for these 3 s, so a loss that was handled again in a
    // later frame would show in the counter or the sounds.
    play(3);
    EXPECT_EQ(state->getDayLooseCounter(7), losses + 1);
    EXPECT_EQ(played(list()->losingSfx()), 1);
    EXPECT_EQ(played(list()->fortressDestroyedSfx()), 1);
}

TEST_F(GameWorldControllerTest, AWonDayTurnsTheHeroToTheCameraHalfASecondOn) {
    startDay();
    playMusic();
    heroBody()->SetLinearVelocity(b2Vec2(2, 1));
    controller->finalWaveFinished();
    EXPECT_EQ(controller->getOutcome(), GameWorldController::DayOutcome::WON);
    play(0.45f);
    EXPECT_EQ(played(list()->winningSfx()), 0);
    // The hero still glides before the pose, so the zero speed checked after it is the pose's
    // doing.
    EXPECT_GT(heroBody()->GetLinearVelocity().Length(), 0.0f);
    play(0.1f);
    EXPECT_EQ(played(list()->winningSfx()), 1);
    EXPECT_EQ(heroBody()->GetLinearVelocity().Length(), 0.0f);
    EXPECT_NEAR(heroBody()->GetAngle(), -std::numbers::pi_v<float> / 2, 1e-5f);
    play(1);
    EXPECT_FALSE(host.audioPort().isMusicPlaying());
}

TEST_F(GameWorldControllerTest, AShotFellingTheFortressAfterTheWinChangesNothing) {
    startDay(5);
    controller->finalWaveFinished();
    // No frame runs between the win and this, so the day is already won when the empty fortress is
    // first seen. The 4 s that follow are well beyond the 1.5 s a collapse would take.
    fortress()->setHp(0);
    play(4);
    EXPECT_FALSE(controller->getGameOver());
    EXPECT_EQ(controller->getOutcome(), GameWorldController::DayOutcome::WON);
    EXPECT_EQ(PlayerState::getInstance()->getDayLooseCounter(5), 0);
    EXPECT_EQ(played(list()->losingSfx()), 0);
    EXPECT_EQ(played(list()->fortressDestroyedSfx()), 0);
}

TEST_F(GameWorldControllerTest, NoWayToWinOnceTheFortressHasFallen) {
    startDay(365);
    fortress()->setHp(0);
    // This frame records the loss before the three winning calls arrive; without it they would
    // come first and the day could be won.
    host.step(FRAME);
    controller->finalWaveFinished();
    controller->bossFightFinished();
    controller->finalBossFightFinished();
    play(2);
    EXPECT_EQ(controller->getOutcome(), GameWorldController::DayOutcome::LOST);
    EXPECT_EQ(played(list()->winningSfx()), 0);
    EXPECT_FALSE(PlayerState::getInstance()->getGameFinished());
}

TEST_F(GameWorldControllerTest, TheHerosFallTurnsEveryMonsterOnTheFortressAndTheCameraToIt) {
    startDay();
    // One monster is set on the hero and the other keeps the target it spawned with, so both the
    // switch and the lock are checked from different starts.
    Monster* hunter = spawn(MONSTER_TYPE_JELLYPO, {20, 10});
    hunter->setTarget(hero());
    Monster* walker = spawn(MONSTER_TYPE_JELLYPO, {5, 5});
    hero()->setHp(0);
    host.step(FRAME);
    EXPECT_TRUE(hero()->getIgnored());
    for (Monster* monster : {hunter, walker}) {
        EXPECT_EQ(monster->getTarget(), fortress());
        EXPECT_TRUE(monster->getTargetLocked());
    }
    play(0.15f);
    EXPECT_EQ(played(list()->asepDeadEuisScreamSfx()), 0);
    play(0.1f);
    EXPECT_EQ(played(list()->asepDeadEuisScreamSfx()), 1);

    // After his death and the camera's move, the screen is centred on the fortress.
    play(4);
    engine::Vec2 centre = worldView->getCenterPoint();
    engine::Vec2 at = fortress()->getPositionInVec2();
    EXPECT_LT(std::abs(centre.x - at.x), 2.0f);
    EXPECT_EQ(played(list()->asepDeadEuisScreamSfx()), 1);
}

/// Whether the fortress falls right after the hero.
class HeroFallTest : public DayFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(HeroFallTest, TheMoveStickPansTheCameraOnceItIsAtTheFortressUnlessTheFortressFell) {
    const bool fortressFalls = GetParam();
    startDay();
    play(3.5f);  // the HUD is up
    VirtualJoystick* stick = controlView->getMoveJoystick();
    ASSERT_TRUE(stick->getEnabled());
    hero()->setHp(0);
    host.step(FRAME);
    // Comes one frame after the hero's fall, so his death is already under way when the fortress
    // goes.
    if (fortressFalls) fortress()->setHp(0);
    float t = 0;
    // The 5 s limit turns a stick that is never disabled into a failed assertion instead of an
    // endless loop.
    while (stick->getEnabled() && t < 5) {
        host.step(FRAME);
        t += FRAME;
    }
    ASSERT_FALSE(stick->getEnabled());  // hidden at the end of his death, or with the HUD at the fall
    play(1.0f);
    EXPECT_FALSE(stick->getEnabled());  // the camera is on its way
    play(5);
    EXPECT_EQ(stick->getEnabled(), !fortressFalls);
}

// Bool() supplies false and true, so the test runs once with the fortress standing and once with
// it fallen.
INSTANTIATE_TEST_SUITE_P(FortressStandsOrFalls, HeroFallTest, ::testing::Bool());

TEST_F(GameWorldControllerTest, AnObjectLeavesTheWorldOnceHoweverOftenItIsQueued) {
    startDay();
    Monster* monster = spawn(MONSTER_TYPE_JELLYPO, {5, 5});
    // Holds the monster after the world has let go of it, because the checks and the late second
    // queueing below still use it.
    engine::Ref<Monster> kept(monster);
    const int bodies = controller->getPhysicWorld()->GetBodyCount();
    controller->queueDying(monster);
    controller->queueDying(monster);
    host.step(FRAME);
    EXPECT_TRUE(world()->getMonsters().empty());
    EXPECT_EQ(monster->getPhysicBody(), nullptr);
    EXPECT_EQ(monster->getSprite()->getParent(), nullptr);
    EXPECT_EQ(controller->getPhysicWorld()->GetBodyCount(), bodies - 1);

    // Queued again in a later frame, as a late death callback would.
    controller->queueDying(monster);
    host.step(FRAME);
    EXPECT_EQ(controller->getPhysicWorld()->GetBodyCount(), bodies - 1);
}

TEST_F(GameWorldControllerTest, BulletsLeavePlayOutsideTheirMargins) {
    startDay();
    // Puts a bullet into play by hand with a body, a place in the world's list and a sprite. The
    // returned reference keeps it alive after its removal, so its body can still be asked for.
    auto shot = [this](BulletType type, engine::Vec2 at) {
        engine::Ref<Bullet> bullet = Bullet::create(type);
        bullet->createBody(controller->getPhysicWorld(), at);
        world()->getBullets().push_back(bullet);
        worldView->addBulletSprite(bullet);
        return bullet;
    };
    play(1);  // the camera settles on the hero
    const engine::Rect screen = worldView->getScreenAreaWithOffset(0);
    const float middle = screen.origin.y + screen.size.height / 2;
    // The gun's bullets are measured from the screen's edge: 0.9 outside stays and 1.2 goes. The
    // other kind is measured from the world's edge, where 2.4 outside stays and 2.6 goes.
    engine::Ref<Bullet> nearScreen = shot(BULLET_TYPE_GUN1, engine::Vec2(screen.origin.x - 0.9f, middle));
    engine::Ref<Bullet> farFromScreen = shot(BULLET_TYPE_GUN1, engine::Vec2(screen.origin.x - 1.2f, middle));
    engine::Ref<Bullet> insideMargin = shot(BULLET_TYPE_BATSY, engine::Vec2(-2.4f, 10));
    engine::Ref<Bullet> outsideMargin = shot(BULLET_TYPE_BATSY, engine::Vec2(constants::WORLD_WIDTH + 2.6f, 10));
    host.step(FRAME);
    const std::vector<engine::Ref<Bullet>>& left = world()->getBullets();
    auto inPlay = [&left](Bullet* b) { return std::find(left.begin(), left.end(), b) != left.end(); };
    EXPECT_TRUE(inPlay(nearScreen));
    EXPECT_FALSE(inPlay(farFromScreen));
    EXPECT_TRUE(inPlay(insideMargin));
    EXPECT_FALSE(inPlay(outsideMargin));
    EXPECT_EQ(outsideMargin->getPhysicBody(), nullptr);
}

TEST_F(GameWorldControllerTest, LeavingADayEndsItsStepsAndFreesWhatOutlivesIt) {
    startDay();
    playMusic();
    engine::Ref<engine::Node> daySprite = engine::Node::create();
    scene->addChild(daySprite);
    // Moves 100 in one second, so it stands near 10 when the day is paused after 0.1 s. Were it
    // released on leaving, the 2 s that follow would carry it to 100, past the limit of 20.
    daySprite->runAction(engine::moveBy(1, {100, 0}));
    controller->finalWaveFinished();  // its pose step and the music's fade
    play(0.1f);
    controller->pauseGame();
    controller->leaveDay();
    play(2);
    EXPECT_EQ(played(list()->winningSfx()), 0);
    EXPECT_FALSE(host.audioPort().isMusicPlaying());  // the fade went on and stopped it
    EXPECT_LT(daySprite->getPositionX(), 20.0f);      // the day's own scene stays held
}

TEST_F(GameWorldControllerTest, LeavingWithoutAPauseEndsTheDaysSteps) {
    startDay();
    controller->finalWaveFinished();
    // With no pause before it, leaving must itself drop the pose due at 0.5 s; the second played
    // afterwards runs past that time.
    controller->leaveDay();
    play(1);
    EXPECT_EQ(played(list()->winningSfx()), 0);
}

TEST_F(GameWorldControllerTest, ADayTornDownInTheMiddleOfAFightLetsEverythingGo) {
    startDay();
    for (int i = 0; i < 4; ++i) spawn(i % 2 ? MONSTER_TYPE_BOXIE : MONSTER_TYPE_JELLYPO, {12.0f + i, 20});
    controller->shootWithX(1, 0);
    // This monster is queued for removal and then also caught by the destruction of all monsters,
    // so two ways out of the world overlap on it.
    controller->queueDying(world()->getMonsters().front());
    controller->destroyAllMonsters();
    controller->finalWaveFinished();
    // Stops short of the pose's 0.5 s, so a delayed step is still pending when the day is torn
    // down.
    play(0.3f);
    controller->pauseGame();
    // The scene goes with its layers and the controller, as a day does when it is left.
    engine::WeakRef<GameWorldController> gone(controller.get());
    host.director().replaceScene(engine::Scene::create());
    host.step(FRAME);
    scene->unschedule("day");
    // The fixture's own hold on the day is given up here, the controller included. If the weak
    // reference still finds it afterwards, something within the day is keeping it alive.
    worldView = nullptr;
    controlView = nullptr;
    cutscene = nullptr;
    controller = nullptr;
    scene = nullptr;
    EXPECT_TRUE(gone.expired());  // a paused day does not hold itself
    play(1);                      // nothing the day left behind runs
}

}  // namespace
