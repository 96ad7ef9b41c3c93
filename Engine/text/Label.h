#pragma once
// Labels: text drawn from a font's glyph atlas, TrueType or bitmap. The text is laid out again only when the
// string or a setting changes, and the content size is always the laid-out size. A label whose font is missing
// keeps its string and draws nothing (the font is logged once by name).

#include <string>
#include <vector>

#include "Engine/core/Color.h"
#include "Engine/scene/Node.h"

namespace engine {

class Font;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

class Label : public Node {
public:
    /// TrueType text from "fonts/…" through the search paths, `fontSize` points high. With dimensions (points),
    /// lines wrap to the width and the block is placed within the box by the alignments; without, the label is
    /// as large as its text.
    static Ref<Label> createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                    Size dimensions = Size(), TextHAlignment hAlignment = TextHAlignment::Left,
                                    TextVAlignment vAlignment = TextVAlignment::Top);
    /// Text in a bitmap font (a ".fnt" and its PNG page); lines wrap to `maxLineWidth` points when it is above 0.
    static Ref<Label> createWithBMFont(const std::string& fntFile, const std::string& text,
                                       TextHAlignment hAlignment = TextHAlignment::Left, float maxLineWidth = 0);
    Label();
    ~Label() override;
    /// Labels are placed by their centre unless told otherwise.
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    /// The colour of the letters, with alpha; the node's colour and opacity tint it further.
    void setTextColor(Color4B color) { textColor_ = color; }

    void setHorizontalAlignment(TextHAlignment alignment);
    void setAlignment(TextHAlignment h) { setHorizontalAlignment(h); }
    void setAlignment(TextHAlignment h, TextVAlignment v);
    /// The box the text is laid out in, points; 0 on an axis means as large as the text.
    void setDimensions(float width, float height);
    Size getDimensions() const { return dimensions_; }
    /// Lines wrap at this width, points; 0 never wraps (a width of the dimensions wraps too).
    void setMaxLineWidth(float points);
    /// Distance between lines' tops, points; 0 returns to the font's own.
    void setLineHeight(float points);
    float getLineHeight() const;
    /// An outline `size` points wide round each letter, drawn under it (TrueType labels only).
    void enableOutline(Color4B color, float size);
    void disableOutline();
    bool isOutlined() const { return outlineFont_ != nullptr; }
    /// Whether the font was found: without it the label draws nothing.
    bool hasFont() const { return font_ != nullptr; }
    /// Lines after wrapping.
    int getLineCount() const { return lineCount_; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    struct Quad {
        Vec2 corners[4];  ///< node space, lower-left, lower-right, upper-left, upper-right
        Vec2 uv[4];       ///< page pixels, turned into texture coordinates when drawn
        int page = 0;
        bool outline = false;
    };
    struct Line {
        size_t begin = 0, end = 0;
        float width = 0;
    };
    void layout();
    float advanceOf(char32_t previous, char32_t c, bool first) const;
    float widthOf(size_t begin, size_t end) const;
    void wrapLines();
    void addGlyphQuads(Font& font, bool outline, float blockTop, float boxWidth, float inset);

    std::string text_;
    std::u32string chars_;
    Ref<Font> font_, outlineFont_;
    std::string fontFile_;
    float fontSize_ = 0;
    bool trueType_ = false;
    Color4B textColor_{255, 255, 255, 255}, outlineColor_{0, 0, 0, 255};
    float outlineSize_ = 0;
    TextHAlignment hAlignment_ = TextHAlignment::Left;
    TextVAlignment vAlignment_ = TextVAlignment::Top;
    Size dimensions_;
    float maxLineWidth_ = 0, lineHeight_ = 0;
    int lineCount_ = 0;
    std::vector<Line> lines_;
    std::vector<Quad> quads_;
};

}  // namespace engine
