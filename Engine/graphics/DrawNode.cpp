/*
 * Turns dots, segments, polygons, rectangles and circles into coloured triangles when they are
 * added, and keeps them in node space until clear(). The shape methods all end in addTriangle(),
 * most of them through addFan(). Each draw() moves a copy of the stored corners into world space,
 * applies the node's current opacity and hands the copy to the renderer in batches, so a shape is
 * added once and still follows the node.
 */
#include "Engine/graphics/DrawNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/graphics/Renderer.h"

namespace engine {

namespace {

// Round ends and dots use this many sides: smooth at the sizes the game draws.
constexpr unsigned kDotSegments = 16;
// Triangles handed to the renderer at once, as many as 16-bit indices reach.
constexpr int kTrianglesPerCall = 21845;

// Channels outside 0 to 1 are clamped first, since the cast to a byte would wrap them; 0.5 becomes
// 128.
Color4B toBytes(Color4F c) {
    auto byte = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// 0, 1, 2, ... for triangles stored corner by corner.
const std::vector<uint16_t>& sequentialIndices() {
    // Built on the first call and shared by every DrawNode. It holds 21845 × 3 = 65535 entries,
    // the highest 65534, so none wraps in 16 bits.
    static const std::vector<uint16_t> indices = [] {
        std::vector<uint16_t> v(size_t(kTrianglesPerCall) * 3);
        for (size_t i = 0; i < v.size(); ++i) v[i] = uint16_t(i);
        return v;
    }();
    return indices;
}

// Corner i of a regular polygon of `segments` sides round `center`.
Vec2 circlePoint(Vec2 center, float radius, float angle, unsigned i, unsigned segments) {
    // Passing i equal to `segments` comes back round to corner 0, which closes the circle.
    return center + Vec2::forAngle(angle + 2 * std::numbers::pi_v<float> * float(i) / float(segments)) * radius;
}

}  // namespace

Ref<DrawNode> DrawNode::create() { return engine::create<DrawNode>(); }

void DrawNode::addTriangle(Vec2 a, Vec2 b, Vec2 c, Color4F color) {
    const Color4B bytes = toBytes(color);
    for (Vec2 p : {a, b, c}) triangles_.push_back({p.x, p.y, 0, 0, bytes});
}

void DrawNode::addFan(const Vec2* vertices, int count, Color4F color) {
    // Every triangle shares corner 0, which covers the outline only if it is convex. Four corners
    // give (0, 1, 2) and (0, 2, 3); fewer than three give nothing.
    for (int i = 1; i + 1 < count; ++i) addTriangle(vertices[0], vertices[i], vertices[i + 1], color);
}

void DrawNode::drawDot(Vec2 position, float radius, Color4F color) {
    drawSolidCircle(position, radius, kDotSegments, color);
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4F color) {
    const Vec2 along = (to - from).normalized();
    // The line's direction turned a quarter counter-clockwise. From (0, 0) to (10, 0) with radius
    // 2 it is (0, 2), so the quad spans y from -2 to 2.
    const Vec2 side = Vec2(-along.y, along.x) * radius;
    const Vec2 quad[4] = {from - side, to - side, to + side, from + side};
    addFan(quad, 4, color);
    drawDot(from, radius, color);
    drawDot(to, radius, color);
}

void DrawNode::drawPolygon(const Vec2* vertices, int count, Color4F fill, float borderWidth, Color4F borderColor) {
    if (!vertices || count < 3) return;
    if (fill.a > 0) addFan(vertices, count, fill);
    if (borderWidth > 0 && borderColor.a > 0) {
        // The remainder joins the last corner back to the first. Half the width serves as the
        // radius, and the segments' round ends fill the joints.
        for (int i = 0; i < count; ++i)
            drawSegment(vertices[i], vertices[(i + 1) % count], borderWidth / 2, borderColor);
    }
}

void DrawNode::drawSolidRect(Vec2 origin, Vec2 destination, Color4F color) {
    const Vec2 quad[4] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
    addFan(quad, 4, color);
}

void DrawNode::drawSolidCircle(Vec2 center, float radius, unsigned segments, Color4F color) {
    segments = std::max(3u, segments);
    for (unsigned i = 0; i < segments; ++i) {
        addTriangle(center, circlePoint(center, radius, 0, i, segments),
                    circlePoint(center, radius, 0, i + 1, segments), color);
    }
}

void DrawNode::clear() { triangles_.clear(); }

void DrawNode::draw(Renderer& renderer, const AffineTransform& transform) {
    if (triangles_.empty()) return;
    const uint8_t opacity = getDisplayedOpacity();
    scratch_.resize(triangles_.size());
    for (size_t i = 0; i < triangles_.size(); ++i) {
        // Works on a copy: the stored corner keeps its own alpha and place, so fading or moving
        // the node never builds up from frame to frame.
        Vertex v = triangles_[i];
        const Vec2 p = transform.apply({v.x, v.y});
        v.x = p.x;
        v.y = p.y;
        v.color.a = uint8_t(v.color.a * opacity / 255);
        scratch_[i] = v;
    }
    const int total = int(scratch_.size() / 3);
    for (int first = 0; first < total; first += kTrianglesPerCall) {
        const int count = std::min(kTrianglesPerCall, total - first);
        // The indices start from 0 in each call because the vertex pointer moves on instead. 30000
        // triangles go as 21845 and then 8155.
        renderer.drawTriangles(nullptr, &scratch_[size_t(first) * 3], count * 3, sequentialIndices().data(), count * 3,
                               blend_);
    }
}

}  // namespace engine
