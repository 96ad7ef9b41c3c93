/*
 * Builds textures whose pixels stay in host memory as RGBA8 and hands them to a render port the
 * first time a handle is asked for on that port. Both factories check the dimensions before
 * filling `rgba_`. The handle is stored with the serial of its port, so a request from a different
 * port drops the old handle and uploads again from the kept pixels.
 */
#include "Engine/graphics/Texture.h"

#include <cstring>

#include "Engine/core/Log.h"
#include "Engine/graphics/ContentScale.h"
#include "Engine/scene/Director.h"

namespace engine {

namespace {

// A 5-bit or 1-bit channel widened to 8 bits, so that full stays full.
uint8_t widen5(unsigned v) { return uint8_t((v << 3) | (v >> 2)); }

// RGB5A1 pixels (red in the top five bits, alpha in the lowest) to RGBA8.
std::vector<uint8_t> expandRGB5A1(const uint16_t* data, size_t count) {
    std::vector<uint8_t> rgba(count * 4);
    for (size_t i = 0; i < count; ++i) {
        unsigned p = data[i];
        // For example, 0xF801 has red 31, green 0, blue 0 and alpha 1, which gives 255, 0, 0, 255.
        // A middle value of 16 widens to 128 | 4 = 132.
        rgba[i * 4 + 0] = widen5((p >> 11) & 31);
        rgba[i * 4 + 1] = widen5((p >> 6) & 31);
        rgba[i * 4 + 2] = widen5((p >> 1) & 31);
        rgba[i * 4 + 3] = (p & 1) ? 255 : 0;
    }
    return rgba;
}

}  // namespace

float contentScaleFactor() {
    float scale = Director::getInstance()->getContentScaleFactor();
    // A zero or negative scale counts as 1, because `createWithRGBA` divides by the result.
    return scale > 0 ? scale : 1;
}

Ref<Texture2D> Texture2D::createWithData(const void* data, PixelFormat format, int pixelsWide, int pixelsHigh,
                                         Size contentSize) {
    // Null data is accepted when a dimension is zero, since there are then no pixels to copy.
    if (pixelsWide < 0 || pixelsHigh < 0 || (!data && pixelsWide * pixelsHigh > 0)) {
        logWith(LogLevel::Error, "engine", "texture data refused: %dx%d", pixelsWide, pixelsHigh);
        return nullptr;
    }
    Ref<Texture2D> texture(new Texture2D());
    const size_t count = size_t(pixelsWide) * size_t(pixelsHigh);
    switch (format) {
        case PixelFormat::RGBA8888:
            texture->rgba_.resize(count * 4);
            // `data` may be null when the count is zero, and memcpy must not be given a null
            // pointer even for zero bytes.
            if (count) std::memcpy(texture->rgba_.data(), data, count * 4);
            break;
        case PixelFormat::RGB5A1: {
            // Copying into 16-bit storage first means `data` need not be aligned for 16-bit reads.
            std::vector<uint16_t> packed(count);
            if (count) std::memcpy(packed.data(), data, count * 2);
            texture->rgba_ = expandRGB5A1(packed.data(), count);
            break;
        }
    }
    texture->width_ = pixelsWide;
    texture->height_ = pixelsHigh;
    texture->contentSize_ = contentSize;
    return texture;
}

Ref<Texture2D> Texture2D::createWithRGBA(std::vector<uint8_t> rgba, int pixelsWide, int pixelsHigh,
                                         bool premultiplied) {
    // The buffer must fit the dimensions exactly: 2 × 3 pixels need 24 bytes.
    if (pixelsWide < 0 || pixelsHigh < 0 || rgba.size() != size_t(pixelsWide) * size_t(pixelsHigh) * 4) {
        logWith(LogLevel::Error, "engine", "texture pixels refused: %dx%d with %zu bytes", pixelsWide, pixelsHigh,
                rgba.size());
        return nullptr;
    }
    Ref<Texture2D> texture(new Texture2D());
    texture->rgba_ = std::move(rgba);
    texture->width_ = pixelsWide;
    texture->height_ = pixelsHigh;
    // The content size is in points: 200 × 100 pixels at a scale of 2 give 100 × 50.
    texture->contentSize_ = Size(float(pixelsWide), float(pixelsHigh)) / contentScaleFactor();
    texture->premultiplied_ = premultiplied;
    return texture;
}

Texture2D::~Texture2D() { releaseHandle(); }

TextureId Texture2D::handle() const { return RenderPort::findLive(handlePort_) ? handle_ : 0; }

TextureId Texture2D::handle(RenderPort* port) const {
    if (!port) return 0;
    if (handle_ && handlePort_ == port->serial()) return handle_;
    // This test comes before the release below, so asking on another port leaves a render target's
    // own handle in place.
    if (renderTarget_) return 0;  // its pixels live in the port that made it
    releaseHandle();
    if (width_ == 0 || height_ == 0) return 0;
    handle_ = port->createTexture(width_, height_, rgba_.data(), true);
    handlePort_ = port->serial();
    return handle_;
}

// `rgba` must hold at least as many bytes as `rgba_`, whose size does not change here.
void Texture2D::updatePixels(const uint8_t* rgba) {
    if (renderTarget_ || rgba_.empty()) return;
    std::memcpy(rgba_.data(), rgba, rgba_.size());
    // Without a live handle only the kept pixels change, and the next upload carries them.
    if (RenderPort* port = handle_ ? RenderPort::findLive(handlePort_) : nullptr) port->updateTexture(handle_, rgba);
}

void Texture2D::releaseHandle() const {
    // A port that has gone took its textures with it.
    if (handle_) {
        if (RenderPort* port = RenderPort::findLive(handlePort_)) port->destroyTexture(handle_);
    }
    handle_ = 0;
    handlePort_ = 0;
}

}  // namespace engine
