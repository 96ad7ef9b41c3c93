#pragma once
// Textures and the texture cache.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Engine/core/Geometry.h"
#include "Engine/core/Ref.h"
#include "Engine/ports/RenderPort.h"

namespace engine {

/// Pixel formats that textures are made from.
enum class PixelFormat { RGBA8888, RGB5A1 };

/// Pixels held by the host, with a size in pixels and a content size in points.
class Texture2D : public RefCounted {
public:
    /// From raw pixels of the given format, with a content size in points (BlankSprite, NullFrame).
    static Ref<Texture2D> createWithData(const void* data, PixelFormat format, int pixelsWide, int pixelsHigh,
                                         Size contentSize);
    /// From decoded RGBA8 pixels, premultiplied or not.
    static Ref<Texture2D> createWithRGBA(std::vector<uint8_t> rgba, int pixelsWide, int pixelsHigh, bool premultiplied);
    ~Texture2D() override;

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return contentSize_; }
    /// The host texture made when the texture was last drawn; 0 before then or once that port is gone.
    TextureId handle() const;
    /// The host texture on this port, uploaded on first use; 0 for no port or no pixels.
    TextureId handle(RenderPort* port) const;
    /// Replaces every pixel (width × height RGBA8, top row first); the host's copy follows. Glyph atlases grow so.
    void updatePixels(const uint8_t* rgba);
    /// RGBA8 pixels, top row first; empty for a render target, whose pixels live in the host.
    const std::vector<uint8_t>& pixels() const { return rgba_; }

private:
    Texture2D() = default;
    void releaseHandle() const;

    std::vector<uint8_t> rgba_;
    int width_ = 0, height_ = 0;
    Size contentSize_;
    bool premultiplied_ = false;
    bool renderTarget_ = false;
    mutable TextureId handle_ = 0;
    mutable uint64_t handlePort_ = 0;  ///< serial of the port holding handle_
    friend class RenderTexture;
};

/// Textures by file name. Reads ".png" and ".pvr.ccz" (a CCZ!-wrapped zlib stream of an RGBA8888 PVR v3).
class TextureCache {
public:
    static TextureCache* getInstance();
    static void destroyInstance();

    /// Loads (or returns the loaded) texture; null, logged once, when the file is missing or damaged.
    Texture2D* addImage(const std::string& file);
    Texture2D* getTextureForKey(const std::string& file) const;
    void removeTextureForKey(const std::string& file);
    /// Drops textures that nothing but the cache holds.
    void removeUnusedTextures();
    size_t count() const { return textures_.size(); }

private:
    std::map<std::string, Ref<Texture2D>> textures_;
};

}  // namespace engine
