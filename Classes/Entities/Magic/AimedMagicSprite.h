#pragma once

#include "Entities/Magic/MagicSprite.h"

class AimedMagic;

/// The sprite of an aimed spell, with the aiming circle the player drags over the battlefield. While aiming, the
/// sprite follows the aim point every frame and the circle, its child, shows the spell's reach; at the release
/// the circle bursts and fades, and the effect starts where the sprite stands.
class AimedMagicSprite : public MagicSprite {
public:
    /// The circle's scale per metre of radius: a circle picture 160 points wide then covers the radius.
    static constexpr float CIRCLE_SCALE_PER_METRE = 0.4f;
    /// Seconds of the burst in real time while slow motion runs; the strike spells open it before the burst.
    static constexpr float BURST_TIME = 0.3f;

    bool initWithMagic(Magic* magic) override;
    void activate() override;
    void deactivate() override;
    void animateCircle(std::function<void()> onDone) override;
    /// Follows the aim point while aiming.
    void update(float dt) override;

    /// The aiming circle; a child only while aiming or bursting.
    engine::Sprite* getCircle() const { return circle_.get(); }

protected:
    AimedMagic* aimed() const;
    /// Puts the sprite on the aim point, in points.
    void placeAtTarget();

private:
    engine::Ref<engine::Sprite> circle_;
};
