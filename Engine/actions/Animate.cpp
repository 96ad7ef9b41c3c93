// Frame animation on a sprite. Kept apart from the other actions because it is the one that knows sprites.

#include <algorithm>

#include "Engine/actions/ActionTypes.h"
#include "Engine/graphics/Sprite.h"
#include "Engine/graphics/SpriteFrame.h"

namespace engine {
namespace {

/// Shows the frames of an animation in turn; a null or empty animation, or a target that is no sprite, shows
/// nothing.
class Animate : public ActionInterval {
public:
    explicit Animate(Ref<Animation> animation) : animation_(std::move(animation)) {
        initWithDuration(animation_ ? animation_->getDuration() : 0);
    }
    Ref<Action> clone() const override { return make<Animate>(animation_); }

    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        sprite_ = dynamic_cast<Sprite*>(target);
        original_ = sprite_ ? sprite_->getSpriteFrame() : nullptr;
        shown_ = -1;
    }

    void stop() override {
        if (sprite_ && animation_ && animation_->getRestoreOriginalFrame()) sprite_->setSpriteFrame(original_.get());
        sprite_ = nullptr;
        ActionInterval::stop();
    }

    void update(float t) override {
        if (!sprite_ || !animation_ || animation_->getFrames().empty()) return;
        const auto& frames = animation_->getFrames();
        const long count = long(frames.size()), total = count * long(std::max(1u, animation_->getLoops()));
        // The last frame shows from its start to the end, and stays.
        long index = std::clamp(long(t * float(total)), 0L, total - 1) % count;
        if (index == shown_) return;
        shown_ = index;
        sprite_->setSpriteFrame(frames[size_t(index)].get());
    }

private:
    Ref<Animation> animation_;
    Sprite* sprite_ = nullptr;
    Ref<SpriteFrame> original_;
    long shown_ = -1;
};

}  // namespace

Ref<ActionInterval> animate(Animation* animation) { return make<Animate>(animation); }

}  // namespace engine
