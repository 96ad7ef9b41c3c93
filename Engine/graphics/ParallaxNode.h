#pragma once
// A parallax node: its children move by a ratio of the node's own movement, so far pictures lag behind near ones
// as the node is dragged or scrolled.

#include <vector>

#include "Engine/scene/Node.h"

namespace engine {

class ParallaxNode : public Node {
public:
    static Ref<ParallaxNode> create();

    using Node::addChild;
    /// Adds a child shown at `offset` + `ratio` × this node's position, in this node's parent's space.
    void addChild(Ref<Node> child, int localZOrder, Vec2 ratio, Vec2 offset);

    void visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentTransformChanged) override;

private:
    struct Layer {
        Ref<Node> child;
        Vec2 ratio, offset;
    };
    void placeChildren();
    std::vector<Layer> layers_;
};

}  // namespace engine
