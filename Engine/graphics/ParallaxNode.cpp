#include "Engine/graphics/ParallaxNode.h"

#include <algorithm>

namespace engine {

Ref<ParallaxNode> ParallaxNode::create() { return engine::create<ParallaxNode>(); }

void ParallaxNode::addChild(Ref<Node> child, int localZOrder, Vec2 ratio, Vec2 offset) {
    if (!child) return;
    layers_.push_back({child, ratio, offset});
    Node::addChild(child, localZOrder);
    placeChildren();
}

void ParallaxNode::placeChildren() {
    // Children that have left this node are forgotten, so the node holds nothing it no longer draws.
    std::erase_if(layers_, [this](const Layer& layer) { return layer.child->getParent() != this; });
    const Vec2 position = getPosition();
    for (const Layer& layer : layers_) {
        // The child's own position is in this node's space, which is already moved by `position`.
        const Vec2 wanted = layer.offset + Vec2(position.x * layer.ratio.x, position.y * layer.ratio.y) - position;
        if (layer.child->getPosition() != wanted) layer.child->setPosition(wanted);
    }
}

void ParallaxNode::visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentTransformChanged) {
    placeChildren();
    Node::visit(renderer, parentTransform, parentTransformChanged);
}

}  // namespace engine
