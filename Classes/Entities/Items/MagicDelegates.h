#pragma once
// The callback interfaces through which each spell's effect reports to the spell controller. A strike spell
// reports every hit and, once per cast, the end of the cast, each with the area that cast strikes; the black
// hole reports when its pull starts and stops and when its vortex has left the field; an instant spell reports
// the moment it takes effect. Each spell holds a plain pointer to its interface, set before each cast.

class MagicIce1;
class MagicIce2;
class MagicFire1;
class MagicFire2;
class MagicLightning1;
class MagicLightning2;
class MagicBlackhole;
class MagicHeal;
class MagicGuard;
class MagicRapidFire;
class MagicAmplifyDamage;
class StrikeArea;

class MagicIce1Delegate {
public:
    /// An ice wall has risen.
    virtual void magicIce1Callback(MagicIce1* magic, const StrikeArea& area) = 0;
    /// The walls of a cast have all risen and break.
    virtual void magicIce1FinishedCallback(MagicIce1* magic, const StrikeArea& area) = 0;

protected:
    ~MagicIce1Delegate() = default;
};

class MagicIce2Delegate {
public:
    /// An ice wall has risen.
    virtual void magicIce2Callback(MagicIce2* magic, const StrikeArea& area) = 0;
    /// The walls of a cast have all risen and break.
    virtual void magicIce2FinishedCallback(MagicIce2* magic, const StrikeArea& area) = 0;

protected:
    ~MagicIce2Delegate() = default;
};

class MagicFire1Delegate {
public:
    /// A fire ball has landed.
    virtual void magicFire1Callback(MagicFire1* magic, const StrikeArea& area) = 0;
    /// The last explosion of a cast has ended.
    virtual void magicFire1FinishedCallback(MagicFire1* magic, const StrikeArea& area) = 0;

protected:
    ~MagicFire1Delegate() = default;
};

class MagicFire2Delegate {
public:
    /// A fire ball has landed.
    virtual void magicFire2Callback(MagicFire2* magic, const StrikeArea& area) = 0;
    /// The last explosion of a cast has ended.
    virtual void magicFire2FinishedCallback(MagicFire2* magic, const StrikeArea& area) = 0;

protected:
    ~MagicFire2Delegate() = default;
};

class MagicLightning1Delegate {
public:
    /// A bolt has struck.
    virtual void magicLightning1Callback(MagicLightning1* magic, const StrikeArea& area) = 0;
    /// The last bolt of a cast has ended.
    virtual void magicLightning1FinishedCallback(MagicLightning1* magic, const StrikeArea& area) = 0;

protected:
    ~MagicLightning1Delegate() = default;
};

class MagicLightning2Delegate {
public:
    /// A bolt has struck.
    virtual void magicLightning2Callback(MagicLightning2* magic, const StrikeArea& area) = 0;
    /// The last bolt of a cast has ended.
    virtual void magicLightning2FinishedCallback(MagicLightning2* magic, const StrikeArea& area) = 0;

protected:
    ~MagicLightning2Delegate() = default;
};

class MagicBlackholeDelegate {
public:
    /// The vortex starts pulling.
    virtual void magicBlackholeCallback(MagicBlackhole* magic) = 0;
    /// The vortex stops pulling and starts to close.
    virtual void magicBlackholeFinishedCallback(MagicBlackhole* magic) = 0;
    /// The vortex has closed and left the field.
    virtual void magicBlackholeVanishedCallback(MagicBlackhole* magic) = 0;

protected:
    ~MagicBlackholeDelegate() = default;
};

class MagicHealDelegate {
public:
    /// The heal takes effect.
    virtual void magicHealCallback(MagicHeal* magic) = 0;

protected:
    ~MagicHealDelegate() = default;
};

class MagicGuardDelegate {
public:
    /// The guard takes effect.
    virtual void magicGuardCallback(MagicGuard* magic) = 0;

protected:
    ~MagicGuardDelegate() = default;
};

class MagicRapidFireDelegate {
public:
    /// The rapid fire takes effect.
    virtual void magicRapidFireCallback(MagicRapidFire* magic) = 0;

protected:
    ~MagicRapidFireDelegate() = default;
};

class MagicAmplifyDamageDelegate {
public:
    /// The amplified damage takes effect.
    virtual void magicAmplifyDamageCallback(MagicAmplifyDamage* magic) = 0;

protected:
    ~MagicAmplifyDamageDelegate() = default;
};
