#pragma once

#include <functional>

#include "Engine/graphics/Sprite.h"
#include "Entities/World/BattleTypes.h"

class Bullet;

/// Draws a bullet over its body and plays its explosion. The view has no clock of its own: the bullet's step
/// places it, and it places itself once more when it enters the battle layer, so it is never drawn before it is
/// placed. The rotation stays as the shooter set it. Each kind shows its frame, or for the bat's bullet its
/// flapping animation, lifted by a small offset so the shot flies at the shooter's hand height.
class BulletSprite : public engine::Sprite {
public:
    /// The view of the bullet's kind; the bullet keeps the only reference.
    static engine::Ref<BulletSprite> create(Bullet* bullet);

    /// Sets the back pointer, and the offset and picture of the bullet's kind; false if the sprite cannot start.
    bool initWithBullet(Bullet* bullet);
    void onEnter() override;
    /// Places the view at the body's drawn position plus the offset.
    void update(float dt) override;
    /// Stops the view's actions and plays the kind's explosion at a random turn, then runs `done`; a kind without
    /// an explosion runs `done` at once.
    void explode(std::function<void()> done);

    /// Points added to the body's drawn position.
    engine::Vec2 getDisplayOffset() const { return displayOffset_; }

private:
    Bullet* bullet_ = nullptr;
    engine::Vec2 displayOffset_;
};
