/*
 * Plays the story on a simulated host and checks what stands on screen at chosen moments, then how
 * the story gives way to the title menu. Times are counted from the moment the story was shown and
 * are mostly written relative to the end of the logos. The natural end, SKIP and the back key all
 * go through the same two helpers: one checks the state just after leaving begins, the other runs
 * on until the title menu has the screen. They must be called in that order, since the second
 * relies on the music fade being still under way. The count of banner requests shows that the
 * story is left only once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Helper/ResourceLoader.h"
#include "Tests/Classes/View/Story/StoryStage.h"
#include "View/Loading/LoadingLayer.h"
#include "View/MainMenu/MainMenuScene.h"

namespace {

using engine::Vec2;

constexpr float LOGOS = StoryLayer::LOGO_SECONDS;
constexpr float END = LOGOS + StoryLayer::CAPTION_SECONDS;  // 57.0 s after the story was shown

// Counts the requests among all names the shell port has recorded, so a second departure would
// show up as 2.
int banners(StoryStage& stage) {
    int count = 0;
    for (const std::string& name : stage.host.shellPort().names()) count += name == "loadAllBannerAds";
    return count;
}

// Looks at the running scene's first child and gives null if that is anything but a loading
// screen. The scene must have at least one child.
LoadingLayer* loadingScreen(StoryStage& stage) {
    return dynamic_cast<LoadingLayer*>(stage.host.director().getRunningScene()->getChildren().front().get());
}

/// The story has just begun to leave: a loading screen leading to a title menu is coming in, banners asked for.
void expectLeaving(StoryStage& stage) {
    EXPECT_TRUE(stage.story->hasLeft());
    EXPECT_TRUE(stage.host.director().isSceneChanging());
    EXPECT_EQ(banners(stage), 1);
    LoadingLayer* loading = loadingScreen(stage);
    // Ends only this helper when it fails; the calling test goes on.
    ASSERT_NE(loading, nullptr) << "the title menu comes through the loading screen";
    EXPECT_NE(dynamic_cast<MainMenuScene*>(loading->getNextScene()), nullptr);
}

/// Runs on until the loading screen has handed over: the story's music fades out on the way, and the title menu
/// has the screen.
void expectTitleMenu(StoryStage& stage) {
    // The first check has to land inside the 1.25 s fade. The latest caller arrives a frame and
    // 0.25 s after leaving began, which puts it at about 0.85 s. The second run brings the total
    // to 1.3 s here, past the fade's end for the earliest caller as well.
    const engine::testing::RecordingAudioPort& audio = stage.host.audioPort();
    // Taken before the clock moves, to show further down that no other track has replaced the
    // story's by the time the music stops.
    const std::string storyMusic = audio.currentMusic();
    stage.host.run(0.6f, StoryStage::FRAME);
    EXPECT_GT(audio.musicVolume(), 0.0f) << "the fade takes 1.25 s";
    EXPECT_LT(audio.musicVolume(), 1.0f) << "the music is fading";
    EXPECT_EQ(audio.musicStops, 0);
    stage.host.run(0.7f, StoryStage::FRAME);
    EXPECT_EQ(audio.musicStops, 1) << "the music faded out";
    EXPECT_EQ(audio.currentMusic(), storyMusic);
    stage.host.run(2.2f, StoryStage::FRAME);
    EXPECT_NE(dynamic_cast<MainMenuScene*>(stage.host.director().getRunningScene()), nullptr);
    EXPECT_FALSE(stage.host.director().isSceneChanging());
    EXPECT_EQ(banners(stage), 1);
}

class StoryLayerTest : public testing::Test {
protected:
    // The story's clock starts here, so every fixture test begins at the first logo.
    void SetUp() override { stage.showStory(); }
    StoryStage stage;
};

TEST_F(StoryLayerTest, TheLogosThenTheCaptionsAndPuppetsPlayOnTheirTimelineAndEndOnTheTitleMenu) {
    StoryLayer* layer = stage.layer();
    const engine::Size win = stage.host.director().getWinSize();
    // Before the captions begin there is no caption label, hence the null check and the empty
    // string.
    auto caption = [layer] { return layer->getCaption() ? layer->getCaption()->getString() : std::string(); };
    // A caption that has faded out still exists with opacity 0, so both its presence and its full
    // opacity are tested.
    auto captionShown = [layer] { return layer->getCaption() && layer->getCaption()->getOpacity() == 255; };
    struct Moment {
        float t;  ///< seconds since the story was shown
        const char* what;
        std::function<void()> check;
    };
    // The moments must stay in rising order, as one stage plays through them all without going
    // back. Puppets are created along the way: the check at LOGOS + 16 expects no Asep yet, and
    // only later ones may dereference it.
    const std::vector<Moment> moments{
        {1.0f, "the first logo, back key off, no SKIP",
         [&] {
             EXPECT_EQ(stage.story->getStoryState(), STORY_STATE_INTRO);
             EXPECT_FALSE(layer->isKeyboardEnabled());
             EXPECT_FALSE(layer->getMenu()->isVisible());
             EXPECT_EQ(layer->getCaption(), nullptr);
         }},
        {LOGOS + 0.1f, "the captions begin, SKIP comes into view",
         [&] {
             EXPECT_EQ(stage.story->getStoryState(), STORY_STATE_PLAYING);
             EXPECT_TRUE(layer->isKeyboardEnabled());
             EXPECT_TRUE(layer->getMenu()->isVisible());
             // The extra parentheses keep the macro from splitting the braced colour at its
             // commas.
             EXPECT_EQ(layer->getSkipItem()->getColor(), (engine::Color3B{166, 166, 166}));
         }},
        {LOGOS + 1.0f, "the first caption, centred",
         [&] {
             EXPECT_EQ(caption(), "Once upon a time");
             EXPECT_TRUE(captionShown());
             EXPECT_EQ(layer->getCaption()->getPosition(), Vec2(win.width / 2, win.height / 2));
             EXPECT_EQ(layer->getMenu()->getOpacity(), 255);
         }},
        {LOGOS + 16.0f, "the stone flush right, the name beside it",
         [&] {
             EXPECT_EQ(caption(), "The\nSigil of Dawn");
             EXPECT_EQ(layer->getCaption()->getPosition(), Vec2(win.width / 3, win.height / 2));
             EXPECT_FLOAT_EQ(layer->getStone()->getPositionX(), win.width);
             EXPECT_EQ(layer->getAsep(), nullptr);
         }},
        {LOGOS + 21.5f, "the children have come in, the caption above",
         [&] {
             EXPECT_EQ(caption(), "One day...");
             EXPECT_EQ(layer->getCaption()->getPosition(), Vec2(win.width / 2, 4 * win.height / 5));
             EXPECT_FLOAT_EQ(layer->getAsep()->getPositionX(), 105);
             EXPECT_FLOAT_EQ(layer->getEuis()->getPositionX(), 45);
         }},
        {LOGOS + 29.5f, "the orb taken off the screen to the left, the children turned",
         [&] {
             EXPECT_EQ(caption(), "They took the orb");
             EXPECT_TRUE(layer->getAsep()->isFlippedX());
             EXPECT_LT(layer->getOrb()->getPositionX(), 0);
             EXPECT_LT(layer->getAsep()->getPositionX(), 0);
         }},
        {LOGOS + 35.0f, "the orb brought home and faded",
         [&] {
             // The children stand 30 to either side of this middle, the same 60 apart as at 105
             // and 45 when they came in.
             const float middle = layer->getHome()->getContentSize().width / 2;
             EXPECT_FLOAT_EQ(layer->getHome()->getPositionX(), 0);
             EXPECT_GT(layer->getStone()->getPositionX(), win.width) << "the stone panned out to the right";
             EXPECT_FLOAT_EQ(layer->getAsep()->getPositionX(), middle + 30);
             EXPECT_FLOAT_EQ(layer->getEuis()->getPositionX(), middle - 30);
             EXPECT_EQ(layer->getOrb()->getOpacity(), 0);
         }},
        {LOGOS + 42.9f, "the monster, the children facing it, the caption still up",
         [&] {
             EXPECT_EQ(caption(), "attracts the evil monster!!!");
             EXPECT_TRUE(captionShown());
             EXPECT_FLOAT_EQ(layer->getMonster()->getPositionX(), win.width);
             EXPECT_FALSE(layer->getEuis()->isFlippedX());
             EXPECT_EQ(layer->getEuis()->getChildren().size(), 1u) << "the alarm sign";
         }},
        {LOGOS + 43.6f, "the caption faded out with the pictures",
         [&] {
             EXPECT_EQ(layer->getCaption()->getOpacity(), 0);
             for (engine::Sprite* sprite : {layer->getAsep(), layer->getEuis(), layer->getHome(), layer->getMonster()})
                 EXPECT_EQ(sprite->getOpacity(), 0);
         }},
        {END - 0.05f, "the last caption never fades by itself",
         [&] {
             EXPECT_EQ(caption(), "begin...");
             EXPECT_TRUE(captionShown());
             EXPECT_EQ(layer->getCaption()->getPosition(), Vec2(win.width / 2, win.height / 2));
             EXPECT_FALSE(stage.story->hasLeft());
         }},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.what);
        stage.runTo(m.t);
        m.check();
    }
    // The last moment, 0.05 s before the end, found the story not yet left; this one, 0.05 s after
    // it, must find it leaving.
    stage.runTo(END + 0.05f);
    expectLeaving(stage);
    expectTitleMenu(stage);
}

TEST_F(StoryLayerTest, DuringTheLogosNeitherTheBackKeyNorATapOnSkipDoesAnything) {
    stage.runTo(1.0f);
    stage.host.pressBack();
    stage.host.tap(stage.skipButton());
    // Runs on to just before the logos end, so that a delayed reaction to either press would show
    // as well.
    stage.runTo(LOGOS - 0.1f);
    EXPECT_FALSE(stage.story->hasLeft());
    EXPECT_EQ(stage.story->getStoryState(), STORY_STATE_INTRO);
    EXPECT_EQ(banners(stage), 0);
}

// A suite of its own, because GoogleTest does not allow TEST and TEST_F to share a suite name. It
// uses no fixture since each way out needs a fresh stage.
TEST(StoryLayerWaysTest, SkipAndTheBackKeyLeaveAsTheNaturalEndDoes) {
    struct Way {
        const char* name;
        std::function<void(StoryStage&)> press;
        // The two ways differ here: SKIP leaves the state at playing, while the back key sets it
        // to finished.
        StoryState after;
    };
    const Way ways[] = {
        {"SKIP >>", [](StoryStage& s) { s.host.tap(s.skipButton()); }, STORY_STATE_PLAYING},
        {"back key", [](StoryStage& s) { s.host.pressBack(); }, STORY_STATE_FINISHED},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        StoryStage stage;
        stage.showStory();
        stage.runTo(LOGOS + 10.0f);
        way.press(stage);
        // One frame lets the scene change begin before it is checked.
        stage.host.step(StoryStage::FRAME);
        expectLeaving(stage);
        EXPECT_EQ(stage.story->getStoryState(), way.after);
        if (way.after == STORY_STATE_FINISHED) {
            EXPECT_FALSE(stage.layer()->isKeyboardEnabled()) << "a second press is not heard";
            EXPECT_GT(stage.layer()->getSkipItem()->getScale(), 1.0f) << "SKIP shows its pressed look";
        }
        // Another press while the story is leaving must change nothing; a second departure would
        // raise the banner count that expectTitleMenu checks at its end.
        stage.host.pressBack();
        stage.host.step(StoryStage::FRAME);
        expectTitleMenu(stage);
    }
}

TEST_F(StoryLayerTest, TheStoryIsLeftOnceWhenItsLastStepFallsInsideTheFadeThatSkippingBegan) {
    // Skipping 0.2 s before the end puts the story's own last step inside the fade. If that step
    // left again, it would ask for banners a second time and could bring in another loading
    // screen.
    stage.runTo(END - 0.2f);
    stage.host.tap(stage.skipButton());
    stage.host.step(StoryStage::FRAME);
    expectLeaving(stage);
    // The last step comes 0.2 s into the 0.5 s fade, while the story is still drawn and its actions run.
    stage.host.run(0.25f, StoryStage::FRAME);
    EXPECT_EQ(banners(stage), 1);
    LoadingLayer* loading = loadingScreen(stage);
    ASSERT_NE(loading, nullptr);
    // The loader reports to one delegate, so it must still be the loading screen that is on show,
    // or the handover to the title menu would not reach it.
    EXPECT_EQ(ResourceLoader::getInstance()->getDelegate(), loading) << "the loading screen still owns the load";
    expectTitleMenu(stage);
}

}  // namespace
