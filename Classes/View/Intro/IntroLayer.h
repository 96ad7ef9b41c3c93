#pragma once
// The first screen of the application.

#include "Engine/scene/Scene.h"
#include "View/Story/StoryScene.h"

/// The intro: the application's first scene. It reads the story's assets at once (there is no loading screen
/// before it), builds the whole story scene, shows the story background for one frame, then reads the saved game,
/// applies the stored volumes and hands over to the story without a transition. The story so plays at every start,
/// and its construction never sees the saved game.
class IntroLayer : public engine::Layer {
public:
    /// A new scene whose only child is a new intro layer.
    static engine::Ref<engine::Scene> createScene();
    static engine::Ref<IntroLayer> create();
    bool init() override;

    /// Hands over at the next scheduler step.
    void onEnterTransitionDidFinish() override;
    /// The one-shot hand-over: the saved game, the volumes, then the story.
    void letsRock(float dt);

    /// The story scene built in advance.
    StoryScene* getStoryScene() const { return storyScene_.get(); }

private:
    engine::Ref<StoryScene> storyScene_;
};
