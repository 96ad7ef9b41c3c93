#pragma once
// Fonts as glyph atlases: each glyph's place in a page texture and on the line. A TrueType font of one file, pixel
// size and outline renders its glyphs into pages as they are first asked for; a bitmap font reads them all from
// its ".fnt" file. Fonts are shared: one atlas per font file and pixel size.

#include <map>
#include <string>
#include <vector>

#include "Engine/core/Ref.h"

namespace engine {

class Texture2D;

/// Where a glyph lies in its page and how it sits on the line, in pixels.
struct Glyph {
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;  ///< in the page, from its top-left corner
    float offsetX = 0;                        ///< from the pen to the glyph's left edge
    float offsetY = 0;                        ///< from the line's top down to the glyph's top edge
    float advance = 0;                        ///< pen movement to the next glyph
};

class Font : public RefCounted {
public:
    /// A TrueType font at a size in pixels with an outline of so many pixels (0 for the plain glyphs); null,
    /// logged once by name, when the file is missing or not a font.
    static Ref<Font> trueType(const std::string& file, int pixelSize, int outlinePixels = 0);
    /// A bitmap font from a ".fnt" file and its page pictures; null, logged once by name, when either is
    /// missing or damaged.
    static Ref<Font> bitmap(const std::string& fntFile);
    /// Forgets every shared font (the next request loads afresh).
    static void purgeCache();

    /// The glyph of a character, or null when the font has none.
    virtual const Glyph* glyph(char32_t c) = 0;
    /// Extra pen movement between two characters, pixels.
    virtual float kerning(char32_t left, char32_t right) const = 0;
    /// Makes sure the pages show every glyph handed out so far.
    virtual void commitPages() {}

    Texture2D* page(int index) const;
    /// Distance between lines, and from a line's top to its baseline, pixels.
    float lineHeight() const { return lineHeight_; }
    float base() const { return base_; }

protected:
    std::vector<Ref<Texture2D>> pages_;
    float lineHeight_ = 0, base_ = 0;
};

/// Decodes UTF-8; a malformed byte stands for itself, so no text is ever lost.
std::u32string decodeUtf8(const std::string& text);

}  // namespace engine
