#pragma once
// Sprite frames, frame animations, and their caches.

#include <map>
#include <string>
#include <vector>

#include "Engine/core/Geometry.h"
#include "Engine/core/Ref.h"

namespace engine {

class Texture2D;

/// A rectangle of a texture, in points, possibly rotated in its sheet and trimmed of clear pixels.
class SpriteFrame : public RefCounted {
public:
    static Ref<SpriteFrame> createWithTexture(Ref<Texture2D> texture, Rect rectInPoints);
    static Ref<SpriteFrame> createWithTexture(Ref<Texture2D> texture, Rect rectInPixels, bool rotated, Vec2 offset,
                                              Size originalSizeInPixels);
    Texture2D* getTexture() const { return texture_.get(); }
    /// In points.
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    /// Offset of the trimmed rectangle's centre from the untrimmed one's, in points.
    Vec2 getOffset() const { return offset_; }
    /// The untrimmed size, in points.
    Size getOriginalSize() const { return originalSize_; }

private:
    Ref<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

/// Frames by name, read from ".plist" frame lists whose texture is loaded through the texture cache.
class SpriteFrameCache {
public:
    /// Created again, empty, on the next use after destroyInstance.
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    /// Reads a frame list; its texture is the file of the same stem with the texture name the list gives.
    /// Returns false, logged once by name, when the list or its texture is missing or damaged.
    bool addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFrame(Ref<SpriteFrame> frame, const std::string& name);
    /// Null, logged once by name, for an unknown name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const;
    void removeSpriteFramesFromFile(const std::string& plist);
    size_t count() const { return frames_.size(); }

private:
    std::map<std::string, Ref<SpriteFrame>> frames_;
    std::map<std::string, std::vector<std::string>> framesOfFile_;
};

/// A sequence of frames with one delay between them.
class Animation : public RefCounted {
public:
    static Ref<Animation> create(std::vector<Ref<SpriteFrame>> frames, float delayPerUnit, unsigned loops = 1);
    const std::vector<Ref<SpriteFrame>>& getFrames() const { return frames_; }
    void addSpriteFrame(Ref<SpriteFrame> frame) { frames_.push_back(std::move(frame)); }
    float getDelayPerUnit() const { return delay_; }
    unsigned getLoops() const { return loops_; }
    /// Whether the sprite shows its first picture again when the animation ends.
    bool getRestoreOriginalFrame() const { return restore_; }
    void setRestoreOriginalFrame(bool restore) { restore_ = restore; }
    /// frames × delay × loops.
    float getDuration() const { return float(frames_.size()) * delay_ * float(loops_); }

private:
    std::vector<Ref<SpriteFrame>> frames_;
    float delay_ = 0;
    unsigned loops_ = 1;
    bool restore_ = false;
};

/// Animations by name.
class AnimationCache {
public:
    /// Created again, empty, on the next use after destroyInstance.
    static AnimationCache* getInstance();
    static void destroyInstance();

    void addAnimation(Ref<Animation> animation, const std::string& name);
    /// Null, logged once by name, for an unknown name.
    Animation* getAnimation(const std::string& name) const;
    /// Whether an animation of that name is held; asks without logging.
    bool hasAnimation(const std::string& name) const { return animations_.count(name) != 0; }
    size_t count() const { return animations_.size(); }

private:
    std::map<std::string, Ref<Animation>> animations_;
};

}  // namespace engine
