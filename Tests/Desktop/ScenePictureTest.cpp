// One frame of a small scene drawn the way the game draws: the director's frame through the layer's renderer into
// the desktop's SDL port, saved as the PNG a player's screenshot would be. The scene holds a sheet sprite, a clip
// over a larger colour and a coin, smoke in gravity mode and sparks in radius mode, and TrueType and bitmap text.
// With AURELVANE_PICTURES set to a folder, the picture is kept there for people to look at.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Desktop/SdlRenderPort.h"
#include "Desktop/Window.h"
#include "Engine/graphics/ClippingRectNode.h"
#include "Engine/graphics/ImageDecoders.h"
#include "Engine/graphics/ParticleSystem.h"
#include "Engine/graphics/Sprite.h"
#include "Engine/graphics/SpriteFrame.h"
#include "Engine/graphics/Texture.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Scene.h"
#include "Engine/storage/FileUtils.h"
#include "Engine/text/Label.h"
#include "Tests/Desktop/PinnedLibraries.h"
#include "Tests/Support/HeadlessHost.h"

namespace desktop {
namespace {

using engine::Color4B;
using engine::Ref;

constexpr int WIDTH = 1136, HEIGHT = 640;  // pixels, two a point
constexpr Color4B GROUND{30, 40, 60, 255};
constexpr Color4B CLIPPED{200, 30, 30, 255};
const engine::Rect CLIP_REGION{20, 20, 160, 100};  // points, in the clip node's space at the origin

/// The frame as saved, read by design points with y up.
struct Picture {
    engine::DecodedImage image;
    Color4B at(float xPoints, float yPoints) const {
        const int x = int(xPoints * 2), y = HEIGHT - 1 - int(yPoints * 2);
        const uint8_t* p = &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    /// Pixels of a rectangle of points that differ from the ground.
    int marked(engine::Rect points) const {
        int count = 0;
        for (float x = points.minX(); x < points.maxX(); x += 0.5f) {
            for (float y = points.minY(); y < points.maxY(); y += 0.5f) count += at(x, y) != GROUND;
        }
        return count;
    }
};

Ref<engine::ParticleSystem> smoke(engine::Texture2D* texture) {
    Ref<engine::ParticleSystem> system = engine::ParticleSystem::create(60);
    system->setTexture(texture);
    system->setRandomSeed(3);
    system->setEmissionRate(60);
    system->setLife(1.5f);
    system->setAngle(90);
    system->setAngleVar(25);
    system->setSpeed(50);
    system->setGravity({0, -30});
    system->setStartSize(24);
    system->setEndSize(40);
    system->setStartColor({0.9f, 0.9f, 0.8f, 0.8f});
    system->setEndColor({0.6f, 0.6f, 0.6f, 0});
    return system;
}

Ref<engine::ParticleSystem> sparks(engine::Texture2D* texture) {
    Ref<engine::ParticleSystem> system = engine::ParticleSystem::create(40);
    system->setTexture(texture);
    system->setRandomSeed(5);
    system->setEmitterMode(engine::ParticleMode::Radius);
    system->setEmissionRate(40);
    system->setLife(1);
    system->setStartRadius(10);
    system->setEndRadius(45);
    system->setRotatePerSecond(180);
    system->setStartSize(10);
    system->setStartColor({1, 0.8f, 0.2f, 1});
    system->setEndColor({1, 0.3f, 0.1f, 0.5f});
    system->setBlendAdditive(true);
    return system;
}

TEST(ScenePictureTest, TheDirectorsFrameShowsSpritesClippingParticlesAndText) {
    engine::testing::HeadlessHost host;
    host.useRepoAssets();
    for (const char* path : {"images/global", "images/gameplay", "fonts"}) {
        engine::FileUtils::getInstance()->addSearchPath(path);
    }
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("global_assets-hd.plist"));
    engine::Texture2D* puff = engine::TextureCache::getInstance()->addImage("smoke_effect_particle-hd.png");
    ASSERT_TRUE(puff);

    Ref<engine::Scene> scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(GROUND));
    Ref<engine::Sprite> title = engine::Sprite::createWithSpriteFrameName("game_title.png");
    ASSERT_TRUE(title);
    title->setPosition({284, 250});
    scene->addChild(title);

    // A colour layer far larger than the clip, and a coin across its right edge.
    Ref<engine::ClippingRectNode> clip = engine::ClippingRectNode::create(CLIP_REGION);
    Ref<engine::LayerColor> wide = engine::LayerColor::create(CLIPPED, 300, 200);
    wide->setPosition({-50, -50});
    clip->addChild(wide);
    Ref<engine::Sprite> coin = engine::Sprite::createWithSpriteFrameName("icon_coin.png");
    ASSERT_TRUE(coin);
    coin->setPosition({CLIP_REGION.maxX(), 70});
    clip->addChild(coin);
    scene->addChild(clip);

    Ref<engine::ParticleSystem> rising = smoke(puff);
    rising->setPosition({300, 60});
    scene->addChild(rising);
    Ref<engine::ParticleSystem> turning = sparks(puff);
    turning->setPosition({460, 80});
    scene->addChild(turning);

    Ref<engine::Label> ttf = engine::Label::createWithTTF("Sigil of Dawn", "MorrisRoman-Black.ttf", 24);
    ttf->setTextColor({255, 230, 160, 255});
    ttf->enableOutline({60, 20, 0, 255}, 2);
    ttf->setPosition({284, 170});
    scene->addChild(ttf);
    Ref<engine::Label> bitmap = engine::Label::createWithBMFont("font_18-hd.fnt", "DAY 25");
    bitmap->setPosition({470, 170});
    scene->addChild(bitmap);

    host.director().runWithScene(scene);
    host.run(1.0f);  // the particles fill out

    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    std::unique_ptr<Window> window = Window::open("scene picture", {WIDTH, HEIGHT}, false, error);
    ASSERT_TRUE(window) << error;
    testing_support::pinLoadedLibraries();

    namespace fs = std::filesystem;
    const char* folder = std::getenv("AURELVANE_PICTURES");
    const fs::path path = folder
                              ? fs::path(folder) / "scene_picture.png"
                              : fs::temp_directory_path() / ("aurelvane-scene-" + std::to_string(::getpid()) + ".png");
    Picture picture;
    {
        SdlRenderPort port(window->renderer(), {WIDTH, HEIGHT});
        host.director().setRenderPort(&port);
        port.requestScreenshot(path.string());
        host.step();
        host.director().setRenderPort(&host.renderPort());
    }
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    file.close();
    if (!folder) fs::remove(path);
    std::string why;
    ASSERT_TRUE(engine::decodePng(bytes, picture.image, why)) << why;
    ASSERT_EQ(picture.image.width, WIDTH);
    ASSERT_EQ(picture.image.height, HEIGHT);

    EXPECT_EQ(picture.at(5, 5), GROUND);
    EXPECT_GT(picture.marked({234, 235, 100, 30}), 1000) << "the title sprite";
    // The colour shows inside the clip and nowhere outside it, though the layer reaches far beyond.
    EXPECT_EQ(picture.at(CLIP_REGION.minX() + 5, CLIP_REGION.minY() + 5), CLIPPED);
    EXPECT_EQ(picture.at(CLIP_REGION.minX() - 5, CLIP_REGION.minY() + 5), GROUND);
    EXPECT_EQ(picture.at(CLIP_REGION.minX() + 5, CLIP_REGION.maxY() + 5), GROUND);
    EXPECT_EQ(picture.at(CLIP_REGION.maxX() + 3, 70), GROUND) << "the coin is cut at the clip's edge";
    EXPECT_NE(picture.at(CLIP_REGION.maxX() - 3, 70), CLIPPED) << "the coin inside the clip";
    EXPECT_GT(picture.marked({270, 60, 60, 60}), 200) << "smoke above its emitter";
    EXPECT_GT(picture.marked({410, 30, 100, 100}), 200) << "sparks round their emitter";
    EXPECT_GT(picture.marked({214, 160, 140, 20}), 200) << "the TrueType title";
    EXPECT_GT(picture.marked({440, 160, 60, 20}), 100) << "the bitmap day";
}

}  // namespace
}  // namespace desktop
