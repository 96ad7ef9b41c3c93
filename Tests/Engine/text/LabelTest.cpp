/*
 * Checks text labels by drawing them and reading back the pixels, along with their sizes and line
 * counts. The bitmap tests use a tiny made-up font whose glyphs are plain coloured bars, so every
 * position can be worked out by hand. The TrueType tests use a real font from the assets, and so
 * compare the box of lit pixels with the area the text may cover. Positions and sizes are in
 * points, and one point is two pixels of the made-up font.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Engine/core/Log.h"
#include "Engine/graphics/Texture.h"
#include "Engine/storage/FileUtils.h"
#include "Engine/text/Label.h"
#include "Tests/Support/DrawingFixture.h"
#include "Tests/Support/HeadlessHost.h"

namespace engine {
namespace {

using namespace testing;

// A bitmap font of three characters on a 16×8 page: "A" is a red 4×8-pixel bar hanging 2 pixels below the line's
// top, "B" a green one touching it, a space is 4 pixels; lines are 10 pixels apart and "AB" kerns by -2.
constexpr const char* kTestFont = R"(info face="Test" size=8 bold=0 italic=0
common lineHeight=10 base=8 scaleW=16 scaleH=8 pages=1 packed=0
page id=0 file="test.png"
chars count=3
char id=65 x=0 y=0 width=4 height=8 xoffset=0 yoffset=2 xadvance=6 page=0 chnl=15
char id=66 x=8 y=0 width=4 height=8 xoffset=1 yoffset=0 xadvance=6 page=0 chnl=15
char id=32 x=14 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=4 page=0 chnl=15
kernings count=1
kerning first=65 second=66 amount=-2
)";

// Sets up the made-up font and its page image as assets, so a test needs just a string to get a
// label with known pixels.
class BitmapLabelTest : public DrawingTest {
protected:
    void SetUp() override {
        // Four bytes a pixel, all zero, so whatever the bars do not cover stays transparent.
        std::vector<uint8_t> page(16 * 8 * 4, 0);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 4; ++x) {
                const Color4B red = kRed, green = kGreen;
                // Red fills columns 0 to 3 and green columns 8 to 11, which are the x values of
                // "A" and "B" in the font text. The first green pixel of row 1 is at byte (16 + 8)
                // × 4 = 96.
                std::memcpy(&page[(y * 16 + x) * 4], &red, 4);
                std::memcpy(&page[(y * 16 + x + 8) * 4], &green, 4);
            }
        }
        writeAsset("fonts/test.png", encodePng(16, 8, 4, page));
        writeAsset("fonts/test.fnt", std::string(kTestFont));  // found in "fonts/" with no search path set
    }

    // A label placed by its lower-left corner at (10, 10).
    Ref<Label> label(const std::string& text, TextHAlignment alignment = TextHAlignment::Left, float width = 0) {
        Ref<Label> l = Label::createWithBMFont("test.fnt", text, alignment, width);
        l->setAnchorPoint({0, 0});
        l->setPosition(10, 10);
        return l;
    }
};

TEST_F(BitmapLabelTest, LaysGlyphsOutFromTheLinesTopWithKerning) {
    Ref<Label> ab = label("AB");
    ASSERT_TRUE(ab->hasFont());
    EXPECT_EQ(ab->getContentSize(), Size(5, 5));  // 6 - 2 + 6 pixels wide, one 10-pixel line
    drawFrame(ab);
    // The font's pixels and the screen's match one to one, so each 4 × 8 bar lights exactly 32
    // screen pixels.
    EXPECT_EQ(port.countScreenPixels(kRed), 4 * 8);
    EXPECT_EQ(port.countScreenPixels(kGreen), 4 * 8);
    // These points lie a quarter of a point inside or outside an edge, so a shift of one pixel
    // would be noticed.
    EXPECT_EQ(at(10.25f, 13.75f), kRed);  // A: x 10..12, y 10..14
    EXPECT_EQ(at(10.25f, 14.25f), kOpaqueBlack);
    EXPECT_EQ(at(12.75f, 14.75f), kGreen);  // B: pen 4 pixels + 1, so x 12.5..14.5, y 11..15
    EXPECT_EQ(at(12.25f, 14.75f), kOpaqueBlack);
}

TEST_F(BitmapLabelTest, WrapsAtSpacesToTheMaximumWidthAndAlignsEachLine) {
    // In points "A" is 3 wide, "AB" is 5 and a space 2. Two words take 5 + 2 + 5 = 12, which fits
    // in 13 but not in 8. A width of 0 means no limit: the single line is 19 wide, and the place
    // checked is its third A, at 10 + 2 × 7 = 24. Under "AB" a lone A has 2 points to spare, so it
    // starts at 11 when centred and at 12 when set right. In a width of 7 two As fit (6) and a
    // third does not.
    const struct {
        const char* text;
        TextHAlignment alignment;
        float width;
        int lines;
        Size size;
        float lastLineLeft;  // where the last line's first glyph (an A) starts
    } cases[] = {
        {"AB AB AB", TextHAlignment::Left, 8, 3, {5, 15}, 10},
        {"AB AB AB", TextHAlignment::Left, 0, 1, {19, 5}, 24},
        {"AB AB AB", TextHAlignment::Left, 13, 2, {12, 10}, 10},
        {"AB\nA", TextHAlignment::Center, 0, 2, {5, 10}, 11},
        {"AB\nA", TextHAlignment::Right, 0, 2, {5, 10}, 12},
        {"AAAA", TextHAlignment::Left, 7, 2, {6, 10}, 10},  // a word longer than the width breaks inside
    };
    for (const auto& c : cases) {
        Ref<Label> l = label(c.text, c.alignment, c.width);
        EXPECT_EQ(l->getLineCount(), c.lines) << c.text << " in " << c.width;
        // The size follows the widest line, not the limit: 12 for a width of 13.
        EXPECT_EQ(l->getContentSize(), c.size) << c.text << " in " << c.width;
        drawFrame(l);
        // The last line's A hangs from 2 pixels under its top: y from 10 to 14 on the bottom line.
        EXPECT_EQ(at(c.lastLineLeft + 0.25f, 12), kRed) << c.text << " in " << c.width;
        EXPECT_EQ(at(c.lastLineLeft - 0.25f, 12), kOpaqueBlack) << c.text << " in " << c.width;
    }
}

TEST_F(BitmapLabelTest, ChangesOfStringAndSettingsLayOutAgain) {
    Ref<Label> l = label("A");
    EXPECT_EQ(l->getContentSize(), Size(3, 5));
    l->setString("AB");
    EXPECT_EQ(l->getString(), "AB");
    EXPECT_EQ(l->getContentSize(), Size(5, 5));
    l->setString("A\nA\nA");
    // Given in points, so it replaces the font's own 5 points, and three lines come to 30.
    l->setLineHeight(10);
    EXPECT_EQ(l->getContentSize(), Size(3, 30));
    l->setString("");
    EXPECT_EQ(l->getContentSize(), Size());
    drawFrame(l);
    EXPECT_EQ(renderer.lastFrameStats().quads, 0);
}

TEST_F(BitmapLabelTest, TextColourAndNodeColourBothTint) {
    // The bar is pure red on opaque black. Half the text's alpha gives 255 × 128 / 255 = 128, and
    // half the node's colour gives the same 128 by multiplying. Opacity 0 leaves the background
    // untouched.
    const struct {
        Color4B text;
        Color3B node;
        uint8_t opacity;
        Color4B expected;
    } cases[] = {
        {{255, 255, 255, 128}, {255, 255, 255}, 255, {128, 0, 0, 255}},
        {{255, 255, 255, 255}, {128, 128, 128}, 255, {128, 0, 0, 255}},
        {{255, 255, 255, 255}, {255, 255, 255}, 0, kOpaqueBlack},
    };
    for (const auto& c : cases) {
        Ref<Label> l = label("A");
        l->setTextColor(c.text);
        l->setColor(c.node);
        l->setOpacity(c.opacity);
        drawFrame(l);
        EXPECT_EQ(at(10.25f, 12), c.expected);
    }
}

// Every kind of broken font ends the same way: the label still exists and keeps its string, but it
// has no font, no size and draws nothing. The report must come once for a file, not once for a
// label.
TEST_F(BitmapLabelTest, AMissingOrDamagedFontIsReportedOnceAndDrawsNothing) {
    // The font text can be read here, but the page image it names is missing.
    writeAsset("fonts/nopage.fnt", std::string("common lineHeight=10 base=8 pages=1\npage id=0 file=\"none.png\"\n"));
    // This glyph spans x 12 to 20 on a page 16 pixels wide, so it would be cut from outside the
    // image.
    writeAsset("fonts/outside.fnt", std::string(kTestFont) +
                                        "char id=67 x=12 y=0 width=8 height=8 xoffset=0 "
                                        "yoffset=0 xadvance=6 page=0\n");
    // Damaged numbers: a position that would wrap round past the top of an int, and one beyond an int.
    writeAsset("fonts/wraps.fnt", std::string(kTestFont) +
                                      "char id=67 x=2147483647 y=0 width=8 height=8 xoffset=0 "
                                      "yoffset=0 xadvance=6 page=0\n");
    writeAsset("fonts/huge.fnt", std::string(kTestFont) +
                                     "char id=67 x=0 y=0 width=8 height=8 xoffset=0 "
                                     "yoffset=0 xadvance=99999999999999999999 page=0\n");
    for (const char* file : {"label_test_missing.fnt", "nopage.fnt", "outside.fnt", "wraps.fnt", "huge.fnt"}) {
        // Counted around the first label and again after the second: the first must raise the
        // count and the second, with the same file, must not.
        const int before = missingAssetCount();
        Ref<Label> a = Label::createWithBMFont(file, "AB");
        const int reported = missingAssetCount();
        Ref<Label> b = Label::createWithBMFont(file, "AB");
        EXPECT_GT(reported, before) << file;
        EXPECT_EQ(missingAssetCount(), reported) << file;
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->hasFont());
        EXPECT_EQ(a->getString(), "AB");
        EXPECT_EQ(a->getContentSize(), Size());
        drawFrame(a);
        EXPECT_EQ(renderer.lastFrameStats().quads, 0);
    }
}

// TrueType text in the game's own label face, from the baked assets.
class TrueTypeLabelTest : public DrawingTest {
protected:
    void SetUp() override {
        FileUtils::getInstance()->setAssetsRoot(HeadlessHost::repoAssetsDir());
        FileUtils::getInstance()->addSearchPath("fonts");
    }
    // The lit pixels' bounding box in points, y up; empty when nothing is lit.
    Rect litBox() const {
        // The lower bounds start far beyond the screen and the upper ones at -1, so the first lit
        // pixel sets all four, and an x1 still below 0 means that none was found.
        int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 200; ++x) {
                if (port.screenPixel(x, y) == kOpaqueBlack) continue;
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
        }
        if (x1 < 0) return {};
        // Screen rows count downwards and points upwards, so the lowest lit row gives the box's
        // bottom edge. The + 1 takes in the far edge of the last pixel; without it a single lit
        // pixel would make an empty box.
        return {x0 / kScale, kDesignHeight - (y1 + 1) / kScale, (x1 + 1 - x0) / kScale, (y1 + 1 - y0) / kScale};
    }
    // Allows a hundredth of a point for rounding in the conversion from pixels.
    static bool inside(const Rect& inner, const Rect& outer) {
        return inner.minX() >= outer.minX() - 0.01f && inner.maxX() <= outer.maxX() + 0.01f &&
               inner.minY() >= outer.minY() - 0.01f && inner.maxY() <= outer.maxY() + 0.01f;
    }
};

TEST_F(TrueTypeLabelTest, DrawsItsTextWithinItsContentSize) {
    Ref<Label> day = Label::createWithTTF("Day 12", "Arcadepix.ttf", 16);
    ASSERT_TRUE(day->hasFont());
    day->setPosition(50, 25);
    drawFrame(day);
    const Size size = day->getContentSize();
    EXPECT_GT(size.width, 16);
    EXPECT_NEAR(size.height, day->getLineHeight(), 1e-4);
    const Rect lit = litBox();
    EXPECT_FALSE(lit.size.empty());
    EXPECT_TRUE(inside(lit, day->getBoundingBox()));
    EXPECT_GT(lit.size.width, size.width * 0.7f);  // the text fills its box, not a corner of it

    day->setTextColor({255, 0, 0, 255});
    drawFrame(day);
    EXPECT_GT(port.countScreenPixels(kRed), 20);
    // No white may be left once the colour is set, so the text is drawn afresh in red and not on
    // top of the old frame.
    EXPECT_EQ(port.countScreenPixels(kWhite), 0);
}

TEST_F(TrueTypeLabelTest, PlacesTheBlockWithinItsDimensionsByBothAlignments) {
    const Rect box(10, 5, 80, 40);
    // The box covers x 10 to 90 and y 5 to 45. Each region is half as wide and half as high,
    // placed in the corner or the middle the alignments ask for, so text on the wrong side falls
    // outside it.
    const struct {
        TextHAlignment h;
        TextVAlignment v;
        Rect region;  // the part of the box the text must lie in
    } cases[] = {
        {TextHAlignment::Left, TextVAlignment::Top, {10, 25, 40, 20}},
        {TextHAlignment::Right, TextVAlignment::Bottom, {50, 5, 40, 20}},
        {TextHAlignment::Center, TextVAlignment::Center, {30, 15, 40, 20}},
    };
    for (const auto& c : cases) {
        Ref<Label> l = Label::createWithTTF("Hi", "Arcadepix.ttf", 8, box.size, c.h, c.v);
        l->setAnchorPoint({0, 0});
        l->setPosition(box.origin);
        // With both dimensions given, the label keeps that size however little room its text
        // needs.
        EXPECT_EQ(l->getContentSize(), box.size);
        drawFrame(l);
        const Rect lit = litBox();
        EXPECT_FALSE(lit.size.empty());
        EXPECT_TRUE(inside(lit, c.region)) << int(c.h) << int(c.v) << " lit " << lit.minX() << "," << lit.minY();
    }
}

TEST_F(TrueTypeLabelTest, WrapsToTheWidthOfItsDimensions) {
    const std::string text = "The evil monster was defeated but the orb remains";
    Ref<Label> one = Label::createWithTTF(text, "Arcadepix.ttf", 8);
    // A height of 0 leaves the height open: it grows with the number of lines, while the width
    // stays at 60 even if the lines are shorter.
    Ref<Label> wrapped = Label::createWithTTF(text, "Arcadepix.ttf", 8, {60, 0});
    EXPECT_EQ(one->getLineCount(), 1);
    // The exact number depends on the font's letter widths, so it is not fixed here.
    EXPECT_GT(wrapped->getLineCount(), 1);
    EXPECT_EQ(wrapped->getContentSize().width, 60);
    EXPECT_NEAR(wrapped->getContentSize().height, float(wrapped->getLineCount()) * wrapped->getLineHeight(), 1e-3);
    wrapped->setAnchorPoint({0, 0});
    drawFrame(wrapped);
    EXPECT_LE(litBox().maxX(), 60.01f);
}

TEST_F(TrueTypeLabelTest, AnOutlineSurroundsTheLettersInItsOwnColour) {
    Ref<Label> plain = Label::createWithTTF("Go", "Arcadepix.ttf", 16);
    Ref<Label> outlined = Label::createWithTTF("Go", "Arcadepix.ttf", 16);
    outlined->enableOutline({0, 255, 0, 255}, 1);
    EXPECT_TRUE(outlined->isOutlined());
    // An outline of 1 goes round every side, which adds 2 to both the width and the height.
    EXPECT_EQ(outlined->getContentSize().width, plain->getContentSize().width + 2);
    EXPECT_EQ(outlined->getContentSize().height, plain->getContentSize().height + 2);
    outlined->setPosition(50, 25);
    drawFrame(outlined);
    EXPECT_GT(port.countScreenPixels(kGreen), 20);
    // The letters keep their own colour inside the green rim.
    EXPECT_GT(port.countScreenPixels(kWhite), 20);
    outlined->disableOutline();
    drawFrame(outlined);
    EXPECT_EQ(port.countScreenPixels(kGreen), 0);
}

// Both strings use the same characters in another order, so the second label finds all its glyphs
// in the atlas already. It must create no texture in three frames and needs a single draw call.
TEST_F(TrueTypeLabelTest, LabelsOfOneFontAndSizeShareOneAtlas) {
    Ref<Label> a = Label::createWithTTF("Coins 120", "Arcadepix.ttf", 13);
    drawFrame(a);
    const int texturesAfterFirst = port.texturesCreated();
    Ref<Label> b = Label::createWithTTF("120 Coins", "Arcadepix.ttf", 13);
    for (int frame = 0; frame < 3; ++frame) drawFrame(b);
    EXPECT_EQ(port.texturesCreated(), texturesAfterFirst);
    EXPECT_EQ(renderer.lastFrameStats().drawCalls, 1);
}

TEST_F(TrueTypeLabelTest, AMissingFontIsReportedOnceAndDrawsNothing) {
    const int before = missingAssetCount();
    Ref<Label> a = Label::createWithTTF("x", "label_test_missing.ttf", 16);
    Ref<Label> b = Label::createWithTTF("x", "label_test_missing.ttf", 16, {30, 10});
    // Two labels asked for the same missing file, and it counts once.
    EXPECT_EQ(missingAssetCount(), before + 1);
    EXPECT_FALSE(a->hasFont());
    // The dimensions asked for hold even without a font, so a layout built round this label keeps
    // its shape.
    EXPECT_EQ(b->getContentSize(), Size(30, 10));
    drawFrame(b);
    EXPECT_EQ(renderer.lastFrameStats().quads, 0);
}

}  // namespace
}  // namespace engine
