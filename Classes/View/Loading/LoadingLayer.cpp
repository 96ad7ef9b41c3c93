#include "View/Loading/LoadingLayer.h"

// Placeholder bodies: the loading screen is being built.

engine::Ref<engine::Scene> LoadingLayer::createWithNextScene(engine::Ref<LoadableScene> next) {
    engine::Ref<LoadingLayer> layer = create();
    layer->setNextScene(std::move(next));
    engine::Ref<engine::Scene> scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}
engine::Ref<LoadingLayer> LoadingLayer::create() { return engine::create<LoadingLayer>(); }
bool LoadingLayer::init() { return engine::Layer::init(); }
void LoadingLayer::resourceLoaderProgressChanged(float) {}
void LoadingLayer::resourceLoaderLoadFinished() {}
