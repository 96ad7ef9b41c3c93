#pragma once
// The renderer: collects quads and triangles in drawing order and hands them to the host's port in as few
// batches as texture, blend and clip allow. It skips what is transparent or off screen and, once warmed up,
// allocates nothing in a steady frame.

#include <cstdint>
#include <vector>

#include "Engine/core/Color.h"
#include "Engine/core/Geometry.h"
#include "Engine/ports/RenderPort.h"

namespace engine {

class Texture2D;

/// Counts of the last frame drawn, for tests and the benchmark.
struct RenderStats {
    int drawCalls = 0;  ///< batches handed to the port
    int quads = 0;      ///< quads and triangle groups accepted
    int culled = 0;     ///< skipped as transparent, off the target or clip, or without pixels
};

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void setPort(RenderPort* port) { port_ = port; }
    RenderPort* getPort() const { return port_; }

    /// Starts a frame on the screen (or on a render target) with the design size in points and the pixel size.
    void beginFrame(Size designPoints, Size targetPixels, TextureId target = 0);
    /// Flushes what is collected; for the screen, presents it.
    void endFrame();

    /// One textured quad. Corners are in world points (y up), in the order lower-left, lower-right, upper-left,
    /// upper-right; uv are texture coordinates in the same order. A null texture draws the colour alone; a texture
    /// without pixels draws nothing.
    void drawQuad(const Texture2D* texture, const Vec2 (&corners)[4], const Vec2 (&uv)[4], Color4B color,
                  BlendMode blend);
    /// Triangles with their own colours, in world points (shapes).
    void drawTriangles(const Texture2D* texture, const Vertex* verticesInPoints, int vertexCount,
                       const uint16_t* indices, int indexCount, BlendMode blend);
    /// Clips what follows to a rectangle in world points, intersected with any clip already in force.
    void pushClip(const Rect& worldRect);
    void popClip();

    const RenderStats& lastFrameStats() const { return lastStats_; }

private:
    void flush();
    Vertex toPixels(Vec2 p, Vec2 uv, Color4B color) const;
    bool visible(float minX, float minY, float maxX, float maxY) const;
    void append(const Texture2D* texture, BlendMode blend, const Vertex* vertices, int vertexCount,
                const uint16_t* indices, int indexCount, bool inPoints = false);

    RenderPort* port_ = nullptr;
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    std::vector<ClipRect> clips_;  ///< in target pixels; each already cut to the one under it
    TextureId batchTexture_ = 0;
    BlendMode batchBlend_ = BlendMode::Alpha;
    ClipRect batchClip_;
    Size design_, pixels_;
    float scaleX_ = 1, scaleY_ = 1;  ///< target pixels per point
    RenderStats stats_, lastStats_;
    TextureId target_ = 0;
};

}  // namespace engine
