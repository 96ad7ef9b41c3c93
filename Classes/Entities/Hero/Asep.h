#pragma once

#include <functional>
#include <vector>

#include "Engine/core/Ref.h"
#include "Entities/Buff/BuffList.h"
#include "Entities/PhysicObject.h"
#include "Helper/RegenClock.h"

class AsepSprite;
class Bullet;
class Gun;

/// The hero, the one actor the player steers and fires: a round body that walks at his speed and faces where he
/// last aimed or walked, with health and its regeneration, the equipped gun, the buffs of the spells cast on him,
/// and his view, which he tells of every change. He has no loop of his own: the battle control steps him each
/// frame, moves and aims him from the two sticks, fires whenever his gun is ready, and hands him damage, healing
/// and buffs. Aiming locks his facing for a moment, so he can walk away from where he shoots. A dead hero stays
/// in the world for the rest of the day, a frozen body that bullets pass and monsters still bump into.
class Asep : public PhysicObject {
public:
    /// Radius of the body's circle, metres.
    static constexpr float ASEP_SIZE = 0.35f;
    /// Density of the body.
    static constexpr float ASEP_DENSITY = 50.0f;
    /// Seconds an aim keeps walking from turning him.
    static constexpr float ASEP_DIRECTION_DELAY = 0.35f;
    /// Seconds between regeneration ticks.
    static constexpr float ASEP_REGEN_DELAY = 1.0f;
    /// Health before upgrades.
    static constexpr int ASEP_BASE_HP = 200;
    /// Health added per regeneration tick before upgrades.
    static constexpr int ASEP_BASE_HP_REGEN = 0;
    /// Walking speed before upgrades, metres per second.
    static constexpr float ASEP_BASE_MOVESPEED = 5.0f;
    /// Radians between neighbouring bullets of a volley's fan.
    static constexpr float VOLLEY_SPREAD = 0.1f;
    /// Body angle of the hero facing down the screen, towards the player, radians: a new hero's, and the one the
    /// tutorial and the won day's pose turn him to.
    static constexpr float FACING_DOWN = -b2_pi / 2;

    /// A hero with his body at a position in metres, facing down the screen, and his view; no gun yet.
    static engine::Ref<Asep> create(b2World* world, engine::Vec2 position);
    // Out of line, where the view's type is complete.
    Asep();
    ~Asep() override;

    /// Base stats, the body and the view.
    bool initWithWorld(b2World* world, engine::Vec2 position) override;
    /// The dynamic circle at the position, damped, frictionless, on the player's side, facing down the screen.
    void createBody(b2World* world, engine::Vec2 position) override;

    /// The per-frame step, seconds of scaled time: buffs (their end effects too, also after death), the gun's
    /// cooldown, the aim lock, regeneration while alive, and the view.
    void update(float dt);
    /// Takes damage that the caller has already reduced; none while guarded, none once dead. Health stops at 0,
    /// and a hit of 1 or more flashes the view and grunts.
    void applyDamage(int damage);
    /// Heals up to the maximum and flashes the view green, whatever the amount; nothing once dead.
    void restoreHealth(int amount);
    /// Takes a buff and starts its effect, or only lengthens the held buff of its kind; nothing once dead.
    void addBuff(engine::Ref<Buff> buff);

    /// Whether walking may turn him: no aim within the last ASEP_DIRECTION_DELAY seconds.
    bool canChangeDirection() const { return directionTimer_ <= 0; }
    /// An aim: walking does not turn him for ASEP_DIRECTION_DELAY seconds.
    void changeDirection() { directionTimer_ = ASEP_DIRECTION_DELAY; }
    /// Whether he is alive and his gun is ready.
    bool canShoot() const;
    /// Fires one volley along his facing, a fan of the gun's bullets spawned ahead of him with their bodies and
    /// velocities, and restarts the gun's cooldown. The caller adds them to the world and the battle layer. With
    /// no gun there are none.
    std::vector<engine::Ref<Bullet>> shoot(b2World* world);
    /// The death: out of play, frozen, bullets pass; `done` runs when the view has played it.
    void animateDie(std::function<void()> done);

    int getHp() const { return hp_; }
    void setHp(int hp) { hp_ = hp; }
    int getMaxHP() const { return maxHP_; }
    void setMaxHP(int maxHP) { maxHP_ = maxHP; }
    /// Health added per regeneration tick.
    int getHpRegen() const { return hpRegen_; }
    void setHpRegen(int hpRegen) { hpRegen_ = hpRegen; }
    /// Walking speed, metres per second.
    float getMoveSpeed() const { return moveSpeed_; }
    void setMoveSpeed(float speed) { moveSpeed_ = speed; }
    /// The held buffs, oldest first.
    const BuffList& getBuffs() const { return buffs_; }
    /// Replaces the held buffs as they stand, starting and ending no effect.
    void setBuffs(BuffList buffs) { buffs_ = std::move(buffs); }
    /// The equipped gun; null only when the saved game names a gun the player does not own.
    Gun* getGun() const { return gun_.get(); }
    void setGun(engine::Ref<Gun> gun);
    /// The view; the battle layer adds it.
    AsepSprite* getSprite() const { return sprite_.get(); }
    /// Whether his health is gone; nothing brings him back during the day.
    bool getDead() const { return hp_ <= 0; }
    /// Whether his death has started.
    bool getIgnored() const { return ignored_; }

private:
    /// Gives the gun a new buff's factor.
    void startBuff(const Buff& buff);
    /// Shows a held buff's overlay, steady.
    void showBuff(BuffType type);
    void endBuff(const Buff& buff);

    int hp_ = ASEP_BASE_HP;
    int maxHP_ = ASEP_BASE_HP;
    int hpRegen_ = ASEP_BASE_HP_REGEN;
    float moveSpeed_ = ASEP_BASE_MOVESPEED;
    BuffList buffs_;
    engine::Ref<Gun> gun_;
    engine::Ref<AsepSprite> sprite_;
    bool ignored_ = false;
    float directionTimer_ = 0;  // seconds left of the aim lock
    RegenClock regen_{ASEP_REGEN_DELAY};
};
