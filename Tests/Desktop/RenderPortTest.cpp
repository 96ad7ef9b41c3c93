#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "Desktop/SdlRenderPort.h"
#include "Desktop/Window.h"
#include "Engine/graphics/ImageDecoders.h"
#include "Tests/Desktop/PinnedLibraries.h"

namespace desktop {
namespace {

using engine::BlendMode;
using engine::Color4B;

/// A window of the smallest size allowed, under the off-screen driver.
class RenderPortTest : public testing::Test {
protected:
    void SetUp() override { open({320, 240}, {320, 240}); }
    void TearDown() override {
        port_.reset();
        window_.reset();
        SDL_Quit();
    }

    void open(PixelSize windowSize, PixelSize layout) {
        port_.reset();
        window_.reset();
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        window_ = Window::open("render test", windowSize, false, error);
        ASSERT_TRUE(window_) << error;
        testing_support::pinLoadedLibraries();
        port_ = std::make_unique<SdlRenderPort>(window_->renderer(), layout);
        port_->beginFrame();
    }

    /// A rectangle of target pixels (y down) as two triangles.
    void fill(float x0, float y0, float x1, float y1, Color4B color, BlendMode blend = BlendMode::Alpha,
              engine::TextureId texture = 0, engine::ClipRect clip = {}) {
        const engine::Vertex vertices[] = {
            {x0, y0, 0, 0, color}, {x1, y0, 1, 0, color}, {x0, y1, 0, 1, color}, {x1, y1, 1, 1, color}};
        const uint16_t indices[] = {0, 1, 2, 2, 1, 3};
        port_->draw({texture, blend, clip, vertices, 4, indices, 6});
    }

    Color4B pixel(int x, int y) {
        Color4B c;
        EXPECT_TRUE(port_->readPixels(x, y, 1, 1, &c.r));
        return c;
    }

    std::unique_ptr<Window> window_;
    std::unique_ptr<SdlRenderPort> port_;
};

void expectNear(Color4B actual, Color4B expected, int tolerance = 2) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

TEST_F(RenderPortTest, DrawsColouredAndTexturedTrianglesWhereTheyAreGiven) {
    EXPECT_EQ(port_->outputSize(), engine::Size(320, 240));
    port_->clear({0, 0, 255, 255});
    fill(0, 0, 160, 240, {255, 0, 0, 255});
    // A 2×2 texture, top row first, drawn unsmoothed over the lower-right quarter.
    const uint8_t texels[] = {10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255, 100, 110, 120, 255};
    engine::TextureId texture = port_->createTexture(2, 2, texels, false);
    ASSERT_NE(texture, 0u);
    fill(160, 120, 320, 240, {255, 255, 255, 255}, BlendMode::Alpha, texture);

    expectNear(pixel(10, 10), {255, 0, 0, 255});
    expectNear(pixel(200, 10), {0, 0, 255, 255});
    expectNear(pixel(170, 130), {10, 20, 30, 255});
    expectNear(pixel(310, 130), {40, 50, 60, 255});
    expectNear(pixel(170, 230), {70, 80, 90, 255});
    expectNear(pixel(310, 230), {100, 110, 120, 255});

    // New pixels reach an existing texture; a destroyed one draws nothing.
    const uint8_t white[16] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    port_->updateTexture(texture, white);
    fill(160, 120, 320, 240, {255, 255, 255, 255}, BlendMode::Alpha, texture);
    expectNear(pixel(170, 130), {255, 255, 255, 255});
    port_->destroyTexture(texture);
    EXPECT_EQ(port_->textureCount(), 0u);
}

TEST_F(RenderPortTest, BlendsInEachOfTheLayersModes) {
    struct Case {
        BlendMode blend;
        Color4B source, expected;
    };
    // Over a grey of 100: straight alpha mixes by alpha; premultiplied adds a source already scaled by it;
    // additive adds; multiply darkens by the source where it is opaque.
    const Case cases[] = {
        {BlendMode::Alpha, {200, 50, 0, 128}, {150, 75, 50, 255}},
        {BlendMode::Premultiplied, {100, 25, 0, 128}, {150, 75, 50, 255}},
        {BlendMode::Additive, {200, 50, 0, 128}, {200, 125, 100, 255}},
        {BlendMode::Multiply, {128, 255, 0, 255}, {50, 100, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.blend));
        port_->clear({100, 100, 100, 255});
        fill(0, 0, 320, 240, c.source, c.blend);
        expectNear(pixel(100, 100), c.expected);
    }
}

TEST_F(RenderPortTest, RenderTargetsHoldWhatIsDrawnTopRowFirst) {
    engine::TextureId target = port_->createRenderTarget(32, 32);
    ASSERT_NE(target, 0u);
    port_->setRenderTarget(target);
    EXPECT_EQ(pixel(5, 5), (Color4B{0, 0, 0, 0}));  // starts clear
    fill(0, 0, 32, 16, {255, 0, 0, 255});
    fill(0, 16, 32, 32, {0, 255, 0, 128});
    expectNear(pixel(5, 5), {255, 0, 0, 255});
    expectNear(pixel(5, 25), {0, 128, 0, 128});  // drawn with straight alpha, held premultiplied

    // Drawn back onto the screen with the premultiplied blend, the half-clear part mixes with what is under it.
    port_->setRenderTarget(0);
    port_->clear({0, 0, 200, 255});
    fill(0, 0, 32, 32, {255, 255, 255, 255}, BlendMode::Premultiplied, target);
    expectNear(pixel(5, 5), {255, 0, 0, 255});
    expectNear(pixel(5, 25), {0, 128, 100, 255});

    // Destroying the target being drawn into falls back to the screen.
    port_->setRenderTarget(target);
    port_->destroyTexture(target);
    expectNear(pixel(5, 5), {255, 0, 0, 255});
}

TEST_F(RenderPortTest, ClipKeepsDrawingInsideItsRectangle) {
    port_->clear({0, 0, 0, 255});
    fill(0, 0, 320, 240, {255, 255, 255, 255}, BlendMode::Alpha, 0, {100, 50, 20, 10});
    expectNear(pixel(105, 55), {255, 255, 255, 255});
    expectNear(pixel(99, 55), {0, 0, 0, 255});
    expectNear(pixel(120, 55), {0, 0, 0, 255});
    expectNear(pixel(105, 60), {0, 0, 0, 255});
    fill(0, 0, 320, 240, {0, 255, 0, 255});  // the next batch without a clip covers all
    expectNear(pixel(5, 5), {0, 255, 0, 255});
}

TEST_F(RenderPortTest, ALetterboxedPictureScalesIntoTheWindowBetweenBlackBars) {
    open({640, 240}, {320, 240});  // twice as wide as the layout: bars of 160 pixels each side
    EXPECT_EQ(port_->letterbox().picture, (PixelRect{160, 0, 320, 240}));
    EXPECT_EQ(port_->outputSize(), engine::Size(320, 240));
    port_->clear({0, 0, 255, 255});
    fill(0, 0, 160, 240, {255, 0, 0, 255}, BlendMode::Alpha, 0, {0, 0, 160, 120});
    expectNear(pixel(5, 5), {255, 0, 0, 255});  // picture coordinates
    expectNear(pixel(200, 5), {0, 0, 255, 255});
    expectNear(pixel(5, 200), {0, 0, 255, 255});  // clipped away
    expectNear(pixel(-5, 5), {0, 0, 0, 255});     // the left bar
    expectNear(pixel(330, 5), {0, 0, 0, 255});    // the right bar
}

TEST_F(RenderPortTest, AScreenshotAtPresentSavesTheFrameAsPng) {
    namespace fs = std::filesystem;
    port_->clear({10, 200, 30, 255});
    fill(0, 0, 10, 10, {250, 0, 0, 255});
    fs::path path = fs::temp_directory_path() / ("aurelvane-shot-" + std::to_string(::getpid()) + ".png");
    port_->requestScreenshot(path.string());
    port_->present();
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    fs::remove(path);
    engine::DecodedImage image;
    std::string why;
    ASSERT_TRUE(engine::decodePng(bytes, image, why)) << why;
    EXPECT_EQ(image.width, 320);
    EXPECT_EQ(image.height, 240);
    EXPECT_EQ(image.rgba[0], 250);                        // top-left: the red square
    EXPECT_EQ(image.rgba[(240 * 320 - 1) * 4 + 1], 200);  // bottom-right: the clear colour
    EXPECT_FALSE(port_->saveScreenshot("/nonexistent-folder/shot.png"));
}

}  // namespace
}  // namespace desktop
