// What the monsters fire: the batsy's and the cyclops's bullets, and the boss's
// slash.

#include "Entities/Bullet/Bullet.h"
#include "Entities/Bullet/BulletSprite.h"
#include "Entities/Monster/Monster9.h"
#include "Entities/Monster/MonsterKinds.h"
#include "Helper/Helper.h"
#include "Preferences/Constants.h"

namespace {

/// Bullets start this many body radii ahead of the shooter's facing.
constexpr float MUZZLE_RADII = 1.5f;

/// Puts a new bullet's body at `from` (metres), flying along the unit direction
/// at its kind's speed, its view turned to match.
engine::Ref<Bullet> launch(BulletType type, int damage, b2World *world, b2Vec2 from, b2Vec2 direction) {
    engine::Ref<Bullet> bullet = Bullet::create(type);
    bullet->setDamage(damage);
    bullet->createBody(world, {from.x, from.y});
    const b2Vec2 velocity = bullet->getSpeedFactor() * direction;
    bullet->getPhysicBody()->SetLinearVelocity(velocity);
    bullet->getSprite()->setRotation(-Helper::vector_to_angle(velocity) * Helper::DEGREES_PER_RADIAN);
    return bullet;
}

/// The unit vector from a point to the monster's target; along its facing when
/// it has none.
b2Vec2 aimFrom(const Monster &monster, b2Vec2 from) {
    if (!monster.getTarget()) return Helper::angle_to_vector(monster.getPhysicBody()->GetAngle());
    b2Vec2 direction = monster.getTarget()->getPosition() - from;
    direction.Normalize();
    return direction;
}

/// The point 1.5 radii ahead of the monster's facing.
b2Vec2 muzzleAhead(const Monster &monster) {
    const b2Body *body = monster.getPhysicBody();
    return body->GetPosition() + (MUZZLE_RADII * monster.getMonsterSize()) * Helper::angle_to_vector(body->GetAngle());
}

}  // namespace

engine::Ref<Bullet> Monster3::shoot(b2World *world) {
    const b2Vec2 from = muzzleAhead(*this);
    return launch(BULLET_TYPE_BATSY, getAtk(), world, from, aimFrom(*this, from));
}

engine::Ref<Bullet> Monster8::shoot(b2World *world) {
    // The muzzle of the facing, from the view's place in points: the spark's
    // point less the body frame's anchor (0.5, 0.265 of a 100-point frame), and 5
    // points lower, where the gun's barrel is.
    const int d = Helper::angle_to_direction(getPhysicBody()->GetAngle(), 8);
    const engine::Vec2 view = getSprite()->getPosition();
    const engine::Vec2 spark = Monster8Sprite::CYCLOPS_GUN_SPARK_POSITION[d];
    const b2Vec2 from((view.x + spark.x - 50) / constants::PTM_RATIO,
                      (view.y + spark.y - 26.5f - 5) / constants::PTM_RATIO / constants::HEIGHT_SCALING);
    return launch(BULLET_TYPE_CYCLOPS, getAtk(), world, from, aimFrom(*this, from));
}

engine::Ref<Bullet> Monster9::superSlash(b2World *world) {
    // Straight along the facing, not at the target.
    const auto damage = static_cast<int>(static_cast<float>(getAtk()) * SLASH_DAMAGE_FACTOR);
    return launch(BULLET_TYPE_BOSS_SLASH, damage, world, muzzleAhead(*this),
                  Helper::angle_to_vector(getPhysicBody()->GetAngle()));
}
