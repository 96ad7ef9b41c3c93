#pragma once
// A horizontal slider: a track and a thumb that the finger drags along it.

#include "Engine/scene/Node.h"
#include "Engine/widgets/WidgetTouch.h"

namespace engine {

class MenuItem;
class Sprite;
class Touch;

/// A value from 0 to 1 shown by a thumb at that fraction of a track's width. While its touch handling is on, a
/// finger that comes down on the track or the thumb moves the thumb there and drags it; the thumb shows its
/// pressed look while held. Placed by its centre, the size of the track.
class Slider : public Node {
public:
    /// Refuses a null track or thumb.
    static Ref<Slider> create(Ref<Sprite> track, Ref<MenuItem> thumb);
    bool initWithTrack(Ref<Sprite> track, Ref<MenuItem> thumb);

    /// Clamped to 0..1.
    void setValue(float value);
    float getValue() const { return value_; }
    /// Turning it off lets go of a finger that is dragging.
    void setTouchEnabled(bool enabled);

    void onEnter() override;
    void onExit() override;

private:
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void letGo();
    /// The value under a point in world space.
    float valueAt(Vec2 worldPoint) const;

    Ref<Sprite> track_;
    Ref<MenuItem> thumb_;
    WidgetTouch touch_;
    Ref<Touch> heldTouch_;
    float value_ = 0;
    bool touchEnabled_ = true;
};

}  // namespace engine
