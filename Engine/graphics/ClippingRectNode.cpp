#include "Engine/graphics/ClippingRectNode.h"

#include "Engine/graphics/Renderer.h"

namespace engine {

Ref<ClippingRectNode> ClippingRectNode::create(Rect region) {
    Ref<ClippingRectNode> node = engine::create<ClippingRectNode>();
    if (node) node->setClippingRegion(region);
    return node;
}

Ref<ClippingRectNode> ClippingRectNode::create() { return engine::create<ClippingRectNode>(); }

void ClippingRectNode::visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentTransformChanged) {
    if (!isVisible() || !enabled_) {
        Node::visit(renderer, parentTransform, parentTransformChanged);
        return;
    }
    // A turned node clips to the upright box around its turned rectangle: scissors are upright.
    renderer.pushClip((parentTransform * getNodeToParentTransform()).applyRect(region_));
    Node::visit(renderer, parentTransform, parentTransformChanged);
    renderer.popClip();
}

}  // namespace engine
