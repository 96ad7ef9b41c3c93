// Bitmap fonts in the plain text form: one tag a line ("info", "common", "page", "char", "kerning") followed by
// key=value pairs, values in pixels; the pictures are PNG pages beside the file.

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>

#include "Engine/core/Log.h"
#include "Engine/graphics/Texture.h"
#include "Engine/storage/FileUtils.h"
#include "Engine/text/FontCache.h"

namespace engine::text_detail {

namespace {

// The key=value pairs of one line; quoted values keep their spaces.
std::map<std::string, std::string> readPairs(const std::string& line, size_t from) {
    std::map<std::string, std::string> pairs;
    size_t i = from;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        // The key is everything up to the next '=', so trailing blanks or a last word without '='
        // end the scan.
        const size_t eq = line.find('=', i);
        if (eq == std::string::npos) break;
        std::string key = line.substr(i, eq - i);
        i = eq + 1;
        std::string value;
        if (i < line.size() && line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            // A value whose closing quote is missing takes the rest of the line.
            value = line.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
            i = close == std::string::npos ? line.size() : close + 1;
        } else {
            const size_t end = line.find_first_of(" \t\r", i);
            value = line.substr(i, end == std::string::npos ? std::string::npos : end - i);
            i = end == std::string::npos ? line.size() : end;
        }
        // A key given twice keeps its last value.
        pairs[key] = value;
    }
    return pairs;
}

// An integer field; false when it is missing, not a number or beyond an int.
bool readInt(const std::map<std::string, std::string>& pairs, const char* key, int& out) {
    // On failure `out` keeps what it held, so a caller can preset a default for an optional field
    // and ignore the result.
    auto it = pairs.find(key);
    if (it == pairs.end() || it->second.empty()) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so a stale ERANGE would
    // refuse a good number.
    errno = 0;
    const long v = std::strtol(it->second.c_str(), &end, 10);
    // The end check refuses "12px". Where long is 32 bits an overflow comes back clamped to a
    // value an int can hold, so only ERANGE shows it; where long is wider the INT_MIN and INT_MAX
    // tests catch it.
    if (*end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    out = int(v);
    return true;
}

// A font filled once by read() and only looked up afterwards. The glyph pointers it hands out
// point into map nodes, which stay in place while the font lives and the map is left alone.
class BitmapFont : public Font {
public:
    const Glyph* glyph(char32_t c) override {
        auto it = glyphs_.find(c);
        return it == glyphs_.end() ? nullptr : &it->second;
    }
    float kerning(char32_t left, char32_t right) const override {
        // The pair is packed into one key, left character in the upper 32 bits: 'A' then 'V' is 65
        // << 32 | 86. read() must build its keys in the same way.
        auto it = kernings_.find(uint64_t(left) << 32 | right);
        return it == kernings_.end() ? 0 : it->second;
    }

    // Reads the file; an empty string on success, else what is wrong.
    std::string read(const std::string& text, const std::string& folder) {
        std::istringstream lines(text);
        std::string line;
        std::map<int, std::string> pageFiles;
        // Stays -1 when the common line gives no readable page count, and the count is then not
        // checked.
        int declaredPages = -1;
        bool haveCommon = false;
        while (std::getline(lines, line)) {
            const size_t space = line.find(' ');
            const std::string tag = line.substr(0, space);
            // A line without a space is all tag; starting at its end yields no pairs.
            const auto pairs = readPairs(line, space == std::string::npos ? line.size() : space);
            if (tag == "common") {
                int lineHeight = 0, base = 0;
                if (!readInt(pairs, "lineHeight", lineHeight) || !readInt(pairs, "base", base) || lineHeight <= 0) {
                    return "bad common line";
                }
                readInt(pairs, "pages", declaredPages);
                lineHeight_ = float(lineHeight);
                base_ = float(base);
                haveCommon = true;
            } else if (tag == "page") {
                int id = 0;
                auto file = pairs.find("file");
                if (!readInt(pairs, "id", id) || file == pairs.end() || file->second.empty()) return "bad page line";
                pageFiles[id] = file->second;
            } else if (tag == "char") {
                int id, x, y, w, h, xoff, yoff, adv, page = 0;
                // The range tests come last in the chain, so they see the numbers only after each
                // one has been read. The page is optional and stays 0 when missing.
                if (!readInt(pairs, "id", id) || !readInt(pairs, "x", x) || !readInt(pairs, "y", y) ||
                    !readInt(pairs, "width", w) || !readInt(pairs, "height", h) || !readInt(pairs, "xoffset", xoff) ||
                    !readInt(pairs, "yoffset", yoff) || !readInt(pairs, "xadvance", adv) || id < 0 || w < 0 || h < 0 ||
                    x < 0 || y < 0) {
                    return "bad char line";
                }
                readInt(pairs, "page", page);
                glyphs_[char32_t(id)] = {page, x, y, w, h, float(xoff), float(yoff), float(adv)};
            } else if (tag == "kerning") {
                int first, second, amount;
                if (!readInt(pairs, "first", first) || !readInt(pairs, "second", second) ||
                    !readInt(pairs, "amount", amount)) {
                    return "bad kerning line";
                }
                // Going through uint32_t first keeps a negative number from spreading its sign
                // bits over the other half of the key.
                kernings_[uint64_t(uint32_t(first)) << 32 | uint32_t(second)] = float(amount);
            }
        }
        if (!haveCommon) return "no common line";
        if (pageFiles.empty() || (declaredPages >= 0 && int(pageFiles.size()) != declaredPages)) {
            return "pages missing";
        }
        for (const auto& [id, file] : pageFiles) {
            // The map yields ids in ascending order, so each must equal the number of pages
            // already loaded: 0, 1 passes, while 0, 2 stops at 2 with one page loaded. A glyph's
            // page number can then index pages_ directly.
            if (id != int(pages_.size())) return "page ids are not 0, 1, ...";
            Texture2D* page = TextureCache::getInstance()->addImage(folder + file);
            if (!page) return "page \"" + file + "\" missing or damaged";
            pages_.push_back(page);
        }
        // Checked after the whole file is read, since a char line may come before its page line
        // and the page sizes are known only once the pictures are loaded. On a page 256 wide, x
        // 246 with width 10 just fits and x 250 is refused.
        for (const auto& [c, g] : glyphs_) {
            // The local variable hides the method of the same name, so the call needs `this->`.
            const Texture2D* page = this->page(g.page);
            // In 64 bits, so that a damaged position near the top of an int cannot wrap round into the page.
            if (!page || int64_t{g.x} + g.width > page->getPixelsWide() ||
                int64_t{g.y} + g.height > page->getPixelsHigh()) {
                return "char " + std::to_string(uint32_t(c)) + " lies outside its page";
            }
        }
        return {};
    }

private:
    std::map<char32_t, Glyph> glyphs_;
    std::map<uint64_t, float> kernings_;
};

}  // namespace

Ref<Font> loadBitmap(const std::string& fntFile) {
    const std::string path = findFontFile(fntFile);
    std::string text;
    if (path.empty() || !FileUtils::getInstance()->getContents(path, text)) {
        reportMissingAsset(fntFile, "not found");
        return nullptr;
    }
    // Pages sit beside the file.
    const size_t slash = path.find_last_of('/');
    // The slash is kept, because read() joins folder and file name directly: "fonts/a.fnt" gives
    // "fonts/".
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    Ref<BitmapFont> font = make<BitmapFont>();
    // A refusal can leave the font half filled; it is dropped here and never reaches the cache.
    const std::string why = font->read(text, folder);
    if (!why.empty()) {
        reportMissingAsset(fntFile, why);
        return nullptr;
    }
    return font;
}

}  // namespace engine::text_detail
