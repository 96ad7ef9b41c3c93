/*
 * Checks how a frame list becomes named sprite frames, how a bad list is turned away, and how the
 * frame and animation caches start again after being destroyed. frameEntry writes one frame's
 * text, frameList wraps such entries in a whole list, and writeAsset stores it beside the sheet
 * that SetUp has written. The cache then loads the list by its path, and the tests read the frames
 * back by name. Both caches are reached through getInstance, which makes a new, empty one after
 * destroyInstance.
 */
#include <gtest/gtest.h>

#include "Engine/core/Log.h"
#include "Engine/graphics/SpriteFrame.h"
#include "Engine/graphics/Texture.h"
#include "Tests/Support/DrawingFixture.h"

namespace engine {
namespace {

using testing::encodePng;

// A frame list's text with the given frame entries.
std::string frameList(const std::string& frames, const std::string& texture = "sheet.png") {
    // The texture name is looked up from the list's own folder: "sheet.png" in images/sheet.plist
    // means images/sheet.png.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>)" +
           frames + R"(</dict>
  <key>metadata</key><dict>
    <key>format</key><integer>2</integer>
    <key>textureFileName</key><string>)" +
           texture + R"(</string>
    <key>size</key><string>{8,4}</string>
  </dict>
</dict></plist>)";
}

// The numbers are pixels in the list's brace form. The rect gives the size before turning, so a
// turned {4,2} frame takes 2 columns and 4 rows of the sheet.
std::string frameEntry(const std::string& name, const std::string& rect, const std::string& offset, bool rotated,
                       const std::string& sourceSize) {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect + "</string><key>offset</key><string>" +
           offset + "</string><key>rotated</key>" + (rotated ? "<true/>" : "<false/>") +
           "<key>sourceSize</key><string>" + sourceSize + "</string></dict>";
}

class SpriteFrameCacheTest : public testing::DrawingTest {
protected:
    // 8×4 pixels of 4 bytes each, which the engine counts as 4×2 points at 2 pixels a point.
    void SetUp() override { writeAsset("images/sheet.png", encodePng(8, 4, 4, std::vector<uint8_t>(8 * 4 * 4, 255))); }
    SpriteFrameCache& cache() { return *SpriteFrameCache::getInstance(); }
};

TEST_F(SpriteFrameCacheTest, ReadsFramesInPointsWithTheirTrimAndTurn) {
    writeAsset("images/sheet.plist", frameList(frameEntry("a.png", "{{2,0},{4,2}}", "{-1,2}", true, "{6,8}") +
                                               frameEntry("b.png", "{{0,2},{2,2}}", "{0,0}", false, "{2,2}")));
    ASSERT_TRUE(cache().addSpriteFramesWithFile("images/sheet.plist"));

    SpriteFrame* a = cache().getSpriteFrameByName("a.png");
    ASSERT_NE(a, nullptr);
    // Pixels halve into points: {{2,0},{4,2}} becomes (1,0,2,1), with width and height still as
    // they were before the turn. The offset {-1,2} and source size {6,8} halve the same way below.
    EXPECT_EQ(a->getRect(), Rect(1, 0, 2, 1));
    EXPECT_TRUE(a->isRotated());
    EXPECT_EQ(a->getOffset(), Vec2(-0.5f, 1));
    EXPECT_EQ(a->getOriginalSize(), Size(3, 4));
    EXPECT_EQ(a->getTexture(), TextureCache::getInstance()->getTextureForKey("images/sheet.png"));
    EXPECT_EQ(a->getTexture()->getContentSize(), Size(4, 2));
    EXPECT_FALSE(cache().getSpriteFrameByName("b.png")->isRotated());
    EXPECT_EQ(cache().count(), 2u);

    cache().removeSpriteFramesFromFile("images/sheet.plist");
    EXPECT_FALSE(cache().hasSpriteFrame("a.png"));
    EXPECT_EQ(cache().count(), 0u);
}

TEST_F(SpriteFrameCacheTest, RefusesMissingOrDamagedListsWholeAndReportsEachOnce) {
    writeAsset("images/broken.plist", "<plist><dict><key>frames</key>");
    // "{2}" has no height, so the second entry cannot be read, and the sound one before it must be
    // refused with it.
    writeAsset("images/badframe.plist", frameList(frameEntry("ok.png", "{{0,0},{2,2}}", "{0,0}", false, "{2,2}") +
                                                  frameEntry("bad.png", "{{0,0},{2}}", "{0,0}", false, "{2,2}")));
    // The frame is well formed here; the list fails because its texture was never written.
    writeAsset("images/notexture.plist",
               frameList(frameEntry("x.png", "{{0,0},{2,2}}", "{0,0}", false, "{2,2}"), "gone.pvr.ccz"));
    // The sheet is 8×4 pixels: a turned 3×2 frame at x 6 needs 2 columns and fits, one at x 7 does not.
    writeAsset("images/outside.plist", frameList(frameEntry("ok.png", "{{6,0},{3,2}}", "{0,0}", true, "{3,2}") +
                                                 frameEntry("out.png", "{{7,0},{3,2}}", "{0,0}", true, "{3,2}")));
    for (const char* list : {"images/none.plist", "images/broken.plist", "images/badframe.plist",
                             "images/notexture.plist", "images/outside.plist"}) {
        // Taken afresh for each list, so the difference counts this list's reports alone. Loading
        // it twice shows that the second refusal adds none.
        const int reportsBefore = missingAssetCount();
        EXPECT_FALSE(cache().addSpriteFramesWithFile(list)) << list;
        EXPECT_FALSE(cache().addSpriteFramesWithFile(list)) << list;
        EXPECT_EQ(missingAssetCount(), reportsBefore + 1) << list;
    }
    EXPECT_EQ(cache().count(), 0u);  // the good frame beside the bad one was not kept
}

TEST_F(SpriteFrameCacheTest, AnUnknownNameIsNullAndTheCacheIsMadeAgainEmpty) {
    const int reportsBefore = missingAssetCount();
    EXPECT_EQ(cache().getSpriteFrameByName("unknown_frame_for_this_test.png"), nullptr);
    EXPECT_EQ(cache().getSpriteFrameByName("unknown_frame_for_this_test.png"), nullptr);
    EXPECT_EQ(missingAssetCount(), reportsBefore + 1);

    // A frame needs neither a list nor a texture to be kept under a name.
    cache().addSpriteFrame(SpriteFrame::createWithTexture(nullptr, Rect(0, 0, 1, 1)), "by_hand.png");
    EXPECT_EQ(cache().count(), 1u);
    SpriteFrameCache::destroyInstance();
    EXPECT_EQ(SpriteFrameCache::getInstance()->count(), 0u);
}

TEST(AnimationCache, HoldsAnimationsByNameAndAnswersNullForOthers) {
    // Three frames of 0.1 seconds, played 2 times, last 3 × 0.1 × 2 = 0.6 seconds. Null frames
    // count towards the length like others.
    Ref<Animation> walk = Animation::create({nullptr, nullptr, nullptr}, 0.1f, 2);
    EXPECT_FLOAT_EQ(walk->getDuration(), 0.6f);
    AnimationCache::getInstance()->addAnimation(walk, "walk");
    EXPECT_EQ(AnimationCache::getInstance()->getAnimation("walk"), walk.get());
    EXPECT_EQ(AnimationCache::getInstance()->getAnimation("no_such_animation_here"), nullptr);
    AnimationCache::destroyInstance();
    EXPECT_EQ(AnimationCache::getInstance()->count(), 0u);
    // The count above made a new instance, so it is destroyed again to leave none behind.
    AnimationCache::destroyInstance();
}

}  // namespace
}  // namespace engine
