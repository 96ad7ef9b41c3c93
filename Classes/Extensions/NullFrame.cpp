#include "Extensions/NullFrame.h"

engine::Ref<engine::SpriteFrame> NullFrame::create() {
    // One clear 16-bit pixel: the texture must exist for the frame, but nothing of it is ever shown.
    const uint8_t clear[2] = {0, 0};
    engine::Ref<engine::Texture2D> texture =
        engine::Texture2D::createWithData(clear, engine::PixelFormat::RGB5A1, 1, 1, engine::Size(0, 0));
    return engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 0, 0));
}
