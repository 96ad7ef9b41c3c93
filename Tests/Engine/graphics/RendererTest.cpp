/*
 * Draws quads and triangles through the renderer into a software port and checks the pixels, the
 * batches the port received and the renderer's own counts. A test brackets its drawing with begin
 * and endFrame, and the results are read after endFrame. Design points have y up while pixel rows
 * run down from the top, so most expected positions are converted by hand. Later tests follow a
 * texture from its upload at first use to its release, also when the port goes first, and draw
 * into a target other than the screen.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Engine/graphics/Renderer.h"
#include "Engine/graphics/Texture.h"
#include "Tests/Support/AllocationCounter.h"
#include "Tests/Support/SoftwareRenderPort.h"

namespace engine {
namespace {

using testing::SoftwareRenderPort;

constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};

// A 100×50-point design on a 200×100-pixel screen: two pixels a point.
class RendererTest : public ::testing::Test {
public:
    RendererTest() { renderer.setPort(&port); }

    void begin() { renderer.beginFrame({100, 50}, {200, 100}); }

    void fill(Rect r, Color4B color, const Texture2D* texture = nullptr, BlendMode blend = BlendMode::Alpha) {
        const Vec2 corners[4] = {
            {r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.minX(), r.maxY()}, {r.maxX(), r.maxY()}};
        // These pair with the corners one by one: lower left, lower right, upper left, upper
        // right. The bottom corners take v = 1 because texture rows start at the top.
        const Vec2 uv[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
        renderer.drawQuad(texture, corners, uv, color, blend);
    }

    Ref<Texture2D> solidTexture(Color4B color) {
        // Four equal pixels make the sampled colour the same wherever the quad's coordinates land.
        const uint32_t pixels[4] = {color.packed(), color.packed(), color.packed(), color.packed()};
        return Texture2D::createWithData(pixels, PixelFormat::RGBA8888, 2, 2, {1, 1});
    }

    // Declared before the renderer, so the port is built first and destroyed last, and the
    // renderer doesn't outlive it.
    SoftwareRenderPort port{200, 100};
    Renderer renderer;
};

TEST_F(RendererTest, MapsDesignPointsToPixelsWithYDown) {
    begin();
    fill({10, 10, 10, 5}, kRed);  // pixels x 20..40, y from 100-30=70 to 100-20=80
    renderer.endFrame();

    EXPECT_EQ(port.screenPixel(20, 70), kRed);
    EXPECT_EQ(port.screenPixel(39, 79), kRed);
    // This and the next three checks take the first pixel beyond the left, right, top and bottom
    // edge, so a rectangle shifted or grown by one pixel fails.
    EXPECT_EQ(port.screenPixel(19, 75), kBlack);
    EXPECT_EQ(port.screenPixel(40, 75), kBlack);
    EXPECT_EQ(port.screenPixel(30, 69), kBlack);
    EXPECT_EQ(port.screenPixel(30, 80), kBlack);
    EXPECT_EQ(port.countScreenPixels(kRed), 20 * 10);
    EXPECT_EQ(port.framesPresented(), 1);
}

TEST_F(RendererTest, BatchesByTextureBlendAndClip) {
    Ref<Texture2D> a = solidTexture(kRed), b = solidTexture(kGreen);
    struct Case {
        const char* name;
        std::function<void(RendererTest&)> draw;
        int drawCalls;
    };
    // A batch ends when texture, blend mode or clip differs from that of the previous quad. Quads
    // keep their order, so alternating textures cost a call each. A clip counts when something is
    // drawn under it, which is why a push and pop with nothing between leaves one batch.
    const Case cases[] = {
        {"one texture",
         [&](RendererTest& t) {
             for (int i = 0; i < 5; ++i) t.fill({float(i), 0, 1, 1}, kRed, a);
         },
         1},
        {"alternating textures",
         [&](RendererTest& t) {
             for (int i = 0; i < 4; ++i) t.fill({float(i), 0, 1, 1}, kRed, i % 2 ? a : b);
         },
         4},
        {"blend change",
         [&](RendererTest& t) {
             t.fill({0, 0, 1, 1}, kRed, a);
             t.fill({1, 0, 1, 1}, kRed, a, BlendMode::Additive);
             t.fill({2, 0, 1, 1}, kRed, a, BlendMode::Additive);
         },
         2},
        {"clip change",
         [&](RendererTest& t) {
             t.fill({0, 0, 1, 1}, kRed, a);
             t.renderer.pushClip({0, 0, 50, 50});
             t.fill({1, 0, 1, 1}, kRed, a);
             t.renderer.popClip();
             t.fill({2, 0, 1, 1}, kRed, a);
         },
         3},
        {"clip pushed and popped with nothing between",
         [&](RendererTest& t) {
             t.fill({0, 0, 1, 1}, kRed, a);
             t.renderer.pushClip({0, 0, 50, 50});
             t.renderer.popClip();
             t.fill({2, 0, 1, 1}, kRed, a);
         },
         1},
    };
    for (const Case& c : cases) {
        begin();
        c.draw(*this);
        renderer.endFrame();
        EXPECT_EQ(renderer.lastFrameStats().drawCalls, c.drawCalls) << c.name;
        // The renderer's own figure is checked against what reached the port, so a wrong counter
        // can't hide extra batches.
        EXPECT_EQ(port.batchesThisFrame(), c.drawCalls) << c.name;
    }
}

TEST_F(RendererTest, SkipsTransparentAndOffScreenQuads) {
    begin();
    fill({10, 10, 5, 5}, {255, 0, 0, 0});  // clear
    fill({-20, 10, 10, 10}, kRed);         // left of the screen
    fill({100, 10, 10, 10}, kRed);         // right, touching the edge only
    fill({10, 50, 10, 10}, kRed);          // above
    // The part on screen runs from 0 to 5 points on both axes, which gives the 10 by 10 pixels
    // counted below.
    fill({-5, -5, 10, 10}, kRed);          // partly on screen: drawn
    Ref<Texture2D> empty = Texture2D::createWithData(nullptr, PixelFormat::RGBA8888, 0, 0, {10, 10});
    fill({20, 20, 10, 10}, kRed, empty);  // a texture without pixels shows nothing, not its bare colour
    renderer.endFrame();

    // The five are the clear quad, the three off screen and the one whose texture has no pixels.
    EXPECT_EQ(renderer.lastFrameStats().culled, 5);
    EXPECT_EQ(renderer.lastFrameStats().quads, 1);
    EXPECT_EQ(port.countScreenPixels(kRed), 10 * 10);
    EXPECT_EQ(port.screenPixel(0, 99), kRed);
}

TEST_F(RendererTest, ClipsToTheIntersectionOfNestedClips) {
    begin();
    renderer.pushClip({0, 0, 20, 20});
    renderer.pushClip({10, 10, 40, 40});  // cut to 10..20 on both axes: 20×20 pixels
    fill({0, 0, 100, 50}, kRed);
    // The clip in force covers x 10 to 20 and this one 60 to 70, so nothing is left; the green
    // quad beneath is the one counted as culled.
    renderer.pushClip({60, 0, 10, 10});  // shares no pixel with the clip in force: hides everything
    fill({0, 0, 100, 50}, kGreen);
    renderer.popClip();
    renderer.popClip();
    renderer.popClip();
    fill({90, 0, 10, 5}, kGreen);  // unclipped again
    renderer.endFrame();

    EXPECT_EQ(port.countScreenPixels(kRed), 20 * 20);
    EXPECT_EQ(port.screenPixel(20, 60), kRed);
    EXPECT_EQ(port.screenPixel(19, 60), kBlack);
    // The last quad alone accounts for this, 10 by 5 points, so any green let through by the empty
    // clip would raise the number.
    EXPECT_EQ(port.countScreenPixels(kGreen), 20 * 10);
    EXPECT_EQ(renderer.lastFrameStats().culled, 1);
}

TEST_F(RendererTest, TrianglesTakeTheirOwnColoursAndStaySafeWithBadIndices) {
    const Vertex tri[3] = {{0, 0, 0, 0, kGreen}, {10, 0, 0, 0, kGreen}, {0, 10, 0, 0, kGreen}};
    const uint16_t good[3] = {0, 1, 2};
    // Index 900 lies far beyond the three vertices; the frame must still finish with the good
    // triangle's pixels in place.
    const uint16_t bad[3] = {0, 1, 900};
    begin();
    renderer.drawTriangles(nullptr, tri, 3, good, 3, BlendMode::Alpha);
    renderer.drawTriangles(nullptr, tri, 3, bad, 3, BlendMode::Alpha);
    renderer.endFrame();

    EXPECT_EQ(port.screenPixel(1, 98), kGreen);
    // This pixel's centre is at (9.25, 9.75) in points, inside the triangle's bounding box but
    // past its slanted side, where x + y exceeds 10.
    EXPECT_EQ(port.screenPixel(18, 80), kBlack);
    EXPECT_EQ(renderer.lastFrameStats().quads, 2);
}

TEST_F(RendererTest, SteadyFrameAllocatesNothing) {
    Ref<Texture2D> a = solidTexture(kRed), b = solidTexture(kGreen);
    auto frame = [&] {
        begin();
        // The texture changes after each run of 50 quads, so the 2000 make 40 runs and the batch
        // list is exercised along with the vertices.
        for (int i = 0; i < 2000; ++i) fill({float(i % 90), float(i % 40), 4, 4}, kRed, i % 100 < 50 ? a : b);
        renderer.pushClip({0, 0, 50, 25});
        fill({0, 0, 10, 10}, kRed, a);
        renderer.popClip();
        renderer.endFrame();
    };
    // The first frames may grow buffers and upload textures; counting starts once that has
    // settled.
    frame();
    frame();
    testing::CountedAllocations counted;
    frame();
    EXPECT_EQ(counted.count(), 0);
}

TEST_F(RendererTest, UploadsTexturesOnceAndFreesThemWithTheTexture) {
    Ref<Texture2D> texture = solidTexture(kGreen);
    // Creating a texture uploads nothing; the port first hears of it when it is drawn.
    EXPECT_EQ(port.texturesCreated(), 0);
    for (int frame = 0; frame < 2; ++frame) {
        begin();
        // White leaves the texture's own colour unchanged, so the green read below comes from its
        // pixels.
        fill({0, 0, 10, 10}, {255, 255, 255, 255}, texture);
        renderer.endFrame();
    }
    EXPECT_EQ(port.texturesCreated(), 1);
    EXPECT_EQ(port.liveTextures(), 1u);
    EXPECT_EQ(port.screenPixel(5, 95), kGreen);
    // This drops the last reference after the frame has ended, and the port's copy must go at
    // once, without waiting for another frame.
    texture.reset();
    EXPECT_EQ(port.liveTextures(), 0u);
}

TEST(TextureHandle, OutlivingItsPortIsSafe) {
    uint32_t white = 0xffffffff;
    Ref<Texture2D> texture = Texture2D::createWithData(&white, PixelFormat::RGBA8888, 1, 1, {1, 1});
    {
        testing::SoftwareRenderPort port(4, 4);
        // Given a port, handle uploads the texture if needed; without one it reports the id it
        // already has.
        EXPECT_NE(texture->handle(&port), 0u);
        EXPECT_NE(texture->handle(), 0u);
    }
    // The id belonged to the port that is gone, so it must read as 0 and not pass for a texture of
    // the next port.
    EXPECT_EQ(texture->handle(), 0u);
    testing::SoftwareRenderPort next(4, 4);
    // The texture still has its pixels, so a new port can be given its own copy.
    EXPECT_NE(texture->handle(&next), 0u);
    EXPECT_EQ(next.liveTextures(), 1u);
}

TEST_F(RendererTest, DrawsIntoARenderTargetAndReturnsToTheScreen) {
    TextureId target = port.createRenderTarget(20, 20);
    // The third argument sends the frame to the target. At two pixels a point the 5-point square
    // covers its lower-left quarter, and the rest stays fully clear, unlike the screen's opaque
    // black.
    renderer.beginFrame({10, 10}, {20, 20}, target);
    fill({0, 0, 5, 5}, kRed);
    renderer.endFrame();
    EXPECT_EQ(port.pixelOf(target, 0, 19), kRed);
    EXPECT_EQ(port.pixelOf(target, 0, 0), Color4B(0, 0, 0, 0));
    // A frame drawn into a target is not presented and must leave the screen untouched.
    EXPECT_EQ(port.framesPresented(), 0);
    EXPECT_EQ(port.countScreenPixels(kRed), 0);
}

}  // namespace
}  // namespace engine
