/*
 * Tests the fortress as a body with health and guard buffs, together with the sprite that shows
 * its dome, cracks, guard effect and sign. Damage, healing and buffs go in through the fortress,
 * and the tests read the outcome from its numbers and from the actions and frames on the sprites.
 * Two clocks must run together for this: the fortress's own update for regeneration and buff time,
 * and the host's frames for the animations. Tests that watch animations first put the view in the
 * scene.
 */
#include <gtest/gtest.h>

#include "Entities/Euis/Euis.h"
#include "Entities/Euis/EuisSprite.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Fortress/FortressSprite.h"
#include "Extensions/Shake.h"
#include "Tests/Classes/Entities/World/BattleStage.h"

using engine::Ref;

namespace {

class FortressTest : public BattleStage {
protected:
    void SetUp() override {
        // The base class prepares the stage and its physics world, in which the fortress places
        // its body.
        BattleStage::SetUp();
        loadMap(WORLDMAP_TYPE_RUIN);
        fortress = Fortress::create(&physics, {20, 20});
        ASSERT_NE(fortress, nullptr);
    }
    /// Runs the fortress's own step for some seconds, as the battle control does each frame, and the stage's
    /// frames with it.
    void tick(float seconds, float dt = 1 / 60.f) {
        // The margin of 0.0001 s absorbs rounding in the sum, so that no extra frame is run.
        for (float t = 0; t < seconds - 1e-4f; t += dt) {
            fortress->update(dt);
            host.step(dt);
        }
    }
    engine::Sprite* crackFrame() const { return fortress->getSprite()->getCrack(); }

    Ref<Fortress> fortress;
};

TEST_F(FortressTest, StandsAsAStaticCircleWithFullHealth) {
    EXPECT_EQ(fortress->getHp(), 1000);
    EXPECT_EQ(fortress->getMaxHP(), 1000);
    EXPECT_EQ(fortress->getHpRegen(), 0);
    b2Body* body = fortress->getPhysicBody();
    EXPECT_EQ(body->GetType(), b2_staticBody);
    EXPECT_EQ(PhysicObject::fromBody(body), fortress.get());
    EXPECT_FLOAT_EQ(body->GetFixtureList()->GetShape()->m_radius, 3.75f);
    EXPECT_EQ(body->GetFixtureList()->GetFilterData().categoryBits, 0x0001);
    // 20 m give 20 * 32 = 640 points across and 20 * 32 * 0.75 = 480 up, with no lift as bullets
    // have.
    EXPECT_FLOAT_EQ(fortress->getSprite()->getPositionX(), 640);
    EXPECT_FLOAT_EQ(fortress->getSprite()->getPositionY(), 480);
}

TEST_F(FortressTest, RegeneratesEverySecondUpToItsCapAlsoAtZero) {
    fortress->setHpRegen(5);
    fortress->setHp(998);
    tick(1.1f);
    // 998 + 5 would be 1003; the cap holds it at 1000.
    EXPECT_EQ(fortress->getHp(), 1000);

    fortress->applyDamage(1500);
    // Damage beyond the remaining health stops at 0, so the regeneration below starts from 0 and
    // not from -500.
    EXPECT_EQ(fortress->getHp(), 0);
    tick(3.1f);
    // Three payments of 5 arrive even though health was at 0; the fortress does not stop
    // regenerating by itself.
    EXPECT_EQ(fortress->getHp(), 15);
}

TEST_F(FortressTest, AGuardCancelsDamageAndIsOnlyLengthenedByASecondOne) {
    FortressSprite* view = fortress->getSprite();
    scene->addChild(view);
    fortress->addBuff(BuffGuard::create(3));
    EXPECT_NE(view->getGuardEffect()->getActionByTag(FortressSprite::TAG_GUARD), nullptr);
    // Kept to compare by address later: the same action after two more casts proves that the
    // effect was not restarted.
    engine::Action* effect = view->getGuardEffect()->getActionByTag(FortressSprite::TAG_GUARD);

    fortress->applyDamage(300);
    EXPECT_EQ(fortress->getHp(), 1000);
    // A cancelled hit must not flash the dome either, or it would look like damage.
    EXPECT_EQ(view->getShieldFront()->getActionByTag(FortressSprite::TAG_DAMAGE_TINT), nullptr);

    fortress->addBuff(BuffGuard::create(3));
    // The second guard of 3 s changes nothing, while this one raises the remaining time from 3 to
    // 5 s.
    fortress->addBuff(BuffGuard::create(5));
    ASSERT_EQ(fortress->getBuffs().size(), 1u);
    EXPECT_FLOAT_EQ(fortress->getBuffs().items()[0]->getDuration(), 5);
    EXPECT_EQ(view->getGuardEffect()->getActionByTag(FortressSprite::TAG_GUARD), effect);

    // No pulse of the dome's light while the guard shows.
    tick(2.6f);
    // Without a guard the light pulses after about 2.5 s, so 2.6 s is long enough to show that the
    // pulse is held back.
    EXPECT_EQ(view->getShieldLight()->getNumberOfRunningActions(), 0u);

    // The last second blinks the guard out, once, though the fortress asks every frame; then it is gone and
    // damage counts again.
    tick(1.5f);
    // 5 - 2.6 - 1.5 leaves 0.9 s, inside the last second. The 1.05 s that follow run the guard
    // out.
    EXPECT_NE(view->getGuardEffect()->getActionByTag(FortressSprite::TAG_UNGUARD), nullptr);
    tick(1.05f);
    EXPECT_TRUE(fortress->getBuffs().empty());
    EXPECT_EQ(view->getGuardEffect()->getActionByTag(FortressSprite::TAG_GUARD), nullptr);
    fortress->applyDamage(300);
    EXPECT_EQ(fortress->getHp(), 700);
}

TEST_F(FortressTest, AGuardCastAgainInItsLastSecondShowsSteadyUntilItsNewLastSecond) {
    FortressSprite* view = fortress->getSprite();
    scene->addChild(view);
    engine::Sprite* effect = view->getGuardEffect();
    // Visibility alone is not enough: an empty frame has zero width and shows nothing on a sprite
    // that still counts as visible.
    const auto showing = [effect] {
        return effect->isVisible() && effect->getSpriteFrame() && effect->getSpriteFrame()->getRect().size.width > 0;
    };
    fortress->addBuff(BuffGuard::create(1.5f));
    tick(0.8f);
    ASSERT_NE(effect->getActionByTag(FortressSprite::TAG_UNGUARD), nullptr) << "the blink-out has begun";
    // 0.7 s are left and the blink-out is under way. The new 7 s must stop it and bring the steady
    // effect back, not merely lengthen the time.
    fortress->addBuff(BuffGuard::create(7));
    // Every frame is checked because a flicker could last just one. After 5.9 s about 1.1 s
    // remain, still short of the last second.
    for (float t = 0; t < 5.9f; t += 1 / 60.f) {
        tick(1 / 60.f);
        ASSERT_TRUE(showing()) << t << " s after the second cast";
        ASSERT_EQ(effect->getActionByTag(FortressSprite::TAG_UNGUARD), nullptr) << t << " s after the second cast";
        // A second action would mean that the old animation was left running under the new one.
        ASSERT_EQ(effect->getNumberOfRunningActions(), 1u) << "one guard animation";
    }
    tick(0.2f);
    // 7 - 5.9 - 0.2 leaves about 0.9 s, so the blink-out starts again for the renewed guard.
    EXPECT_NE(effect->getActionByTag(FortressSprite::TAG_UNGUARD), nullptr) << "its new last second blinks it out";
    tick(1);
    EXPECT_TRUE(fortress->getBuffs().empty());
    EXPECT_FALSE(showing());
}

TEST_F(FortressTest, CracksFollowHitsAndHealsOnly) {
    ResourceList* list = ResourceList::getInstance();
    struct Step {
        const char* what;
        int damage;                  // negative: a heal
        engine::SpriteFrame* crack;  // null: the empty frame
    };
    // The steps build on each other, so their order matters: 1000 - 699 = 301, then 299, then 149,
    // and 149 + 151 = 300. They show that 300 itself is still without a crack.
    const Step steps[] = {
        {"a hit to 301", 699, nullptr},
        {"a hit to 299", 2, list->fortressCrackEffect(0)},
        {"a hit to 149", 150, list->fortressCrackEffect(1)},
        {"a heal to 300", -151, nullptr},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.damage > 0) {
            fortress->applyDamage(s.damage);
        } else {
            fortress->restoreHealth(-s.damage);
        }
        engine::SpriteFrame* shown = crackFrame()->getSpriteFrame();
        if (s.crack) {
            EXPECT_EQ(shown, s.crack);
        } else {
            // No crack may be shown in two ways: no frame was set at all, or an empty one was.
            EXPECT_TRUE(shown == nullptr || shown->getRect().size.width == 0);
        }
    }
    // Regeneration alone leaves the overlay as it is.
    fortress->applyDamage(200);
    engine::SpriteFrame* before = crackFrame()->getSpriteFrame();
    fortress->setHpRegen(500);
    tick(1.1f);
    // 300 - 200 = 100, and one payment of 500 makes 600. That is well above the cracked range, yet
    // the overlay stays until the next hit or heal.
    EXPECT_EQ(fortress->getHp(), 600);
    EXPECT_EQ(crackFrame()->getSpriteFrame(), before);
    fortress->restoreHealth(5000);
    EXPECT_EQ(fortress->getHp(), 1000);
}

TEST_F(FortressTest, TheViewPulsesBreaksAndCarriesTheSign) {
    FortressSprite* view = fortress->getSprite();
    scene->addChild(view);
    ASSERT_NE(view->getSign()->getParent(), nullptr);
    // The sign hangs beside the view in the scene, not under it, so the view must add it on
    // entering and take it away on leaving.
    EXPECT_EQ(view->getSign()->getParent(), scene.get());
    EXPECT_EQ(view->getSign()->getLocalZOrder(), 500);
    EXPECT_EQ(view->getSign()->getOpacity(), 172);

    host.run(2.4f);
    EXPECT_EQ(view->getShieldLight()->getNumberOfRunningActions(), 0u);
    // 2.4 s and 2.55 s enclose the moment at which the first pulse starts.
    host.run(0.15f);
    EXPECT_EQ(view->getShieldLight()->getNumberOfRunningActions(), 1u);

    view->prepareShield();
    host.run(1.1f);
    EXPECT_FLOAT_EQ(view->getShieldFront()->getScale(), 1);

    // Earlier sounds may already be recorded, so the test counts from here and expects exactly one
    // more.
    size_t effects = host.audioPort().effects.size();
    view->destroy();
    ASSERT_EQ(host.audioPort().effects.size(), effects + 1);
    EXPECT_NE(host.audioPort().effects.back().path.find("fortress_destroyed.mp3"), std::string::npos);
    host.run(0.45f);
    EXPECT_TRUE(view->getShieldFront()->isVisible());
    // The dome vanishes between 0.45 and 0.55 s after the call, while the building itself stays in
    // view.
    host.run(0.1f);
    EXPECT_FALSE(view->getShieldFront()->isVisible());
    EXPECT_FALSE(view->getShieldRear()->isVisible());
    EXPECT_TRUE(view->getFortressImage()->isVisible());

    // The sign leaves with the view.
    engine::Ref<engine::Sprite> sign = view->getSign();
    // The Ref above keeps the sign alive to be asked for its parent. The view is a plain pointer
    // and must not be used once the fortress is let go.
    view->removeFromParent();
    fortress = nullptr;
    EXPECT_EQ(sign->getParent(), nullptr);
}

TEST_F(FortressTest, TheMageKeepsHerPlaceOnScreenWhenAttached) {
    Ref<Euis> euis = Euis::create({21, 19});
    scene->addChild(euis->getSprite());
    engine::Vec2 before = euis->getSprite()->convertToWorldSpace({0, 0});
    scene->addChild(fortress->getSprite());
    // Attaching changes her parent, and a child's position counts from its parent. It has to be
    // converted, or she would jump by the fortress's own place.
    fortress->getSprite()->attachEuisSprite(euis->getSprite());
    EXPECT_EQ(euis->getSprite()->getParent(), fortress->getSprite());
    EXPECT_EQ(euis->getSprite()->getLocalZOrder(), 1);
    engine::Vec2 after = euis->getSprite()->convertToWorldSpace({0, 0});
    // The conversion goes through floats, so a thousandth of a point of difference is allowed.
    EXPECT_NEAR(after.x, before.x, 1e-3f);
    EXPECT_NEAR(after.y, before.y, 1e-3f);
}

}  // namespace
