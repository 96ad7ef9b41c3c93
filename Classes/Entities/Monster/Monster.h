#pragma once
// The enemies of the battle: the base that every monster kind shares, its factory, and the interface of the kinds
// that shoot.

#include <box2d/box2d.h>

#include "Engine/actions/Action.h"
#include "Engine/core/Geometry.h"
#include "Engine/core/Ref.h"
#include "Entities/Buff/BuffList.h"
#include "Entities/PhysicObject.h"
#include "Entities/World/BattleTypes.h"

class Bullet;
class MonsterSprite;
struct MonsterKind;

/// One enemy on the battlefield: a dynamic circular body, the statistics of its kind at its level, the buffs it
/// holds, the fortress or the hero it walks to, and its view. A monster has no loop of its own: the battle control
/// ticks it once a frame, reads its tests to decide whether it turns, walks or attacks, starts its attack and its
/// end through the animate operations, and removes it only at the end of a frame (cleanup). The nine kinds differ
/// in their row of the kinds table (MonsterKind) and, for a few, in a step of their own; they are made only
/// through create.
///
/// The body can be held still for several reasons at once (an attack playing, a freeze buff). Each reason is held
/// and released on its own, and the body becomes heavy with the first hold and light again with the last
/// release, so no interruption can leave it heavy.
class Monster : public PhysicObject {
public:
    /// Metres between centres within which a monster whose target is not locked notices the hero.
    static constexpr float MONSTERS_SIGHT_RANGE = 6.25f;
    /// Width of the sight cone, radians, centred on the facing.
    static constexpr float MONSTERS_SIGHT_ANGLE = 2.25f;
    /// Metres between shapes from which a melee monster stops walking and starts an attack.
    static constexpr float MONSTERS_MELEE_CONST = 0.15f;

    /// Why the body is held still; each is held at most once.
    enum class BodyHold : unsigned { Attack = 1, Freeze = 2 };

    /// A monster of a kind at a 1-based level with its body at a position in metres; null for a kind outside the
    /// enumeration or a level outside the kind's table.
    static engine::Ref<Monster> create(MonsterType type, int level, b2World* world, engine::Vec2 position);

    ~Monster() override;

    /// Resets the state and builds the body (the kind's, through createBody).
    bool initWithWorld(b2World* world, engine::Vec2 position) override;
    /// The dynamic body with the kind's circle: radius and density of the kind, no friction, a monster's filter.
    void createBody(b2World* world, engine::Vec2 position) override;
    /// Builds the monster at a 1-based level; each kind fills its statistics and its view on top.
    virtual bool initWithLevel(int level, b2World* world, engine::Vec2 position);

    MonsterType getType() const { return type_; }
    /// Level index: the 1-based level minus 1.
    int getLevel() const { return level_; }
    /// False for the kinds that shoot.
    bool getMelee() const { return melee_; }
    /// What it walks to and attacks: the fortress or the hero; null until the battle control sets it.
    PhysicObject* getTarget() const { return target_.get(); }
    void setTarget(PhysicObject* target) { target_ = target; }
    /// Once true, the battle control no longer changes the target.
    bool getTargetLocked() const { return targetLocked_; }
    void setTargetLocked(bool locked) { targetLocked_ = locked; }
    /// The buffs held, in the order they came.
    const BuffList& getBuffs() const { return buffs_; }
    MonsterSprite* getSprite() const { return sprite_.get(); }
    /// HP is 0.
    bool getDead() const { return hp_ <= 0; }
    /// Its death, capture, explosion or retreat has begun: nothing starts another end for it.
    bool getIgnored() const { return ignored_; }
    int getHp() const { return hp_; }
    int getMaxHP() const { return maxHP_; }
    /// Fraction of a bullet's damage taken away, 0 to 1.
    float getDef() const { return def_; }
    /// Walking speed, m/s, after slows.
    float getMoveSpeed() const;
    void setMoveSpeed(float speed) { moveSpeed_ = speed; }
    /// Damage of one hit or one bullet.
    int getAtk() const { return atk_; }
    void setAtk(int atk) { atk_ = atk; }
    /// Seconds from the start of one attack to the start of the next.
    float getAspd() const { return aspd_; }
    void setAspd(float aspd) { aspd_ = aspd; }
    /// Reach, metres between the shapes.
    float getRange() const { return range_; }
    /// Coins paid for the kill.
    int getCoin() const { return coin_; }
    /// Body radius, metres.
    float getMonsterSize() const;

    /// The frame's tick on scaled time: buffs and burn ticks, the attack and stun timers, then the view.
    virtual void update(float dt);
    /// Takes damage (a negative amount heals, with no cap); nothing once dead. HP never goes below 0.
    void applyDamage(int damage);
    /// Takes a buff; a held kind only lengthens the held one. Nothing once dead.
    virtual void addBuff(engine::Ref<Buff> buff);
    /// Blocks walking, not attacking, for some seconds.
    void miniStun(float seconds) { stunTimer_ = seconds; }
    /// Alive, not attacking and not frozen.
    bool canResponse() const;
    /// Can respond and is not stunned.
    bool canMove() const { return canResponse() && stunTimer_ <= 0; }
    /// Can respond and the attack cooldown is over.
    bool canAttack() const { return canResponse() && attackCooldown_ <= 0; }

    /// Starts an attack: the cooldown restarts and the view plays it, running the hit or shot at its moment.
    void animateAttack(engine::Ref<engine::ActionInstant> hit);
    /// Out of play and touching nothing; the view plays the death, then runs done.
    void animateDie(engine::Ref<engine::ActionInstant> done);
    /// Out of play and touching nothing; the view shrinks into the black hole, then runs done.
    void animateSucked(engine::Ref<engine::ActionInstant> done);
    /// Takes the body out of the world and the view off its layer, once; a second call does nothing. Only at the
    /// end of a frame.
    void cleanup(b2World* world);

    /// Holds the body still for a reason: at rest and heavy, unless another reason already holds it.
    void holdBody(BodyHold reason);
    /// Gives back the reason's hold, if it has one; the last one makes the body light again.
    void releaseBody(BodyHold reason);
    /// Whether any reason holds the body.
    bool isBodyHeld() const { return holds_ != 0; }

protected:
    /// Stores the kind's row before the body is built from it.
    void setKind(const MonsterKind& kind) { kind_ = &kind; }
    const MonsterKind& kind() const { return *kind_; }
    /// Keeps the view, the only owning reference.
    void setSprite(engine::Ref<MonsterSprite> sprite);
    /// The boss's last stand and retreat.
    void setIgnored(bool ignored) { ignored_ = ignored; }
    void setHp(int hp) { hp_ = hp; }
    void setAttackCooldown(float seconds) { attackCooldown_ = seconds; }

private:
    /// The tick's buff steps: burn ticks, and the end effects of those that ran out.
    void updateBuffs(float dt);

    const MonsterKind* kind_ = nullptr;
    MonsterType type_ = MONSTER_TYPE_JELLYPO;
    int level_ = 0;
    bool melee_ = true;
    engine::Ref<PhysicObject> target_;
    bool targetLocked_ = false;
    BuffList buffs_;
    engine::Ref<MonsterSprite> sprite_;
    bool ignored_ = false;
    int hp_ = 0;
    int maxHP_ = 0;
    float def_ = 0;
    float moveSpeed_ = 0;
    int atk_ = 0;
    float aspd_ = 0;
    float range_ = 0;
    int coin_ = 0;
    float attackCooldown_ = 0;  // seconds until the next attack may start
    float stunTimer_ = 0;       // seconds during which it may not walk
    unsigned holds_ = 0;        // BodyHold bits
};

/// The kinds that shoot (the batsy and the cyclops). The battle control finds it on a monster by a dynamic cast.
class RangedMonsterDelegate {
public:
    virtual ~RangedMonsterDelegate() = default;
    /// A new bullet with its body in the world, flying at the target; the caller puts it into the world's bullets
    /// and its view on the battle layer.
    virtual engine::Ref<Bullet> shoot(b2World* world) = 0;
};
