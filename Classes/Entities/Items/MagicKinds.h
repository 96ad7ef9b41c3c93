#pragma once
// The eleven spell kinds. Each names its own stats over the shared body of Magic and holds the callback
// interface through which its effect reports to the spell controller.

#include "Entities/Items/Magic.h"
#include "Entities/Items/MagicDelegates.h"
#include "Entities/Magic/StrikeArea.h"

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

/// What the effect of a strike spell needs of its item: how often a cast strikes, where, and whom to tell.
class StrikeMagic {
public:
    /// Hits per cast.
    virtual int getHitCount() const = 0;
    /// The ground a cast started now covers.
    virtual StrikeArea getStrikeArea() const = 0;
    /// A hit of the cast over that ground has landed.
    virtual void reportHit(const StrikeArea& area) = 0;
    /// The cast over that ground has ended.
    virtual void reportFinished(const StrikeArea& area) = 0;

protected:
    ~StrikeMagic() = default;
};

/// The body of a strike spell kind: it reports its effect's hits and its end through the two operations of its
/// callback interface.
template <class Self, MagicType Type, class Delegate, class Base, void (Delegate::*Hit)(Self*, const StrikeArea&),
          void (Delegate::*Finished)(Self*, const StrikeArea&)>
class StrikeOf : public MagicOf<Self, Type, Delegate, Base>, public StrikeMagic {
public:
    int getHitCount() const override { return this->stats_.hits; }
    StrikeArea getStrikeArea() const override { return this->strikeArea(); }
    void reportHit(const StrikeArea& area) override { report(Hit, area); }
    void reportFinished(const StrikeArea& area) override { report(Finished, area); }

private:
    void report(void (Delegate::*callback)(Self*, const StrikeArea&), const StrikeArea& area) {
        if (Delegate* delegate = this->getDelegate()) (delegate->*callback)(static_cast<Self*>(this), area);
    }
};

/// The body of an instant spell kind: it reports the moment it takes effect through its callback interface.
template <class Self, MagicType Type, class Delegate, void (Delegate::*Cast)(Self*)>
class InstantOf : public MagicOf<Self, Type, Delegate, InstantMagic> {
public:
    void reportCast() override {
        if (Delegate* delegate = this->getDelegate()) (delegate->*Cast)(static_cast<Self*>(this));
    }
};

/// The ice strikes: damage, and a freeze that stops monsters moving and attacking.
template <class Base>
class IceMagic : public Base {
public:
    /// Damage of a whole cast, shared by its walls; a multiple of the mage's magic attack.
    float getDamage() const { return this->stats_.damage; }
    /// Seconds a struck monster stays frozen.
    float getFreezeDuration() const { return this->stats_.duration; }
    /// Ice walls per cast.
    int getIceWallQuantity() const { return this->stats_.hits; }
};

/// The fire strikes: damage, and a burn that deals damage every second.
template <class Base>
class FireMagic : public Base {
public:
    /// Damage of a whole cast, shared by its balls; a multiple of the mage's magic attack.
    float getDamage() const { return this->stats_.damage; }
    /// Seconds a struck monster burns.
    float getBurnDuration() const { return this->stats_.duration; }
    /// Burn damage per tick, a multiple of the mage's magic attack.
    float getDps() const { return this->stats_.dps; }
    /// Fire balls per cast.
    int getFireBallQuantity() const { return this->stats_.hits; }
};

/// The lightning strikes: damage, and a paralysis that slows monsters.
template <class Base>
class LightningMagic : public Base {
public:
    /// Damage of a whole cast, shared by its bolts; a multiple of the mage's magic attack.
    float getDamage() const { return this->stats_.damage; }
    /// Seconds a struck monster stays slowed.
    float getSlowDuration() const { return this->stats_.duration; }
    /// Slow fraction, as the slow buff takes it.
    float getSlowPercentage() const { return this->stats_.slowPercentage; }
    /// Bolts per cast.
    int getLightningBoltQuantity() const { return this->stats_.hits; }
};

/// "Ice Spike": ice walls in the aimed area.
class MagicIce1 final
    : public StrikeOf<MagicIce1, MAGIC_TYPE_ICE1, MagicIce1Delegate, IceMagic<AimedMagic>,
                      &MagicIce1Delegate::magicIce1Callback, &MagicIce1Delegate::magicIce1FinishedCallback> {
public:
    /// The first-day tutorial lengthens the freeze of its scripted cast.
    void setFreezeDuration(float seconds) { stats_.duration = seconds; }
};

/// "Storm of Ice": ice walls all over the visible battlefield.
class MagicIce2 final
    : public StrikeOf<MagicIce2, MAGIC_TYPE_ICE2, MagicIce2Delegate, IceMagic<ScreenMagic>,
                      &MagicIce2Delegate::magicIce2Callback, &MagicIce2Delegate::magicIce2FinishedCallback> {};

/// "Fire Ball": fire balls in the aimed area.
class MagicFire1 final
    : public StrikeOf<MagicFire1, MAGIC_TYPE_FIRE1, MagicFire1Delegate, FireMagic<AimedMagic>,
                      &MagicFire1Delegate::magicFire1Callback, &MagicFire1Delegate::magicFire1FinishedCallback> {};

/// "Rain of Fire": fire balls all over the visible battlefield.
class MagicFire2 final
    : public StrikeOf<MagicFire2, MAGIC_TYPE_FIRE2, MagicFire2Delegate, FireMagic<ScreenMagic>,
                      &MagicFire2Delegate::magicFire2Callback, &MagicFire2Delegate::magicFire2FinishedCallback> {};

/// "Thunder Strike": lightning bolts in the aimed area.
class MagicLightning1 final
    : public StrikeOf<MagicLightning1, MAGIC_TYPE_LIGHTNING1, MagicLightning1Delegate, LightningMagic<AimedMagic>,
                      &MagicLightning1Delegate::magicLightning1Callback,
                      &MagicLightning1Delegate::magicLightning1FinishedCallback> {};

/// "Wrath of Thunder": lightning bolts all over the visible battlefield.
class MagicLightning2 final
    : public StrikeOf<MagicLightning2, MAGIC_TYPE_LIGHTNING2, MagicLightning2Delegate, LightningMagic<ScreenMagic>,
                      &MagicLightning2Delegate::magicLightning2Callback,
                      &MagicLightning2Delegate::magicLightning2FinishedCallback> {};

/// "Blackhole": a vortex at the aimed point that drags monsters in and kills them.
class MagicBlackhole final : public MagicOf<MagicBlackhole, MAGIC_TYPE_BLACKHOLE, MagicBlackholeDelegate, AimedMagic> {
public:
    /// Seconds the vortex pulls.
    float getDuration() const { return stats_.duration; }
    /// Whether the vortex is pulling monsters in right now.
    bool getPulling() const { return pulling_; }
    void setPulling(bool pulling) { pulling_ = pulling; }

private:
    bool pulling_ = false;
};

/// "Heal": restores part of the hero's and the shield's HP.
class MagicHeal final
    : public InstantOf<MagicHeal, MAGIC_TYPE_HEAL, MagicHealDelegate, &MagicHealDelegate::magicHealCallback> {
public:
    /// Fraction of the maximum HP restored.
    float getAmmount() const { return stats_.amount; }
    using InstantMagic::setFortress;
};

/// "Guard": the hero and the shield ignore all damage for a while.
class MagicGuard final
    : public InstantOf<MagicGuard, MAGIC_TYPE_GUARD, MagicGuardDelegate, &MagicGuardDelegate::magicGuardCallback> {
public:
    /// Seconds the guard lasts.
    float getDuration() const { return stats_.duration; }
    using InstantMagic::setFortress;
};

/// "Rapid Fire": the hero's gun fires twice as fast for a while.
class MagicRapidFire final : public InstantOf<MagicRapidFire, MAGIC_TYPE_RAPID_FIRE, MagicRapidFireDelegate,
                                              &MagicRapidFireDelegate::magicRapidFireCallback> {
public:
    /// Seconds the buff lasts.
    float getDuration() const { return stats_.duration; }
};

/// "Amplify Damage": the hero's gun hits three times as hard for a while.
class MagicAmplifyDamage final
    : public InstantOf<MagicAmplifyDamage, MAGIC_TYPE_AMPLIFY_DAMAGE, MagicAmplifyDamageDelegate,
                       &MagicAmplifyDamageDelegate::magicAmplifyDamageCallback> {
public:
    /// Seconds the buff lasts.
    float getDuration() const { return stats_.duration; }
};
