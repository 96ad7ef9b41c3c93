#pragma once

#include <functional>

#include "Engine/graphics/Sprite.h"
#include "Engine/graphics/SpriteFrame.h"
#include "Engine/graphics/Texture.h"
#include "Entities/Items/ItemTypes.h"

class Magic;

/// The effect view of one spell: an anchor in the battle layer that draws nothing itself, owns the pieces of
/// its spell's effect and plays them when the spell is cast. The spell item owns it and is reached through a
/// plain back pointer. The base plays nothing; each spell's sprite overrides what it shows.
class MagicSprite : public engine::Sprite {
public:
    /// A new sprite of the empty spell slot's icon.
    static engine::Ref<engine::Sprite> getEmptyIconSprite();
    /// A new sprite of a spell's greyed icon, the button under its cooldown wipe.
    static engine::Ref<engine::Sprite> getIconSpriteBg(int type);
    /// A new sprite of a spell's colour icon, drawn over the greyed one.
    static engine::Ref<engine::Sprite> getIconSprite(int type);

    /// The effect sprite of a spell's kind, set up for that spell; null for a kind without one.
    static engine::Ref<MagicSprite> createFor(Magic* magic);

    /// Sets the sprite up, without a picture, for its spell.
    virtual bool initWithMagic(Magic* magic) {
        magic_ = magic;
        return init();
    }
    /// Aiming starts: the aiming circle shows and follows the aim point.
    virtual void activate() {}
    /// Aiming ends without a cast: the circle goes.
    virtual void deactivate() {}
    /// The circle's burst at the cast; onDone runs when it ends.
    virtual void animateCircle(std::function<void()> onDone) { (void)onDone; }
    /// The spell's effect.
    virtual void animateAction() {}
    /// The spell is going: the sprite no longer reaches it.
    void forgetMagic() { magic_ = nullptr; }

protected:
    Magic* magic_ = nullptr;
};
