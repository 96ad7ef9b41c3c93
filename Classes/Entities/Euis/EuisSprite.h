#pragma once

#include "Engine/actions/Action.h"
#include "Engine/graphics/Sprite.h"

class Euis;

/// The view of the mage: an idle loop of two frames, a casting pose with a burst of sparkles at each cast, and a
/// freeze on her current frame when the fortress falls. It stands at her place; the battle view hangs it on the
/// fortress's view, over the building and under the dome's front.
class EuisSprite : public engine::Sprite {
public:
    /// Action tags on the image.
    static constexpr int TAG_IDLE = 0;
    static constexpr int TAG_CAST = 1;

    /// A view of the mage, at her place.
    static engine::Ref<EuisSprite> create(Euis* euis);
    bool initWithEuis(Euis* euis);

    /// Starts the idle loop.
    void onEnter() override;

    /// Loops the idle frames.
    void animateIdleForever();
    /// Stops every pose: she stays on the frame she shows.
    void animateShock();
    /// The casting pose, then the idle loop again. Fast plays it ten times quicker, so that it keeps its pace on
    /// screen under slow motion.
    void animateCast(bool fast);
    /// The same, and `then` runs once the idle loop has restarted.
    void animateCast(bool fast, engine::Ref<engine::ActionInstant> then);

    /// The child that shows her frames.
    engine::Sprite* getImage() const { return image_; }

private:
    Euis* euis_ = nullptr;
    engine::Sprite* image_ = nullptr;  // held by the child list
};
