#include "View/Story/StoryScene.h"

engine::Ref<StoryScene> StoryScene::create() { return engine::create<StoryScene>(); }

void StoryScene::setup() {}
