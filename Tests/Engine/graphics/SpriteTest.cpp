/*
 * Draws sprites into a software screen and reads the pixels back, to check turning, flipping,
 * trimming, tinting and the area a node tree covers. It also follows textures from file to cache
 * to sprite, including sprites that end up with no picture. Most drawing tests share one small
 * sheet whose four colours differ, so a wrong turn or flip shows as a changed order of colours.
 * Sheets hold 2 pixels a point, and positions on the screen are in points with y going up.
 */
#include <gtest/gtest.h>

#include "Engine/core/Log.h"
#include "Engine/graphics/Sprite.h"
#include "Engine/graphics/SpriteFrame.h"
#include "Engine/graphics/Texture.h"
#include "Tests/Support/DrawingFixture.h"

namespace engine {
namespace {

using namespace testing;

// A 4×2-pixel sheet. Its left half holds a 2×2 picture (red, green over blue, white); its right half holds the
// same picture stored turned a quarter clockwise (blue, red over white, green).
Ref<Texture2D> sheet() {
    // Rows run from the top: red, green, blue, red, then blue, white, white, green. The size {2,
    // 1} is in points, half the pixel size each way.
    const Color4B pixels[8] = {kRed, kGreen, kBlue, kRed, kBlue, kWhite, kWhite, kGreen};
    return Texture2D::createWithData(pixels, PixelFormat::RGBA8888, 4, 2, {2, 1});
}

class SpriteTest : public DrawingTest {
protected:
    // Draws a sprite centred on (10, 10) and reads its 1×1-point picture's four pixels: upper-left, upper-right,
    // lower-left, lower-right.
    std::array<Color4B, 4> quadrants(Sprite* sprite) {
        // The picture spans 9.5 to 10.5 points each way, so each of its pixels is half a point
        // wide and the samples a quarter point from the centre fall in the middle of them. The
        // larger y is the upper row.
        sprite->setPosition(10, 10);
        drawFrame(sprite);
        return {at(9.75f, 10.25f), at(10.25f, 10.25f), at(9.75f, 9.75f), at(10.25f, 9.75f)};
    }
    Ref<Texture2D> texture = sheet();
};

using Quadrants = std::array<Color4B, 4>;

TEST_F(SpriteTest, DrawsPlainAndTurnedFramesTheSameWayUp) {
    // SpriteFrame::createWithTexture takes its rect, offset and source size in pixels, while
    // Sprite::createWithTexture takes its rect in points. The same 2×2-pixel picture is therefore
    // Rect(0, 0, 2, 2) here and Rect(0, 0, 1, 1) in the flip test.
    Ref<SpriteFrame> plain = SpriteFrame::createWithTexture(texture, Rect(0, 0, 2, 2), false, {}, {2, 2});
    Ref<SpriteFrame> turned = SpriteFrame::createWithTexture(texture, Rect(2, 0, 2, 2), true, {}, {2, 2});
    const Quadrants upright = {kRed, kGreen, kBlue, kWhite};
    EXPECT_EQ(quadrants(Sprite::createWithSpriteFrame(plain)), upright);
    EXPECT_EQ(quadrants(Sprite::createWithSpriteFrame(turned)), upright);
    // Just the picture's 2×2 pixels differ from the black 200×100 screen, so nothing was drawn
    // beside it.
    EXPECT_EQ(port.countScreenPixels(kOpaqueBlack), 200 * 100 - 4);
}

TEST_F(SpriteTest, FlipsMirrorThePicture) {
    const struct {
        bool x, y;
        Quadrants expected;
    } cases[] = {
        {true, false, {kGreen, kRed, kWhite, kBlue}},
        {false, true, {kBlue, kWhite, kRed, kGreen}},
        {true, true, {kWhite, kBlue, kGreen, kRed}},
    };
    // Flipping x swaps the two colours within each row, flipping y swaps the rows, and both
    // together reverse the whole order.
    for (const auto& c : cases) {
        Ref<Sprite> sprite = Sprite::createWithTexture(texture, Rect(0, 0, 1, 1));
        sprite->setFlippedX(c.x);
        sprite->setFlippedY(c.y);
        EXPECT_EQ(quadrants(sprite), c.expected) << c.x << c.y;
    }
}

TEST_F(SpriteTest, ATrimmedFrameSitsWhereTheUntrimmedPictureHadIt) {
    // The 1×1-point picture was cut from a 3×1-point untrimmed picture, its centre 1 point right of the untrimmed
    // one's.
    Ref<SpriteFrame> trimmed = SpriteFrame::createWithTexture(texture, Rect(0, 0, 2, 2), false, {2, 0}, {6, 2});
    Ref<Sprite> sprite = Sprite::createWithSpriteFrame(trimmed);
    EXPECT_EQ(sprite->getContentSize(), Size(3, 1));
    // With the anchor at the lower-left corner, the untrimmed picture spans x 10 to 13 and its
    // centre is at 11.5. The picture's own centre lies 1 point further right at 12.5, so it covers
    // 12 to 13: black at 11.9, its upper-left red at 12.25 and its lower-right white at 12.75.
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(10, 10);
    drawFrame(sprite);
    EXPECT_EQ(at(11.9f, 10.75f), kOpaqueBlack);
    EXPECT_EQ(at(12.25f, 10.75f), kRed);
    EXPECT_EQ(at(12.75f, 10.25f), kWhite);
    EXPECT_EQ(port.countScreenPixels(kOpaqueBlack), 200 * 100 - 4);
}

TEST_F(SpriteTest, ColourAndOpacityTintTheVertices) {
    const Color4B white = kWhite;
    // One white pixel declared as 4×4 points: the size in points comes from the last argument, not
    // from the pixel count, and fills 8×8 screen pixels.
    Ref<Texture2D> blank = Texture2D::createWithData(&white, PixelFormat::RGBA8888, 1, 1, {4, 4});
    Ref<Sprite> sprite = Sprite::createWithTexture(blank);
    sprite->setColor({255, 0, 0});
    sprite->setOpacity(128);
    sprite->setPosition(10, 10);
    drawFrame(sprite);
    EXPECT_EQ(sprite->getContentSize(), Size(4, 4));
    // Red at opacity 128 over black gives 255 × 128 / 255 = 128, and the screen itself stays
    // opaque.
    EXPECT_EQ(at(10, 10), Color4B(128, 0, 0, 255));
    EXPECT_EQ(port.countScreenPixels(Color4B(128, 0, 0, 255)), 8 * 8);

    sprite->setBlendMode(BlendMode::Premultiplied);  // what a render texture holds: colour must carry the opacity
    drawFrame(sprite);
    // Premultiplied blending adds the source colour as it is, so a vertex colour not already
    // scaled by the opacity would give a red of 255 here.
    EXPECT_EQ(at(10, 10), Color4B(128, 0, 0, 255));
}

TEST_F(SpriteTest, RgbFiveFiveFiveOneExpandsToFullChannels) {
    // The bits are five red, five green, five blue and one alpha, from the top: 0xF801 is 11111
    // 00000 00000 1 and 0x07C0 is 00000 11111 00000 0. A full five-bit 31 must become 255, not
    // 248.
    const uint16_t pixels[2] = {0xF801, 0x07C0};  // opaque red; green with no alpha
    Ref<Texture2D> t = Texture2D::createWithData(pixels, PixelFormat::RGB5A1, 2, 1, {1, 0.5f});
    EXPECT_EQ(Color4B(t->pixels()[0], t->pixels()[1], t->pixels()[2], t->pixels()[3]), kRed);
    EXPECT_EQ(Color4B(t->pixels()[4], t->pixels()[5], t->pixels()[6], t->pixels()[7]), Color4B(0, 255, 0, 0));
}

TEST_F(SpriteTest, WithoutAFrameASpriteHasNoSizeAndDrawsNothing) {
    const Color4B white = kWhite;
    Ref<Texture2D> empty = Texture2D::createWithData(nullptr, PixelFormat::RGBA8888, 0, 0, {});
    ASSERT_NE(empty, nullptr);
    // Each way of ending up without a picture still gives a sprite, so callers need not check for
    // null: no frame, a null frame, an unknown frame name, a missing file and a texture of no
    // size.
    Ref<Sprite> sprites[] = {
        Sprite::create(),
        Sprite::createWithSpriteFrame(nullptr),
        Sprite::createWithSpriteFrameName("no_such_frame_in_sprite_test.png"),
        Sprite::create("no_such_picture_in_sprite_test.png"),
        Sprite::createWithTexture(empty),
    };
    for (auto& sprite : sprites) {
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), Size());
        drawFrame(sprite);
        EXPECT_EQ(renderer.lastFrameStats().quads, 0);
    }

    // A shown frame blanked by null keeps the sprite's place and children.
    Ref<Texture2D> one = Texture2D::createWithData(&white, PixelFormat::RGBA8888, 1, 1, {1, 1});
    Ref<Sprite> sprite = Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(one, Rect(0, 0, 1, 1)));
    sprite->addChild(Node::create());
    sprite->setPosition(5, 5);
    // Blanking takes away the frame and the size that came from it, but not what belongs to the
    // node itself.
    sprite->setSpriteFrame(static_cast<SpriteFrame*>(nullptr));
    EXPECT_EQ(sprite->getContentSize(), Size());
    EXPECT_EQ(sprite->getPosition(), Vec2(5, 5));
    EXPECT_EQ(sprite->getChildrenCount(), 1u);
    drawFrame(sprite);
    EXPECT_EQ(renderer.lastFrameStats().quads, 0);
}

TEST_F(SpriteTest, TheDrawnAreaHoldsOnlyThePicturesShown) {
    Ref<Node> group = Node::create();
    group->setPosition(100, 50);
    // An empty group has no area at all, which is told apart from an area of zero size.
    EXPECT_FALSE(drawnArea(group).has_value()) << "nothing shows";
    const auto add = [&](Vec2 at) {
        Ref<Sprite> sprite = Sprite::createWithTexture(texture, Rect(0, 0, 2, 2));
        sprite->setPosition(at);
        group->addChild(sprite);
        return sprite;
    };
    add({0, 0});
    add({10, 5})->addChild(Sprite::createWithTexture(texture, Rect(0, 0, 2, 2)));  // at its parent's corner
    // This sprite would stretch the area left to x 49, the fully transparent one up to y 91, and
    // the blank one out to (160, 110). None of them may count.
    add({-50, 0})->setVisible(false);
    add({0, 40})->setOpacity(0);
    Ref<Sprite> blank = Sprite::create();
    blank->setPosition(60, 60);
    group->addChild(blank);
    // The first sprite covers 99 to 101 by 49 to 51 and the second 109 to 111 by 54 to 56. The
    // second one's child, centred on (109, 54), lies within their joint bounds, which are 99 to
    // 111 by 49 to 56, or 12×7.
    EXPECT_EQ(drawnArea(group), Rect(99, 49, 12, 7));
}

TEST_F(SpriteTest, LoadsItsPictureThroughTheTextureCache) {
    writeAsset("images/dot.png", encodePng(2, 2, 4, std::vector<uint8_t>(16, 255)));
    Ref<Sprite> sprite = Sprite::create("images/dot.png");
    EXPECT_EQ(sprite->getContentSize(), Size(1, 1));
    EXPECT_EQ(sprite->getTexture(), TextureCache::getInstance()->getTextureForKey("images/dot.png"));
    // Asking again for the same path gives the texture already held, so both sprites share one.
    EXPECT_EQ(TextureCache::getInstance()->addImage("images/dot.png"), sprite->getTexture());
    Ref<Sprite> blank = Sprite::create();
    blank->setTexture(TextureCache::getInstance()->addImage("images/dot.png"));
    EXPECT_EQ(blank->getContentSize(), Size(1, 1));  // an empty sprite takes the whole new texture
    // Dropping one of the two sprites is not enough to make the texture unused.
    blank.reset();
    TextureCache::getInstance()->removeUnusedTextures();
    EXPECT_EQ(TextureCache::getInstance()->count(), 1u);  // the sprite still holds it
    // With the last sprite gone the cache alone holds the texture, and that does not count as use.
    sprite.reset();
    TextureCache::getInstance()->removeUnusedTextures();
    EXPECT_EQ(TextureCache::getInstance()->count(), 0u);
}

TEST_F(SpriteTest, ADamagedOrCutShortPictureIsReportedOnceByNameAndDrawsNothing) {
    const std::vector<uint8_t> good = encodePng(2, 2, 4, std::vector<uint8_t>(16, 255));
    std::vector<uint8_t> garbled = good;
    // A PNG ends with a 12-byte end chunk, preceded by the pixel chunk's 4-byte checksum, so 20
    // bytes from the end is still inside the pixel data.
    garbled[good.size() - 20] ^= 0x5a;  // in the pixel chunk
    writeAsset("images/garbled.png", garbled);
    writeAsset("images/cut.png", std::vector<uint8_t>(good.begin(), good.end() - 20));
    // 33 bytes are the 8-byte signature and the 25-byte header chunk, so the picture's size can be
    // read but no pixels follow.
    writeAsset("images/header_only.png", std::vector<uint8_t>(good.begin(), good.begin() + 33));
    for (const char* file : {"images/garbled.png", "images/cut.png", "images/header_only.png"}) {
        const int before = missingAssetCount();
        Ref<Sprite> sprite = Sprite::create(file);
        // A second request for the same file fails again without another report.
        EXPECT_EQ(TextureCache::getInstance()->addImage(file), nullptr) << file;
        EXPECT_EQ(missingAssetCount(), before + 1) << file;
        ASSERT_NE(sprite, nullptr) << file;
        EXPECT_EQ(sprite->getContentSize(), Size()) << file;
        drawFrame(sprite);
        EXPECT_EQ(renderer.lastFrameStats().quads, 0) << file;
    }
}

}  // namespace
}  // namespace engine
