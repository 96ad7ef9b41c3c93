/*
 * Makes a texture the host can draw into, shows it through a child sprite, and fills it through a
 * renderer of its own. Drawing runs as begin, visitNode, end; drawing_ marks that span, so
 * visitNode and end do nothing outside it. begin asks bindTarget for the host's target each time,
 * so a port that was absent at initialisation can still serve later.
 */
#include "Engine/graphics/RenderTexture.h"

#include "Engine/core/Log.h"
#include "Engine/graphics/ContentScale.h"
#include "Engine/graphics/Sprite.h"
#include "Engine/graphics/Texture.h"
#include "Engine/scene/Director.h"

namespace engine {

Ref<RenderTexture> RenderTexture::create(int pixelsWide, int pixelsHigh) {
    Ref<RenderTexture> texture = make<RenderTexture>();
    if (!texture->initWithSize(pixelsWide, pixelsHigh)) return nullptr;
    return texture;
}

bool RenderTexture::initWithSize(int pixelsWide, int pixelsHigh) {
    if (!Node::init() || pixelsWide <= 0 || pixelsHigh <= 0 || pixelsWide > 8192 || pixelsHigh > 8192) {
        logWith(LogLevel::Error, "engine", "render texture of %dx%d pixels refused", pixelsWide, pixelsHigh);
        return false;
    }
    texture_ = Ref<Texture2D>(new Texture2D());
    texture_->width_ = pixelsWide;
    texture_->height_ = pixelsHigh;
    // Points, not pixels: 512 pixels at a content scale of 2 give 256 points, and begin then draws
    // at 2 pixels per point.
    texture_->contentSize_ = Size(float(pixelsWide), float(pixelsHigh)) / contentScaleFactor();
    texture_->premultiplied_ = true;
    texture_->renderTarget_ = true;
    setContentSize(texture_->getContentSize());

    sprite_ = Sprite::createWithTexture(texture_);
    sprite_->setBlendMode(BlendMode::Premultiplied);
    sprite_->setAnchorPoint({0, 0});
    addChild(sprite_);
    bindTarget();
    return true;
}

bool RenderTexture::bindTarget() {
    RenderPort* port = Director::getInstance()->getRenderPort();
    if (!port) return false;
    // A target that already exists keeps its picture; only a newly made one is cleared, to
    // transparent.
    if (texture_->handle(port)) return true;
    texture_->releaseHandle();
    texture_->handle_ = port->createRenderTarget(texture_->width_, texture_->height_);
    texture_->handlePort_ = port->serial();
    if (texture_->handle_ == 0) return false;
    port->setRenderTarget(texture_->handle_);
    port->clear({0, 0, 0, 0});
    port->setRenderTarget(0);
    return true;
}

void RenderTexture::begin() {
    if (drawing_ || !bindTarget()) return;
    drawing_ = true;
    renderer_.setPort(Director::getInstance()->getRenderPort());
    renderer_.beginFrame(texture_->getContentSize(),
                         Size(float(texture_->getPixelsWide()), float(texture_->getPixelsHigh())), texture_->handle_);
}

void RenderTexture::beginWithClear(Color4B color) {
    begin();
    // Without a target, begin leaves drawing_ false; clearing then would wipe whichever target is
    // current or call through a null port.
    if (drawing_) renderer_.getPort()->clear(color);
}

void RenderTexture::visitNode(Node* node) {
    if (drawing_ && node) node->visit(renderer_, AffineTransform::identity(), true);
}

void RenderTexture::end() {
    if (!drawing_) return;
    renderer_.endFrame();
    drawing_ = false;
}

void RenderTexture::clear(Color4B color) {
    beginWithClear(color);
    end();
}

}  // namespace engine
