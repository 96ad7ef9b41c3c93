#pragma once
// What a host gives the layer to draw with: textures, render targets and batches of textured triangles.

#include <cstdint>

#include "Engine/core/Color.h"
#include "Engine/core/Geometry.h"

namespace engine {

/// A host texture; 0 is none.
using TextureId = uint32_t;

/// One corner of a triangle, in target pixels with y down from the top-left, texture coordinates 0 to 1.
struct Vertex {
    float x, y;
    float u, v;
    Color4B color;
};

/// A clip rectangle in target pixels, y down; an empty one clips nothing.
struct ClipRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool enabled() const { return width > 0 && height > 0; }
    bool operator==(const ClipRect&) const = default;
};

/// Triangles that share a texture, blend and clip.
struct DrawBatch {
    TextureId texture = 0;  ///< 0 draws the vertex colours alone
    BlendMode blend = BlendMode::Alpha;
    ClipRect clip;
    const Vertex* vertices = nullptr;
    int vertexCount = 0;
    const uint16_t* indices = nullptr;
    int indexCount = 0;
};

/// Implemented by the host (an SDL window, or the recording headless host in tests).
class RenderPort {
public:
    RenderPort();
    virtual ~RenderPort();
    RenderPort(const RenderPort&) = delete;
    RenderPort& operator=(const RenderPort&) = delete;

    /// Unique over the life of the process, so a texture can tell whether the port holding its pixels still lives.
    uint64_t serial() const { return serial_; }
    /// The live port with that serial, or null once it is gone.
    static RenderPort* findLive(uint64_t serial);

    /// A texture from tightly packed RGBA8 pixels; `smooth` filters it linearly when scaled, else each point takes
    /// the nearest pixel.
    virtual TextureId createTexture(int width, int height, const uint8_t* rgba, bool smooth) = 0;
    virtual void updateTexture(TextureId id, const uint8_t* rgba) = 0;
    virtual void destroyTexture(TextureId id) = 0;
    /// A texture that can be drawn into.
    virtual TextureId createRenderTarget(int width, int height) = 0;
    /// Where the following batches go: a render target, or 0 for the screen.
    virtual void setRenderTarget(TextureId target) = 0;
    /// Clears the current target.
    virtual void clear(Color4B color) = 0;
    virtual void draw(const DrawBatch& batch) = 0;
    /// Starts and ends a frame on the screen; present shows it.
    virtual void beginFrame() = 0;
    virtual void present() = 0;
    /// The screen's size in pixels.
    virtual Size outputSize() const = 0;
    /// Reads the current target's pixels as RGBA8, top row first; false when the host cannot.
    virtual bool readPixels(int x, int y, int width, int height, uint8_t* rgba) = 0;

private:
    uint64_t serial_;
};

}  // namespace engine
