/*
 * Builds a white rectangle from a single-pixel texture, then sets the sprite's texture rectangle
 * to the full requested size, so that one pixel covers it all.
 */
#include "Extensions/BlankSprite.h"

engine::Ref<engine::Sprite> BlankSprite::create(engine::Size size) {
    // One white, opaque pixel stretched over the whole rectangle.
    const uint8_t white[4] = {255, 255, 255, 255};
    engine::Ref<engine::Texture2D> texture =
        engine::Texture2D::createWithData(white, engine::PixelFormat::RGB5A1, 1, 1, size);
    engine::Ref<engine::Sprite> sprite = engine::Sprite::create();
    sprite->setTexture(texture.get());
    sprite->setTextureRect(engine::Rect(0, 0, size.width, size.height));
    return sprite;
}
