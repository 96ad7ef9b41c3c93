/*
 * Turns a string into textured quads and draws them. Setters that affect the layout end in
 * layout(), which decodes the text, wraps it into lines, sizes the node and places one quad for
 * each visible glyph; draw() then only transforms and colours those quads. Fonts measure in pixels
 * and the node in points, so the content scale factor is applied wherever the two meet. Node space
 * has y pointing up, while glyph offsets and page positions count down from the top.
 */
#include "Engine/text/Label.h"

#include <algorithm>
#include <cmath>

#include "Engine/graphics/ContentScale.h"
#include "Engine/graphics/Renderer.h"
#include "Engine/graphics/Texture.h"
#include "Engine/text/Font.h"

namespace engine {

namespace {

Color4B tint(Color4B c, Color3B by, uint8_t opacity) {
    // The products are computed as int, so they do not overflow a byte; 255 leaves a channel as it
    // is, and 200 by 128 gives 25600 / 255 = 100.
    return {uint8_t(c.r * by.r / 255), uint8_t(c.g * by.g / 255), uint8_t(c.b * by.b / 255),
            uint8_t(c.a * opacity / 255)};
}

}  // namespace

Label::Label() = default;
Label::~Label() = default;

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

Ref<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize, Size dimensions,
                                TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Ref<Label> label = engine::create<Label>();
    if (!label) return nullptr;
    // The fields are set directly and laid out once at the end; going through the setters could
    // lay the text out several times.
    label->trueType_ = true;
    label->fontFile_ = fontFile;
    label->fontSize_ = fontSize;
    // Rendered at device resolution: 24 points at a scale of 2 asks for a 48-pixel font.
    label->font_ = Font::trueType(fontFile, int(std::lround(fontSize * contentScaleFactor())));
    label->text_ = text;
    label->dimensions_ = dimensions;
    label->hAlignment_ = hAlignment;
    label->vAlignment_ = vAlignment;
    label->layout();
    return label;
}

Ref<Label> Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment hAlignment,
                                   float maxLineWidth) {
    Ref<Label> label = engine::create<Label>();
    if (!label) return nullptr;
    label->fontFile_ = fntFile;
    label->font_ = Font::bitmap(fntFile);
    label->text_ = text;
    label->hAlignment_ = hAlignment;
    label->maxLineWidth_ = maxLineWidth;
    label->layout();
    return label;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layout();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    if (alignment == hAlignment_) return;
    hAlignment_ = alignment;
    layout();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    if (h == hAlignment_ && v == vAlignment_) return;
    hAlignment_ = h;
    vAlignment_ = v;
    layout();
}

void Label::setDimensions(float width, float height) {
    if (Size(width, height) == dimensions_) return;
    dimensions_ = {width, height};
    layout();
}

void Label::setMaxLineWidth(float points) {
    if (points == maxLineWidth_) return;
    maxLineWidth_ = points;
    layout();
}

void Label::setLineHeight(float points) {
    if (points == lineHeight_) return;
    lineHeight_ = points;
    layout();
}

float Label::getLineHeight() const {
    if (lineHeight_ > 0) return lineHeight_;
    // The font's own height is in pixels, a height set by the caller already in points.
    return font_ ? font_->lineHeight() / contentScaleFactor() : 0;
}

void Label::enableOutline(Color4B color, float size) {
    // draw() reads the colour afresh, so a change of colour alone needs no new layout.
    outlineColor_ = color;
    if (!trueType_ || size <= 0 || size == outlineSize_) return;
    outlineSize_ = size;
    const float scale = contentScaleFactor();
    // At least one pixel, because 0.3 points at a scale of 1 would round to 0, which asks for the
    // plain font.
    outlineFont_ =
        Font::trueType(fontFile_, int(std::lround(fontSize_ * scale)), std::max(1, int(std::lround(size * scale))));
    layout();
}

void Label::disableOutline() {
    if (!outlineFont_) return;
    outlineFont_ = nullptr;
    // Reset so that enabling the same size again is not taken for no change.
    outlineSize_ = 0;
    layout();
}

float Label::advanceOf(char32_t previous, char32_t c, bool first) const {
    // In pixels. A character the font lacks has no advance of its own, though kerning is still
    // asked for. font_ must be set, which layout() checks before it measures.
    const Glyph* g = font_->glyph(c);
    return (g ? g->advance : 0) + (first ? 0 : font_->kerning(previous, c));
}

float Label::widthOf(size_t begin, size_t end) const {
    while (end > begin && chars_[end - 1] == ' ') --end;  // trailing spaces take no room
    float width = 0;
    for (size_t i = begin; i < end; ++i) width += advanceOf(i > begin ? chars_[i - 1] : 0, chars_[i], i == begin);
    return width;
}

// Greedy wrapping: a line breaks at its last space before the width is passed, or inside a word too long to fit.
void Label::wrapLines() {
    lines_.clear();
    const float scale = contentScaleFactor();
    // The width of the dimensions wins over the maximum line width; 0 or less turns wrapping off.
    const float wrap = (dimensions_.width > 0 ? dimensions_.width : maxLineWidth_) * scale;
    size_t begin = 0, lastSpace = std::u32string::npos;
    float pen = 0;
    for (size_t i = 0; i < chars_.size(); ++i) {
        const char32_t c = chars_[i];
        if (c == '\n') {
            // The newline belongs to neither line. Widths stay 0 until all the breaks are known.
            lines_.push_back({begin, i, 0});
            begin = i + 1;
            pen = 0;
            lastSpace = std::u32string::npos;
            continue;
        }
        float advance = advanceOf(i > begin ? chars_[i - 1] : 0, c, i == begin);
        // A space never starts a new line; it may hang past the edge, where it takes no room.
        // Requiring i > begin keeps a glyph wider than the limit from leaving an empty line before
        // it.
        if (wrap > 0 && c != ' ' && i > begin && pen + advance > wrap) {
            // With a limit of 50, advances of 10 and no kerning, "ab cdef" overflows at 'e': the
            // line ends at the space, the next begins at 'c', and the pen restarts at 20 for "cd".
            const size_t end = lastSpace != std::u32string::npos ? lastSpace : i;
            lines_.push_back({begin, end, 0});
            begin = end;
            while (begin < i && chars_[begin] == ' ') ++begin;
            lastSpace = std::u32string::npos;
            pen = widthOf(begin, i);
            // Measured again because the character may now be first on its line, where it gets no
            // kerning.
            advance = advanceOf(i > begin ? chars_[i - 1] : 0, c, i == begin);
        }
        if (c == ' ') lastSpace = i;
        pen += advance;
    }
    // The last line is added even when it is empty, so "" counts as one line and "a\n" as two.
    lines_.push_back({begin, chars_.size(), 0});
    for (Line& line : lines_) line.width = widthOf(line.begin, line.end) / scale;
}

void Label::layout() {
    // Cleared before anything else, so a label without a font has nothing to draw and no outline
    // quad outlives its font.
    quads_.clear();
    chars_ = decodeUtf8(text_);
    if (!font_) {
        lineCount_ = 0;
        setContentSize(dimensions_);
        return;
    }
    wrapLines();
    lineCount_ = int(lines_.size());

    const float inset = outlineFont_ ? outlineSize_ : 0;  // room for the outline on every side
    float textWidth = 0;
    for (const Line& line : lines_) textWidth = std::max(textWidth, line.width);
    const bool empty = chars_.empty();
    const float textHeight = empty ? 0 : float(lines_.size()) * getLineHeight();
    // Each axis is settled by itself: a set dimension is used as given, a free one fits the text
    // plus the outline on both sides. Text 100 wide with an outline of 2 gives 104, and empty text
    // gives 0.
    const Size box(dimensions_.width > 0 ? dimensions_.width : (empty ? 0 : textWidth + 2 * inset),
                   dimensions_.height > 0 ? dimensions_.height : (empty ? 0 : textHeight + 2 * inset));
    setContentSize(box);

    // Negative when the text is taller than the box; centred text then spills over equally at top
    // and bottom, and bottom-aligned text over the top.
    const float spare = box.height - 2 * inset - textHeight;
    const float drop = vAlignment_ == TextVAlignment::Top      ? 0
                       : vAlignment_ == TextVAlignment::Center ? spare / 2
                                                               : spare;
    // Measured up from the bottom of the box: height 100, text 40 and no outline, centred, gives a
    // drop of 30 and a block top at 70.
    const float blockTop = box.height - inset - drop;
    // Quads are drawn in the order they are added, so the outlines go first to lie under every
    // letter.
    if (outlineFont_) addGlyphQuads(*outlineFont_, true, blockTop, box.width, inset);
    addGlyphQuads(*font_, false, blockTop, box.width, inset);
    // Left until all glyphs have been asked for, since a TrueType font renders new ones into
    // memory during that and needs one upload to show them.
    if (outlineFont_) outlineFont_->commitPages();
    font_->commitPages();
}

void Label::addGlyphQuads(Font& font, bool outline, float blockTop, float boxWidth, float inset) {
    const float scale = contentScaleFactor();
    const float lineHeight = getLineHeight();
    for (size_t n = 0; n < lines_.size(); ++n) {
        const Line& line = lines_[n];
        const float spare = boxWidth - 2 * inset - line.width;
        const float shift = hAlignment_ == TextHAlignment::Left     ? 0
                            : hAlignment_ == TextHAlignment::Center ? spare / 2
                                                                    : spare;
        // On whole pixels, so letters stay as crisp as the font draws them.
        const float left = std::round((inset + shift) * scale) / scale;
        const float lineTop = std::round((blockTop - float(n) * lineHeight) * scale) / scale;
        float pen = 0;  // pixels, the plain font's advances, so an outline sits exactly under its letter
        for (size_t i = line.begin; i < line.end; ++i) {
            // Kerning and advance come from the plain font even in the outline pass; only the
            // picture and its offsets come from `font`.
            pen += i > line.begin ? font_->kerning(chars_[i - 1], chars_[i]) : 0;
            const Glyph* g = font.glyph(chars_[i]);
            const Glyph* plain = font_->glyph(chars_[i]);
            // A glyph without a picture, such as a space, gets no quad but still moves the pen
            // below.
            if (g && g->width > 0 && g->height > 0) {
                // Offsets count downwards and are subtracted: a line top of 70, an offset of 4
                // pixels and a height of 20 at a scale of 2 give y1 = 68 and y0 = 58.
                const float x0 = left + (pen + g->offsetX) / scale, y1 = lineTop - g->offsetY / scale;
                const float x1 = x0 + float(g->width) / scale, y0 = y1 - float(g->height) / scale;
                // Texture coordinates are kept in page pixels until drawing, when the page's size is at hand.
                Quad& q = quads_.emplace_back();
                q.corners[0] = {x0, y0};
                q.corners[1] = {x1, y0};
                q.corners[2] = {x0, y1};
                q.corners[3] = {x1, y1};
                // Page rows count from the top, so the lower corners take the larger y.
                q.uv[0] = {float(g->x), float(g->y + g->height)};
                q.uv[1] = {float(g->x + g->width), float(g->y + g->height)};
                q.uv[2] = {float(g->x), float(g->y)};
                q.uv[3] = {float(g->x + g->width), float(g->y)};
                q.page = g->page;
                q.outline = outline;
            }
            pen += plain ? plain->advance : 0;
        }
    }
}

void Label::draw(Renderer& renderer, const AffineTransform& transform) {
    if (quads_.empty()) return;
    const Color3B color = getDisplayedColor();
    const uint8_t opacity = getDisplayedOpacity();
    const Color4B fill = tint(textColor_, color, opacity), border = tint(outlineColor_, color, opacity);
    for (const Quad& q : quads_) {
        // Outline quads exist only while outlineFont_ is set, because each change of that font
        // lays the text out again.
        Font& font = q.outline ? *outlineFont_ : *font_;
        const Texture2D* page = font.page(q.page);
        if (!page) continue;
        const float w = float(page->getPixelsWide()), h = float(page->getPixelsHigh());
        const Vec2 corners[4] = {transform.apply(q.corners[0]), transform.apply(q.corners[1]),
                                 transform.apply(q.corners[2]), transform.apply(q.corners[3])};
        const Vec2 uv[4] = {{q.uv[0].x / w, q.uv[0].y / h},
                            {q.uv[1].x / w, q.uv[1].y / h},
                            {q.uv[2].x / w, q.uv[2].y / h},
                            {q.uv[3].x / w, q.uv[3].y / h}};
        renderer.drawQuad(page, corners, uv, q.outline ? border : fill, BlendMode::Alpha);
    }
}

}  // namespace engine
