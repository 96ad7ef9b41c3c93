#include "View/Intro/IntroLayer.h"

engine::Ref<engine::Scene> IntroLayer::createScene() {
    engine::Ref<engine::Scene> scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

engine::Ref<IntroLayer> IntroLayer::create() { return engine::create<IntroLayer>(); }

bool IntroLayer::init() { return engine::Layer::init(); }
