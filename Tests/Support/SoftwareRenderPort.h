#pragma once
// A render port that draws into memory, so tests can look at real pixels: what is clipped, culled, coloured and
// written. It fills triangles by pixel centre with a top-left rule, samples textures at the nearest texel, and
// blends as a graphics card would for each blend mode.

#include <cstdint>
#include <map>
#include <vector>

#include "Engine/ports/RenderPort.h"

namespace engine::testing {

class SoftwareRenderPort : public RenderPort {
public:
    /// A screen of the given size in pixels, cleared to opaque black.
    SoftwareRenderPort(int width, int height);

    TextureId createTexture(int width, int height, const uint8_t* rgba, bool smooth) override;
    void updateTexture(TextureId id, const uint8_t* rgba) override;
    void destroyTexture(TextureId id) override;
    TextureId createRenderTarget(int width, int height) override;
    void setRenderTarget(TextureId target) override;
    void clear(Color4B color) override;
    void draw(const DrawBatch& batch) override;
    void beginFrame() override;
    void present() override;
    Size outputSize() const override;
    bool readPixels(int x, int y, int width, int height, uint8_t* rgba) override;

    /// The pixel at (x, y) of the screen, y down from the top.
    Color4B screenPixel(int x, int y) const { return pixelOf(0, x, y); }
    /// The pixel at (x, y) of a texture or render target.
    Color4B pixelOf(TextureId id, int x, int y) const;
    /// Pixels of the screen equal to the colour.
    int countScreenPixels(Color4B color) const;

    /// Textures alive in the port (render targets included).
    size_t liveTextures() const { return surfaces_.size() - 1; }
    int texturesCreated() const { return created_; }
    /// Batches drawn since the last beginFrame.
    int batchesThisFrame() const { return batchesThisFrame_; }
    int framesPresented() const { return presented_; }
    /// The batches of the current frame, without their vertex data.
    const std::vector<DrawBatch>& batches() const { return batches_; }

private:
    struct Surface {
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;
    };
    void fillTriangle(Surface& dst, const Surface* texture, const DrawBatch& batch, const Vertex& a, const Vertex& b,
                      const Vertex& c);

    std::map<TextureId, Surface> surfaces_;  ///< 0 is the screen
    TextureId current_ = 0;
    TextureId nextId_ = 1;
    int created_ = 0;
    int batchesThisFrame_ = 0;
    int presented_ = 0;
    std::vector<DrawBatch> batches_;
};

}  // namespace engine::testing
