/*
 * Drives the pause panel on a headless stage and checks it from the playing scene's side: which
 * state the scene is put in, when the back key works and which menu calls arrive. A recording
 * scene serves as both delegates, and the tests step the host's clock to look just before and just
 * after a slide ends. Showing and hiding each turn the back key off at once, and the new state and
 * the key come only at the end of the slide. A hide during the slide in has to cancel that pending
 * end.
 */
#include <gtest/gtest.h>

#include "Preferences/ResourceList.h"
#include "Tests/Classes/View/Playing/PanelStage.h"
#include "View/Playing/PauseLayer.h"

namespace {

using engine::Vec2;

class PauseLayerTest : public testing::Test {
protected:
    // Where the hidden panel rests, half a screen above the top edge: with a visible height of 320
    // points, y is 480.
    Vec2 above() const { return {stage.screen().width / 2, 1.5f * stage.screen().height}; }

    // Declared before the layer, whose initializer calls place() on it. Members are built in this
    // order and destroyed in reverse.
    PanelStage stage;
    engine::Ref<PauseLayer> layer = stage.place<PauseLayer>();
};

// The slides keep 0.5 s of real time, slow motion or not; the back key is off while they run.
TEST_F(PauseLayerTest, TheSlidesLastHalfASecondOfRealTimeWithTheBackKeyOff) {
    // Both passes use the same layer, so the second starts from where hide() left it. At a scale
    // of 0.1, a slide in scaled time would need 5 s and miss the checks below.
    for (float timeScale : {1.0f, 0.1f}) {
        SCOPED_TRACE(timeScale);
        stage.setTimeScale(timeScale);
        RecordingPlayingScene& scene = stage.playingScene;
        // Switched on first, so that the check after show() proves that the panel switched it off.
        scene.keyboardEnabled = true;

        layer->show();
        EXPECT_TRUE(layer->getDim()->isVisible());
        EXPECT_FALSE(scene.keyboardEnabled);
        stage.host.run(0.45f);
        EXPECT_EQ(scene.state, PLAYING_STATE_PLAYING);
        EXPECT_FALSE(scene.keyboardEnabled);
        // The two runs add up to 0.55 s, so the checks fall on either side of the 0.5 s end.
        stage.host.run(0.1f);
        EXPECT_EQ(scene.state, PLAYING_STATE_PAUSE);
        EXPECT_TRUE(scene.keyboardEnabled);
        expectAt(layer->getPanel(), stage.centre());

        layer->hide();
        EXPECT_FALSE(layer->getDim()->isVisible());
        EXPECT_FALSE(scene.keyboardEnabled);
        stage.host.run(0.45f);
        EXPECT_EQ(scene.state, PLAYING_STATE_PAUSE);
        stage.host.run(0.1f);
        EXPECT_EQ(scene.state, PLAYING_STATE_PLAYING);
        EXPECT_TRUE(scene.keyboardEnabled);
        expectAt(layer->getPanel(), above());
    }
}

TEST_F(PauseLayerTest, ResumeTappedDuringTheSlideInEndsInThePlayingState) {
    stage.playingScene.onResume = [this] { layer->hide(); };
    layer->show();
    stage.host.run(0.2f);
    stage.tap(layer->getButtonMenu()->getChildren()[0]);
    EXPECT_EQ(stage.playingScene.calls, std::vector<std::string>{"resumeFromPause"});
    // The cancelled slide's switch to the pause state never comes.
    stage.host.run(1.0f);
    EXPECT_EQ(stage.playingScene.state, PLAYING_STATE_PLAYING);
    EXPECT_TRUE(stage.playingScene.keyboardEnabled);
    expectAt(layer->getPanel(), above());
}

TEST_F(PauseLayerTest, EachButtonTellsTheSceneThenClicks) {
    layer->show();
    stage.host.run(0.6f);
    const std::vector<std::string> expected = {"resumeFromPause", "retryFromPause", "quitFromPause"};
    size_t effectsWhenTold = 0;
    // Notes how many effects had played at the moment the scene was told. The audio record is
    // cleared before each tap, so zero means that the click came later.
    stage.playingScene.onMenuCall = [&] { effectsWhenTold = stage.effects().size(); };
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i]);
        stage.host.audioPort().clear();
        stage.tap(layer->getButtonMenu()->getChildren()[i]);
        EXPECT_EQ(stage.playingScene.calls.back(), expected[i]);
        EXPECT_EQ(effectsWhenTold, 0u) << "the scene is told before the click";
        EXPECT_EQ(stage.effects().size(), 1u);
        EXPECT_EQ(stage.played(ResourceList::getInstance()->buttonClick()), 1);
    }
    // The loop looks only at the last call. The total shows that no tap told the scene twice.
    EXPECT_EQ(stage.playingScene.calls.size(), expected.size());
}

}  // namespace
