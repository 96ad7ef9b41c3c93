#pragma once
// Scenes, layers and colour layers: window-sized nodes placed by their lower-left corner.

#include "Engine/scene/Node.h"

namespace engine {

/// The root of what is on screen. The director runs one at a time (two during a fade).
class Scene : public Node {
public:
    static Ref<Scene> create();
    bool init() override;
};

/// A window-sized container.
class Layer : public Node {
public:
    static Ref<Layer> create();
    bool init() override;
};

/// A layer filled with one colour; opacity is the colour's alpha.
class LayerColor : public Layer {
public:
    /// Window-sized.
    static Ref<LayerColor> create(Color4B color);
    static Ref<LayerColor> create(Color4B color, float width, float height);
    bool init() override;
    virtual bool initWithColor(Color4B color, float width, float height);
    void draw(Renderer& renderer, const AffineTransform& transform) override;
};

}  // namespace engine
