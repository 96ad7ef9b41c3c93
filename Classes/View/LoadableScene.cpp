/*
 * Replaces the running scene through a black fade of fixed length.
 */
#include "View/LoadableScene.h"

#include "Engine/scene/Director.h"

void fadeToScene(engine::Ref<engine::Scene> next) {
    engine::Director::getInstance()->replaceSceneWithFade(std::move(next), SCENE_FADE_SECONDS, {0, 0, 0});
}
