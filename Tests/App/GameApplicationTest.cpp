/*
 * Runs the application's launch, background and foreground callbacks in process and checks what
 * they leave in the director, the search paths, the audio port and the messages sent to the shell.
 * The recording ports stand in for the platform, and the engine singletons carry the state between
 * the application and the checks. Each test therefore depends on the fixture putting the ports in
 * before the callbacks run and destroying the singletons afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/EntryHook.h"
#include "App/GameApplication.h"
#include "Controller/AdsController.h"
#include "Engine/audio/Audio.h"
#include "Engine/bridge/Bridge.h"
#include "Engine/core/Log.h"
#include "Engine/scene/Director.h"
#include "Engine/storage/FileUtils.h"
#include "Helper/AudioPlayer.h"
#include "Tests/Support/ImageFiles.h"
#include "Tests/Support/RecordingAudioPort.h"
#include "Tests/Support/RecordingShellPort.h"

namespace {

class GameApplicationTest : public testing::Test {
protected:
    void SetUp() override {
        // Both ports go in before any callback runs, so the messages sent during start-up are
        // recorded.
        engine::Bridge::getInstance()->setShellPort(&shell);
        engine::Audio::getInstance()->setPort(&audio);
    }
    void TearDown() override {
        // The singletons go here, while the ports they were given still exist; the ports are
        // members of the fixture and are destroyed only after TearDown. It also gives the next
        // test a director without a view and a FileUtils without added paths.
        AdsController::destroyInstance();
        AudioPlayer::destroyInstance();
        engine::Director::destroyInstance();
        engine::Bridge::destroyInstance();
        engine::Audio::destroyInstance();
        engine::FileUtils::destroyInstance();
    }

    engine::testing::RecordingShellPort shell;
    engine::testing::RecordingAudioPort audio;
    GameApplication application;
};

TEST_F(GameApplicationTest, StartUpKeepsTheHostsViewAndSetsTheScreenPathsAdsAndFirstScene) {
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(engine::View::create("host window", engine::Size(1136, 640)));
    // Stats are switched on and a path is added beforehand, so the checks below can tell that
    // start-up turned the stats off and kept the path in front of its own.
    director->setDisplayStats(true);
    engine::FileUtils::getInstance()->addSearchPath("host");

    EXPECT_TRUE(application.applicationDidFinishLaunching());
    // The running scene is checked after one frame, which gives a scene queued during start-up the
    // chance to take the stage.
    director->mainLoop(1 / 60.0f);

    EXPECT_EQ(director->getOpenGLView()->getTitle(), "host window");
    EXPECT_FLOAT_EQ(director->getWinSize().height, 320);
    // The height is fixed at 320 and the width follows the view's shape: 320 * 1136 / 640 = 568.
    // The scale factor of 2 below matches 640 / 320.
    EXPECT_FLOAT_EQ(director->getWinSize().width, 320 * 1136 / 640.0f);
    EXPECT_FLOAT_EQ(director->getContentScaleFactor(), 2);
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
    EXPECT_NE(director->getRunningScene(), nullptr);

    const std::vector<std::string> paths{"host",
                                         "images/chars",
                                         "images/fortress",
                                         "images/gameplay",
                                         "images/global",
                                         "images/guns",
                                         "images/joystick",
                                         "images/magic",
                                         "images/main_menu",
                                         "images/maps",
                                         "images/monsters",
                                         "images/story",
                                         "images/upgrade",
                                         "sounds/bgm",
                                         "sounds/sfx/gameplay",
                                         "sounds/sfx/gunshot",
                                         "sounds/sfx/interface",
                                         "sounds/sfx/magic",
                                         "sounds/sfx/monster",
                                         "fonts"};
    // Compares the whole list, so order counts: a path that is added, dropped or moved fails the
    // test.
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths(), paths);

    EXPECT_EQ(shell.names(), (std::vector<std::string>{"initAdsController", "enableAds", "startChartboostSession",
                                                       "startRevMobSession"}));
    EXPECT_EQ(shell.last("enableAds")->params, engine::Value(engine::ValueMap{{"enable", true}}));
}

TEST_F(GameApplicationTest, WithoutAViewStartUpMakesOneTitledWithTheGame) {
    // Guards the premise: with a view left over from elsewhere, the title check would say nothing
    // about the one start-up makes.
    ASSERT_EQ(engine::Director::getInstance()->getOpenGLView(), nullptr);
    application.applicationDidFinishLaunching();
    ASSERT_NE(engine::Director::getInstance()->getOpenGLView(), nullptr);
    EXPECT_EQ(engine::Director::getInstance()->getOpenGLView()->getTitle(), "Aurelvane: Sigil of Dawn");
}

TEST_F(GameApplicationTest, BackgroundStopsFramesAndPausesMusicAndForegroundRestartsBoth) {
    application.applicationWillEnterForeground();  // nothing was paused: harmless, nothing plays
    EXPECT_FALSE(audio.musicPlaying);

    engine::testing::TemporaryFolder folder;
    // The track is a real file under a temporary assets root, so the music starts from a name that
    // can be found.
    engine::testing::writeFile(folder.path() + "/tune.mp3", std::string("sound"));
    engine::FileUtils::getInstance()->setAssetsRoot(folder.path());
    engine::Audio::getInstance()->playBackgroundMusic("tune.mp3", true);

    application.applicationDidEnterBackground();
    EXPECT_FALSE(engine::Director::getInstance()->isAnimationRunning());
    EXPECT_TRUE(audio.musicPaused);
    application.applicationWillEnterForeground();
    EXPECT_TRUE(engine::Director::getInstance()->isAnimationRunning());
    EXPECT_FALSE(audio.musicPaused);
    // Not being paused is not enough, since stopped music is not paused either; the track must
    // also still be playing.
    EXPECT_TRUE(audio.musicPlaying);
}

}  // namespace
