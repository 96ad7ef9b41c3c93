#pragma once
// The empty picture.

#include "Engine/graphics/SpriteFrame.h"
#include "Engine/graphics/Texture.h"

/// Makes an empty sprite frame: a sprite given it shows nothing but keeps its place, actions and children.
/// Animations end with it, and sprites use it to blank a picture.
class NullFrame {
public:
    NullFrame() = delete;
    /// A new frame of an empty rectangle on a new texture of no size.
    static engine::Ref<engine::SpriteFrame> create();
};
