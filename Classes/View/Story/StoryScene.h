#pragma once
// The opening story.

#include "View/LoadableScene.h"

/// The opening story. Its screens come with their own work; for now the scene is empty.
class StoryScene : public LoadableScene {
public:
    static engine::Ref<StoryScene> create();
    void setup() override;
};
