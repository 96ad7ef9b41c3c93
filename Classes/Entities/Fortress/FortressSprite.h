#pragma once

#include "Engine/graphics/Sprite.h"

class EuisSprite;
class Fortress;

/// The view of the fortress: the map's building between the rear and the front half of a glowing dome. The dome
/// pulses every 2.5 s, flashes red and shakes on hits, glows green on heals, cracks when health runs low, shows
/// the Guard spell's shield, and bursts apart when the fortress falls; the building and the mage on it stay. It
/// sits at the fortress's body and has no picture of its own: its parts are placed from that point. When it
/// enters the stage it puts its off-screen sign into its own parent, above every actor, for the battle view to
/// place and show; the sign leaves with the view.
class FortressSprite : public engine::Sprite {
public:
    /// Action tags on the dome halves and the guard layer.
    static constexpr int TAG_DAMAGE_TINT = 1;
    static constexpr int TAG_SHAKE_OR_HEAL_TINT = 2;
    static constexpr int TAG_GUARD = 3;
    static constexpr int TAG_UNGUARD = 4;
    /// Seconds between two pulses of the dome's light.
    static constexpr float SHIELD_PULSE_INTERVAL = 2.5f;
    /// Seconds between the start of the fall and the dome breaking.
    static constexpr float BREAK_DELAY = 0.5f;

    /// A view of the fortress, at its body.
    static engine::Ref<FortressSprite> create(Fortress* fortress);
    ~FortressSprite() override;
    /// Builds the building, the dome halves with their three overlay layers, and the sign.
    bool initWithFortress(Fortress* fortress);

    /// Starts the dome's pulses and puts the sign beside the view.
    void onEnter() override;

    /// The off-screen sign: a plate with the fortress icon (tag 0) on it.
    engine::Sprite* getSign() const { return sign_.get(); }
    /// Makes the mage's sprite a child above the building and under the dome's front, where it stood on screen.
    void attachEuisSprite(EuisSprite* sprite);
    /// Both dome halves grow in over a second, at the start of a day.
    void prepareShield();
    /// Flashes and shakes the dome, and updates the cracks.
    void takeDamage();
    /// Glows the dome green, and updates the cracks.
    void restoreHealth();
    /// Shows the crack that the fortress's health calls for: none from 30 %, a first below it, a second below 15 %.
    void updateStatus();
    /// Starts the Guard spell's shield, looping and steady, calling off a blink-out under way.
    void guard();
    /// Blinks the Guard shield out over a second; calls while it blinks are ignored.
    void unguard();
    /// One pulse of the dome's light, unless the Guard shield is showing.
    void animateShield(float dt);
    /// The fall: the dome shakes, breaks after half a second, and the sound plays at once.
    void destroy();

    /// The parts, for the battle view and tests.
    engine::Sprite* getShieldFront() const { return shieldFront_; }
    engine::Sprite* getShieldRear() const { return shieldRear_; }
    engine::Sprite* getFortressImage() const { return fortressImage_; }
    engine::Sprite* getCrack() const { return crack_; }
    engine::Sprite* getShieldLight() const { return shieldLight_; }
    engine::Sprite* getGuardEffect() const { return guardEffect_; }

private:
    /// Hides the dome and throws its pieces out.
    void breakShield();

    engine::Ref<engine::Sprite> sign_;
    Fortress* fortress_ = nullptr;
    // Parts held by the child lists.
    engine::Sprite* fortressImage_ = nullptr;
    engine::Sprite* shieldFront_ = nullptr;
    engine::Sprite* shieldRear_ = nullptr;
    engine::Sprite* shieldLight_ = nullptr;
    engine::Sprite* crack_ = nullptr;
    engine::Sprite* guardEffect_ = nullptr;
};
