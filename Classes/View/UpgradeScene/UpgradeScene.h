#pragma once
// The shop between days.

#include "View/LoadableScene.h"

/// The shop between days. Its screens come with their own work; for now the scene is empty.
class UpgradeScene : public LoadableScene {
public:
    static engine::Ref<UpgradeScene> create();
    void setup() override;
};
