#pragma once

#include "Engine/core/Ref.h"
#include "Entities/World/BattleTypes.h"

/// A timed status effect on an actor. A buff only keeps its kind, the seconds it has left and its parameter; its
/// holder steps it every frame, merges a second buff of the same kind into it, applies and shows its effect, and
/// removes it once it has run out (BuffList). The six kinds share this body: each kind's class only names its
/// parameter and adds its factory.
class Buff : public engine::RefCounted {
public:
    /// Seconds left from which a buff counts as almost expired: its holder starts the fade-out of its effect.
    static constexpr float ALMOST_EXPIRED_TIME = 1.0f;

    /// Which effect this is.
    BuffType getType() const { return type_; }
    void setType(BuffType type) { type_ = type; }
    /// Seconds left; below 0 once it has run out.
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }

    /// Counts a frame's time off, seconds of scaled time; an expired buff stays where it is.
    virtual void update(float dt);
    /// Whether no time is left.
    bool isExpired() const { return duration_ <= 0; }
    /// Whether at most ALMOST_EXPIRED_TIME is left, expired buffs included.
    bool isAlmostExpired() const { return duration_ <= ALMOST_EXPIRED_TIME; }

protected:
    Buff(BuffType type, float duration) : type_(type), duration_(duration) {}

private:
    BuffType type_;
    float duration_;
};

/// Takes a fraction of a monster's walking speed away.
class BuffSlow final : public Buff {
public:
    /// A new slow of some seconds that takes the fraction away.
    static engine::Ref<BuffSlow> create(float duration, float percentage);

    /// Fraction of the walking speed taken away, 0 to 1.
    float getPercentage() const { return percentage_; }
    void setPercentage(float percentage) { percentage_ = percentage; }

private:
    BuffSlow(float duration, float percentage) : Buff(BUFF_TYPE_SLOW, duration), percentage_(percentage) {}
    float percentage_;
};

/// Holds a monster still: it neither walks nor attacks.
class BuffFreeze final : public Buff {
public:
    /// A new freeze of some seconds.
    static engine::Ref<BuffFreeze> create(float duration);

private:
    explicit BuffFreeze(float duration) : Buff(BUFF_TYPE_FREEZE, duration) {}
};

/// Burns a monster: every interval a tick falls due, and the monster takes the damage and resets the tick. The
/// creator sets the interval, which also puts the first tick a random 0 to 0.3 s after the start, so that burns
/// started together do not tick in step.
class BuffBurn final : public Buff {
public:
    /// A new burn of some seconds dealing damage at each tick; the caller then sets the interval.
    static engine::Ref<BuffBurn> create(float duration, int dps);

    /// Damage of one tick.
    int getDps() const { return dps_; }
    void setDps(int dps) { dps_ = dps; }
    /// Sets the seconds between ticks, and starts the tick clock a random 0 to 0.3 s short of the first tick.
    void setInterval(float interval);
    /// Counts down the duration, then either marks a tick due or advances the tick clock.
    void update(float dt) override;
    /// Whether a tick is due; the clock waits until reset.
    bool isActive() const { return active_; }
    /// The holder has applied the tick: the clock starts over.
    void reset();

private:
    BuffBurn(float duration, int dps) : Buff(BUFF_TYPE_BURN, duration), dps_(dps) {}
    int dps_;
    float interval_ = 0;   // seconds between ticks
    float tickTimer_ = 0;  // seconds counted toward the next tick
    bool active_ = false;
};

/// Cancels every damage to the hero or the fortress.
class BuffGuard final : public Buff {
public:
    /// A new guard of some seconds.
    static engine::Ref<BuffGuard> create(float duration);

private:
    explicit BuffGuard(float duration) : Buff(BUFF_TYPE_GUARD, duration) {}
};

/// A factor on the hero's gun: its fire rate (rapid fire) or its attack (amplify damage).
class BuffMultiplier : public Buff {
public:
    /// The factor on the gun's fire rate or attack.
    float getMultiplier() const { return multiplier_; }
    void setMultiplier(float multiplier) { multiplier_ = multiplier; }

protected:
    BuffMultiplier(BuffType type, float duration, float multiplier) : Buff(type, duration), multiplier_(multiplier) {}

private:
    float multiplier_;
};

/// The hero's gun fires its volleys the multiplier's times as often.
class BuffRapidFire final : public BuffMultiplier {
public:
    /// A new rapid fire of some seconds with a fire-rate factor.
    static engine::Ref<BuffRapidFire> create(float duration, float multiplier);

private:
    BuffRapidFire(float duration, float multiplier) : BuffMultiplier(BUFF_TYPE_RAPID_FIRE, duration, multiplier) {}
};

/// Every bullet of the hero's gun hits the multiplier's times as hard.
class BuffAmplifyDamage final : public BuffMultiplier {
public:
    /// A new amplify damage of some seconds with an attack factor.
    static engine::Ref<BuffAmplifyDamage> create(float duration, float multiplier);

private:
    BuffAmplifyDamage(float duration, float multiplier)
        : BuffMultiplier(BUFF_TYPE_AMPLIFY_DAMAGE, duration, multiplier) {}
};
