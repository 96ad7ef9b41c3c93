/*
 * Builds sprite frames and animations and keeps animations by name in one shared cache. Both frame
 * builders store points; the one that takes pixels divides by the content scale at the time of the
 * call.
 */
#include "Engine/graphics/SpriteFrame.h"

#include <memory>

#include "Engine/core/Log.h"
#include "Engine/graphics/ContentScale.h"
#include "Engine/graphics/Texture.h"

namespace engine {

namespace {

// Returns the owning pointer by reference, so that getInstance can fill it again after
// destroyInstance has emptied it.
std::unique_ptr<AnimationCache>& animationCacheInstance() {
    static std::unique_ptr<AnimationCache> instance;
    return instance;
}

}  // namespace

Ref<SpriteFrame> SpriteFrame::createWithTexture(Ref<Texture2D> texture, Rect rectInPoints) {
    Ref<SpriteFrame> frame = make<SpriteFrame>();
    frame->texture_ = std::move(texture);
    frame->rect_ = rectInPoints;
    // An untrimmed frame: its full size is the rectangle's, and the offset stays zero.
    frame->originalSize_ = rectInPoints.size;
    return frame;
}

Ref<SpriteFrame> SpriteFrame::createWithTexture(Ref<Texture2D> texture, Rect rectInPixels, bool rotated, Vec2 offset,
                                                Size originalSizeInPixels) {
    const float scale = contentScaleFactor();
    Ref<SpriteFrame> frame = make<SpriteFrame>();
    frame->texture_ = std::move(texture);
    // At a content scale of 2, a rectangle of 200x100 pixels becomes 100x50 points.
    frame->rect_ = {rectInPixels.origin / scale, rectInPixels.size / scale};
    frame->rotated_ = rotated;
    frame->offset_ = offset / scale;
    frame->originalSize_ = originalSizeInPixels / scale;
    return frame;
}

Ref<Animation> Animation::create(std::vector<Ref<SpriteFrame>> frames, float delayPerUnit, unsigned loops) {
    Ref<Animation> animation = make<Animation>();
    animation->frames_ = std::move(frames);
    animation->delay_ = delayPerUnit;
    animation->loops_ = loops;
    return animation;
}

AnimationCache* AnimationCache::getInstance() {
    auto& instance = animationCacheInstance();
    if (!instance) instance.reset(new AnimationCache());
    return instance.get();
}

void AnimationCache::destroyInstance() { animationCacheInstance().reset(); }

void AnimationCache::addAnimation(Ref<Animation> animation, const std::string& name) {
    // An animation already held under this name is replaced, and the cache drops its reference to
    // it. getAnimation hands out plain pointers, so a caller that keeps one needs its own Ref.
    animations_[name] = std::move(animation);
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto it = animations_.find(name);
    if (it != animations_.end()) return it->second.get();
    reportMissingAsset(name, "no such animation");
    return nullptr;
}

}  // namespace engine
