#pragma once

#include <functional>
#include <vector>

#include "Engine/core/Ref.h"
#include "Entities/Items/Orb.h"
#include "Entities/PhysicObject.h"
#include "Entities/World/BattleTypes.h"

class BulletSprite;

/// Any projectile of the battle: the hero's shots, the monsters' shots and the boss's slash. A bullet is a small
/// sensor circle that flies straight at its kind's speed, carries the damage its shooter gave it and, for the
/// hero's shots, the gun's orbs, and owns the view that draws it and plays its explosion. The six kinds differ only
/// in numbers and pictures, so they are rows of one table.
///
/// One shot: create the kind, set the damage (and orbs), createBody at the spawn point, set the body's velocity to
/// the unit direction times getSpeedFactor(), and turn the view. The battle adds the bullet and its view, steps it
/// each frame, resolves its contacts, and calls cleanup in the removal step of the frame in which it is spent.
class Bullet : public PhysicObject {
public:
    /// Circle radius (metres) and flight speed (metres per second) of each kind.
    static constexpr float BULLET_1_SIZE = 0.15f;
    static constexpr float BULLET_1_SPEED_FACTOR = 18.0f;
    static constexpr float BULLET_2_SIZE = 0.10f;
    static constexpr float BULLET_2_SPEED_FACTOR = 20.0f;
    static constexpr float BULLET_SPECIAL_SIZE = 0.15f;
    static constexpr float BULLET_SPECIAL_SPEED_FACTOR = 20.0f;
    static constexpr float BULLET_ENEMY_1_SIZE = 0.10f;
    static constexpr float BULLET_ENEMY_1_SPEED_FACTOR = 13.0f;
    static constexpr float BULLET_ENEMY_2_SIZE = 0.10f;
    static constexpr float BULLET_ENEMY_2_SPEED_FACTOR = 16.0f;
    static constexpr float BULLET_BOSS_SPECIAL_ATTACK_SIZE = 1.15f;
    static constexpr float BULLET_BOSS_SPECIAL_ATTACK_SPEED_FACTOR = 18.0f;

    /// A new bullet of the kind with its view, not yet in any world; null for a kind outside the enumeration.
    static engine::Ref<Bullet> create(BulletType type);
    ~Bullet() override;

    /// Sets the kind's speed and builds its view; false for a kind outside the enumeration.
    bool init(BulletType type);
    /// Makes the bullet's dynamic sensor body at a position in metres; it has no velocity until the shooter sets it.
    void createBody(b2World* world, engine::Vec2 position) override;

    /// The kind.
    BulletType getType() const { return type_; }
    /// Sets the kind; its body is that kind's when it is made afterwards.
    void setType(BulletType type) { type_ = type; }
    /// Flight speed, metres per second.
    float getSpeedFactor() const { return speedFactor_; }
    void setSpeedFactor(float speed) { speedFactor_ = speed; }
    /// Damage of a hit, set by the shooter.
    int getDamage() const { return damage_; }
    void setDamage(int damage) { damage_ = damage; }
    /// The orbs whose effects a hit applies; empty for monster bullets.
    const std::vector<engine::Ref<Orb>>& getOrbs() const { return orbs_; }
    void setOrbs(std::vector<engine::Ref<Orb>> orbs) { orbs_ = std::move(orbs); }
    /// The view; the battle adds it to the battle layer.
    BulletSprite* getSprite() const { return sprite_.get(); }
    void setSprite(engine::Ref<BulletSprite> sprite);

    /// The per-frame step, seconds of scaled time: places the view over the body.
    void update(float dt);
    /// Whether the hero fired it.
    bool isPlayerBullet() const { return isPlayerBullet(type_); }
    static bool isPlayerBullet(BulletType type) { return type <= BULLET_TYPE_GUN_SPECIAL; }
    /// The bullet is spent: it stops, touches nothing more, and plays its explosion, if its kind has one; `done`
    /// runs when that has played, or at once for a kind without one.
    void explode(std::function<void()> done);
    /// Takes the view out of the battle layer and the body out of the world; a second call does nothing.
    void cleanup(b2World* world);

private:
    BulletType type_ = BULLET_TYPE_GUN1;
    float speedFactor_ = 0;
    int damage_ = 0;
    std::vector<engine::Ref<Orb>> orbs_;
    engine::Ref<BulletSprite> sprite_;
};
