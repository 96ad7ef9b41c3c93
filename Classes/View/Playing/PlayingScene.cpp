#include "View/Playing/PlayingScene.h"

// Placeholder bodies: the playing scene is being built.

engine::Ref<PlayingScene> PlayingScene::create() { return engine::create<PlayingScene>(); }
PlayingScene::PlayingScene() = default;
PlayingScene::~PlayingScene() = default;
bool PlayingScene::init() { return LoadableScene::init(); }
void PlayingScene::setup() {}
GameWorldController* PlayingScene::getController() const { return nullptr; }
GameWorldLayer* PlayingScene::getWorldLayer() const { return nullptr; }
GameControlLayer* PlayingScene::getControlLayer() const { return nullptr; }
CutsceneLayer* PlayingScene::getCutsceneLayer() const { return nullptr; }
PauseLayer* PlayingScene::getPauseLayer() const { return nullptr; }
GameOverLayer* PlayingScene::getGameOverLayer() const { return nullptr; }
ResultLayer* PlayingScene::getResultLayer() const { return nullptr; }
void PlayingScene::levelFail() {}
void PlayingScene::levelFinish() {}
void PlayingScene::gameCompleted() {}
void PlayingScene::startMusic() {}
void PlayingScene::retryGame() {}
void PlayingScene::quitGame() {}
void PlayingScene::backToMainMenu() {}
void PlayingScene::pause() {}
void PlayingScene::resumeFromPause() {}
void PlayingScene::retryFromPause() {}
void PlayingScene::quitFromPause() {}
void PlayingScene::retryFromGameOver() {}
void PlayingScene::quitFromGameOver() {}
void PlayingScene::quitFromGameResult() {}
void PlayingScene::pauseKeyDlgt() {}
void PlayingScene::resumeFromPauseKeyDlgt() {}
void PlayingScene::quitFromGameOverKeyDlgt() {}
void PlayingScene::quitFromGameResultKeyDlgt() {}
void PlayingScene::setKeyboardEnabledGameControl(bool) {}
void PlayingScene::setKeyboardEnabledPause(bool) {}
void PlayingScene::setKeyboardEnabledGameOver(bool) {}
void PlayingScene::setKeyboardEnabledResult(bool) {}
