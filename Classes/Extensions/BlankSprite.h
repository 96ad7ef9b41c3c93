#pragma once
// Plain rectangles made without an image file.

#include "Engine/graphics/Sprite.h"
#include "Engine/graphics/SpriteFrame.h"
#include "Engine/graphics/Texture.h"

/// Makes a white rectangle of any size, for tinted backgrounds and overlays; callers colour it with tint and
/// opacity.
class BlankSprite {
public:
    BlankSprite() = delete;
    /// A sprite showing a white rectangle of `size` points.
    static engine::Ref<engine::Sprite> create(engine::Size size);
};
