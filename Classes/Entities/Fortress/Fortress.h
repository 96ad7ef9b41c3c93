#pragma once

#include "Engine/core/Ref.h"
#include "Entities/Buff/BuffList.h"
#include "Entities/PhysicObject.h"
#include "Helper/RegenClock.h"

class FortressSprite;

/// The domed shield round the orb, which the player defends: when its health reaches 0 the day is lost (the battle
/// control decides that). A static body in the middle of the map that monsters walk into and bullets report
/// hitting, with health, a regeneration tick every second, and buffs, of which only the Guard spell's matters: it
/// cancels every damage. It owns its view and tells it of every hit and heal. The fortress also regenerates at 0
/// health, so it is never out of play by itself.
class Fortress : public PhysicObject {
public:
    /// Health before upgrades.
    static constexpr int FORTRESS_BASE_HP = 1000;
    /// Health added per regeneration tick before upgrades.
    static constexpr int FORTRESS_BASE_HP_REGEN = 0;
    /// Seconds between regeneration ticks.
    static constexpr float FORTRESS_REGEN_DELAY = 1.0f;
    /// Radius of the body's circle, metres.
    static constexpr float BODY_RADIUS = 3.75f;

    /// A fortress with its body at a position in metres, and its view.
    static engine::Ref<Fortress> create(b2World* world, engine::Vec2 position);
    // Out of line, where the view's type is complete.
    Fortress();
    ~Fortress() override;

    /// Full base health, the body and the view.
    bool initWithWorld(b2World* world, engine::Vec2 position) override;
    /// The static circle at the position, with the default filter.
    void createBody(b2World* world, engine::Vec2 position) override;

    /// Steps the buffs (fading the guard out in its last second), then regenerates; seconds of scaled time. The
    /// battle control runs it every frame, also after the fall.
    void update(float dt);
    /// Takes damage; none while guarded. Health stops at 0, and a hit of 1 or more shows on the view.
    void applyDamage(int damage);
    /// Heals up to the maximum, and shows it.
    void restoreHealth(int amount);
    /// Takes a buff, or lengthens the held one of its kind; a new guard shows on the view.
    void addBuff(engine::Ref<Buff> buff);

    int getHp() const { return hp_; }
    void setHp(int hp) { hp_ = hp; }
    int getMaxHP() const { return maxHP_; }
    void setMaxHP(int maxHP) { maxHP_ = maxHP; }
    /// Health added per regeneration tick.
    int getHpRegen() const { return hpRegen_; }
    void setHpRegen(int hpRegen) { hpRegen_ = hpRegen; }
    /// The held buffs.
    const BuffList& getBuffs() const { return buffs_; }
    void setBuffs(BuffList buffs) { buffs_ = std::move(buffs); }
    /// The view.
    FortressSprite* getSprite() const { return sprite_.get(); }

private:
    int hp_ = FORTRESS_BASE_HP;
    int maxHP_ = FORTRESS_BASE_HP;
    int hpRegen_ = FORTRESS_BASE_HP_REGEN;
    BuffList buffs_;
    engine::Ref<FortressSprite> sprite_;
    RegenClock regen_{FORTRESS_REGEN_DELAY};
};
