/*
 * Keeps SDL textures under numeric ids and turns draw batches into SDL geometry calls. target_
 * decides the coordinates: at 0 drawing goes to the screen, and positions and clips pass through
 * letterbox_; on a render target they are used unchanged. A frame starts with beginFrame, which
 * returns to the screen and refits the letterbox, and ends with present, which saves a requested
 * screenshot before showing the picture. The renderer must outlive this object, since the
 * destructor still uses it.
 */
#include "Desktop/SdlRenderPort.h"

#include <algorithm>
#include <cmath>

#include "Desktop/PngWriter.h"
#include "Engine/core/Log.h"

namespace desktop {

namespace {

static_assert(sizeof(engine::Color4B) == sizeof(SDL_Color), "vertex colours are handed to SDL as they are");

// The renderer's blend for each of the layer's modes, in the order of engine::BlendMode.
SDL_BlendMode sdlBlend(engine::BlendMode mode) {
    // Built once, on the first call, and indexed by the enum's value, so the order must match. The
    // composed second mode suits colours already multiplied by alpha: 100 at half alpha over 200
    // gives 100 + 200 * 0.5 = 200.
    static const SDL_BlendMode kModes[] = {
        SDL_BLENDMODE_BLEND,
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD),
        SDL_BLENDMODE_ADD,
        SDL_BLENDMODE_MUL,
    };
    return kModes[size_t(mode)];
}

void logSdlError(const char* what) {
    engine::logWith(engine::LogLevel::Error, "desktop", "%s: %s", what, SDL_GetError());
}

}  // namespace

// The picture starts as the whole layout, so the letterbox is usable even if refit() cannot read
// the output size.
SdlRenderPort::SdlRenderPort(SDL_Renderer* renderer, PixelSize layout)
    : renderer_(renderer), letterbox_{layout, {0, 0, layout.width, layout.height}} {
    refit();
}

SdlRenderPort::~SdlRenderPort() {
    SDL_SetRenderTarget(renderer_, nullptr);
    for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
}

SDL_Texture* SdlRenderPort::find(engine::TextureId id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : it->second;
}

engine::TextureId SdlRenderPort::add(SDL_Texture* texture) {
    // Ids count up from 1, which leaves 0 for the screen or no texture. Destroying a texture does
    // not give its id back, so an old id finds nothing instead of a newer texture.
    engine::TextureId id = nextId_++;
    textures_.emplace(id, texture);
    return id;
}

engine::TextureId SdlRenderPort::createTexture(int width, int height, const uint8_t* rgba, bool smooth) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        logSdlError("Cannot make a texture");
        return 0;
    }
    SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // Declared outside the branch because rgba may point into it until the upload below is done.
    std::vector<uint8_t> clearPixels;
    if (!rgba) {
        clearPixels.assign(size_t(width) * size_t(height) * 4, 0);
        rgba = clearPixels.data();
    }
    SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
    return add(texture);
}

void SdlRenderPort::updateTexture(engine::TextureId id, const uint8_t* rgba) {
    SDL_Texture* texture = find(id);
    int width = 0;
    // The row length comes from the texture itself, so rgba must hold a full picture of the size
    // it was created with.
    if (!texture || !rgba || SDL_QueryTexture(texture, nullptr, nullptr, &width, nullptr) != 0) return;
    SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
}

void SdlRenderPort::destroyTexture(engine::TextureId id) {
    SDL_Texture* texture = find(id);
    if (!texture) return;
    // Leaves the texture before destroying it; otherwise target_ would keep an id that is no
    // longer in the map.
    if (id == target_) setRenderTarget(0);
    SDL_DestroyTexture(texture);
    textures_.erase(id);
}

engine::TextureId SdlRenderPort::createRenderTarget(int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) {
        logSdlError("Cannot make a render target");
        return 0;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    engine::TextureId id = add(texture);
    // A new target starts clear, not with whatever the driver left in its memory.
    engine::TextureId previous = target_;
    // Goes through setRenderTarget so that target_ changes too; clear() then fills the whole
    // texture instead of the letterbox's picture.
    setRenderTarget(id);
    clear({0, 0, 0, 0});
    setRenderTarget(previous);
    return id;
}

void SdlRenderPort::setRenderTarget(engine::TextureId target) {
    // Id 0 finds no texture, and the null pointer is how SDL names the window. An unknown id is
    // ignored and the current target stays.
    SDL_Texture* texture = find(target);
    if (target != 0 && !texture) return;
    if (SDL_SetRenderTarget(renderer_, texture) != 0) {
        logSdlError("Cannot draw into the render target");
        return;
    }
    target_ = target;
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderPort::clear(engine::Color4B color) {
    // SDL_RenderFillRect obeys both the clip and the blend mode. A clip left from the last batch
    // would cut the fill, and blending would mix a translucent colour with the black beneath it.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    if (target_ != 0 || letterbox_.isIdentity()) {
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderClear(renderer_);
        return;
    }
    // The bars stay black; the colour fills the picture alone.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const PixelRect& p = letterbox_.picture;
    SDL_Rect picture{p.x, p.y, p.width, p.height};
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_, &picture);
}

void SdlRenderPort::applyClip(const engine::ClipRect& clip) {
    if (!clip.enabled()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect rect{clip.x, clip.y, clip.width, clip.height};
    if (target_ == 0 && !letterbox_.isIdentity()) {
        // Widened to whole window pixels, so that nothing the clip lets through is cut at its edges.
        engine::Vec2 low = letterbox_.toWindow({float(clip.x), float(clip.y)});
        engine::Vec2 high = letterbox_.toWindow({float(clip.x + clip.width), float(clip.y + clip.height)});
        // Edges that land at 10.4 and 20.2 become 10 and 21, a width of 11. The width is taken
        // from the rounded edges; rounding it by itself could fall a pixel short.
        rect.x = int(std::floor(low.x));
        rect.y = int(std::floor(low.y));
        rect.w = int(std::ceil(high.x)) - rect.x;
        rect.h = int(std::ceil(high.y)) - rect.y;
    }
    SDL_RenderSetClipRect(renderer_, &rect);
}

// Returns either the batch's own vertices or positions_, which the next call overwrites. The two
// are spaced differently, so draw() compares the address to choose the stride.
const float* SdlRenderPort::screenPositions(const engine::Vertex* vertices, int count) {
    if (target_ != 0 || letterbox_.isIdentity()) return &vertices[0].x;
    positions_.resize(size_t(count) * 2);
    for (int i = 0; i < count; ++i) {
        engine::Vec2 p = letterbox_.toWindow({vertices[i].x, vertices[i].y});
        positions_[size_t(i) * 2] = p.x;
        positions_[size_t(i) * 2 + 1] = p.y;
    }
    return positions_.data();
}

void SdlRenderPort::draw(const engine::DrawBatch& batch) {
    if (!batch.vertices || batch.vertexCount <= 0) return;
    // A batch whose texture is not found is drawn in its vertex colours alone. SDL then takes the
    // blend from the renderer instead of the texture, hence the two calls below.
    SDL_Texture* texture = find(batch.texture);
    SDL_BlendMode blend = sdlBlend(batch.blend);
    if (texture) {
        SDL_SetTextureBlendMode(texture, blend);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, blend);
    }
    applyClip(batch.clip);

    const engine::Vertex* v = batch.vertices;
    const float* positions = screenPositions(v, batch.vertexCount);
    int positionStride = positions == &v[0].x ? int(sizeof(engine::Vertex)) : int(2 * sizeof(float));
    // Without indices, every three vertices in a row make one triangle.
    bool indexed = batch.indices && batch.indexCount > 0;
    if (SDL_RenderGeometryRaw(renderer_, texture, positions, positionStride,
                              reinterpret_cast<const SDL_Color*>(&v[0].color), int(sizeof(engine::Vertex)), &v[0].u,
                              int(sizeof(engine::Vertex)), batch.vertexCount, indexed ? batch.indices : nullptr,
                              indexed ? batch.indexCount : 0, int(sizeof(uint16_t))) != 0) {
        logSdlError("Cannot draw a batch");
    }
}

void SdlRenderPort::beginFrame() {
    // Must come before refit(), which does nothing while a render target is set.
    setRenderTarget(0);
    refit();
}

void SdlRenderPort::present() {
    if (target_ != 0) setRenderTarget(0);
    if (!screenshotPath_.empty()) {
        saveScreenshot(screenshotPath_);
        // Cleared whether or not the save worked, so one request covers one frame.
        screenshotPath_.clear();
    }
    SDL_RenderPresent(renderer_);
}

engine::Size SdlRenderPort::outputSize() const {
    return {float(letterbox_.layout.width), float(letterbox_.layout.height)};
}

bool SdlRenderPort::readPixels(int x, int y, int width, int height, uint8_t* rgba) {
    if (!rgba || width <= 0 || height <= 0) return false;
    SDL_Rect rect{x, y, width, height};
    if (target_ == 0) {
        // Shifts the origin without scaling: with a bar 100 pixels wide on the left, x = 0 reads
        // window column 100.
        rect.x += letterbox_.picture.x;
        rect.y += letterbox_.picture.y;
    }
    if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGBA32, rgba, width * 4) != 0) {
        logSdlError("Cannot read pixels back");
        return false;
    }
    return true;
}

void SdlRenderPort::refit() {
    // The output size is the target's while one is set; the letterbox is the screen's.
    if (target_ != 0) return;
    PixelSize window;
    // If the size cannot be read, the last letterbox stays in use.
    if (SDL_GetRendererOutputSize(renderer_, &window.width, &window.height) != 0) return;
    letterbox_ = Letterbox::fit(letterbox_.layout, window);
}

bool SdlRenderPort::saveScreenshot(const std::string& path) {
    engine::TextureId target = target_;
    // The screen has to be current for readPixels to add the picture's offset; the caller's target
    // is set again at the end, even if saving failed.
    if (target != 0) setRenderTarget(0);
    const PixelRect& picture = letterbox_.picture;
    std::vector<uint8_t> rgba(size_t(picture.width) * size_t(picture.height) * 4);
    bool saved = readPixels(0, 0, picture.width, picture.height, rgba.data()) &&
                 writePng(path, picture.width, picture.height, rgba.data());
    if (target != 0) setRenderTarget(target);
    return saved;
}

}  // namespace desktop
