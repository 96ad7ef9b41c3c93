#pragma once

#include "Engine/core/Ref.h"
#include "Entities/Items/Buyable.h"

/// A gun attachment, bought with gems in ten levels. Every bullet of the equipped gun carries the gun's orbs,
/// and the battle control applies them at each hit on a monster. All seven kinds share this body and one table
/// of levels; a kind's class only makes the values that kind has public. Values a kind lacks stay 0.
class Orb : public Buyable {
public:
    /// The highest level of every orb kind.
    static constexpr int MAX_LEVEL = 10;

    /// A new orb of the kind at a 1-based level; null for a kind outside the enumeration or a level outside 1-10.
    static engine::Ref<Orb> createOrb(OrbType type, int level);
    /// The highest level of a kind, without making an item.
    static int maxLevelOf(OrbType type);

    /// Which orb this is.
    OrbType getType() const { return type_; }
    int getKind() const override { return type_; }

protected:
    /// The values of one orb level. A kind reads only its own.
    struct Values {
        float chance = 0;             // of triggering at a hit, 0 to 1
        float multiplier = 0;         // critical damage factor
        float duration = 0;           // seconds of the slow, freeze or burn buff
        float percentage = 0;         // slow fraction
        float dps = 0;                // fraction of the hit's damage dealt per burn tick
        float impulse = 0;            // knockback per unit of the monster's mass
        float defenseMultiplier = 0;  // factor on the monster's defence
    };

    /// Sets up the orb of a kind at a level; false for a level outside the table.
    bool initKind(OrbType type, int level);

    float getChance() const { return values_.chance; }
    float getMultiplier() const { return values_.multiplier; }
    float getDuration() const { return values_.duration; }
    float getPercentage() const { return values_.percentage; }
    float getDps() const { return values_.dps; }
    float getImpulse() const { return values_.impulse; }
    float getDefenseMultiplier() const { return values_.defenseMultiplier; }
    void setChance(float chance) { values_.chance = chance; }
    void setMultiplier(float multiplier) { values_.multiplier = multiplier; }
    void setDuration(float seconds) { values_.duration = seconds; }
    void setPercentage(float percentage) { values_.percentage = percentage; }
    void setDps(float dps) { values_.dps = dps; }
    void setImpulse(float impulse) { values_.impulse = impulse; }
    void setDefenseMultiplier(float multiplier) { values_.defenseMultiplier = multiplier; }
    /// One random draw against the chance.
    bool triggered() const;

private:
    OrbType type_ = ORB_TYPE_LIFESTEAL;
    Values values_;
};

/// The body of an orb kind: its factory and its initialiser.
template <class Self, OrbType Type>
class OrbOf : public Orb {
public:
    /// A new orb of this kind at a 1-based level; null outside 1-10.
    static engine::Ref<Self> create(int level) { return engine::create<Self>(level); }
    /// Sets this kind up at a 1-based level; false outside its range.
    bool init(int level) { return initKind(Type, level); }
};

/// Heals the hero by the damage dealt, now and then.
class OrbLifesteal final : public OrbOf<OrbLifesteal, ORB_TYPE_LIFESTEAL> {
public:
    using Orb::getChance;
    using Orb::setChance;
    using Orb::triggered;
};

/// Now and then multiplies the damage left after the monster's defence.
class OrbCritical final : public OrbOf<OrbCritical, ORB_TYPE_CRITICAL> {
public:
    using Orb::getChance;
    using Orb::getMultiplier;
    using Orb::setChance;
    using Orb::setMultiplier;
    using Orb::triggered;
};

/// Now and then slows the monster hit ("Lightning Orb" in the shop).
class OrbSlow final : public OrbOf<OrbSlow, ORB_TYPE_SLOW> {
public:
    using Orb::getChance;
    using Orb::getDuration;
    using Orb::getPercentage;
    using Orb::setChance;
    using Orb::setDuration;
    using Orb::setPercentage;
    using Orb::triggered;
};

/// Now and then freezes the monster hit.
class OrbFreeze final : public OrbOf<OrbFreeze, ORB_TYPE_FREEZE> {
public:
    using Orb::getChance;
    using Orb::getDuration;
    using Orb::setChance;
    using Orb::setDuration;
    using Orb::triggered;
};

/// Now and then sets the monster hit burning.
class OrbBurn final : public OrbOf<OrbBurn, ORB_TYPE_BURN> {
public:
    using Orb::getChance;
    using Orb::getDps;
    using Orb::getDuration;
    using Orb::setChance;
    using Orb::setDps;
    using Orb::setDuration;
    using Orb::triggered;
};

/// Knocks every monster hit back along the bullet's flight ("Force Orb" in the shop).
class OrbPullback final : public OrbOf<OrbPullback, ORB_TYPE_PULLBACK> {
public:
    using Orb::getImpulse;
    using Orb::setImpulse;
};

/// Every hit lands and weakens the monster's defence.
class OrbMagical final : public OrbOf<OrbMagical, ORB_TYPE_MAGICAL> {
public:
    using Orb::getDefenseMultiplier;
    using Orb::setDefenseMultiplier;
};
