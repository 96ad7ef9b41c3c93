#pragma once
// The contract of the scenes that follow a loading screen, and the one way the game changes scene.

#include "Engine/scene/Scene.h"

/// A scene that is created first and built later: create() only sets its own fields and touches no asset, and
/// setup() builds its layers from the prepared assets. setup() is called exactly once, by the loading screen once
/// the scene's packs are loaded (or by whoever builds the scene without one).
class LoadableScene : public engine::Scene {
public:
    /// Builds the scene's layers and children from the prepared assets.
    virtual void setup() = 0;
};

/// Seconds of the fade through black of every scene change after start-up.
inline constexpr float SCENE_FADE_SECONDS = 0.5f;

/// Seconds over which the music fades out when a day ends or the player leaves for another scene.
inline constexpr float MUSIC_FADE_SECONDS = 1.25f;

/// Replaces the running scene with `next` through the game's fade through black.
void fadeToScene(engine::Ref<engine::Scene> next);
