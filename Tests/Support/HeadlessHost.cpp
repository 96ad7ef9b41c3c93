#include "Tests/Support/HeadlessHost.h"

#include <algorithm>

#include "Engine/audio/Audio.h"
#include "Engine/bridge/Bridge.h"
#include "Engine/graphics/SpriteFrame.h"
#include "Engine/graphics/Texture.h"
#include "Engine/scene/Director.h"
#include "Engine/storage/FileUtils.h"
#include "Engine/storage/KeyValueStore.h"
#include "Engine/text/Font.h"

namespace engine::testing {

namespace {
constexpr float kDesignWidth = 480, kDesignHeight = 320;
constexpr float kContentScale = 2;
}  // namespace

HeadlessHost::HeadlessHost(Size screenPixels) : renderPort_(screenPixels) {
    Director* director = Director::getInstance();
    Ref<View> view = View::create("Aurelvane", screenPixels);
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, ResolutionPolicy::FixedHeight);
    director->setOpenGLView(view);
    director->setContentScaleFactor(kContentScale);
    director->setRenderPort(&renderPort_);
    Audio::getInstance()->setPort(&audioPort_);
    Bridge::getInstance()->setShellPort(&shellPort_);
}

HeadlessHost::~HeadlessHost() {
    // The director goes first: its scenes hold the sprites that hold what the caches hold.
    Director::destroyInstance();
    AnimationCache::destroyInstance();
    SpriteFrameCache::destroyInstance();
    Font::purgeCache();
    TextureCache::destroyInstance();
    // The bridge stays, as in a process: a game singleton registers its replies once. Only its shell goes.
    Bridge::getInstance()->setShellPort(nullptr);
    Audio::destroyInstance();
    FileUtils::destroyInstance();
    KeyValueStore::destroyInstance();
}

Director& HeadlessHost::director() const { return *Director::getInstance(); }

EventDispatcher& HeadlessHost::input() const { return *director().getEventDispatcher(); }

void HeadlessHost::step(float dt) { director().mainLoop(dt); }

void HeadlessHost::run(float seconds, float dt) {
    // Frames are counted rather than time summed, so that a long run gains no rounding error.
    const double whole = double(seconds) / double(dt);
    long frames = long(whole + 1e-4);
    for (long i = 0; i < frames; ++i) step(dt);
    float rest = float(double(seconds) - double(frames) * double(dt));
    if (rest > 1e-6f) step(rest);
}

void HeadlessHost::touchDown(int id, Vec2 points) { input().touchesBegan(id, points); }

void HeadlessHost::touchMove(int id, Vec2 points) { input().touchesMoved(id, points); }

void HeadlessHost::touchUp(int id, Vec2 points) { input().touchesEnded(id, points); }

void HeadlessHost::tap(Vec2 points, int id) {
    touchDown(id, points);
    touchUp(id, points);
}

void HeadlessHost::pressBack() {
    input().keyPressed(KeyCode::Back);
    input().keyReleased(KeyCode::Back);
}

std::string HeadlessHost::repoAssetsDir() { return std::string(AURELVANE_SOURCE_DIR) + "/Assets"; }

void HeadlessHost::useRepoAssets() { FileUtils::getInstance()->setAssetsRoot(repoAssetsDir()); }

}  // namespace engine::testing
