/*
 * Loads image files into textures and keeps them by file name in one process-wide cache. A request
 * first looks for a held texture; failing that, the file is found, read, decoded and wrapped in a
 * texture that the cache then holds.
 */
#include <memory>

#include "Engine/core/Log.h"
#include "Engine/graphics/ImageDecoders.h"
#include "Engine/graphics/Texture.h"
#include "Engine/storage/FileUtils.h"

namespace engine {

namespace {

std::unique_ptr<TextureCache>& cacheInstance() {
    static std::unique_ptr<TextureCache> instance;
    return instance;
}

}  // namespace

bool readImage(const std::string& file, DecodedImage& image, std::string& why) {
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(file);
    std::vector<uint8_t> bytes;
    if (path.empty() || !files->getContents(path, bytes)) {
        why = "not found";
        return false;
    }
    // The decoder is chosen from the bytes read, not from the file name's extension.
    if (looksLikePng(bytes)) return decodePng(bytes, image, why);
    if (looksLikePvrCcz(bytes)) return decodePvrCcz(bytes, image, why);
    why = "neither a PNG nor a PVR.CCZ file";
    return false;
}

TextureCache* TextureCache::getInstance() {
    auto& instance = cacheInstance();
    if (!instance) instance.reset(new TextureCache());
    return instance.get();
}

void TextureCache::destroyInstance() { cacheInstance().reset(); }

// The cache owns the result, so a caller that needs it after a removal must hold its own
// reference. Failures are not stored: a later call for the same name tries the file again.
Texture2D* TextureCache::addImage(const std::string& file) {
    if (Texture2D* held = getTextureForKey(file)) return held;
    DecodedImage image;
    std::string why;
    if (!readImage(file, image, why)) {
        reportMissingAsset(file, why);
        return nullptr;
    }
    Ref<Texture2D> texture =
        Texture2D::createWithRGBA(std::move(image.rgba), image.width, image.height, image.premultiplied);
    if (!texture) return nullptr;
    textures_[file] = texture;
    return texture.get();
}

Texture2D* TextureCache::getTextureForKey(const std::string& file) const {
    auto it = textures_.find(file);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(const std::string& file) { textures_.erase(file); }

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the map's own reference.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

}  // namespace engine
