#pragma once
// The loading screen between two scenes.

#include <functional>
#include <optional>
#include <vector>

#include "Engine/graphics/Sprite.h"
#include "Engine/scene/Scene.h"
#include "Engine/text/Label.h"
#include "Helper/ResourceLoader.h"
#include "View/LoadableScene.h"

class ResourceList;

/// The loading screen: it frees the assets of the scene left behind, queues and loads the packs the next scene
/// needs (chosen by the next scene's type), stays up for at least two seconds, registers what was loaded, sets
/// the next scene up and fades to it. It shows "now loading..." and one of five pictures, and takes no tap.
class LoadingLayer : public engine::Layer, public ResourceLoaderDelegate {
public:
    /// The least time the screen stays up, seconds, counted from its first frame (the fade in included).
    static constexpr float LOADING_MINIMUM_TIME = 2.0f;
    /// Number of loading pictures, "loading_image_0.png" to "loading_image_4.png".
    static constexpr int PICTURE_COUNT = 5;

    /// A new scene holding a loading screen that leads to next.
    static engine::Ref<engine::Scene> createWithNextScene(engine::Ref<LoadableScene> next);
    /// Fades to a new loading screen that leads to next: every scene change but a retried day goes this way.
    static void show(engine::Ref<LoadableScene> next);
    static engine::Ref<LoadingLayer> create();
    bool init() override;

    LoadableScene* getNextScene() const { return nextScene_.get(); }
    void setNextScene(engine::Ref<LoadableScene> next) { nextScene_ = std::move(next); }
    ResourceLoader* getResourceLoader() const { return resourceLoader_; }
    /// The last progress the loader reported, 0 to 1.
    float getProgress() const { return progress_; }
    /// Whether the loader has reported the end of the run.
    bool isLoaded() const { return loaded_; }
    /// Whether the screen has handed over to its next scene.
    bool isFinished() const { return finished_; }
    /// The number in the name of the picture shown, 0 to 4.
    int getPictureNumber() const { return pictureNumber_; }

    /// The loading scene's fade in has ended: the load runs.
    void onEnterTransitionDidFinish() override;
    /// Counts the time shown and hands over once loaded and shown long enough.
    void update(float dt) override;

    // ResourceLoaderDelegate
    void resourceLoaderProgressChanged(float progress) override;
    void resourceLoaderLoadFinished() override;

private:
    /// One asset pack: how its files are queued, and how they are registered once read.
    struct Pack {
        std::function<void(ResourceList&, ResourceLoader*)> preload;
        std::function<void(ResourceList&)> prepare;
    };
    /// A pack with no argument, by its two catalogue operations.
    static Pack pack(void (ResourceList::*preload)(ResourceLoader*), void (ResourceList::*prepare)());
    /// The packs of the day to be played: the battle, the map, the gun, the spells and the monster kinds.
    static void appendDayPacks(std::vector<Pack>& packs);
    /// The packs a scene of the next scene's type needs, the global pack first; none for a type it does not know.
    std::optional<std::vector<Pack>> packsForNextScene() const;
    /// Frees the previous scene's assets, then queues and loads the next scene's.
    void preload();
    /// Registers what was loaded and sets the next scene up.
    void loadFinished();
    /// Fades to the next scene.
    void advance();

    engine::Ref<LoadableScene> nextScene_;
    ResourceLoader* resourceLoader_ = nullptr;
    std::optional<std::vector<Pack>> packs_;
    float elapsed_ = 0;  ///< seconds shown
    float progress_ = 0;
    bool loaded_ = false;
    bool finished_ = false;
    int pictureNumber_ = 0;
    engine::Ref<engine::Label> label_;
    engine::Ref<engine::Sprite> picture_;
};
