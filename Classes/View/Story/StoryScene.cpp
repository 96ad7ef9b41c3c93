#include "View/Story/StoryScene.h"

#include "Controller/AdsController.h"
#include "Helper/AudioPlayer.h"
#include "View/Loading/LoadingLayer.h"
#include "View/MainMenu/MainMenuScene.h"
#include "View/Story/StoryLayer.h"

namespace {
constexpr engine::Color4B BACKDROP_COLOR{100, 100, 100, 255};
}  // namespace

engine::Ref<StoryScene> StoryScene::create() { return engine::create<StoryScene>(); }

void StoryScene::setup() {
    storyLayer_ = StoryLayer::create();
    if (!storyLayer_) return;
    storyLayer_->setDelegate(this);
    addChild(engine::LayerColor::create(BACKDROP_COLOR));
    addChild(storyLayer_);
}

void StoryScene::start() {
    // The last caption can fall inside the fade that "SKIP >>" or the back key began: the story is left once.
    if (left_) return;
    left_ = true;
    LoadingLayer::show(MainMenuScene::create());
    AudioPlayer::getInstance()->fadeStopBGM(MUSIC_FADE_SECONDS);
    AdsController::getInstance()->loadAllBannerAds();
}

void StoryScene::setStoryState(StoryState state, bool keyboardEnabled) {
    if (storyLayer_) storyLayer_->setKeyboardEnabled(keyboardEnabled);
    state_ = state;
}
