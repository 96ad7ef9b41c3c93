#pragma once
// The loading screen between two scenes.

#include "Engine/scene/Scene.h"
#include "Helper/ResourceLoader.h"
#include "View/LoadableScene.h"

/// The loading screen: it frees the assets of the scene left behind, queues and loads the packs the next scene
/// needs (chosen by the next scene's type), stays up for at least two seconds, registers what was loaded, sets
/// the next scene up and fades to it. It shows "now loading..." and one of five pictures, and takes no tap.
class LoadingLayer : public engine::Layer, public ResourceLoaderDelegate {
public:
    /// The least time the screen stays up, seconds.
    static constexpr float LOADING_MINIMUM_TIME = 2.0f;

    /// A new scene holding a loading screen that leads to next.
    static engine::Ref<engine::Scene> createWithNextScene(engine::Ref<LoadableScene> next);
    static engine::Ref<LoadingLayer> create();
    bool init() override;

    LoadableScene* getNextScene() const { return nextScene_.get(); }
    void setNextScene(engine::Ref<LoadableScene> next) { nextScene_ = std::move(next); }
    ResourceLoader* getResourceLoader() const { return resourceLoader_; }

    // ResourceLoaderDelegate
    void resourceLoaderProgressChanged(float progress) override;
    void resourceLoaderLoadFinished() override;

protected:
    engine::Ref<LoadableScene> nextScene_;
    ResourceLoader* resourceLoader_ = nullptr;
};
