#pragma once
// The boss's lightning barrage.

#include <functional>

#include "Engine/core/Geometry.h"
#include "Engine/core/Ref.h"

namespace engine {
class Node;
}

/// A barrage of lightning strikes, one every `lightningDelay` seconds while strikes are left. Each strike marks
/// its point with a circle that grows and brightens, and three quarters of a second later a bolt lands there. It
/// only keeps the count and the clock and draws the strikes; the boss fight decides when to aim and what a strike
/// does.
class DarkLightningSkill : public engine::RefCounted {
public:
    /// Seconds from a strike's circle to its bolt.
    static constexpr float STRIKE_WARNING = 0.75f;

    static engine::Ref<DarkLightningSkill> create();
    /// Three strikes a second apart, each reaching 1.5 m, and no damage until it is set.
    bool init();

    int getQuantity() const { return quantity_; }
    void setQuantity(int quantity) { quantity_ = quantity; }
    /// Seconds from one strike to the next.
    float getLightningDelay() const { return lightningDelay_; }
    void setLightningDelay(float seconds) { lightningDelay_ = seconds; }
    /// What one strike takes from the hero.
    int getDamage() const { return damage_; }
    void setDamage(int damage) { damage_ = damage; }
    /// Metres around its point within which a strike hurts.
    float getRadius() const { return radius_; }
    void setRadius(float metres) { radius_ = metres; }

    /// A barrage begins: its first strike is ready at once.
    void activate();
    /// Counts down to the next strike, dt in seconds.
    void update(float dt);
    /// A barrage is running, a strike is left and its time has come.
    bool isReady() const;
    /// Spends a strike on a point (metres): its circle and bolt go on `layer`, drawn in the world's space, and
    /// onStrike runs as the bolt lands.
    void addTarget(engine::Vec2 point, engine::Node* layer, std::function<void()> onStrike);

private:
    int quantity_ = 0;
    float lightningDelay_ = 0;
    int damage_ = 0;
    float radius_ = 0;
    bool active_ = false;
    int strikesLeft_ = 0;
    float strikeTimer_ = 0;  // seconds to the next strike
};
