#pragma once

#include <vector>

#include "Engine/core/Ref.h"
#include "Entities/Items/Buyable.h"
#include "Entities/Items/Orb.h"
#include "Entities/World/BattleTypes.h"

class Bullet;
class PlayerState;

/// A gun is both a shop item, bought once and never levelled, and the hero's weapon in battle. As a weapon it
/// holds the attack of one bullet with its random spread, the time between volleys, the orbs every bullet
/// carries, and the bullets per volley, and it runs the cooldown between volleys. The eleven guns are rows of
/// one table: the "Magnum" line hits hard and slowly, the "AK-48" line fires fast and lighter, and the special
/// gun grows stronger with the campaign day.
class Gun : public Buyable {
public:
    /// A new gun of the type; null for a type outside the enumeration.
    static engine::Ref<Gun> createGun(GunType type);

    /// Sets up the gun of a type from its row; false for a type outside the table.
    bool init(GunType type);

    /// Which gun this is.
    GunType getType() const { return type_; }
    int getKind() const override { return type_; }
    /// The kind of bullet the gun fires.
    BulletType getBulletType() const { return bulletType_; }

    /// The attack of one bullet: the base attack with a fresh random spread, times the buff multiplier,
    /// truncated. Every call draws again.
    int getAtk() const;
    /// The stored attack, without spread or multiplier; the world build raises it by the attack upgrades.
    int getBaseAtk() const { return atk_; }
    void setAtk(int atk) { atk_ = atk; }
    /// Half-width of the attack's random spread.
    int getAtkNoise() const { return atkNoise_; }
    void setAtkNoise(int noise) { atkNoise_ = noise; }
    /// Seconds between volleys, with the buff multiplier.
    float getAspd() const { return aspd_ * aspdMultiplier_; }
    /// Sets the seconds between volleys, without the buff multiplier.
    void setAspd(float seconds) { aspd_ = seconds; }
    /// How many orbs the gun takes (0 to 3).
    int getOrbSlot() const { return orbSlot_; }
    void setOrbSlot(int slots) { orbSlot_ = slots; }
    /// The orbs every bullet of the gun carries.
    const std::vector<engine::Ref<Orb>>& getOrbs() const { return orbs_; }
    void setOrbs(std::vector<engine::Ref<Orb>> orbs) { orbs_ = std::move(orbs); }
    /// Bullets per volley.
    int getBullet() const { return bullet_; }
    void setBullet(int bullets) { bullet_ = bullets; }
    /// Factor on the attack while the hero's Amplify Damage buff lasts; 1 otherwise.
    void setAtkMultiplier(float multiplier) { atkMultiplier_ = multiplier; }
    /// Factor on the time between volleys while the hero's Rapid Fire buff lasts; 1 otherwise.
    void setAspdMultiplier(float multiplier) { aspdMultiplier_ = multiplier; }

    /// Runs the cooldown down by a frame's time, seconds.
    void update(float dt);
    /// Whether the cooldown allows the next volley.
    bool isReady() const { return cooldownTimer_ <= 0; }
    /// Holds the next volley back for one time between volleys; a volley calls this as it fires.
    void startCooldown() { cooldownTimer_ = getAspd(); }

    // Shooting (GunShooting.cpp).

    /// One new bullet of the gun's kind, with no damage, orbs or body yet.
    engine::Ref<Bullet> createBullet() const;
    /// One volley: starts the cooldown, then makes the bullets per volley, each with its own attack draw and the
    /// gun's orbs. The shooter places them.
    std::vector<engine::Ref<Bullet>> getBullets();

    /// The special gun's growth: its attack rises by half the player's current day, and its detail text
    /// follows. Other guns do not change.
    void updateAttributes(const PlayerState* state);

private:
    void describeStats();

    GunType type_ = GUN_TYPE_1;
    BulletType bulletType_ = BULLET_TYPE_GUN1;
    int atk_ = 0;
    int atkNoise_ = 0;
    float aspd_ = 0;
    int orbSlot_ = 0;
    std::vector<engine::Ref<Orb>> orbs_;
    int bullet_ = 1;
    float cooldownTimer_ = 0;
    float atkMultiplier_ = 1.0f;
    float aspdMultiplier_ = 1.0f;
};
