/*
 * Draws a rectangle of a texture as one quad, whether it came from a sprite frame or was set
 * directly. Both ways fill the same texture, rectangle, rotation, trim offset and content size,
 * and draw works from these without looking at frame_. drawnArea is separate: it walks a node tree
 * and merges the world boxes of the sprites that show.
 */
#include "Engine/graphics/Sprite.h"

#include <algorithm>

#include "Engine/graphics/Renderer.h"
#include "Engine/graphics/SpriteFrame.h"
#include "Engine/graphics/Texture.h"

namespace engine {

Ref<Sprite> Sprite::create() { return engine::create<Sprite>(); }

Ref<Sprite> Sprite::create(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    // A file that yields no texture still gives a sprite, an empty one, so callers get a node
    // either way.
    return texture ? createWithTexture(texture) : create();
}

Ref<Sprite> Sprite::createWithTexture(Texture2D* texture) {
    Rect whole = texture ? Rect(Vec2(), texture->getContentSize()) : Rect();
    return createWithTexture(texture, whole);
}

Ref<Sprite> Sprite::createWithTexture(Texture2D* texture, Rect rectInPoints) {
    Ref<Sprite> sprite = make<Sprite>();
    if (!sprite->initWithTexture(texture, rectInPoints)) return nullptr;
    return sprite;
}

Ref<Sprite> Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Ref<Sprite> sprite = make<Sprite>();
    if (!sprite->initWithSpriteFrame(frame)) return nullptr;
    return sprite;
}

Ref<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

bool Sprite::init() { return initWithTexture(nullptr, Rect()); }

bool Sprite::initWithTexture(Texture2D* texture, Rect rectInPoints) {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    // The texture goes first: on a new sprite setTexture sees an empty rectangle and picks the
    // whole texture, which the requested rectangle must then replace.
    setTexture(texture);
    setTextureRect(rectInPoints);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    setSpriteFrame(frame);
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    frame_ = frame;
    if (!frame) {
        texture_ = nullptr;
        // With the rectangle emptied, draw does nothing, and a later setTexture shows the whole of
        // its texture.
        rect_ = Rect();
        rectRotated_ = false;
        frameOffset_ = Vec2();
        setContentSize(Size());
        return;
    }
    texture_ = frame->getTexture();
    rect_ = frame->getRect();
    rectRotated_ = frame->isRotated();
    frameOffset_ = frame->getOffset();
    // The untrimmed size, so frames trimmed by different amounts keep the same box and the picture
    // does not jump between them.
    setContentSize(frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

void Sprite::setTexture(Texture2D* texture) {
    if (texture_.get() == texture) return;
    texture_ = texture;
    // The picture is no longer the frame's, but a rectangle that is not empty stays, with its
    // rotation and trim offset, so the new texture shows the same part.
    frame_ = nullptr;
    // A sprite that showed nothing shows the whole of its new texture.
    if (texture && rect_.size.empty()) setTextureRect(Rect(Vec2(), texture->getContentSize()));
}

void Sprite::setTextureRect(Rect rectInPoints) {
    rect_ = rectInPoints;
    // A rectangle set directly is upright and untrimmed; values left from an earlier frame would
    // turn or shift it.
    rectRotated_ = false;
    frameOffset_ = Vec2();
    setContentSize(rectInPoints.size);
}

void Sprite::setFlippedX(bool flipped) { flipX_ = flipped; }

void Sprite::setFlippedY(bool flipped) { flipY_ = flipped; }

Color4B Sprite::vertexColor() const {
    const Color3B c = getDisplayedColor();
    const uint8_t o = getDisplayedOpacity();
    // Premultiplied pixels take the opacity on every channel, or their colour would outshine their alpha.
    if (blend_ == BlendMode::Premultiplied) {
        // Red 200 at opacity 128 gives 200 * 128 / 255 = 100. The product is computed as an int,
        // so it does not overflow a byte before the division.
        return {uint8_t(c.r * o / 255), uint8_t(c.g * o / 255), uint8_t(c.b * o / 255), o};
    }
    return {c, o};
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform) {
    if (!texture_ || rect_.size.empty()) return;
    const Size content = getContentSize();
    const float w = rect_.size.width, h = rect_.size.height;
    // The trimmed picture sits centred in the untrimmed box, moved by the trim offset.
    const float x0 = (content.width - w) / 2 + frameOffset_.x, y0 = (content.height - h) / 2 + frameOffset_.y;
    Vec2 local[4] = {{x0, y0}, {x0 + w, y0}, {x0, y0 + h}, {x0 + w, y0 + h}};
    // Flipping mirrors the corners within the untrimmed box while the texture coordinates stay
    // with their corners, so the trim margins change sides too. In a box 100 wide, a picture 60
    // wide with offset 5 spans 25 to 85; flipped, it spans 15 to 75.
    for (Vec2& p : local) {
        if (flipX_) p.x = content.width - p.x;
        if (flipY_) p.y = content.height - p.y;
    }
    const Vec2 corners[4] = {transform.apply(local[0]), transform.apply(local[1]), transform.apply(local[2]),
                             transform.apply(local[3])};

    // Texture coordinates from the rectangle's top-left corner; a rotated frame is stored turned a quarter
    // clockwise, so its picture's left edge runs along the top of the stored rectangle.
    const Size t = texture_->getContentSize();
    // The divisions below need a texture with a size.
    if (t.empty()) return;
    const float u0 = rect_.minX() / t.width, v0 = rect_.minY() / t.height;
    Vec2 uv[4];
    // The rectangle keeps the upright size, so width and height swap in the sheet. A picture 30
    // wide and 50 high stored at (10, 20) takes x from 10 to 60 and y from 20 to 50.
    if (rectRotated_) {
        const float u1 = (rect_.minX() + h) / t.width, v1 = (rect_.minY() + w) / t.height;
        uv[0] = {u0, v0};
        uv[1] = {u0, v1};
        uv[2] = {u1, v0};
        uv[3] = {u1, v1};
    } else {
        const float u1 = (rect_.minX() + w) / t.width, v1 = (rect_.minY() + h) / t.height;
        // Texture v grows downwards, so the two lower corners take v1, the larger value.
        uv[0] = {u0, v1};
        uv[1] = {u1, v1};
        uv[2] = {u0, v0};
        uv[3] = {u1, v0};
    }
    renderer.drawQuad(texture_.get(), corners, uv, vertexColor(), blend_);
}

namespace {

void growDrawnArea(const Node* node, std::optional<Rect>& area) {
    // A hidden node hides its whole subtree, so the walk stops here; a sprite that is merely
    // transparent is left out below, but its children are still visited.
    if (!node->isVisible()) return;
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    const Size size = node->getContentSize();
    if (sprite && sprite->getTexture() && size.width > 0 && size.height > 0 && sprite->getDisplayedOpacity() > 0) {
        // The whole content box counts, including the clear margins of a trimmed frame.
        Rect drawn = node->getNodeToWorldTransform().applyRect({{}, size});
        if (area) {
            const float x0 = std::min(drawn.minX(), area->minX()), y0 = std::min(drawn.minY(), area->minY());
            const float x1 = std::max(drawn.maxX(), area->maxX()), y1 = std::max(drawn.maxY(), area->maxY());
            drawn = Rect(x0, y0, x1 - x0, y1 - y0);
        }
        area = drawn;
    }
    for (const Ref<Node>& child : node->getChildren()) growDrawnArea(child.get(), area);
}

}  // namespace

std::optional<Rect> drawnArea(const Node* node) {
    std::optional<Rect> area;
    growDrawnArea(node, area);
    return area;
}

}  // namespace engine
