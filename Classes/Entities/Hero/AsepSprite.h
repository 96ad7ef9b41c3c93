#pragma once

#include <cstdint>
#include <functional>

#include "Engine/core/Color.h"
#include "Engine/graphics/Sprite.h"

class Asep;

namespace engine {
class Animation;
}

/// Draws the hero and plays everything that happens to him: walking and aiming in sixteen directions, the muzzle
/// flash, hits and heals, the buff overlays, and his death. It has no picture of its own: legs, torso and gun are
/// child sprites whose pictures are picked by hand every frame from the cached sixteen-direction animations, the
/// torso and gun on one clock that runs at walking pace (a quarter of it when standing) and the legs on one that
/// stops with him. Over him float his health bar and the overlays of the Guard, Rapid Fire and Amplify Damage
/// spells; under him lies a shadow, which lives beside the view in the battle layer so that every actor's shadow
/// is drawn under every actor. The hero steps the view from his own step and owns it; the view keeps a plain back
/// pointer.
class AsepSprite : public engine::Sprite {
public:
    /// Action tags. The health bar's show-and-fade and the fainted legs' loop share 1, on different parts.
    static constexpr int TAG_HEALTH_BAR = 1;
    static constexpr int TAG_FAINT = 1;
    static constexpr int TAG_TINT = 2;
    static constexpr int TAG_GUARD = 3;
    static constexpr int TAG_UNGUARD = 4;
    static constexpr int TAG_RAPID_FIRE = 5;
    static constexpr int TAG_UNRAPID_FIRE = 6;
    static constexpr int TAG_AMPLIFY = 7;
    static constexpr int TAG_UNAMPLIFY = 8;
    /// Drawing directions of the hero and his gun.
    static constexpr int DIRECTIONS = 16;
    /// The muzzle in each direction, points in the gun sprite's own space.
    static const engine::Vec2 GUN_SPARK_POSITION[DIRECTIONS];
    /// The health bar's opacity when he has not just been hit or healed: half seen.
    static constexpr uint8_t HEALTH_BAR_RESTING_OPACITY = 128;
    /// Seconds from the start of the death to its callback.
    static constexpr float DIE_DURATION = 0.5f;

    /// The view of a hero, at his body.
    static engine::Ref<AsepSprite> create(Asep* asep);
    ~AsepSprite() override;
    /// Builds the parts, the bar, the overlays and the shadow; false only if the sprite cannot start.
    bool initWithAsep(Asep* asep);

    /// Puts the shadow beside the view, then takes up the hero's pose at once.
    void onEnter() override;
    /// Follows the body and, while he lives, picks the pictures of his facing; moves the shadow; updates the bar.
    void update(float dt) override;

    /// The muzzle flash of the gun.
    void animateAttack();
    /// A red flash of the torso, the bar shown for a second, and a grunt.
    void takeDamage();
    /// A green flash of the torso and the bar shown for a second.
    void restoreHealth();
    /// The Guard shield, looping and steady, calling off a blink-out under way.
    void guard();
    /// The shield blinks out over a second; calls while it blinks are ignored.
    void unguard();
    /// The Rapid Fire overlay, the same.
    void rapid();
    /// The Rapid Fire overlay blinks out over a second; calls while it blinks are ignored.
    void unrapid();
    /// Both Amplify Damage overlays, in front of and behind him, the same.
    void amplify();
    /// Both Amplify Damage overlays blink out over a second; calls while they blink are ignored.
    void unamplify();
    /// The death: a puff of smoke, the fainted hero and his dropped gun, a cry; `done` runs DIE_DURATION later.
    void animateDie(std::function<void()> done);

    /// The parts, for the battle view and tests. The torso is null after the death.
    engine::Sprite* getBodySprite() const { return bodySprite_; }
    engine::Sprite* getLegSprite() const { return legSprite_; }
    engine::Sprite* getGunSprite() const { return gunSprite_; }
    engine::Sprite* getSparkSprite() const { return sparkSprite_; }
    engine::Sprite* getHealthBarBase() const { return healthBarBase_.get(); }
    engine::Sprite* getHealthBarMeter() const { return healthBarMeter_.get(); }
    engine::Sprite* getGuardEffect() const { return guardEffect_.get(); }
    engine::Sprite* getRapidFireEffect() const { return rapidFireEffect_.get(); }
    engine::Sprite* getAmplifyEffect() const { return amplifyEffect_.get(); }
    engine::Sprite* getAmplifyBackEffect() const { return amplifyBackEffect_.get(); }
    engine::Sprite* getShadowSprite() const { return shadowSprite_.get(); }

private:
    engine::Vec2 drawnPosition() const;
    void pose();
    void updateHealthBar();
    void flash(engine::Color3B color);
    static void switchOn(engine::Sprite* overlay, engine::Animation* animation, int onTag, int offTag);
    void blinkOut(engine::Sprite* overlay, engine::Sprite* partner, int onTag, int offTag);

    Asep* asep_ = nullptr;
    float bodyTimer_ = 0;  // seconds of the torso's and gun's animation clock
    float legTimer_ = 0;   // seconds of the legs' animation clock
    // Children of the view, which hold them.
    engine::Sprite* bodySprite_ = nullptr;
    engine::Sprite* legSprite_ = nullptr;
    engine::Sprite* gunSprite_ = nullptr;
    engine::Sprite* sparkSprite_ = nullptr;
    engine::Ref<engine::Sprite> healthBarBase_;
    engine::Ref<engine::Sprite> healthBarMeter_;
    engine::Ref<engine::Sprite> guardEffect_;
    engine::Ref<engine::Sprite> rapidFireEffect_;
    engine::Ref<engine::Sprite> amplifyEffect_;
    engine::Ref<engine::Sprite> amplifyBackEffect_;
    engine::Ref<engine::Sprite> shadowSprite_;
};
