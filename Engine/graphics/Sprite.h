#pragma once
// Sprites: a picture from a frame or a texture. A sprite without a frame has no size and draws nothing.

#include <optional>
#include <string>

#include "Engine/core/Color.h"
#include "Engine/scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class Sprite : public Node {
public:
    /// An empty sprite: no picture, no size.
    static Ref<Sprite> create();
    /// From an image file through the texture cache.
    static Ref<Sprite> create(const std::string& file);
    static Ref<Sprite> createWithTexture(Texture2D* texture);
    static Ref<Sprite> createWithTexture(Texture2D* texture, Rect rectInPoints);
    /// A null frame gives an empty sprite.
    static Ref<Sprite> createWithSpriteFrame(SpriteFrame* frame);
    /// A missing name gives an empty sprite (the name is logged once).
    static Ref<Sprite> createWithSpriteFrameName(const std::string& name);

    bool init() override;
    virtual bool initWithTexture(Texture2D* texture, Rect rectInPoints);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);

    /// Shows a frame; null blanks the picture but keeps the sprite's place, actions and children.
    virtual void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& name);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    bool isFrameDisplayed(SpriteFrame* frame) const { return frame_.get() == frame; }
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    /// The part of the texture shown, in points, its origin the top-left corner measured down from the texture's
    /// top; the content size becomes its size.
    void setTextureRect(Rect rectInPoints);
    const Rect& getTextureRect() const { return rect_; }
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return flipX_; }
    void setBlendMode(BlendMode mode) { blend_ = mode; }
    BlendMode getBlendMode() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    /// The displayed colour and opacity as a vertex colour, premultiplied for a premultiplied blend.
    Color4B vertexColor() const;

    Ref<SpriteFrame> frame_;
    Ref<Texture2D> texture_;
    Rect rect_;
    bool rectRotated_ = false;
    Vec2 frameOffset_;
    bool flipX_ = false, flipY_ = false;
    BlendMode blend_ = BlendMode::Alpha;
};

/// What the pictures of a node and of its visible descendants cover, in world points: the bounding rectangle of
/// every shown sprite that has a picture and is not fully transparent. Nothing when none shows.
std::optional<Rect> drawnArea(const Node* node);

}  // namespace engine
