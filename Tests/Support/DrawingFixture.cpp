/*
 * Gives each drawing test fresh engine singletons and a software screen whose pixels it can read
 * back. Caches are dropped on both sides, so neither an earlier test's textures nor this one's
 * carry over.
 */
#include "Tests/Support/DrawingFixture.h"

#include <cmath>

#include "Engine/graphics/SpriteFrame.h"
#include "Engine/graphics/Texture.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Node.h"
#include "Engine/storage/FileUtils.h"
#include "Engine/text/Font.h"

namespace engine::testing {

namespace {

void dropCaches() {
    Font::purgeCache();
    AnimationCache::destroyInstance();
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
    Director::destroyInstance();
    FileUtils::destroyInstance();
}

}  // namespace

DrawingTest::DrawingTest() {
    dropCaches();
    // Must follow dropCaches(), which destroys the director and file search that these settings
    // are made on.
    Director::getInstance()->setContentScaleFactor(kScale);
    FileUtils::getInstance()->setAssetsRoot(assets.path());
    renderer.setPort(&port);
}

DrawingTest::~DrawingTest() { dropCaches(); }

void DrawingTest::drawFrame(Node* node) {
    renderer.beginFrame({kDesignWidth, kDesignHeight}, port.outputSize());
    port.clear(kOpaqueBlack);
    // A null node draws nothing and leaves a black frame.
    if (node) node->visit(renderer, AffineTransform::identity(), true);
    renderer.endFrame();
}

Color4B DrawingTest::at(float xPoints, float yPoints) const {
    // Rows count down from the top, so y is flipped: at(10, 40) reads column 20, row (50 - 40) * 2
    // = 20. A y of 0 would give row 100, one past the last, so y must be above 0.
    return port.screenPixel(int(std::floor(xPoints * kScale)), int(std::floor((kDesignHeight - yPoints) * kScale)));
}

void DrawingTest::writeAsset(const std::string& name, const std::vector<uint8_t>& bytes) const {
    writeFile(assets.path() + "/" + name, bytes);
}

void DrawingTest::writeAsset(const std::string& name, const std::string& text) const {
    writeFile(assets.path() + "/" + name, text);
}

}  // namespace engine::testing
