#pragma once
// The layer's drawing port over an SDL renderer. Batches of textured triangles go to the renderer as they come;
// on the screen they are laid into the letterbox, so the game draws at its fixed layout size while the window
// takes any size. Render targets are textures the renderer can draw into, at one pixel per pixel.

#include <SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "Desktop/Layout.h"
#include "Engine/ports/RenderPort.h"

namespace desktop {

class SdlRenderPort : public engine::RenderPort {
public:
    /// Draws with the renderer (not owned) a picture of the layout's pixel size.
    SdlRenderPort(SDL_Renderer* renderer, PixelSize layout);
    ~SdlRenderPort() override;

    engine::TextureId createTexture(int width, int height, const uint8_t* rgba, bool smooth) override;
    void updateTexture(engine::TextureId id, const uint8_t* rgba) override;
    void destroyTexture(engine::TextureId id) override;
    engine::TextureId createRenderTarget(int width, int height) override;
    void setRenderTarget(engine::TextureId target) override;
    void clear(engine::Color4B color) override;
    void draw(const engine::DrawBatch& batch) override;
    void beginFrame() override;
    void present() override;
    /// The layout's size: the screen as the game sees it, whatever the window's size.
    engine::Size outputSize() const override;
    /// On a render target, its own pixels. On the screen, window pixels counted from the picture's top-left
    /// corner (the same as layout pixels while the window has the layout's size).
    bool readPixels(int x, int y, int width, int height, uint8_t* rgba) override;

    /// Fits the picture to the window's size now (beginFrame does this too).
    void refit();
    const Letterbox& letterbox() const { return letterbox_; }
    /// Saves the screen's picture as drawn so far this frame, at window resolution, as a PNG. Call it before
    /// present(), after which the frame is gone.
    bool saveScreenshot(const std::string& path);
    /// Has the next present() save the frame it shows.
    void requestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
    /// Number of live textures and render targets.
    size_t textureCount() const { return textures_.size(); }

private:
    SDL_Texture* find(engine::TextureId id) const;
    engine::TextureId add(SDL_Texture* texture);
    void applyClip(const engine::ClipRect& clip);
    const float* screenPositions(const engine::Vertex* vertices, int count);

    SDL_Renderer* renderer_;
    Letterbox letterbox_;
    std::unordered_map<engine::TextureId, SDL_Texture*> textures_;
    engine::TextureId nextId_ = 1;
    engine::TextureId target_ = 0;
    std::vector<float> positions_;  ///< vertex positions laid into the letterbox, kept between batches
    std::string screenshotPath_;
};

}  // namespace desktop
