#include "View/MainMenu/MainMenuScene.h"

engine::Ref<MainMenuScene> MainMenuScene::create() { return engine::create<MainMenuScene>(); }

void MainMenuScene::setup() {}
