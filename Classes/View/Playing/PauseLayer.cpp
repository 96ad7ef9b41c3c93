#include "View/Playing/PauseLayer.h"

// Placeholder bodies: the panel is being built.

engine::Ref<PauseLayer> PauseLayer::create() { return engine::create<PauseLayer>(); }
bool PauseLayer::init() { return engine::Layer::init(); }
void PauseLayer::show() {}
void PauseLayer::hide() {}
void PauseLayer::resume() { menuDelegate_->resumeFromPause(); }
void PauseLayer::retry() { menuDelegate_->retryFromPause(); }
void PauseLayer::quit() { menuDelegate_->quitFromPause(); }
