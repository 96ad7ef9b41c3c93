#pragma once
// A node whose children draw only inside a rectangle: shop pages in their windows, scrolling lists.

#include "Engine/scene/Node.h"

namespace engine {

class ClippingRectNode : public Node {
public:
    /// Clips to a rectangle in this node's space.
    static Ref<ClippingRectNode> create(Rect region);
    static Ref<ClippingRectNode> create();

    void setClippingRegion(Rect regionInNodeSpace) { region_ = regionInNodeSpace; }
    /// Off: the children draw unclipped.
    void setClippingEnabled(bool enabled) { enabled_ = enabled; }

    void visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentTransformChanged) override;

private:
    Rect region_;
    bool enabled_ = true;
};

}  // namespace engine
