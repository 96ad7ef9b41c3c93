/*
 * Ties a key listener's life to the layer's time on stage and passes a released back key on to the
 * subclass only while the flag is set.
 */
#include "View/BackKeyLayer.h"

#include "Engine/scene/Director.h"

void BackKeyLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    // A listener still held is kept, so one release is not reported twice.
    if (keyListener_) return;
    keyListener_ = engine::KeyListener::create();
    keyListener_->onKeyReleased = [this](engine::KeyCode key) { keyReleased(key); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyListener_, this);
}

void BackKeyLayer::onExit() {
    keyboardEnabled_ = false;
    if (keyListener_) engine::Director::getInstance()->getEventDispatcher()->removeEventListener(keyListener_.get());
    keyListener_ = nullptr;
    engine::Layer::onExit();
}

void BackKeyLayer::keyReleased(engine::KeyCode key) {
    if (keyboardEnabled_ && key == engine::KeyCode::Back) backKeyReleased();
}
