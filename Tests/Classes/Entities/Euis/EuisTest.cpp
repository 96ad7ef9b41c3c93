/*
 * Checks the mage's mana, her spell slots and the animation of her sprite. Mana and cooldowns are
 * tested on the object alone through its own update, while the animations need the sprite in the
 * running scene and frames from the host. Casting is split the same way: the object answers
 * whether a slot can be cast and takes the mana, and the sprite plays the cast and goes back to
 * its idle loop.
 */
#include <gtest/gtest.h>

#include "Engine/core/Scheduler.h"
#include "Entities/Euis/Euis.h"
#include "Entities/Euis/EuisSprite.h"
#include "Entities/Items/Magic.h"
#include "Tests/Classes/Entities/World/BattleStage.h"

using engine::Ref;

namespace {

class EuisTest : public BattleStage {
protected:
    void SetUp() override {
        // The stage comes first because the map is loaded on it, and the mage is made last. If she
        // is null, the failed assertion keeps the test body from running.
        BattleStage::SetUp();
        loadMap(WORLDMAP_TYPE_FOREST);
        euis = Euis::create({9, 25});
        ASSERT_NE(euis, nullptr);
    }
    void tick(float seconds, float dt = 1 / 60.f) {
        // The small margin keeps rounding in the summed time from adding one more step at the end.
        for (float t = 0; t < seconds - 1e-4f; t += dt) euis->update(dt);
    }
    /// A spell to hold: the first ice spell at level 1.
    Ref<Magic> spell() { return Magic::createMagic(MAGIC_TYPE_ICE1, 1); }

    Ref<Euis> euis;
};

TEST_F(EuisTest, ManaRegeneratesEveryTwoSecondsUpToItsCap) {
    EXPECT_EQ(euis->getMp(), 100);
    EXPECT_EQ(euis->getMatk(), 100);
    euis->setMp(90);
    tick(2.1f);
    EXPECT_EQ(euis->getMp(), 91);
    tick(3.9f);
    // 6.0 s have passed in all, yet just two points have come: counted in these frames, the third
    // is not yet due.
    EXPECT_EQ(euis->getMp(), 92);
    euis->setMpRegen(50);
    tick(4.2f);
    // 92 + 50 would be 142, so the regeneration stops at the cap of 100.
    EXPECT_EQ(euis->getMp(), 100);
    EXPECT_TRUE(euis->isManaFull());
    euis->setMp(120);
    EXPECT_TRUE(euis->isManaFull());
}

TEST_F(EuisTest, CastsArePaidForAndWaitForTheCooldown) {
    Ref<Magic> ice = spell();
    const int cost = ice->getManacost();
    ASSERT_GT(cost, 0);
    euis->setSkill(ice, 1);
    EXPECT_EQ(euis->getSkill(1), ice.get());
    EXPECT_EQ(euis->getSkill(3), nullptr);

    // Empty slots are affordable and never castable.
    EXPECT_TRUE(euis->haveEnoughMpForSkill(0));
    // A slot without a spell costs nothing, so mana alone is not enough to decide whether a cast
    // is possible.
    EXPECT_FALSE(euis->canExecuteSkill(0));

    euis->setMp(cost + 5);
    ASSERT_TRUE(euis->canExecuteSkill(1));
    // A cast takes two calls, one on the spell and one on the mage, who pays: cost + 5 becomes 5.
    ice->execute();
    euis->executeSkill(ice);
    EXPECT_EQ(euis->getMp(), 5);
    EXPECT_FALSE(euis->haveEnoughMpForSkill(1));

    // Affordable but cooling down: not castable until the refill, which also readies it.
    euis->setMp(100);
    EXPECT_TRUE(euis->haveEnoughMpForSkill(1));
    EXPECT_FALSE(euis->canExecuteSkill(1));
    euis->setMp(50);
    euis->restoreMana();
    EXPECT_EQ(euis->getMp(), 100);
    EXPECT_TRUE(euis->canExecuteSkill(1));

    // A dearer spell than what is left leaves no mana, not less.
    euis->setMp(cost - 1);
    // The mage does not refuse a spell she cannot afford here: cost - 1 less cost is held at 0. A
    // caller has to ask canExecuteSkill beforehand.
    euis->executeSkill(ice);
    EXPECT_EQ(euis->getMp(), 0);
}

TEST_F(EuisTest, TheFastCastTakesATenthAndThenIdles) {
    EuisSprite* view = euis->getSprite();
    scene->addChild(view);
    host.step();
    engine::Sprite* image = view->getImage();
    ASSERT_NE(image->getActionByTag(EuisSprite::TAG_IDLE), nullptr);

    bool then = false;
    view->animateCast(true, engine::call([&] { then = true; }));
    EXPECT_EQ(image->getActionByTag(EuisSprite::TAG_IDLE), nullptr);
    // The two runs check either side of 0.1 s: at 0.06 s the cast still shows, at 0.11 s the
    // callback has run and the idle loop is back.
    host.run(0.06f);
    EXPECT_NE(image->getActionByTag(EuisSprite::TAG_CAST), nullptr);
    EXPECT_FALSE(then);
    host.run(0.05f);
    EXPECT_TRUE(then);
    EXPECT_NE(image->getActionByTag(EuisSprite::TAG_IDLE), nullptr);

    // Under slow motion the fast cast keeps its 0.75 s on screen.
    host.director().getScheduler()->setTimeScale(0.1f);
    // At a time scale of 0.1, an unadjusted 0.1 s cast would stay for a whole second. It is gone
    // by 0.8 s, so its length must take the scale into account.
    view->animateCast(true);
    host.run(0.7f);
    EXPECT_NE(image->getActionByTag(EuisSprite::TAG_CAST), nullptr);
    host.run(0.1f);
    EXPECT_EQ(image->getActionByTag(EuisSprite::TAG_CAST), nullptr);
    host.director().getScheduler()->setTimeScale(1);
}

TEST_F(EuisTest, ACastDuringACastStartsTheIdleLoopOnlyAfterTheSecond) {
    EuisSprite* view = euis->getSprite();
    scene->addChild(view);
    host.step();
    engine::Sprite* image = view->getImage();
    view->animateCast(false);
    host.run(0.5f);
    view->animateCast(false);
    // Past the end of the first cast, the second still shows its pose.
    host.run(0.3f);
    // At 0.8 s the second cast is 0.3 s old. If the first one's ending were still pending, it
    // would start the idle loop beneath the second.
    EXPECT_EQ(image->getActionByTag(EuisSprite::TAG_IDLE), nullptr);
    EXPECT_EQ(image->getSpriteFrame(), ResourceList::getInstance()->euisCastAnim()->getFrames()[0].get());
    host.run(0.5f);
    EXPECT_NE(image->getActionByTag(EuisSprite::TAG_IDLE), nullptr);
    EXPECT_EQ(image->getActionByTag(EuisSprite::TAG_CAST), nullptr);
}

TEST_F(EuisTest, AShockDuringACastFreezesOnTheCastFrame) {
    EuisSprite* view = euis->getSprite();
    scene->addChild(view);
    view->animateCast(false);
    host.run(0.2f);
    engine::SpriteFrame* cast = view->getImage()->getSpriteFrame();
    ASSERT_NE(cast, nullptr);
    EXPECT_EQ(cast, ResourceList::getInstance()->euisCastAnim()->getFrames()[0].get());
    view->animateShock();
    host.run(1.0f);
    // After a full second nothing runs, so the shock also cancelled the cast's return to idle;
    // otherwise the sprite would move again.
    EXPECT_EQ(view->getImage()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(view->getImage()->getSpriteFrame(), cast);
}

}  // namespace
