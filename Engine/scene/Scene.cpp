/*
 * Sets up scenes and layers at the director's window size, read once at init, and draws colour
 * layers as one untextured quad. Scene and layer run Node::init first and are sized only if it
 * succeeds. A colour layer goes through Layer::init, then replaces that size with its own.
 */
#include "Engine/scene/Scene.h"

#include "Engine/graphics/Renderer.h"
#include "Engine/scene/Director.h"

namespace engine {
namespace {

// Scenes and layers fill the window and are placed by their lower-left corner, whatever their anchor.
bool initWindowSized(Node& node) {
    node.setIgnoreAnchorPointForPosition(true);
    node.setAnchorPoint({0.5f, 0.5f});
    node.setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace

Ref<Scene> Scene::create() { return engine::create<Scene>(); }

bool Scene::init() { return Node::init() && initWindowSized(*this); }

Ref<Layer> Layer::create() { return engine::create<Layer>(); }

bool Layer::init() { return Node::init() && initWindowSized(*this); }

Ref<LayerColor> LayerColor::create(Color4B color) {
    Size window = Director::getInstance()->getWinSize();
    return create(color, window.width, window.height);
}

Ref<LayerColor> LayerColor::create(Color4B color, float width, float height) {
    Ref<LayerColor> layer = make<LayerColor>();
    if (!layer->initWithColor(color, width, height)) return nullptr;
    return layer;
}

// With no arguments the layer starts black at zero alpha, so it shows nothing until its opacity is
// raised.
bool LayerColor::init() {
    Size window = Director::getInstance()->getWinSize();
    return initWithColor(Color4B(0, 0, 0, 0), window.width, window.height);
}

// The call is qualified as Layer::init because a plain init() would reach LayerColor::init, which
// calls back here without end. The size is set last, since Layer::init has just set the window's.
bool LayerColor::initWithColor(Color4B color, float width, float height) {
    if (!Layer::init()) return false;
    setColor(color.rgb());
    setOpacity(color.a);
    setContentSize({width, height});
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& transform) {
    const Size& size = getContentSize();
    // Corners run lower-left, lower-right, upper-left, upper-right, each mapped on its own so that
    // rotation and scale carry through.
    const Vec2 corners[4] = {transform.apply({0, 0}), transform.apply({size.width, 0}),
                             transform.apply({0, size.height}), transform.apply({size.width, size.height})};
    static constexpr Vec2 noTexture[4] = {};
    renderer.drawQuad(nullptr, corners, noTexture, Color4B(getDisplayedColor(), getDisplayedOpacity()),
                      BlendMode::Alpha);
}

}  // namespace engine
