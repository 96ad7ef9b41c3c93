/*
 * Turns a finger's position into a value from 0 to 1 and keeps the thumb at that fraction of the
 * track's width. Touch callbacks are registered in onEnter and removed in onExit; between the two,
 * touchBegan claims one finger in heldTouch_, touchMoved follows that finger alone, and letGo ends
 * the hold. Both dragging and callers go through setValue, so value_ and the thumb's position
 * change together.
 */
#include "Engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "Engine/graphics/Sprite.h"
#include "Engine/input/Touch.h"
#include "Engine/scene/Director.h"
#include "Engine/widgets/MenuItem.h"
#include "Engine/widgets/WidgetTouch.h"

namespace engine {

Ref<Slider> Slider::create(Ref<Sprite> track, Ref<MenuItem> thumb) {
    Ref<Slider> slider = make<Slider>();
    return slider->initWithTrack(std::move(track), std::move(thumb)) ? slider : nullptr;
}

bool Slider::initWithTrack(Ref<Sprite> track, Ref<MenuItem> thumb) {
    if (!track || !thumb || !Node::init()) return false;
    track_ = std::move(track);
    thumb_ = std::move(thumb);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(track_->getContentSize());
    setCascadeOpacityEnabled(true);
    track_->setAnchorPoint({0, 0});
    track_->setPosition(0, 0);
    addChild(track_);
    addChild(thumb_);
    // Comes last because setValue reads the content size and moves thumb_.
    setValue(0);
    return true;
}

void Slider::setValue(float value) {
    // NaN is tested first because std::clamp would hand it back unchanged.
    value_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    const Size track = getContentSize();
    thumb_->setPosition(value_ * track.width, track.height / 2);
}

void Slider::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled) letGo();
}

void Slider::onEnter() {
    Node::onEnter();
    auto release = [this](Touch* touch) {
        // Serves both ended and cancelled; another finger's release leaves the hold alone.
        if (touch == heldTouch_.get()) letGo();
    };
    touch_.attach(this, true,
                  {[this](Touch* touch) { return touchBegan(touch); }, [this](Touch* touch) { touchMoved(touch); },
                   release, release});
}

void Slider::onExit() {
    letGo();
    touch_.detach();
    Node::onExit();
}

float Slider::valueAt(Vec2 worldPoint) const {
    const float width = getContentSize().width;
    // On a track 200 wide, local x 50 gives 0.25; a zero width gives 0 instead of dividing.
    return width > 0 ? convertToNodeSpace(worldPoint).x / width : 0.0f;
}

bool Slider::touchBegan(Touch* touch) {
    if (heldTouch_ || !touchEnabled_ || !isShownUpTheTree(this)) return false;
    // The thumb overhangs the track at both ends and above and below it; a touch on either counts.
    const Vec2 local = convertToNodeSpace(touch->getLocation());
    const Size track = getContentSize();
    const Size thumb = thumb_->getContentSize();
    // With a 200x10 track and a 40x30 thumb, this spans x -20 to 220 and y -10 to 20.
    const Rect grip(-thumb.width / 2, std::min(0.0f, (track.height - thumb.height) / 2), track.width + thumb.width,
                    std::max(track.height, thumb.height));
    if (!grip.containsPoint(local)) return false;
    heldTouch_ = touch;
    thumb_->selected();
    setValue(valueAt(touch->getLocation()));
    return true;
}

void Slider::touchMoved(Touch* touch) {
    if (touch == heldTouch_.get()) setValue(valueAt(touch->getLocation()));
}

void Slider::letGo() {
    if (!heldTouch_) return;
    heldTouch_.reset();
    thumb_->unselected();
}

}  // namespace engine
