#include "View/Playing/PlayingScene.h"

#include "Controller/AdsController.h"
#include "Controller/GameWorldController.h"
#include "Engine/core/Log.h"
#include "Engine/core/Scheduler.h"
#include "Engine/scene/Director.h"
#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"
#include "Helper/AudioPlayer.h"
#include "Preferences/ResourceList.h"
#include "View/ButtonSounds.h"
#include "View/Loading/LoadingLayer.h"
#include "View/MainMenu/MainMenuScene.h"
#include "View/Playing/CutsceneLayer.h"
#include "View/Playing/GameControlLayer.h"
#include "View/Playing/GameOverLayer.h"
#include "View/Playing/GameWorldLayer.h"
#include "View/Playing/PauseLayer.h"
#include "View/Playing/ResultLayer.h"
#include "View/UpgradeScene/UpgradeScene.h"

namespace {

/// Key of the one-shot callback that starts the map's looping track.
constexpr const char* WORLD_BGM_KEY = "worldmapBgm";

}  // namespace

engine::Ref<PlayingScene> PlayingScene::create() { return engine::create<PlayingScene>(); }
PlayingScene::PlayingScene() = default;
PlayingScene::~PlayingScene() = default;

bool PlayingScene::init() {
    if (!LoadableScene::init()) return false;
    state_ = PLAYING_STATE_NONE;
    return true;
}

void PlayingScene::setup() {
    worldLayer_ = GameWorldLayer::create();
    controlLayer_ = GameControlLayer::create();
    cutsceneLayer_ = CutsceneLayer::create();
    pauseLayer_ = PauseLayer::create();
    gameOverLayer_ = GameOverLayer::create();
    resultLayer_ = ResultLayer::create();
    controller_ = engine::create<GameWorldController>();

    controller_->setPlayingScene(this);
    controller_->setWorldView(worldLayer_.get());
    controller_->setControlView(controlLayer_.get());
    controller_->setCutsceneView(cutsceneLayer_.get());

    worldLayer_->setPhysicWorld(controller_->getPhysicWorld());
    worldLayer_->setGameWorld(controller_->getGameWorld());

    controlLayer_->setDelegate(controller_.get());
    controlLayer_->setGameWorld(controller_->getGameWorld());
    controlLayer_->setWorldView(worldLayer_.get());

    controlLayer_->setMenuDelegate(this);
    pauseLayer_->setMenuDelegate(this);
    gameOverLayer_->setMenuDelegate(this);
    resultLayer_->setMenuDelegate(this);
    controlLayer_->setKeyDelegate(this);
    pauseLayer_->setKeyDelegate(this);
    gameOverLayer_->setKeyDelegate(this);
    resultLayer_->setKeyDelegate(this);

    // Later children draw above earlier ones.
    addChild(engine::LayerColor::create({0, 0, 0, 255}), 0);
    for (engine::Node* layer :
         std::initializer_list<engine::Node*>{worldLayer_.get(), controlLayer_.get(), cutsceneLayer_.get(),
                                              pauseLayer_.get(), gameOverLayer_.get(), resultLayer_.get()}) {
        addChild(engine::Ref<engine::Node>(layer), 0);
    }
}

void PlayingScene::onEnterTransitionDidFinish() {
    LoadableScene::onEnterTransitionDidFinish();
    if (!controller_) return;
    scheduleUpdate();
    controller_->startGame();
}

void PlayingScene::update(float dt) { controller_->update(dt); }

void PlayingScene::cleanup() {
    LoadableScene::cleanup();
    // The controller is no node of the scene, so nothing else ends its delayed steps or lets go of what its pause
    // holds, some of which holds the controller.
    if (controller_) controller_->leaveDay();
}

GameWorldController* PlayingScene::getController() const { return controller_.get(); }
GameWorldLayer* PlayingScene::getWorldLayer() const { return worldLayer_.get(); }
GameControlLayer* PlayingScene::getControlLayer() const { return controlLayer_.get(); }
CutsceneLayer* PlayingScene::getCutsceneLayer() const { return cutsceneLayer_.get(); }
PauseLayer* PlayingScene::getPauseLayer() const { return pauseLayer_.get(); }
GameOverLayer* PlayingScene::getGameOverLayer() const { return gameOverLayer_.get(); }
ResultLayer* PlayingScene::getResultLayer() const { return resultLayer_.get(); }

// ---- The day's end and its music ------------------------------------------------------------------------------

void PlayingScene::levelFail() {
    gameOverLayer_->showWithData(controller_->getGameWorld());
    gameOverLayer_->showTheAds();
}

void PlayingScene::levelFinish() {
    resultLayer_->showWithData(controller_->getGameWorld());
    resultLayer_->showTheAds();
}

void PlayingScene::startMusic() {
    const WorldmapType map = mapType();
    AudioPlayer* audio = AudioPlayer::getInstance();
    audio->playBGM(ResourceList::getInstance()->worldmapIntroBgm(map), false);
    // A scheduled callback rather than an action, so that pausing the day does not hold the loop back.
    const float delay = map >= 0 && map < WORLDMAP_TYPE_COUNT ? INTRO_BGM_SECONDS[map] : 0;
    scheduleOnce([map](float) { AudioPlayer::getInstance()->playBGM(ResourceList::getInstance()->worldmapBgm(map)); },
                 delay, WORLD_BGM_KEY);
}

WorldmapType PlayingScene::mapType() const {
    const GameWorld* world = controller_ ? controller_->getGameWorld() : nullptr;
    // The world is built from the saved game, so both name the same map.
    return world ? world->getMapType() : PlayerState::getInstance()->currentWorldmap();
}

// ---- Pause ----------------------------------------------------------------------------------------------------

void PlayingScene::pauseDay() {
    controller_->pauseGame();
    // A day is paused in many moments, each with its own controls locked (the waves not begun, a boss's fall), so
    // the pause keeps what it finds rather than turning everything on when it ends.
    controlsAtPause_ = controlLayer_->getControls();
    controlLayer_->enableController(false);
    pauseLayer_->show();
}

void PlayingScene::resumeFromPause() {
    controller_->resumeGame();
    controlLayer_->setControls(controlsAtPause_);
    pauseLayer_->hide();
}

// ---- Leaving the day ------------------------------------------------------------------------------------------

void PlayingScene::retryFromPause() { retryGame(); }
void PlayingScene::retryFromGameOver() { retryGame(); }

void PlayingScene::quitFromPause() {
    // The tutorial day has no shop before it.
    if (PlayerState::getInstance()->getCurrentDay() != 0) {
        quitGame();
    } else {
        backToMainMenu();
    }
}

void PlayingScene::quitFromGameOver() { quitFromPause(); }

void PlayingScene::quitFromGameResult() {
    PlayerState* player = PlayerState::getInstance();
    if (player->getCurrentDay() == GameWorld::LAST_DAY) {
        engine::log("GAME FINISHED!!!");
    } else {
        player->setCurrentDay(player->getCurrentDay() + 1);
    }
    // Saved now, so that closing the game in the shop keeps the day just won.
    player->saveGame();
    quitGame();
}

void PlayingScene::leaveDay() {
    engine::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
    // This scene still runs during the fade out; the day must not go on under it, nor its music start again.
    unscheduleUpdate();
    unschedule(WORLD_BGM_KEY);
    if (controller_) controller_->leaveDay();
}

void PlayingScene::leaveDayAndItsLoops() {
    // Stopped after the controller has let go of the pause that holds them silent, they would sound again for a
    // moment on the way out.
    AudioPlayer::getInstance()->stopLoopingSFXs();
    leaveDay();
}

void PlayingScene::retryGame() {
    leaveDayAndItsLoops();
    AdsController::getInstance()->showInterstitial(INTERSTITIAL_ADS_RETRY_GAME);
    AudioPlayer::getInstance()->stopBGM();
    engine::Ref<PlayingScene> next = create();
    next->setup();
    fadeToScene(next);
}

void PlayingScene::quitGame() {
    leaveDayAndItsLoops();
    AdsController::getInstance()->showInterstitial(INTERSTITIAL_ADS_QUIT_GAME);
    leaveWithMusicFading(UpgradeScene::create());
}

void PlayingScene::backToMainMenu() {
    leaveDayAndItsLoops();
    leaveWithMusicFading(MainMenuScene::create());
}

void PlayingScene::leaveWithMusicFading(engine::Ref<LoadableScene> next) {
    LoadingLayer::show(std::move(next));
    AudioPlayer::getInstance()->fadeStopBGM(MUSIC_FADE_SECONDS);
}

void PlayingScene::gameCompleted() {
    leaveDay();
    LoadingLayer::show(MainMenuScene::create());
}

// ---- The back key ---------------------------------------------------------------------------------------------

void PlayingScene::pauseKeyDlgt() {
    pauseDay();
    PlayerState::getInstance()->saveGame();
    playClick();
}

void PlayingScene::resumeFromPauseKeyDlgt() { pauseLayer_->resumeDay(); }
void PlayingScene::quitFromGameOverKeyDlgt() { gameOverLayer_->quit(); }
void PlayingScene::quitFromGameResultKeyDlgt() { resultLayer_->quit(); }

// The panels have no key listener of their own: every switch goes to the HUD's.
void PlayingScene::setKeyboardEnabledGameControl(bool enabled) {
    dayBackKey_ = enabled;
    controlLayer_->setKeyboardEnabled(enabled);
}
// The panel turns the key on as each slide ends; the end of its lift has set the playing state again, and the key
// is then as the day last had it, which may have changed under the lift (a boss or the fortress falling).
void PlayingScene::setKeyboardEnabledPause(bool enabled) {
    controlLayer_->setKeyboardEnabled(enabled && (state_ != PLAYING_STATE_PLAYING || dayBackKey_));
}
void PlayingScene::setKeyboardEnabledGameOver(bool enabled) { controlLayer_->setKeyboardEnabled(enabled); }
void PlayingScene::setKeyboardEnabledResult(bool enabled) { controlLayer_->setKeyboardEnabled(enabled); }
