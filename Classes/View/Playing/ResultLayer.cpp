#include "View/Playing/ResultLayer.h"

// Placeholder bodies: the panel is being built.

engine::Ref<ResultLayer> ResultLayer::create() { return engine::create<ResultLayer>(); }
bool ResultLayer::init() { return engine::Layer::init(); }
void ResultLayer::showWithData(GameWorld*) {}
void ResultLayer::updatePoints(GameWorld*) {}
void ResultLayer::showTheAds() {}
void ResultLayer::quit() { menuDelegate_->quitFromGameResult(); }
