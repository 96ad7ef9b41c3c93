#pragma once
// The title menu.

#include "View/LoadableScene.h"

/// The title menu. Its screens come with their own work; for now the scene is empty.
class MainMenuScene : public LoadableScene {
public:
    static engine::Ref<MainMenuScene> create();
    void setup() override;
};
