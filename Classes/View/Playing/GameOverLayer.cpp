#include "View/Playing/GameOverLayer.h"

// Placeholder bodies: the panel is being built.

engine::Ref<GameOverLayer> GameOverLayer::create() { return engine::create<GameOverLayer>(); }
bool GameOverLayer::init() { return engine::Layer::init(); }
void GameOverLayer::showWithData(GameWorld*) {}
void GameOverLayer::updatePoints(GameWorld*) {}
void GameOverLayer::showTheAds() {}
void GameOverLayer::retry() { menuDelegate_->retryFromGameOver(); }
void GameOverLayer::quit() { menuDelegate_->quitFromGameOver(); }
