/*
 * Tests how a gun turns into bullets: the kind it makes, the damage and orbs each bullet of a
 * volley receives, and the cooldown that getBullets starts. No world or stage is needed, since a
 * bullet made here has no physics body yet.
 */
#include <gtest/gtest.h>

#include <set>

#include "Entities/Bullet/Bullet.h"
#include "Entities/Items/Gun.h"

namespace {

TEST(GunShooting, EachGunFiresItsBulletKind) {
    const std::pair<GunType, BulletType> cases[] = {
        {GUN_TYPE_1, BULLET_TYPE_GUN1},
        {GUN_TYPE_9, BULLET_TYPE_GUN1},
        {GUN_TYPE_2, BULLET_TYPE_GUN2},
        {GUN_TYPE_10, BULLET_TYPE_GUN2},
        {GUN_TYPE_SPECIAL, BULLET_TYPE_GUN_SPECIAL},
    };
    for (auto [gun, bullet] : cases) {
        engine::Ref<Bullet> made = Gun::createGun(gun)->createBullet();
        ASSERT_TRUE(made);
        EXPECT_EQ(made->getType(), bullet) << "gun " << gun;
        EXPECT_EQ(made->getPhysicBody(), nullptr);
    }
}

TEST(GunShooting, AVolleyDrawsEachBulletsAttackAndSharesTheOrbs) {
    srand48(7);
    engine::Ref<Gun> gun = Gun::createGun(GUN_TYPE_3);
    gun->setOrbs({Orb::createOrb(ORB_TYPE_LIFESTEAL, 1), Orb::createOrb(ORB_TYPE_CRITICAL, 2)});
    gun->setBullet(3);
    std::set<int> damages;
    for (int volley = 0; volley < 10; ++volley) {
        // Runs out the cooldown of the previous volley before the next is drawn.
        gun->update(1.0f);
        std::vector<engine::Ref<Bullet>> bullets = gun->getBullets();
        ASSERT_EQ(bullets.size(), 3u);
        for (const engine::Ref<Bullet>& bullet : bullets) {
            EXPECT_GE(bullet->getDamage(), 35);
            EXPECT_LE(bullet->getDamage(), 44);
            damages.insert(bullet->getDamage());
            ASSERT_EQ(bullet->getOrbs().size(), 2u);
            // The comparison is with the gun's own orb entries, in the same order, so a volley
            // shares the orbs.
            EXPECT_EQ(bullet->getOrbs()[0], gun->getOrbs()[0]);
            EXPECT_EQ(bullet->getOrbs()[1], gun->getOrbs()[1]);
        }
    }
    // 30 bullets draw from the ten values 35 to 44; more than three different results show that
    // damage is drawn per bullet and is not fixed.
    EXPECT_GT(damages.size(), 3u);
}

TEST(GunShooting, AVolleyStartsTheCooldown) {
    engine::Ref<Gun> gun = Gun::createGun(GUN_TYPE_2);
    ASSERT_TRUE(gun->isReady());
    EXPECT_EQ(gun->getBullets().size(), 1u);
    EXPECT_FALSE(gun->isReady());
    // 0.27 s is just too short and 0.28 s in total is enough.
    gun->update(0.27f);
    EXPECT_FALSE(gun->isReady());
    gun->update(0.01f);
    EXPECT_TRUE(gun->isReady());
}

}  // namespace
