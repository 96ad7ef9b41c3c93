// What the monsters fire: where their bullets start, where they fly and how hard they hit.

#include <cmath>

#include "Entities/Bullet/Bullet.h"
#include "Entities/Bullet/BulletSprite.h"
#include "Tests/Classes/Entities/Monster/MonsterFixture.h"

namespace {

using engine::Ref;

// Holds a reference to each bullet a test fires. The monster fires, keep() stores the result, and
// the test reads start, velocity and damage at once, with no step of the world in between, so the
// numbers are those of the moment of firing.
class MonsterShotsTest : public monster_testing::MonsterWorld {
protected:
    // The bullets' bodies leave the world first, while the base fixture is still whole.
    void TearDown() override {
        for (const Ref<Bullet>& b : bullets) b->cleanup(&world);
        bullets.clear();
        MonsterWorld::TearDown();
    }
    // The stored reference keeps the returned raw pointer valid until TearDown.
    Bullet* keep(Ref<Bullet> bullet) {
        EXPECT_NE(bullet, nullptr);
        bullets.push_back(bullet);
        return bullet.get();
    }
    std::vector<Ref<Bullet>> bullets;
};

TEST_F(MonsterShotsTest, ABatsyShootsFromAheadOfItsFacingAtItsTarget) {
    Monster* target = spawn(MONSTER_TYPE_SLIMEY, 1, {12, 10});
    // Facing up, its target 2 m to the right.
    auto* batsy = spawn<Monster3>(MONSTER_TYPE_BATSY, 1, {10, 10}, static_cast<float>(M_PI) / 2);
    batsy->setTarget(target);
    Bullet* bullet = keep(batsy->shoot(&world));
    EXPECT_EQ(bullet->getType(), BULLET_TYPE_BATSY);
    EXPECT_EQ(bullet->getDamage(), batsy->getAtk());
    const b2Vec2 start = bullet->getPosition();
    EXPECT_NEAR(start.x, 10, 1e-5);
    // The shot starts 0.6 m ahead along the facing. Facing up from (10, 10), that leaves x alone
    // and gives y = 10.6.
    EXPECT_NEAR(start.y, 10.6f, 1e-5);
    const b2Vec2 v = bullet->getPhysicBody()->GetLinearVelocity();
    EXPECT_NEAR(v.Length(), bullet->getSpeedFactor(), 1e-4);
    // The flight is aimed from the start point, not from the body: (12, 10) - (10, 10.6) = (2,
    // -0.6), about -16.7 degrees. The sprite's rotation counts clockwise, so its sign is the
    // opposite.
    EXPECT_NEAR(std::atan2(v.y, v.x), std::atan2(10 - 10.6f, 2.0f), 1e-5);
    EXPECT_NEAR(bullet->getSprite()->getRotation(), -std::atan2(v.y, v.x) * 57.29578f, 1e-3);
}

TEST_F(MonsterShotsTest, ACyclopsShootsFromTheMuzzleOfItsFacingAtThatMoment) {
    Monster* target = spawn(MONSTER_TYPE_SLIMEY, 1, {20, 20});
    auto* cyclops = spawn<Monster8>(MONSTER_TYPE_CYCLOPS, 1, {10, 10});
    cyclops->setTarget(target);
    for (int d : {0, 4, 6}) {
        const float angle = -static_cast<float>(M_PI) / 2 - static_cast<float>(d) * static_cast<float>(M_PI) / 4;
        // The body is turned between shots while the target stays put, so the muzzle has to be
        // looked up from the angle at each shot.
        cyclops->getPhysicBody()->SetTransform(b2Vec2(10, 10), angle);
        const engine::Vec2 spark = Monster8Sprite::CYCLOPS_GUN_SPARK_POSITION[d];
        Bullet* bullet = keep(cyclops->shoot(&world));
        EXPECT_EQ(bullet->getType(), BULLET_TYPE_CYCLOPS);
        // Worked in points: the body at 10 m stands at 320 across and 240 up (10 * 32 * 0.75). The
        // spark point is taken relative to (50, 31.5) and the sum is turned back into metres,
        // undoing the 0.75 for y.
        EXPECT_NEAR(bullet->getPosition().x, (320 + spark.x - 50) / 32, 1e-4) << "direction " << d;
        EXPECT_NEAR(bullet->getPosition().y, (240 + spark.y - 31.5f) / 32 / 0.75f, 1e-4) << "direction " << d;
    }
}

TEST_F(MonsterShotsTest, TheBossSlashFliesAlongItsFacingThreeTimesAsHardAsAStrike) {
    struct Case {
        int level, damage;
    };
    for (Case c : {Case{1, 300}, Case{5, 3600}}) {
        auto* boss = spawn<Monster9>(MONSTER_TYPE_JACKY, c.level, {10, 10}, 0);
        boss->setTarget(spawn(MONSTER_TYPE_SLIMEY, 1, {10, 20}));  // above: the slash ignores it
        Bullet* slash = keep(boss->superSlash(&world));
        EXPECT_EQ(slash->getType(), BULLET_TYPE_BOSS_SLASH);
        EXPECT_EQ(slash->getDamage(), c.damage);
        // At angle 0 the slash starts 1.5 * 0.65 = 0.975 m to the right of the body, at x =
        // 10.975.
        EXPECT_NEAR(slash->getPosition().x, 10 + 1.5f * 0.65f, 1e-5);
        EXPECT_NEAR(slash->getPhysicBody()->GetLinearVelocity().y, 0, 1e-5);
        EXPECT_GT(slash->getPhysicBody()->GetLinearVelocity().x, 0);
    }
}

}  // namespace
