#pragma once
// The eleven spell kinds. Each names its own stats over the shared body of Magic and holds the callback
// interface through which its effect reports to the spell controller.

#include "Entities/Items/Magic.h"

class MagicIce1Delegate;
class MagicIce2Delegate;
class MagicFire1Delegate;
class MagicFire2Delegate;
class MagicLightning1Delegate;
class MagicLightning2Delegate;
class MagicBlackholeDelegate;
class MagicHealDelegate;
class MagicGuardDelegate;
class MagicRapidFireDelegate;
class MagicAmplifyDamageDelegate;

/// The body of a spell kind: its factory, its initialiser and its callback interface, a plain pointer that the
/// spell controller sets before each cast.
template <class Self, MagicType Type, class Delegate, class Base>
class MagicOf : public Base {
public:
    /// A new spell of this kind at a 1-based level; null outside the kind's range.
    static engine::Ref<Self> create(int level) { return engine::create<Self>(level); }
    /// Sets this kind up at a 1-based level; false outside its range.
    bool init(int level) { return this->initKind(Type, level); }

    /// Where the effect reports its hits and its end.
    Delegate* getDelegate() const { return delegate_; }
    void setDelegate(Delegate* delegate) { delegate_ = delegate; }

private:
    Delegate* delegate_ = nullptr;
};

/// The ice strikes: damage, and a freeze that stops monsters moving and attacking.
template <class Base>
class IceMagic : public Base {
public:
    /// Damage of one ice wall, a multiple of the mage's magic attack.
    float getDamage() const { return this->stats_.damage; }
    /// Seconds a struck monster stays frozen.
    float getFreezeDuration() const { return this->stats_.duration; }
    /// Ice walls per cast.
    int getIceWallQuantity() const { return this->stats_.hits; }
    /// Ice walls of the current cast so far.
    int getIceWallCounter() const { return this->hitCounter_; }
    void setIceWallCounter(int count) { this->hitCounter_ = count; }
};

/// The fire strikes: damage, and a burn that deals damage every second.
template <class Base>
class FireMagic : public Base {
public:
    /// Damage of one fire ball, a multiple of the mage's magic attack.
    float getDamage() const { return this->stats_.damage; }
    /// Seconds a struck monster burns.
    float getBurnDuration() const { return this->stats_.duration; }
    /// Burn damage per tick, a multiple of the mage's magic attack.
    float getDps() const { return this->stats_.dps; }
    /// Fire balls per cast.
    int getFireBallQuantity() const { return this->stats_.hits; }
    /// Fire balls of the current cast so far.
    int getFireBallCounter() const { return this->hitCounter_; }
    void setFireBallCounter(int count) { this->hitCounter_ = count; }
};

/// The lightning strikes: damage, and a paralysis that slows monsters.
template <class Base>
class LightningMagic : public Base {
public:
    /// Damage of one bolt, a multiple of the mage's magic attack.
    float getDamage() const { return this->stats_.damage; }
    /// Seconds a struck monster stays slowed.
    float getSlowDuration() const { return this->stats_.duration; }
    /// Slow fraction, as the slow buff takes it.
    float getSlowPercentage() const { return this->stats_.slowPercentage; }
    /// Bolts per cast.
    int getLightningBoltQuantity() const { return this->stats_.hits; }
    /// Bolts of the current cast so far.
    int getLightningBoltCounter() const { return this->hitCounter_; }
    void setLightningBoltCounter(int count) { this->hitCounter_ = count; }
};

/// "Ice Spike": ice walls in the aimed area.
class MagicIce1 final : public MagicOf<MagicIce1, MAGIC_TYPE_ICE1, MagicIce1Delegate, IceMagic<AimedMagic>> {
public:
    /// The first-day tutorial lengthens the freeze of its scripted cast.
    void setFreezeDuration(float seconds) { stats_.duration = seconds; }
};

/// "Storm of Ice": ice walls all over the visible battlefield.
class MagicIce2 final : public MagicOf<MagicIce2, MAGIC_TYPE_ICE2, MagicIce2Delegate, IceMagic<ScreenMagic>> {};

/// "Fire Ball": fire balls in the aimed area.
class MagicFire1 final : public MagicOf<MagicFire1, MAGIC_TYPE_FIRE1, MagicFire1Delegate, FireMagic<AimedMagic>> {};

/// "Rain of Fire": fire balls all over the visible battlefield.
class MagicFire2 final : public MagicOf<MagicFire2, MAGIC_TYPE_FIRE2, MagicFire2Delegate, FireMagic<ScreenMagic>> {};

/// "Thunder Strike": lightning bolts in the aimed area.
class MagicLightning1 final
    : public MagicOf<MagicLightning1, MAGIC_TYPE_LIGHTNING1, MagicLightning1Delegate, LightningMagic<AimedMagic>> {};

/// "Wrath of Thunder": lightning bolts all over the visible battlefield.
class MagicLightning2 final
    : public MagicOf<MagicLightning2, MAGIC_TYPE_LIGHTNING2, MagicLightning2Delegate, LightningMagic<ScreenMagic>> {};

/// "Blackhole": a vortex at the aimed point that drags monsters in and kills them.
class MagicBlackhole final : public MagicOf<MagicBlackhole, MAGIC_TYPE_BLACKHOLE, MagicBlackholeDelegate, AimedMagic> {
public:
    /// Seconds the vortex lasts.
    float getDuration() const { return stats_.duration; }
    /// Whether the vortex is pulling monsters in right now.
    bool getItCurrentlySuckEverything() const { return pulling_; }
    void setItCurrentlySuckEverything(bool pulling) { pulling_ = pulling; }

private:
    bool pulling_ = false;
};

/// "Heal": restores part of the hero's and the shield's HP.
class MagicHeal final : public MagicOf<MagicHeal, MAGIC_TYPE_HEAL, MagicHealDelegate, InstantMagic> {
public:
    /// Fraction of the maximum HP restored.
    float getAmmount() const { return stats_.amount; }
    using InstantMagic::getFortress;
    using InstantMagic::setFortress;
};

/// "Guard": the hero and the shield ignore all damage for a while.
class MagicGuard final : public MagicOf<MagicGuard, MAGIC_TYPE_GUARD, MagicGuardDelegate, InstantMagic> {
public:
    /// Seconds the guard lasts.
    float getDuration() const { return stats_.duration; }
    using InstantMagic::getFortress;
    using InstantMagic::setFortress;
};

/// "Rapid Fire": the hero's gun fires twice as fast for a while.
class MagicRapidFire final
    : public MagicOf<MagicRapidFire, MAGIC_TYPE_RAPID_FIRE, MagicRapidFireDelegate, InstantMagic> {
public:
    /// Seconds the buff lasts.
    float getDuration() const { return stats_.duration; }
};

/// "Amplify Damage": the hero's gun hits three times as hard for a while.
class MagicAmplifyDamage final
    : public MagicOf<MagicAmplifyDamage, MAGIC_TYPE_AMPLIFY_DAMAGE, MagicAmplifyDamageDelegate, InstantMagic> {
public:
    /// Seconds the buff lasts.
    float getDuration() const { return stats_.duration; }
};
