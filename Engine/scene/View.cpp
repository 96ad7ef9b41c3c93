/*
 * Fits the design resolution to the frame's shape: the requested height is kept and the width
 * follows the frame's aspect.
 */
#include "Engine/scene/Director.h"

namespace engine {

Ref<View> View::create(const std::string& title, Size frameSizeInPixels) {
    Ref<View> view = make<View>();
    view->title_ = title;
    view->frameSize_ = frameSizeInPixels;
    return view;
}

void View::setFrameSize(Size pixels) {
    frameSize_ = pixels;
    // Recomputes from the size first requested, not the fitted one, so repeated resizes don't
    // drift.
    if (!requestedDesign_.empty()) setDesignResolutionSize(requestedDesign_.width, requestedDesign_.height, policy_);
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    requestedDesign_ = {width, height};
    policy_ = policy;
    // A 1920x1080 frame with 960x640 requested gives 1137.8x640, so both scales are 1.6875. A
    // frame of zero height keeps the requested width.
    float aspect = frameSize_.height > 0 ? frameSize_.width / frameSize_.height : width / height;
    designSize_ = {height * aspect, height};
}

float View::getScaleX() const { return designSize_.width > 0 ? frameSize_.width / designSize_.width : 1; }

float View::getScaleY() const { return designSize_.height > 0 ? frameSize_.height / designSize_.height : 1; }

}  // namespace engine
