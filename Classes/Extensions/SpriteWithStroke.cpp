/*
 * Makes an outline by using the sprite itself as a brush: createStroke borrows it, draws it in a
 * ring into a render texture and then restores the state it changed. applyStroke wraps that
 * texture in a child sprite found again by its tag, so no pointer to the outline is kept.
 */
#include "Extensions/SpriteWithStroke.h"

#include <cmath>
#include <numbers>

#include "Engine/scene/Director.h"

namespace {

// Degrees between the copies of the ring.
constexpr int kRingStep = 10;

}  // namespace

engine::Ref<SpriteWithStroke> SpriteWithStroke::createWithTexture(engine::Texture2D* texture) {
    engine::Ref<SpriteWithStroke> sprite = engine::make<SpriteWithStroke>();
    // The texture is tested first because its size is read for the rectangle.
    if (!texture || !sprite->initWithTexture(texture, engine::Rect(engine::Vec2(), texture->getContentSize()))) {
        return nullptr;
    }
    return sprite;
}

engine::Ref<SpriteWithStroke> SpriteWithStroke::createWithSpriteFrame(engine::SpriteFrame* frame) {
    engine::Ref<SpriteWithStroke> sprite = engine::make<SpriteWithStroke>();
    if (!sprite->initWithSpriteFrame(frame)) return nullptr;
    return sprite;
}

engine::Ref<engine::RenderTexture> SpriteWithStroke::createStroke(engine::Sprite* sprite, float size,
                                                                  engine::Color3B color, uint8_t opacity) {
    // Sized by the picture shown, not by its texture, which may be a whole sheet.
    const engine::Size picture = sprite->getContentSize();
    // The ring reaches size points beyond each edge: a 100 by 50 picture with size 4 needs 108 by
    // 58 points, which is 216 by 116 pixels at a content scale of 2.
    const engine::Size stroke(picture.width + 2 * size, picture.height + 2 * size);
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    engine::Ref<engine::RenderTexture> target = engine::RenderTexture::create(
        static_cast<int>(std::lround(stroke.width * scale)), static_cast<int>(std::lround(stroke.height * scale)));
    if (!target) return nullptr;

    // Position, tint, opacity, blend mode and visibility are saved before the sprite is changed
    // for drawing; the early return above therefore has nothing to restore.
    const engine::Vec2 position = sprite->getPosition();
    const engine::Color3B originalColor = sprite->getColor();
    const uint8_t originalOpacity = sprite->getOpacity();
    const engine::BlendMode originalBlend = sprite->getBlendMode();
    const bool originalVisibility = sprite->isVisible();

    sprite->setColor(color);
    sprite->setOpacity(opacity);
    // A hidden sprite would leave the texture empty.
    sprite->setVisible(true);
    // Shifting the anchor by the margin centres the ring in the larger texture.
    const engine::Vec2 anchor = sprite->getAnchorPointInPoints() + engine::Vec2(size, size);
    target->begin();
    for (int degrees = 0; degrees < 360; degrees += kRingStep) {
        const float a = static_cast<float>(degrees) * std::numbers::pi_v<float> / 180;
        sprite->setPosition(anchor + engine::Vec2(size * std::sin(a), size * std::cos(a)));
        target->visitNode(sprite);
    }
    target->end();

    sprite->setPosition(position);
    sprite->setColor(originalColor);
    sprite->setOpacity(originalOpacity);
    sprite->setBlendMode(originalBlend);
    sprite->setVisible(originalVisibility);

    // The sprite's anchor falls on the same point of the stroke, so the two stand one over the other.
    target->setAnchorPoint({anchor.x / stroke.width, anchor.y / stroke.height});
    target->setPosition(position);
    return target;
}

void SpriteWithStroke::applyStroke(float size, engine::Color3B color, uint8_t opacity) {
    // The old outline goes before the drawing, so that it is not a child of the sprite being
    // drawn; if no texture can be made, the sprite ends up without an outline.
    removeStroke();
    engine::Ref<engine::RenderTexture> stroke = createStroke(this, size, color, opacity);
    if (!stroke) return;
    // The render texture is upright and premultiplied; its picture alone becomes the outline.
    engine::Ref<engine::Sprite> outline = engine::Sprite::createWithTexture(stroke->getTexture());
    outline->setBlendMode(engine::BlendMode::Premultiplied);
    const engine::Size& picture = getContentSize();
    outline->setPosition(picture.width / 2, picture.height / 2);
    addChild(outline, -STROKE_TAG, STROKE_TAG);
}

void SpriteWithStroke::removeStroke() {
    if (getChildByTag(STROKE_TAG)) removeChildByTag(STROKE_TAG);
}
