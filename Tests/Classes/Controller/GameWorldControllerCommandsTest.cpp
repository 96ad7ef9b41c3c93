/*
 * Drives the controller with player commands (mana refills, spell buttons, walking, shooting,
 * starting the waves) and checks what the world, the messages and the sounds make of them. A test
 * first calls startDay, because the mage, hero and controller it uses belong to that day, then
 * issues commands and lets time pass with host.step or play where the outcome needs it. The counts
 * from shown and played add up over a test, so an expected 2 includes the earlier 1. A refusal is
 * checked from several sides: return value, mana or crystals left, message and click.
 */
#include <numbers>

#include "Entities/Bullet/Bullet.h"
#include "Tests/Classes/Controller/DayFixture.h"

namespace {

using GameWorldControllerCommandsTest = DayFixture;

constexpr float PI = std::numbers::pi_v<float>;

ResourceList* list() { return ResourceList::getInstance(); }

TEST_F(GameWorldControllerCommandsTest, EachRefillCostsOneCrystalMoreAndRefusalsSayWhy) {
    startDay(1, {MAGIC_TYPE_ICE1}, 5);
    PlayerState* state = PlayerState::getInstance();
    const char* click = list()->buttonClickDisabled();
    // The price rises with each refill bought: starting from 5 crystals, paying 1 and then 2
    // leaves the 2 checked after the loop. Mana is emptied in each round because a refill at full
    // mana is refused.
    for (int price : {1, 2}) {
        SCOPED_TRACE(price);
        mage()->setMp(0);
        EXPECT_TRUE(controller->isGemEnoughForRestoreMana());
        EXPECT_EQ(controller->restoreMana(), price);
        EXPECT_EQ(mage()->getMp(), mage()->getMaxMP());
    }
    EXPECT_EQ(state->getGem(), 2);
    EXPECT_EQ(played(list()->manaRestoredSfx()), 2);

    // The third costs 3, and 2 are left.
    mage()->setMp(0);
    EXPECT_FALSE(controller->isGemEnoughForRestoreMana());
    // restoreMana returns the price paid, so 0 means refused, with mana and crystals untouched.
    EXPECT_EQ(controller->restoreMana(), 0);
    EXPECT_EQ(mage()->getMp(), 0);
    EXPECT_EQ(state->getGem(), 2);
    EXPECT_EQ(shown("Not Enough Crystal!"), 1);
    EXPECT_EQ(played(click), 1);

    mage()->setMp(mage()->getMaxMP());
    // With 12 crystals the price of 3 is affordable, so full mana is the one reason left for the
    // refusal.
    state->addGem(10);
    EXPECT_EQ(controller->restoreMana(), 0);
    EXPECT_EQ(state->getGem(), 12);
    EXPECT_EQ(shown("Mana Full!"), 1);
    EXPECT_EQ(played(click), 2);
    EXPECT_EQ(played(list()->manaRestoredSfx()), 2);
}

TEST_F(GameWorldControllerCommandsTest, ASpellButtonThatCannotCastClicksAndOnlyLackOfManaIsSaid) {
    startDay(1, {MAGIC_TYPE_ICE1, MAGIC_TYPE_HEAL});
    const char* click = list()->buttonClickDisabled();

    mage()->setMp(0);
    EXPECT_FALSE(controller->activateSkill(0));
    EXPECT_EQ(shown("Not Enough Mana!"), 1);
    EXPECT_EQ(played(click), 1);

    // An empty slot, and a spell cooling down after its cast: a click, no message.
    mage()->setMp(mage()->getMaxMP());
    EXPECT_FALSE(controller->activateSkill(2));
    // False does not mean failure here: activateSkill returns true when aiming begins, and a spell
    // cast at once has nothing to aim. The drop in mana on the next line is what proves the cast.
    EXPECT_FALSE(controller->activateSkill(1));  // cast at once: it needs no target
    EXPECT_LT(mage()->getMp(), mage()->getMaxMP());
    // Mana is filled again so that the cooldown alone can refuse the second press.
    mage()->setMp(mage()->getMaxMP());
    EXPECT_FALSE(controller->activateSkill(1));
    EXPECT_EQ(mage()->getMp(), mage()->getMaxMP());
    EXPECT_EQ(shown("Not Enough Mana!"), 1);
    // Three clicks: no mana, empty slot, cooling down. The successful heal adds none.
    EXPECT_EQ(played(click), 3);
}

TEST_F(GameWorldControllerCommandsTest, AnAimedSpellAimsUntilCastOrQuietlyCancelled) {
    startDay(1, {MAGIC_TYPE_ICE1});
    const int full = mage()->getMaxMP();
    EXPECT_TRUE(controller->activateSkill(0));
    // Aiming is free; the mana cost is taken by executeSkill, so a cancelled aim costs nothing.
    EXPECT_EQ(mage()->getMp(), full);
    controller->cancelSkill(0);
    EXPECT_EQ(played(list()->buttonClickDisabled()), 0);
    EXPECT_EQ(shown("You must target the monster!"), 0);

    EXPECT_TRUE(controller->activateSkill(0));
    // The target has to be set before executeSkill; without it the cast would have no chosen
    // point.
    controller->updateSkillTarget(0, {12, 12});
    controller->executeSkill(0);
    EXPECT_EQ(mage()->getMp(), full - mage()->getSkill(0)->getManacost());
}

TEST_F(GameWorldControllerCommandsTest, ASecondBlackHoleWaitsForTheFirstEvenAfterARefill) {
    startDay(1, {MAGIC_TYPE_BLACKHOLE});
    mage()->setMaxMP(1000);  // a mage grown for it
    mage()->setMp(1000);
    ASSERT_TRUE(controller->activateSkill(0));
    controller->updateSkillTarget(0, {12, 12});
    controller->executeSkill(0);
    // Its circle bursts, then the cooldown starts and the hole opens.
    for (float t = 0; mage()->getSkill(0)->getCooldownTimer() <= 0 && t < 3; t += FRAME) host.step(FRAME);
    ASSERT_TRUE(controller->getMagicController()->isBlackholeActive());
    // The refill removes the other two reasons for a refusal, so the next press can be turned down
    // by the open hole alone.
    EXPECT_EQ(controller->restoreMana(), 1);  // full mana, and the cooldown is over

    EXPECT_FALSE(controller->activateSkill(0));
    EXPECT_EQ(shown("Blackhole still active!"), 1);
    EXPECT_EQ(played(list()->buttonClickDisabled()), 1);
    EXPECT_EQ(mage()->getMp(), mage()->getMaxMP());

    // Once it has closed, the next may open.
    for (float t = 0; controller->getMagicController()->isBlackholeActive() && t < 20; t += FRAME) host.step(FRAME);
    ASSERT_FALSE(controller->getMagicController()->isBlackholeActive());
    // Emptied first, since a refill at full mana would be refused and return 0 instead of the
    // second price, 2.
    mage()->setMp(0);
    EXPECT_EQ(controller->restoreMana(), 2);
    EXPECT_TRUE(controller->activateSkill(0));
    controller->cancelSkill(0);
}

TEST_F(GameWorldControllerCommandsTest, ADeadHeroTakesNoRapidFireNorAmplifyButHealStillCasts) {
    startDay(1, {MAGIC_TYPE_RAPID_FIRE, MAGIC_TYPE_AMPLIFY_DAMAGE, MAGIC_TYPE_HEAL});
    hero()->setHp(0);
    // One frame passes so that the day has run with the hero at zero health before the spells are
    // tried.
    host.step(FRAME);
    const struct {
        int slot;
        bool casts;
    } cases[] = {{0, false}, {1, false}, {2, true}};
    int refusals = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        mage()->setMp(mage()->getMaxMP());
        // False in all three cases: two are refusals, while heal is cast at once without aiming.
        // Message, click and mana tell them apart.
        EXPECT_FALSE(controller->activateSkill(c.slot));
        // A running total, since the counts are never reset: 1 after slot 0, 2 after slot 1, and
        // still 2 after heal.
        refusals += !c.casts;
        EXPECT_EQ(shown("Asep Dead!"), refusals);
        EXPECT_EQ(played(list()->buttonClickDisabled()), refusals);
        int cost = c.casts ? mage()->getSkill(c.slot)->getManacost() : 0;
        EXPECT_EQ(mage()->getMp(), mage()->getMaxMP() - cost);
    }
}

TEST_F(GameWorldControllerCommandsTest, WalkingTurnsTheHeroUnlessHeHasJustAimed) {
    startDay();
    const float speed = hero()->getMoveSpeed();
    controller->moveWithX(1, 0);
    // Velocity is the stick's deflection times the move speed, so half a deflection further down
    // gives half the speed.
    EXPECT_FLOAT_EQ(heroBody()->GetLinearVelocity().x, speed);
    EXPECT_FLOAT_EQ(heroBody()->GetAngle(), 0);
    controller->moveWithX(0, 0);  // a resting stick changes nothing
    EXPECT_FLOAT_EQ(heroBody()->GetLinearVelocity().x, speed);
    controller->moveWithX(0, -0.5f);
    EXPECT_NEAR(heroBody()->GetLinearVelocity().y, -0.5f * speed, 1e-5f);
    EXPECT_NEAR(heroBody()->GetLinearVelocity().x, 0, 1e-5f);
    // The facing follows the stick's direction and not its strength: (0, -0.5) points straight
    // down, which is -PI / 2.
    EXPECT_FLOAT_EQ(heroBody()->GetAngle(), -PI / 2);
    controller->stopMovement();
    EXPECT_EQ(heroBody()->GetLinearVelocity().Length(), 0.0f);

    // An aim holds his facing for 0.35 s, so he walks backwards while firing.
    const size_t before = world()->getBullets().size();
    controller->shootWithX(0, 1);
    EXPECT_FLOAT_EQ(heroBody()->GetAngle(), PI / 2);
    EXPECT_GT(world()->getBullets().size(), before);
    EXPECT_EQ(played(list()->gunShotSfx(GUN_TYPE_1)), 1);
    controller->moveWithX(0, -1);
    EXPECT_FLOAT_EQ(heroBody()->GetLinearVelocity().y, -speed);
    EXPECT_FLOAT_EQ(heroBody()->GetAngle(), PI / 2);
    // 0.4 s outlasts the 0.35 s hold, so the next step to the left turns him again, to PI.
    play(0.4f);
    controller->moveWithX(-1, 0);
    EXPECT_FLOAT_EQ(heroBody()->GetAngle(), PI);
}

TEST_F(GameWorldControllerCommandsTest, ShotsFireOnlyWhenTheGunIsReadyAndARestingStickKeepsTheFacing) {
    startDay();
    controller->shootWithX(1, 0);
    // The number of bullets in one shot is measured rather than assumed, so the test holds for a
    // gun that fires several at once.
    const size_t volley = world()->getBullets().size();
    ASSERT_GT(volley, 0u);
    controller->shootWithX(0, 1);  // the gun is cooling: he turns, nothing fires
    EXPECT_FLOAT_EQ(heroBody()->GetAngle(), PI / 2);
    EXPECT_EQ(world()->getBullets().size(), volley);
    EXPECT_EQ(played(list()->gunShotSfx(GUN_TYPE_1)), 1);

    play(2);
    // Bullets may have left the world during the 2 s, so the second shot is counted from what
    // remains now.
    const size_t left = world()->getBullets().size();
    // A resting stick still fires when the gun is ready; it merely gives no new direction, so he
    // keeps facing PI / 2.
    controller->shootWithX(0, 0);
    EXPECT_FLOAT_EQ(heroBody()->GetAngle(), PI / 2);
    EXPECT_EQ(world()->getBullets().size(), left + volley);
    EXPECT_EQ(played(list()->gunShotSfx(GUN_TYPE_1)), 2);
}

TEST_F(GameWorldControllerCommandsTest, ADeadHeroNeitherWalksNorStopsNorShoots) {
    startDay();
    heroBody()->SetLinearVelocity(b2Vec2(1, 0));
    hero()->setHp(0);
    const float angle = heroBody()->GetAngle();
    // No time is stepped after this reading, so any change in velocity or angle could come from
    // the three commands alone. The exact comparisons rely on that.
    const b2Vec2 drift = heroBody()->GetLinearVelocity();
    controller->moveWithX(0, 1);
    controller->shootWithX(-1, 0);
    // For a living hero this would bring the velocity to zero; here the drift of (1, 0) must
    // survive.
    controller->stopMovement();
    EXPECT_EQ(heroBody()->GetLinearVelocity(), drift);
    EXPECT_EQ(heroBody()->GetAngle(), angle);
    EXPECT_TRUE(world()->getBullets().empty());
    EXPECT_EQ(played(list()->gunShotSfx(GUN_TYPE_1)), 0);
}

TEST_F(GameWorldControllerCommandsTest, TouchingBothSticksStartsTheWaves) {
    startDay();
    EXPECT_FALSE(controller->getSpawnController()->getActive());
    controller->startMonsterSpawner();
    EXPECT_TRUE(controller->getSpawnController()->getActive());
    // The announcement is looked for after a frame has run, not straight after the call.
    play(FRAME);
    EXPECT_EQ(shown("HERE THEY COME!"), 1);
}

}  // namespace
