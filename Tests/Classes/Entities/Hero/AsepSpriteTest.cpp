/*
 * Checks what the hero's view shows by changing the hero and reading back sprites, frames,
 * colours, opacities and running actions. The tests act on the hero or his body, let him update so
 * that the view catches up, and compare many of the results with frames looked up in the resource
 * list. Timed behaviour is probed on both sides of a boundary, with the fixture's play advancing
 * the stage and the hero together. A frame of zero width counts as an empty picture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "Engine/graphics/SpriteFrame.h"
#include "Entities/Buff/Buff.h"
#include "Entities/Bullet/Bullet.h"
#include "Preferences/ResourceList.h"
#include "Tests/Classes/Entities/Hero/HeroFixture.h"

namespace {

using engine::Vec2;

class AsepSpriteTest : public HeroFixture {
protected:
    AsepSprite* view() const { return hero->getSprite(); }
};

TEST_F(AsepSpriteTest, HisPartsFollowTheBodyAndTheShadowLiesUnderHim) {
    // The body is placed in world units and the sprite is read in layer units: x 10 appears at 320
    // but y 20 at 480, so the two axes do not share one plain scale factor.
    hero->getPhysicBody()->SetTransform(b2Vec2(10, 20), -b2_pi / 2);
    hero->update(0);
    EXPECT_EQ(view()->getPosition(), Vec2(320, 480));
    // The shadow hangs on the layer beside the view, not inside it, so its position is in layer
    // coordinates and has to be moved along with the hero separately.
    EXPECT_EQ(view()->getShadowSprite()->getParent(), layer.get());
    EXPECT_EQ(view()->getShadowSprite()->getPosition(), Vec2(320, 480));
    EXPECT_EQ(view()->getShadowSprite()->getLocalZOrder(), 0);
}

TEST_F(AsepSpriteTest, TheGunIsHeldInFrontOrBehindAndTheSparkSitsOnItsMuzzle) {
    struct Case {
        float angle;
        // Directions count clockwise from facing down in steps of 22.5 degrees (0.3927 rad): left
        // is 90 degrees on, hence 4, up is 8 and right is 12. One step the other way from down
        // wraps round to 15.
        int direction;
        bool gunBehind;
        Vec2 spark;
        // The turn fits 90 + 22.5 * direction, wrapped at 360 and cut to whole degrees: direction
        // 1 gives 112.5 and reads 112, direction 15 gives 427.5 - 360 = 67.5 and reads 67.
        float sparkTurn;
    } cases[] = {
        {-b2_pi / 2, 0, false, {14, 1}, 90},  // down the screen
        {-b2_pi / 2 - 0.3927f, 1, false, {5, 3}, 112},
        {b2_pi, 4, false, {1, 17}, 180},      // left
        {b2_pi / 2, 8, true, {19, 38}, 270},  // up
        {0, 12, true, {41, 15}, 0},           // right
        {-b2_pi / 2 + 0.3927f, 15, false, {35, 3}, 67},
        {b2_pi / 2 - 0.3927f, 9, true, {24, 35}, 292},
    };
    ResourceList* list = assets.list();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        face(c.angle);
        hero->update(0);
        const bool behind = view()->getGunSprite()->getLocalZOrder() < view()->getBodySprite()->getLocalZOrder();
        EXPECT_EQ(behind, c.gunBehind);
        EXPECT_EQ(view()->getSparkSprite()->getPosition(), c.spark);
        EXPECT_FLOAT_EQ(view()->getSparkSprite()->getRotation(), c.sparkTurn);
        // The updates pass no time, so the first frame of the direction's animation must be on
        // show, and the frame pointer alone tells which direction was chosen.
        EXPECT_EQ(view()->getBodySprite()->getSpriteFrame(), list->asepBodyAnim(c.direction)->getFrames()[0].get());
        EXPECT_EQ(view()->getGunSprite()->getSpriteFrame(),
                  list->gunAnimation(GUN_TYPE_1, c.direction)->getFrames()[0].get());
    }
}

TEST_F(AsepSpriteTest, AShotFlashesTheMuzzleSparkWhichThenVanishes) {
    engine::Animation* spark = assets.list()->gunSparkAnimation(GUN_TYPE_1);
    ASSERT_NE(spark, nullptr);
    // The volley's bodies live in the fixture's world, so the bullets are cleaned up at once; the
    // spark belongs to the hero's view and plays on without them.
    for (const engine::Ref<Bullet>& bullet : hero->shoot(&world)) bullet->cleanup(&world);
    // play runs whole frames of 1/60 s, so 0.02 s becomes two of them, about 0.033 s.
    play(0.02f);
    EXPECT_EQ(view()->getSparkSprite()->getSpriteFrame(), spark->getFrames()[0].get());
    play(spark->getDuration());
    const engine::SpriteFrame* after = view()->getSparkSprite()->getSpriteFrame();
    EXPECT_TRUE(!after || after->getRect().size.width == 0);
}

TEST_F(AsepSpriteTest, StandingStillHisLegsRestWhileTorsoAndGunCycleSlowly) {
    ResourceList* list = assets.list();
    engine::Animation* body = list->asepBodyAnim(0);
    engine::Animation* legs = list->asepFootAnim(0);
    // At a quarter pace the torso's 0.06 s frames last 0.24 s.
    play(0.2f);
    EXPECT_EQ(view()->getBodySprite()->getSpriteFrame(), body->getFrames()[0].get());
    // 0.3 s have now passed, which lies between 0.24 and 0.48, so the torso is on its second frame
    // while the legs have not left their first.
    play(0.1f);
    EXPECT_EQ(view()->getBodySprite()->getSpriteFrame(), body->getFrames()[1].get());
    EXPECT_EQ(view()->getLegSprite()->getSpriteFrame(), legs->getFrames()[0].get());

    // Walking at full speed the legs step through their frames.
    std::set<engine::SpriteFrame*> seen;
    for (int frame = 0; frame < 20; ++frame) {
        // The speed of 5 equals his base move speed. Neither the world nor the stage is stepped in
        // this loop, so the legs advance through the hero's own update.
        hero->getPhysicBody()->SetLinearVelocity(b2Vec2(0, -5));
        hero->update(1 / 60.f);
        seen.insert(view()->getLegSprite()->getSpriteFrame());
    }
    // The set keeps distinct frames, so the sizes match only if the 20 updates, a third of a
    // second, showed the whole leg cycle.
    EXPECT_EQ(seen.size(), legs->getFrames().size());
}

TEST_F(AsepSpriteTest, TheMeterShowsHisHealthInItsColour) {
    struct Case {
        int hp;
        // The colour changes at 30 and 60 of 200 health, that is at 15% and 30%, and the boundary
        // value already belongs to the higher colour: 29 is colour 0, 30 is colour 1.
        int colour;
    } cases[] = {{20, 0}, {29, 0}, {30, 1}, {40, 1}, {59, 1}, {60, 2}, {200, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        hero->setHp(c.hp);
        hero->update(0);
        EXPECT_FLOAT_EQ(view()->getHealthBarMeter()->getScaleX(), float(c.hp) / 200);
        EXPECT_EQ(view()->getHealthBarMeter()->getSpriteFrame(), assets.list()->healthbarMeter(c.colour));
    }
}

TEST_F(AsepSpriteTest, ASecondHitRestartsTheBarsHoldAndTheTint) {
    engine::Sprite* bar = view()->getHealthBarBase();
    EXPECT_EQ(bar->getOpacity(), 128);
    hero->applyDamage(10);
    play(0.3f);
    hero->applyDamage(10);
    EXPECT_EQ(view()->getBodySprite()->getColor(), (engine::Color3B{255, 128, 128}));
    // This is 1.25 s after the first hit but 0.95 s after the second. A one-second hold still
    // counted from the first hit would have ended by now and the bar would be fading.
    play(0.95f);
    EXPECT_EQ(bar->getOpacity(), 255);  // held a full second from the second hit
    play(1.1f);
    EXPECT_EQ(bar->getOpacity(), 128);
    EXPECT_EQ(view()->getBodySprite()->getColor(), (engine::Color3B{255, 255, 255}));
}

TEST_F(AsepSpriteTest, AnOverlayBlinksOutOnceHoweverOftenItIsToldTo) {
    struct Case {
        BuffType type;
        engine::Sprite* overlay;
        engine::Sprite* partner;
        // Tag of the action that runs while the overlay is on; the blink-out runs under the next
        // number, onTag + 1.
        int onTag;
    } cases[] = {
        {BUFF_TYPE_GUARD, view()->getGuardEffect(), nullptr, AsepSprite::TAG_GUARD},
        {BUFF_TYPE_RAPID_FIRE, view()->getRapidFireEffect(), nullptr, AsepSprite::TAG_RAPID_FIRE},
        {BUFF_TYPE_AMPLIFY_DAMAGE, view()->getAmplifyEffect(), view()->getAmplifyBackEffect(), AsepSprite::TAG_AMPLIFY},
    };
    // The cases share one hero, so each buff has to be gone before the next case begins, which the
    // last check in the loop confirms.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        switch (c.type) {
            case BUFF_TYPE_GUARD:
                hero->addBuff(BuffGuard::create(1.5f));
                break;
            case BUFF_TYPE_RAPID_FIRE:
                hero->addBuff(BuffRapidFire::create(1.5f, 2));
                break;
            default:
                hero->addBuff(BuffAmplifyDamage::create(1.5f, 3));
                break;
        }
        play(0.2f);
        ASSERT_NE(c.overlay->getActionByTag(c.onTag), nullptr);
        ASSERT_NE(c.overlay->getSpriteFrame(), nullptr);
        EXPECT_EQ(c.overlay->getSpriteFrame()->getRect().size.width > 0, true);
        // 0.3 s more and the buff has a second left: from then on every frame asks for the blink-out.
        play(0.35f);
        // The pointer is kept to recognise this very action later: a blink-out restarted by a
        // repeated request would be a different action and would never reach its end.
        const engine::Action* blinkOut = c.overlay->getActionByTag(c.onTag + 1);
        ASSERT_NE(blinkOut, nullptr);
        if (c.partner) {
            EXPECT_NE(c.partner->getActionByTag(c.onTag + 1), nullptr);
        }
        // 54 single frames are 0.9 s, which brings the buff to about 1.45 of its 1.5 s, so the
        // blink-out must still be running at the last check.
        for (int frame = 0; frame < 54; ++frame) {
            play(1 / 60.f);
            ASSERT_EQ(c.overlay->getActionByTag(c.onTag + 1), blinkOut);
        }
        // The blink-out runs on top of the steady action and does not replace it, so both tags are
        // present until the buff ends.
        EXPECT_NE(c.overlay->getActionByTag(c.onTag), nullptr);
        play(0.2f);
        EXPECT_EQ(c.overlay->getActionByTag(c.onTag), nullptr);
        EXPECT_EQ(c.overlay->getSpriteFrame()->getRect().size.width, 0);
        if (c.partner) {
            EXPECT_EQ(c.partner->getActionByTag(c.onTag), nullptr);
            EXPECT_EQ(c.partner->getSpriteFrame()->getRect().size.width, 0);
        }
        EXPECT_FALSE(hero->getBuffs().has(c.type));
    }
}

TEST_F(AsepSpriteTest, ABuffCastAgainInItsLastSecondShowsSteadyUntilItsNewLastSecond) {
    struct Case {
        const char* spell;
        // Builds a new buff on each call, because the first and the second cast need separate
        // objects with different durations.
        std::function<engine::Ref<Buff>(float seconds)> cast;
        std::vector<engine::Sprite*> overlays;
        int onTag;
    } cases[] = {
        {"guard", [](float s) { return BuffGuard::create(s); }, {view()->getGuardEffect()}, AsepSprite::TAG_GUARD},
        {"rapid fire",
         [](float s) { return BuffRapidFire::create(s, 2); },
         {view()->getRapidFireEffect()},
         AsepSprite::TAG_RAPID_FIRE},
        {"amplify damage",
         [](float s) { return BuffAmplifyDamage::create(s, 3); },
         {view()->getAmplifyEffect(), view()->getAmplifyBackEffect()},
         AsepSprite::TAG_AMPLIFY},
    };
    // An ended overlay may still hold a frame, only an empty one, so visibility and a non-null
    // frame are not enough and the width is checked as well.
    const auto showing = [](engine::Sprite* overlay) {
        return overlay->isVisible() && overlay->getSpriteFrame() && overlay->getSpriteFrame()->getRect().size.width > 0;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spell);
        hero->addBuff(c.cast(1.5f));
        // 0.7 s of the 1.5 s are left here, which is inside the last second, so the blink-out is
        // already running when the second cast arrives.
        play(0.8f);
        ASSERT_NE(c.overlays[0]->getActionByTag(c.onTag + 1), nullptr) << "the blink-out has begun";
        hero->addBuff(c.cast(7));
        // Follows the overlay to 5.9 s after the recast, when about 1.1 of the new 7 s remain. The
        // 0.2 s played next cross into the last second, and one second more outlasts the buff.
        for (float t = 0; t < 5.9f; t += 1 / 60.f) {
            play(1 / 60.f);
            for (engine::Sprite* overlay : c.overlays) {
                ASSERT_TRUE(showing(overlay)) << t << " s after the second cast";
                ASSERT_EQ(overlay->getActionByTag(c.onTag + 1), nullptr) << t << " s after the second cast";
            }
        }
        play(0.2f);
        EXPECT_NE(c.overlays[0]->getActionByTag(c.onTag + 1), nullptr) << "its new last second blinks it out";
        play(1);
        EXPECT_TRUE(hero->getBuffs().empty());
        for (engine::Sprite* overlay : c.overlays) EXPECT_FALSE(showing(overlay));
    }
}

}  // namespace
