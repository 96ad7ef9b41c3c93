// TrueType glyphs rendered by FreeType into shared atlas pages on first use, white with the coverage as alpha so
// a label's colour tints them. An outlined font renders the stroked border instead, drawn under the plain glyphs.

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <map>
#include <set>

#include "Engine/core/Log.h"
#include "Engine/graphics/Texture.h"
#include "Engine/storage/FileUtils.h"
#include "Engine/text/FontCache.h"

namespace engine::text_detail {

namespace {

// Pages are square; glyphs never move once placed, so texture coordinates handed out stay true.
constexpr int kPageSize = 512;
// Clear pixels around each glyph, so smooth sampling never picks up a neighbour.
constexpr int kGlyphPadding = 1;

class TrueTypeFont : public Font {
public:
    TrueTypeFont(std::vector<uint8_t> bytes, FT_Face face, FT_Stroker stroker)
        : bytes_(std::move(bytes)), face_(face), stroker_(stroker) {
        lineHeight_ = float(face_->size->metrics.height) / 64;
        base_ = float(face_->size->metrics.ascender) / 64;
    }
    ~TrueTypeFont() override {
        if (stroker_) FT_Stroker_Done(stroker_);
        FT_Done_Face(face_);
    }

    const Glyph* glyph(char32_t c) override {
        if (auto it = glyphs_.find(c); it != glyphs_.end()) return &it->second;
        if (missing_.count(c)) return nullptr;
        Glyph g;
        if (!render(c, g)) {
            missing_.insert(c);
            return nullptr;
        }
        return &glyphs_.emplace(c, g).first->second;
    }

    float kerning(char32_t left, char32_t right) const override {
        if (!FT_HAS_KERNING(face_)) return 0;
        FT_Vector delta{};
        FT_Get_Kerning(face_, FT_Get_Char_Index(face_, left), FT_Get_Char_Index(face_, right), FT_KERNING_DEFAULT,
                       &delta);
        return float(delta.x) / 64;
    }

    void commitPages() override {
        for (size_t i = 0; i < coverage_.size(); ++i) {
            if (!dirty_[i]) continue;
            // White, with the coverage as alpha.
            std::vector<uint8_t> rgba(coverage_[i].size() * 4, 255);
            for (size_t p = 0; p < coverage_[i].size(); ++p) rgba[p * 4 + 3] = coverage_[i][p];
            if (i < pages_.size()) {
                pages_[i]->updatePixels(rgba.data());
            } else {
                pages_.push_back(Texture2D::createWithRGBA(std::move(rgba), kPageSize, kPageSize, false));
            }
            dirty_[i] = false;
        }
    }

private:
    bool render(char32_t c, Glyph& g) {
        const FT_UInt index = FT_Get_Char_Index(face_, c);
        if (index == 0 && c != ' ') return false;
        if (FT_Load_Glyph(face_, index, FT_LOAD_NO_BITMAP) != 0) return false;
        FT_Glyph glyph = nullptr;
        if (FT_Get_Glyph(face_->glyph, &glyph) != 0) return false;
        if (stroker_ && glyph->format == FT_GLYPH_FORMAT_OUTLINE) FT_Glyph_StrokeBorder(&glyph, stroker_, 0, 1);
        if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
            FT_Done_Glyph(glyph);
            return false;
        }
        const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
        const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
        g.advance = float(face_->glyph->advance.x) / 64;
        g.offsetX = float(bitmapGlyph->left);
        g.offsetY = base_ - float(bitmapGlyph->top);
        g.width = int(bitmap.width);
        g.height = int(bitmap.rows);
        const bool placed = g.width == 0 || g.height == 0 || place(bitmap, g);
        FT_Done_Glyph(glyph);
        return placed;
    }

    // Finds room on a shelf of the last page, or opens a page, and copies the coverage in.
    bool place(const FT_Bitmap& bitmap, Glyph& g) {
        const int w = g.width + 2 * kGlyphPadding, h = g.height + 2 * kGlyphPadding;
        if (w > kPageSize || h > kPageSize) return false;
        if (!coverage_.empty() && penX_ + w > kPageSize) {  // the shelf is full: start the next one
            penX_ = 0;
            penY_ += shelfHeight_;
            shelfHeight_ = 0;
        }
        if (coverage_.empty() || penY_ + h > kPageSize) {  // the page is full: start the next one
            coverage_.emplace_back(size_t(kPageSize) * kPageSize, 0);
            dirty_.push_back(true);
            penX_ = penY_ = shelfHeight_ = 0;
        }
        g.page = int(coverage_.size()) - 1;
        g.x = penX_ + kGlyphPadding;
        g.y = penY_ + kGlyphPadding;
        std::vector<uint8_t>& page = coverage_.back();
        for (int row = 0; row < g.height; ++row) {
            const uint8_t* src = bitmap.buffer + row * bitmap.pitch;
            std::copy(src, src + g.width, page.begin() + std::ptrdiff_t(size_t(g.y + row) * kPageSize + size_t(g.x)));
        }
        dirty_.back() = true;
        penX_ += w;
        shelfHeight_ = std::max(shelfHeight_, h);
        return true;
    }

    std::vector<uint8_t> bytes_;  ///< the file, which FreeType reads from for the face's life
    FT_Face face_;
    FT_Stroker stroker_;
    std::map<char32_t, Glyph> glyphs_;
    std::set<char32_t> missing_;
    std::vector<std::vector<uint8_t>> coverage_;  ///< each page's coverage, a byte a pixel, written here and committed
    std::vector<bool> dirty_;
    int penX_ = 0, penY_ = 0, shelfHeight_ = 0;
};

}  // namespace

Ref<Font> loadTrueType(FT_Library library, const std::string& file, int pixelSize, int outlinePixels) {
    const std::string path = findFontFile(file);
    std::vector<uint8_t> bytes;
    if (path.empty() || !FileUtils::getInstance()->getContents(path, bytes) || bytes.empty()) {
        reportMissingAsset(file, "not found");
        return nullptr;
    }
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, bytes.data(), FT_Long(bytes.size()), 0, &face) != 0) {
        reportMissingAsset(file, "not a font FreeType can read");
        return nullptr;
    }
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize)) != 0) {
        FT_Done_Face(face);
        reportMissingAsset(file, "cannot be sized");
        return nullptr;
    }
    FT_Stroker stroker = nullptr;
    if (outlinePixels > 0 && FT_Stroker_New(library, &stroker) == 0) {
        FT_Stroker_Set(stroker, FT_Fixed(outlinePixels) * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    }
    return make<TrueTypeFont>(std::move(bytes), face, stroker);
}

}  // namespace engine::text_detail
