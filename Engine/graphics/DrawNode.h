#pragma once
// A node that draws shapes given in code: filled polygons, segments, circles and dots, in its own space. Used for
// dimming the screen behind a panel and for drawing collision shapes over the world.

#include <vector>

#include "Engine/core/Color.h"
#include "Engine/ports/RenderPort.h"
#include "Engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    static Ref<DrawNode> create();

    /// A filled disc; radius in points.
    void drawDot(Vec2 position, float radius, Color4F color);
    /// A line with round ends, `radius` points either side of it.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color4F color);
    /// A filled convex polygon with an optional border `borderWidth` points wide, centred on its edges.
    void drawPolygon(const Vec2* vertices, int count, Color4F fill, float borderWidth, Color4F borderColor);
    /// A filled rectangle between two opposite corners.
    void drawSolidRect(Vec2 origin, Vec2 destination, Color4F color);
    void drawSolidCircle(Vec2 center, float radius, unsigned segments, Color4F color);
    /// Forgets every shape.
    void clear();

    void setBlendMode(BlendMode mode) { blend_ = mode; }
    BlendMode getBlendMode() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    void addTriangle(Vec2 a, Vec2 b, Vec2 c, Color4F color);
    void addFan(const Vec2* vertices, int count, Color4F color);

    std::vector<Vertex> triangles_;  ///< three corners each, in node space
    std::vector<Vertex> scratch_;    ///< the same in world points, kept between frames
    BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace engine
