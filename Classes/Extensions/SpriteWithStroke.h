#pragma once
// Outlines for sprites.

#include "Engine/core/Color.h"
#include "Engine/graphics/RenderTexture.h"
#include "Engine/graphics/Sprite.h"
#include "Engine/graphics/SpriteFrame.h"
#include "Engine/graphics/Texture.h"

/// A sprite that can wear an outline: a copy of its picture drawn in a ring of 36 offsets around it, tinted,
/// kept as a child behind it with tag 256.
class SpriteWithStroke : public engine::Sprite {
public:
    /// Tag and depth of the outline child (the depth is the tag's negative, behind the sprite).
    static constexpr int STROKE_TAG = 256;

    /// A sprite of the whole texture.
    static engine::Ref<SpriteWithStroke> createWithTexture(engine::Texture2D* texture);
    /// A sprite showing a frame.
    static engine::Ref<SpriteWithStroke> createWithSpriteFrame(engine::SpriteFrame* frame);

    /// Draws `sprite` 36 times, moved `size` points around a circle and tinted with `color` at `opacity`, into a
    /// new render texture `size` points larger on every side; the sprite is left as it was. The texture is placed
    /// where the sprite stands. Null when no texture can be made.
    static engine::Ref<engine::RenderTexture> createStroke(engine::Sprite* sprite, float size, engine::Color3B color,
                                                           uint8_t opacity);
    /// Replaces the outline with a new one of `size` points.
    void applyStroke(float size, engine::Color3B color, uint8_t opacity);
    /// Takes the outline off, if there is one.
    void removeStroke();
};
