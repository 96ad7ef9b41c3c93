#include "View/UpgradeScene/UpgradeScene.h"

engine::Ref<UpgradeScene> UpgradeScene::create() { return engine::create<UpgradeScene>(); }

void UpgradeScene::setup() {}
