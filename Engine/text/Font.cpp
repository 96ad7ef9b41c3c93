/*
 * Hands out shared fonts from one cache, loading a font when its key is not there yet, and decodes
 * text into the code points by which glyphs are looked up. Both font kinds share the map: a
 * TrueType key joins file, size and outline, a bitmap key is the file name alone. Purging drops
 * only the cache's own references, so a label keeps the font it holds.
 */
#include "Engine/text/Font.h"

#include <fmt/format.h>

#include "Engine/core/Log.h"
#include "Engine/graphics/Texture.h"
#include "Engine/storage/FileUtils.h"
#include "Engine/text/FontCache.h"

namespace engine {

namespace text_detail {

FontCache::FontCache() {
    if (FT_Init_FreeType(&library) != 0) {
        library = nullptr;
        logWith(LogLevel::Error, "engine", "FreeType failed to start: no TrueType text will show");
    }
}

FontCache::~FontCache() {
    // Must come before the library is closed: members are destroyed only after this body, and a
    // font's destructor still releases its FreeType face.
    fonts.clear();
    if (library) FT_Done_FreeType(library);
}

std::string findFontFile(const std::string& name) {
    FileUtils* files = FileUtils::getInstance();
    std::string path = files->fullPathForFilename(name);
    return path.empty() ? files->fullPathForFilename("fonts/" + name) : path;
}

FontCache& fontCache() {
    static FontCache cache;
    return cache;
}

}  // namespace text_detail

Ref<Font> Font::trueType(const std::string& file, int pixelSize, int outlinePixels) {
    auto& cache = text_detail::fontCache();
    const std::string key = fmt::format("{}#{}#{}", file, pixelSize, outlinePixels);
    if (auto it = cache.fonts.find(key); it != cache.fonts.end()) return it->second;
    if (!cache.library || pixelSize <= 0 || outlinePixels < 0) return nullptr;
    Ref<Font> font = text_detail::loadTrueType(cache.library, file, pixelSize, outlinePixels);
    // A file that failed is not kept, so a font that arrives later is found; the report stays single.
    if (font) cache.fonts[key] = font;
    return font;
}

Ref<Font> Font::bitmap(const std::string& fntFile) {
    auto& cache = text_detail::fontCache();
    if (auto it = cache.fonts.find(fntFile); it != cache.fonts.end()) return it->second;
    Ref<Font> font = text_detail::loadBitmap(fntFile);
    if (font) cache.fonts[fntFile] = font;
    return font;
}

void Font::purgeCache() { text_detail::fontCache().fonts.clear(); }

Texture2D* Font::page(int index) const {
    return index >= 0 && size_t(index) < pages_.size() ? pages_[size_t(index)].get() : nullptr;
}

std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto lead = uint8_t(text[i]);
        // The lead byte's top bits give the length: 0, 110, 1110 or 11110 for 1 to 4 bytes. A
        // stray continuation byte gives 0 and counts as malformed.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1f : length == 3 ? lead & 0x0f : lead & 0x07;
        bool valid = length > 0 && i + size_t(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = uint8_t(text[i + size_t(k)]);
            valid = (next >> 6) == 2;
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 << 6 | 0x29,
            // which is E9.
            c = c << 6 | (next & 0x3f);
        }
        if (!valid) {
            // Only one byte is consumed, so decoding picks up again at the very next byte.
            out.push_back(lead);
            ++i;
            continue;
        }
        out.push_back(c);
        i += size_t(length);
    }
    return out;
}

}  // namespace engine
