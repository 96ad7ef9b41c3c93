#pragma once
// A render port that draws nothing and remembers what it was asked to draw: per frame, each batch's texture,
// blend, clip and vertex counts. Textures get made-up ids; pixels cannot be read back.

#include <vector>

#include "Engine/ports/RenderPort.h"

namespace engine::testing {

class RecordingRenderPort : public RenderPort {
public:
    /// What one batch asked for, without its vertex data.
    struct Batch {
        TextureId texture = 0;
        BlendMode blend = BlendMode::Alpha;
        ClipRect clip;
        int vertexCount = 0;
        int indexCount = 0;
    };

    /// A screen of the given size in pixels.
    explicit RecordingRenderPort(Size outputPixels) : output_(outputPixels) {}

    TextureId createTexture(int width, int height, const uint8_t* rgba, bool smooth) override;
    void updateTexture(TextureId id, const uint8_t* rgba) override;
    void destroyTexture(TextureId id) override;
    TextureId createRenderTarget(int width, int height) override;
    void setRenderTarget(TextureId target) override { target_ = target; }
    void clear(Color4B color) override { lastClear_ = color; }
    void draw(const DrawBatch& batch) override;
    void beginFrame() override;
    void present() override { ++framesPresented_; }
    Size outputSize() const override { return output_; }
    bool readPixels(int, int, int, int, uint8_t*) override { return false; }

    void setOutputSize(Size pixels) { output_ = pixels; }
    /// The batches drawn since the last beginFrame, on any target.
    const std::vector<Batch>& batches() const { return batches_; }
    int framesPresented() const { return framesPresented_; }
    /// Textures and render targets alive now.
    int liveTextures() const { return int(live_.size()); }
    int texturesCreated() const { return int(nextId_ - 1); }
    Color4B lastClear() const { return lastClear_; }

private:
    Size output_;
    TextureId nextId_ = 1;
    TextureId target_ = 0;
    std::vector<TextureId> live_;
    std::vector<Batch> batches_;
    int framesPresented_ = 0;
    Color4B lastClear_;
};

}  // namespace engine::testing
