/*
 * Tests the hero's own rules: his starting body and stats, damage and healing, regeneration,
 * buffs, volleys, aiming, death and release. Some tests call the hero directly and check at once,
 * others let time run through the fixture's play, which steps the stage and the hero but not the
 * physics world. The last suite repeats a full second of firing for each listed gun, steps the
 * physics too, and then takes everything down to see that no body or sprite remains. Hits are
 * recognised from outside, by the body sprite's tint and the sounds recorded by the host's audio
 * port.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Entities/Buff/Buff.h"
#include "Entities/Bullet/Bullet.h"
#include "Entities/Bullet/BulletSprite.h"
#include "Helper/Helper.h"
#include "Preferences/Constants.h"
#include "Preferences/ResourceList.h"
#include "Tests/Classes/Entities/Hero/HeroFixture.h"

namespace {

using engine::Ref;

class AsepTest : public HeroFixture {
protected:
    // Counts the recorded effects whose path contains the grunt's name, each match adding 1. The
    // record keeps growing during a test, so callers compare the count before and after an action.
    size_t grunts() {
        const char* grunt = ResourceList::getInstance()->asepGruntSfx();
        size_t n = 0;
        for (const auto& effect : host.audioPort().effects) n += effect.path.find(grunt) != std::string::npos;
        return n;
    }
    // True for any tint other than white, so a red hit and a green heal both count. It reads the
    // body sprite, which is null once animateDie has run, so it must not be called after that.
    bool flashed() const { return hero->getSprite()->getBodySprite()->getColor() != engine::Color3B{255, 255, 255}; }
};

TEST_F(AsepTest, ANewHeroIsARoundFrictionlessBodyFacingDownWithBaseStats) {
    b2Body* body = hero->getPhysicBody();
    EXPECT_EQ(body->GetType(), b2_dynamicBody);
    // The body leads back to its hero, which lets code that holds just a b2Body find the object
    // behind it.
    EXPECT_EQ(PhysicObject::fromBody(body), hero.get());
    EXPECT_FLOAT_EQ(body->GetLinearDamping(), constants::LINEAR_DAMPING);
    EXPECT_FLOAT_EQ(body->GetAngle(), -b2_pi / 2);
    const b2Fixture* fixture = body->GetFixtureList();
    EXPECT_FLOAT_EQ(fixture->GetShape()->m_radius, 0.35f);
    EXPECT_FLOAT_EQ(fixture->GetDensity(), 50);
    EXPECT_FLOAT_EQ(fixture->GetFriction(), 0);
    EXPECT_FALSE(fixture->IsSensor());
    EXPECT_EQ(fixture->GetFilterData().categoryBits, constants::CATEGORY_PLAYER);
    EXPECT_EQ(fixture->GetFilterData().maskBits, constants::MASK_PLAYER);
    EXPECT_EQ(hero->getHp(), 200);
    EXPECT_EQ(hero->getMaxHP(), 200);
    EXPECT_EQ(hero->getHpRegen(), 0);
    EXPECT_FLOAT_EQ(hero->getMoveSpeed(), 5);
    EXPECT_FALSE(hero->getDead());
    EXPECT_FALSE(hero->getIgnored());
    EXPECT_TRUE(hero->canChangeDirection());
    EXPECT_TRUE(hero->canShoot());  // a new gun fires at once
}

TEST_F(AsepTest, DamageStopsAtZeroAndOnlyARealHitFlashesAndGrunts) {
    struct Case {
        const char* what;
        bool guarded;
        // Health is held at zero: 20 less 50 ends at 0, not at -30.
        int hp, damage, hpAfter;
        bool hit;
    } cases[] = {
        {"a hit", false, 200, 30, 170, true},   {"more than he has", false, 20, 50, 0, true},
        {"nothing", false, 200, 0, 200, false}, {"guarded", true, 200, 30, 200, false},
        {"dead", false, 0, 30, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new hero for each case keeps the tint and the buffs of the previous case out of this
        // one.
        hero = Asep::create(&world, {5, 5});
        layer->addChild(Ref<engine::Node>(hero->getSprite()));
        if (c.guarded) hero->addBuff(BuffGuard::create(5));
        hero->setHp(c.hp);
        // Sounds of earlier cases are still in the record, so the count is taken just before the
        // hit.
        const size_t before = grunts();
        hero->applyDamage(c.damage);
        EXPECT_EQ(hero->getHp(), c.hpAfter);
        EXPECT_EQ(grunts() - before, c.hit ? 1u : 0u);
        EXPECT_EQ(flashed(), c.hit);
    }
}

TEST_F(AsepTest, HealingStopsAtTheMaximumAndAlwaysFlashesGreen) {
    hero->setHp(150);
    // 150 + 80 would be 230; the maximum of 200 caps it.
    hero->restoreHealth(80);
    EXPECT_EQ(hero->getHp(), 200);
    // Lets the first green tint fade, so that the tint seen below can come only from the heal of
    // zero.
    play(1);
    ASSERT_FALSE(flashed());
    hero->restoreHealth(0);
    EXPECT_EQ(hero->getSprite()->getBodySprite()->getColor(), (engine::Color3B{128, 255, 128}));
    // Healing does not revive: at zero health the 50 points are ignored.
    hero->setHp(0);
    hero->restoreHealth(50);
    EXPECT_EQ(hero->getHp(), 0);
}

TEST_F(AsepTest, RegenerationTicksAboutOnceASecondOnlyWhileAlive) {
    play(3);
    EXPECT_EQ(hero->getHp(), 200);  // no regeneration before upgrades
    hero->setHp(100);
    hero->setHpRegen(5);
    // Three ticks of 5 lift 100 to 115. The extra 0.1 s gives the third tick room and stays well
    // short of a fourth.
    play(3.1f);
    EXPECT_EQ(hero->getHp(), 115);
    hero->setHp(0);
    play(3);
    EXPECT_EQ(hero->getHp(), 0);
}

TEST_F(AsepTest, RapidFireAndAmplifyDamageHoldTheGunsFactorsUntilTheyRunOut) {
    Gun* gun = hero->getGun();
    hero->addBuff(BuffRapidFire::create(3, 2.0f));
    hero->addBuff(BuffAmplifyDamage::create(5, 3.0f));
    // The value is the time between volleys, so rapid fire divides it: 0.35 / 2 = 0.175 s.
    EXPECT_FLOAT_EQ(gun->getAspd(), 0.175f);
    // Without the random spread the attack is exactly 35 * 3 = 105.
    gun->setAtkNoise(0);
    EXPECT_EQ(gun->getAtk(), 105);

    // A second one only lengthens the held one, and only when it lasts longer; its factor is dropped.
    hero->addBuff(BuffRapidFire::create(1, 4.0f));
    // The held buff has 3 s. The cast of 1 s changed nothing and this one of 4 s stretches it to
    // 4, while the factor stays 2.
    hero->addBuff(BuffRapidFire::create(4, 4.0f));
    ASSERT_EQ(hero->getBuffs().size(), 2u);
    EXPECT_FLOAT_EQ(hero->getBuffs().find(BUFF_TYPE_RAPID_FIRE)->getDuration(), 4);
    EXPECT_FLOAT_EQ(gun->getAspd(), 0.175f);

    // 4.1 s end rapid fire but leave amplify damage 0.9 of its 5 s, so the fire rate is back to
    // normal while the attack is still tripled. The next second ends that too.
    play(4.1f);
    EXPECT_FALSE(hero->getBuffs().has(BUFF_TYPE_RAPID_FIRE));
    EXPECT_EQ(gun->getAspd(), 0.35f);
    EXPECT_EQ(gun->getAtk(), 105);
    play(1);
    EXPECT_TRUE(hero->getBuffs().empty());
    EXPECT_EQ(gun->getAtk(), 35);
}

TEST_F(AsepTest, AVolleyFansOutAlongTheFacingFromAheadOfHim) {
    for (int n : {1, 2, 3}) {
        SCOPED_TRACE(n);
        face(0.5f);
        Gun* gun = hero->getGun();
        gun->setBullet(n);
        // One second outlasts the cooldown left by the previous volley; without it the gun would
        // not be ready for the next count.
        gun->update(1);
        ASSERT_TRUE(hero->canShoot());
        std::vector<Ref<Bullet>> bullets = hero->shoot(&world);
        EXPECT_FALSE(hero->canShoot());
        ASSERT_EQ(bullets.size(), size_t(n));
        for (int i = 0; i < n; ++i) {
            // The fan is centred on the facing with 0.1 rad between neighbours: three bullets fly
            // at 0.4, 0.5 and 0.6, two at 0.45 and 0.55, and a single one straight at 0.5.
            const float expected = 0.5f - 0.05f * float(n - 1) + 0.1f * float(i);
            const b2Vec2 v = bullets[i]->getPhysicBody()->GetLinearVelocity();
            EXPECT_NEAR(std::atan2(v.y, v.x), expected, 1e-5f);
            EXPECT_NEAR(v.Length(), 18, 1e-4f);
            // Sprites turn clockwise in degrees and bodies counterclockwise in radians, hence the
            // minus sign and the factor 180 / pi: 0.5 rad becomes about -28.65 degrees.
            EXPECT_NEAR(bullets[i]->getSprite()->getRotation(), -expected * 57.29578f, 1e-3f);
            bullets[i]->cleanup(&world);
        }
    }
}

TEST_F(AsepTest, AShotRightSpawnsTwoToThreeRadiiAheadAtHisHeight) {
    face(0);
    // Twenty shots sample the distance, which may differ from shot to shot. With his radius of
    // 0.35 the bounds are 2 * 0.35 = 0.7 and 3 * 0.35 = 1.05.
    for (int shot = 0; shot < 20; ++shot) {
        hero->getGun()->update(1);
        Ref<Bullet> bullet = hero->shoot(&world).at(0);
        const b2Vec2 offset = bullet->getPosition() - hero->getPosition();
        EXPECT_GE(offset.x, 0.7f - 1e-5f);
        EXPECT_LT(offset.x, 1.05f);
        EXPECT_NEAR(offset.y, 0, 1e-6f);
        bullet->cleanup(&world);
    }
}

TEST_F(AsepTest, AnAimHoldsHisFacingForAMoment) {
    hero->changeDirection();
    EXPECT_FALSE(hero->canChangeDirection());
    // The hold is still on at 0.3 s and over by 0.4 s, so its length lies between the two.
    play(0.3f);
    EXPECT_FALSE(hero->canChangeDirection());
    play(0.1f);
    EXPECT_TRUE(hero->canChangeDirection());
}

TEST_F(AsepTest, ADeadHeroFreezesLetsBulletsPassAndFaints) {
    // Given before death, so that its running out can be watched afterwards; a buff offered to the
    // dead hero is refused.
    hero->addBuff(BuffGuard::create(3));
    hero->setHp(0);
    ASSERT_TRUE(hero->getDead());
    EXPECT_FALSE(hero->canShoot());
    hero->addBuff(BuffRapidFire::create(5, 2));
    EXPECT_FALSE(hero->getBuffs().has(BUFF_TYPE_RAPID_FIRE));

    // A counter rather than a flag, so that a second call of the callback would show up in the
    // last check.
    int done = 0;
    hero->animateDie([&] { ++done; });
    EXPECT_TRUE(hero->getIgnored());
    const b2Fixture* fixture = hero->getPhysicBody()->GetFixtureList();
    EXPECT_FLOAT_EQ(fixture->GetDensity(), 50 * PhysicObject::FROZEN_DENSITY_FACTOR);
    EXPECT_EQ(fixture->GetFilterData().maskBits, constants::MASK_BULLET_PASSABLE);
    // Monster bullets pass him; monsters still bump into him.
    EXPECT_EQ(fixture->GetFilterData().maskBits & constants::CATEGORY_BULLET_MONSTER, 0);
    EXPECT_NE(fixture->GetFilterData().maskBits & constants::CATEGORY_MONSTER, 0);

    AsepSprite* view = hero->getSprite();
    // animateDie drops the torso sprite, so getBodySprite returns null from here on. The fainted
    // pose is drawn by the leg sprite.
    EXPECT_EQ(view->getBodySprite(), nullptr);
    EXPECT_FALSE(view->getHealthBarBase()->isVisible());
    EXPECT_EQ(view->getGunSprite()->getSpriteFrame(), assets.list()->gunFainted(GUN_TYPE_1));
    EXPECT_EQ(layer->getChildren().size(), 3u);  // the view, its shadow and the smoke

    play(0.45f);
    EXPECT_EQ(done, 0);
    play(0.1f);
    EXPECT_EQ(done, 1);
    // The fainted pose alternates its two frames; buffs still run out after death.
    engine::Animation* faint = assets.list()->asepFaintAnim();
    EXPECT_TRUE(view->getLegSprite()->isFrameDisplayed(faint->getFrames()[1].get()));
    play(0.35f);
    EXPECT_TRUE(view->getLegSprite()->isFrameDisplayed(faint->getFrames()[0].get()));
    // The plays since animateDie now add up to 3.4 s, past the guard's 3 s.
    play(2.5f);
    EXPECT_TRUE(hero->getBuffs().empty());
    EXPECT_EQ(done, 1);
}

TEST_F(AsepTest, ReleasingTheHeroTakesHisViewAndShadowOffTheLayer) {
    ASSERT_EQ(layer->getChildren().size(), 2u);
    // The body has to go while the hero still exists, because the pointer to it is read from him.
    world.DestroyBody(hero->getPhysicBody());
    hero = nullptr;
    EXPECT_TRUE(layer->getChildren().empty());
}

/// Every gun: the hero carries it, fires volleys of three, and everything goes again with nothing left over.
class AsepEveryGunTest : public HeroFixture, public ::testing::WithParamInterface<GunType> {
protected:
    // The fixture needs the gun type in its constructor to load that gun's assets. GetParam is
    // static, so it can be called before the parameter interface base is constructed.
    AsepEveryGunTest() : HeroFixture(GetParam()) {}
};

TEST_P(AsepEveryGunTest, FiresAndGoesWithNothingLeftOver) {
    hero->getGun()->setBullet(3);
    std::vector<Ref<Bullet>> flying;
    for (int frame = 0; frame < 60; ++frame) {
        if (hero->canShoot()) {
            // The loop keeps the returned vector alive, so its references can be moved out into
            // flying without touching a dead object.
            for (Ref<Bullet>& bullet : hero->shoot(&world)) {
                EXPECT_EQ(bullet->getType(), hero->getGun()->getBulletType());
                layer->addChild(Ref<engine::Node>(bullet->getSprite()));
                flying.push_back(std::move(bullet));
            }
        }
        world.Step(1 / 60.f, 8, 3);
        host.step();
        hero->update(1 / 60.f);
        for (const Ref<Bullet>& bullet : flying) bullet->update(1 / 60.f);
    }
    // Nine bullets are three volleys. A gun with 0.35 s between volleys fires at about 0, 0.35 and
    // 0.7 s, which just meets this within the second.
    EXPECT_GE(flying.size(), 9u);
    // One bullet goes through its explosion first, so the cleanup below covers an exploded bullet
    // as well as those still in flight.
    flying.front()->explode({});
    host.step(0.2f);
    for (const Ref<Bullet>& bullet : flying) bullet->cleanup(&world);
    flying.clear();
    world.DestroyBody(hero->getPhysicBody());
    hero = nullptr;
    EXPECT_EQ(world.GetBodyCount(), 0);
    EXPECT_TRUE(layer->getChildren().empty());
}

INSTANTIATE_TEST_SUITE_P(Guns, AsepEveryGunTest,
                         ::testing::Values(GUN_TYPE_1, GUN_TYPE_2, GUN_TYPE_3, GUN_TYPE_4, GUN_TYPE_5, GUN_TYPE_6,
                                           GUN_TYPE_7, GUN_TYPE_8, GUN_TYPE_9, GUN_TYPE_10, GUN_TYPE_SPECIAL));

}  // namespace
