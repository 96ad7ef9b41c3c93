#pragma once
// The start of the game over a headless host: the intro run as the first scene, as the application runs it, with
// the repository's assets and a saved game of its own.

#include "Engine/scene/Director.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/HeadlessHost.h"
#include "View/Intro/IntroLayer.h"
#include "View/Story/StoryLayer.h"
#include "View/Story/StoryScene.h"

struct StoryStage {
    static constexpr float FRAME = 1 / 60.f;

    explicit StoryStage(engine::Size screenPixels = {1136, 640}) : host(screenPixels) {}

    /// Runs the intro as the first scene; its layer is kept.
    void launch() {
        engine::Ref<engine::Scene> scene = IntroLayer::createScene();
        intro = dynamic_cast<IntroLayer*>(scene->getChildren().front().get());
        story = intro->getStoryScene();
        host.director().runWithScene(scene);
    }
    /// Launches, then runs the two frames after which the story is on screen and its logos have begun.
    void showStory() {
        launch();
        host.step(FRAME);
        host.step(FRAME);
        shown = 0;
    }
    /// Runs frames until `seconds` have passed since the story was shown.
    void runTo(float seconds) {
        if (seconds > shown) host.run(seconds - shown, FRAME);
        shown = std::max(shown, seconds);
    }
    StoryLayer* layer() const { return story->getStoryLayer(); }
    /// The centre of "SKIP >>" on screen, in points.
    engine::Vec2 skipButton() const { return layer()->getSkipItem()->getPosition(); }

    engine::testing::HeadlessHost host;
    engine::testing::GameSession session{host};
    IntroLayer* intro = nullptr;
    engine::Ref<StoryScene> story;
    float shown = 0;  ///< seconds since the story was shown
};
