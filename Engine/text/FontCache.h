#pragma once
// The fonts shared by every label, and the FreeType library they are read with. Private to the text module.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <string>

#include "Engine/text/Font.h"

namespace engine::text_detail {

/// Holds the library before the fonts, so the fonts, whose faces need it, go first.
struct FontCache {
    FontCache();
    ~FontCache();
    FT_Library library = nullptr;
    std::map<std::string, Ref<Font>> fonts;
};

FontCache& fontCache();

/// The full path of a font through the search paths, tried as named and then in "fonts/"; empty if neither has it.
std::string findFontFile(const std::string& name);

/// Made by TrueTypeFont.cpp and BitmapFont.cpp; null on refusal (already reported).
Ref<Font> loadTrueType(FT_Library library, const std::string& file, int pixelSize, int outlinePixels);
Ref<Font> loadBitmap(const std::string& fntFile);

}  // namespace engine::text_detail
