/*
 * Plays the start of the game frame by frame, from launch to the story's first sound. Its one test
 * saves day 7, then puts other values in the live state, so that what it reads later shows when
 * the save was loaded. The running scene, the player state and the recorded music are compared
 * after each step.
 */
#include <gtest/gtest.h>

#include "Entities/Player/PlayerState.h"
#include "Helper/AudioPlayer.h"
#include "Preferences/ResourceList.h"
#include "Tests/Classes/View/Story/StoryStage.h"

namespace {

TEST(IntroLayerTest, BuildsTheStoryBeforeTheSaveShowsOneFrameThenHandsOverWithTheSaveAndTheVolumes) {
    StoryStage stage;
    PlayerState& player = stage.session.player();
    player.setCurrentDay(7);
    ASSERT_TRUE(player.saveGame());
    // The save holds day 7 while the live day goes back to 0, so a 7 seen later can only come from
    // the save.
    player.setCurrentDay(0);
    player.setBgmVolume(0.3f);
    player.setSfxVolume(0.6f);

    stage.launch();
    ASSERT_NE(stage.story, nullptr);
    ASSERT_NE(stage.layer(), nullptr) << "the story is built in full before anything is shown";
    EXPECT_EQ(player.getCurrentDay(), 0) << "the saved game is read after the story was built";
    EXPECT_TRUE(stage.host.audioPort().musicPlays.empty());
    engine::Scene* introScene = stage.host.director().getRunningScene();

    // The first frame shows the intro; the save is read in it, and the next frame has the story, at once.
    stage.host.step(StoryStage::FRAME);
    EXPECT_EQ(stage.host.director().getRunningScene(), introScene);
    EXPECT_EQ(player.getCurrentDay(), 7);
    stage.host.step(StoryStage::FRAME);
    EXPECT_EQ(stage.host.director().getRunningScene(), stage.story.get());
    EXPECT_FALSE(stage.host.director().isSceneChanging()) << "no transition";

    EXPECT_FLOAT_EQ(AudioPlayer::getInstance()->getBgmVolume(), 0.3f);
    EXPECT_FLOAT_EQ(AudioPlayer::getInstance()->getSfxVolume(), 0.6f);
    const auto& plays = stage.host.audioPort().musicPlays;
    ASSERT_EQ(plays.size(), 1u);
    // The played path carries its folder, so just the part after the last slash is compared.
    EXPECT_EQ(plays[0].path.substr(plays[0].path.rfind('/') + 1), ResourceList::getInstance()->storyBgm());
    EXPECT_TRUE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.3f) << "the stored volume holds from the story's first sound";
}

}  // namespace
