/*
 * Prepares the story completely while the intro itself is being initialised, then swaps to it one
 * scheduler step after the enter transition ends. The order in init() matters: the assets are
 * loaded, then prepared, and only then used by the story scene's setup() and the background
 * sprite.
 */
#include "View/Intro/IntroLayer.h"

#include "Engine/core/Log.h"
#include "Engine/graphics/Sprite.h"
#include "Engine/scene/Director.h"
#include "Entities/Player/PlayerState.h"
#include "Helper/AudioPlayer.h"
#include "Helper/ResourceLoader.h"
#include "Preferences/Constants.h"
#include "Preferences/ResourceList.h"

namespace {
/// The story pictures are drawn at half the window's pixel density.
constexpr float BACKGROUND_SCALE = 2.0f;
}  // namespace

engine::Ref<engine::Scene> IntroLayer::createScene() {
    engine::Ref<engine::Scene> scene = engine::Scene::create();
    // If create() gives no layer, the scene is returned empty, and nothing in it leads on to the
    // story.
    if (engine::Ref<IntroLayer> layer = create()) scene->addChild(layer);
    return scene;
}

engine::Ref<IntroLayer> IntroLayer::create() { return engine::create<IntroLayer>(); }

bool IntroLayer::init() {
    if (!engine::Layer::init()) return false;
    ResourceList* list = ResourceList::getInstance();
    list->forceLoadStorySceneAssets(ResourceLoader::getInstance());
    list->prepareStorySceneAssets();

    storyScene_ = StoryScene::create();
    if (!storyScene_) return false;
    storyScene_->setup();

    engine::Ref<engine::Sprite> background = engine::Sprite::createWithSpriteFrame(list->storyBackground());
    if (!background) return false;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    background->setScale(BACKGROUND_SCALE);
    background->setPosition(win.width / 2, win.height / 2);
    addChild(background);
    return true;
}

void IntroLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    scheduleOnce([this](float dt) { letsRock(dt); }, 0, "letsRock");
}

void IntroLayer::letsRock(float) {
    engine::log("%s: %s", constants::APPLICATION_NAME, constants::APPLICATION_DESCRIPTION);
    engine::log("let's rock!!!");
    PlayerState* player = PlayerState::getInstance();
    // The volumes are read after loadGame(), so the stored values are the ones applied, and both
    // are in place before the story scene is asked for.
    player->loadGame();
    AudioPlayer::getInstance()->setBgmVolume(player->getBgmVolume());
    AudioPlayer::getInstance()->setSfxVolume(player->getSfxVolume());
    engine::Director::getInstance()->replaceScene(storyScene_);
}
