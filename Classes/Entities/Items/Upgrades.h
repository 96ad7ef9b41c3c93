#pragma once

#include "Engine/core/Ref.h"
#include "Entities/Items/Buyable.h"

/// A permanent stat raise bought in the shop: six for the hero, two for the dome shield and two for the mage.
/// The value of a level is the total raise at that level, not a step over the level below. All ten kinds share
/// this body and one table of levels; a kind's class names its one or two values.
class Upgrades : public Buyable {
public:
    /// A new upgrade of the kind at a 1-based level; null for a kind outside the enumeration or a level outside
    /// 1 to the kind's highest.
    static engine::Ref<Upgrades> createUpgrade(UpgradesType type, int level);
    /// The highest level of a kind (50 or 10), without making an item; 0 for a kind outside the enumeration.
    static int maxLevelOf(UpgradesType type);

    /// Which upgrade this is.
    UpgradesType getType() const { return type_; }
    int getKind() const override { return type_; }

protected:
    /// Sets up the upgrade of a kind at a level; false for a level outside the kind's range.
    bool initKind(UpgradesType type, int level);
    /// The whole-number value of the level (HP, regeneration, attack, bullets or MP).
    int amount() const { return amount_; }
    /// The factor of the level (move or attack speed raise, damage per bullet).
    float factor() const { return factor_; }

private:
    UpgradesType type_ = UPGRADES_TYPE_ASEP_HP;
    int amount_ = 0;
    float factor_ = 0;
};

/// The body of an upgrade kind: its factory and its initialiser.
template <class Self, UpgradesType Type>
class UpgradeOf : public Upgrades {
public:
    /// A new upgrade of this kind at a 1-based level; null outside the kind's range.
    static engine::Ref<Self> create(int level) { return engine::create<Self>(level); }
    /// Sets this kind up at a 1-based level; false outside its range.
    bool init(int level) { return initKind(Type, level); }
};

/// The hero's maximum HP.
class UpgradeAsepHP final : public UpgradeOf<UpgradeAsepHP, UPGRADES_TYPE_ASEP_HP> {
public:
    /// HP added to the hero's base maximum.
    int getHpIncrement() const { return amount(); }
};

/// The hero's HP regeneration.
class UpgradeAsepHpRegen final : public UpgradeOf<UpgradeAsepHpRegen, UPGRADES_TYPE_ASEP_HP_REGEN> {
public:
    /// HP per second added to the hero's regeneration.
    int getHpRegenPerSecond() const { return amount(); }
};

/// The hero's move speed.
class UpgradeAsepMovespeed final : public UpgradeOf<UpgradeAsepMovespeed, UPGRADES_TYPE_ASEP_MOVESPEED> {
public:
    /// The move speed is multiplied by 1 + this.
    float getMovespeedIncrementFactor() const { return factor(); }
};

/// The attack of the hero's gun.
class UpgradeAsepATK final : public UpgradeOf<UpgradeAsepATK, UPGRADES_TYPE_ASEP_ATK> {
public:
    /// Attack added to the gun's base attack.
    int getAtkIncrement() const { return amount(); }
};

/// The fire rate of the hero's gun.
class UpgradeAsepASPD final : public UpgradeOf<UpgradeAsepASPD, UPGRADES_TYPE_ASEP_ASPD> {
public:
    /// The gun's time between volleys is divided by 1 + this.
    float getAspdIncrementFactor() const { return factor(); }
};

/// Several bullets per volley, each weaker ("Multi Bullets" in the shop).
class UpgradeAsepBurstShoot final : public UpgradeOf<UpgradeAsepBurstShoot, UPGRADES_TYPE_ASEP_BURST_SHOOT> {
public:
    /// Bullets per volley.
    int getBullet() const { return amount(); }
    /// The gun's attack is multiplied by this.
    float getDamagePerBulletFactor() const { return factor(); }
};

/// The dome shield's maximum HP.
class UpgradeFortressHP final : public UpgradeOf<UpgradeFortressHP, UPGRADES_TYPE_FORTRESS_HP> {
public:
    /// HP added to the shield's base maximum.
    int getHpIncrement() const { return amount(); }
};

/// The dome shield's HP regeneration.
class UpgradeFortressHpRegen final : public UpgradeOf<UpgradeFortressHpRegen, UPGRADES_TYPE_FORTRESS_HP_REGEN> {
public:
    /// HP per second added to the shield's regeneration.
    int getHpRegenPerSecond() const { return amount(); }
};

/// The mage's maximum MP.
class UpgradeEuisMP final : public UpgradeOf<UpgradeEuisMP, UPGRADES_TYPE_EUIS_MP> {
public:
    /// MP added to the mage's base maximum.
    int getMpIncrement() const { return amount(); }
};

/// The mage's MP regeneration.
class UpgradeEuisMpRegen final : public UpgradeOf<UpgradeEuisMpRegen, UPGRADES_TYPE_EUIS_MP_REGEN> {
public:
    /// MP per second added to the mage's regeneration.
    int getMpRegenPerSecond() const { return amount(); }
};
