#pragma once
// The first screen of the application.

#include "Engine/scene/Scene.h"

/// The intro: the application's first scene. For now it shows nothing.
class IntroLayer : public engine::Layer {
public:
    /// A new scene whose only child is a new intro layer.
    static engine::Ref<engine::Scene> createScene();
    static engine::Ref<IntroLayer> create();
    bool init() override;
};
