/*
 * Keeps a followed node in the middle of the window by moving the action's target the opposite
 * way, within optional bounds.
 */
#include <algorithm>

#include "Engine/actions/ActionTypes.h"
#include "Engine/core/Log.h"
#include "Engine/scene/Director.h"

namespace engine {

Follow::Follow(Node* followed, Rect bounds) : followed_(followed), bounds_(bounds) {}

Ref<Action> Follow::clone() const { return make<Follow>(followed_.get(), bounds_); }

void Follow::step(float) {
    if (!target_ || !followed_) return;
    const Size screen = Director::getInstance()->getWinSize();
    Vec2 place = screen.asVec2() / 2 - followed_->getPosition();
    if (!bounds_.size.empty()) {
        // The screen stays inside the bounds; bounds narrower than the screen stay centred on it.
        auto clamp = [](float v, float screenLength, float boundsMin, float boundsLength) {
            // For a window 480 wide and bounds from 0 to 1000, the range is -520 to 0, so a node
            // at x = 800 asks for -560 and gets -520. Bounds 300 wide give low = 180 above high =
            // 0, and the midpoint 90 centres them.
            float low = screenLength - (boundsMin + boundsLength), high = -boundsMin;
            return low > high ? (low + high) / 2 : std::clamp(v, low, high);
        };
        place.x = clamp(place.x, screen.width, bounds_.minX(), bounds_.size.width);
        place.y = clamp(place.y, screen.height, bounds_.minY(), bounds_.size.height);
    }
    target_->setPosition(place);
}

bool Follow::isDone() const { return !followed_ || !followed_->isRunning(); }

Ref<Action> follow(Node* followed, Rect bounds) {
    ENGINE_ASSERT(followed, "follow: the followed node is null");
    return make<Follow>(followed, bounds);
}

}  // namespace engine
