// The title menu played by touch and the back key: leaving for the first day or the shop, the buttons' messages
// and sounds, the banner, the music on entry, the background drag, the exit dialog and the back key in every state.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Engine/scene/Scene.h"
#include "Tests/Classes/View/MainMenu/MenuStage.h"
#include "View/Loading/LoadingLayer.h"
#include "View/Playing/PlayingScene.h"
#include "View/UpgradeScene/UpgradeScene.h"

namespace {

using engine::Vec2;

/// The scene the loading screen now running leads to, or null.
LoadableScene* nextAfterLoading(MenuStage& stage) {
    engine::Scene* running = stage.host.director().getRunningScene();
    // If the title menu is still the running scene, the tap has led nowhere, and the caller's null
    // check reports it.
    if (!running || running == stage.scene.get()) return nullptr;
    // The loading layer is looked for among the direct children only, and the first one found
    // gives the answer.
    for (const auto& child : running->getChildren())
        if (auto* loading = dynamic_cast<LoadingLayer*>(child.get())) return loading->getNextScene();
    return nullptr;
}

TEST(MainMenuSceneTest, PlayLeavesForTheTutorialOnDayZeroAndForTheShopLater) {
    struct Case {
        int day;
        bool tutorialPlayed;
        bool toTheTutorial;
        bool musicFades;
    };
    // The tutorial flag matters on day 0 alone, where it decides whether the music fades. From day
    // 1 on, Play leads to the shop.
    const Case cases[] = {
        {0, false, true, false},  // the very first day begins over the title music
        {0, true, true, true},    // a replay of the tutorial fades it first
        {1, true, false, false},  // the shop plays the title music on
        {120, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day) + (c.tutorialPlayed ? ", tutorial played" : ""));
        MenuStage stage(c.day);
        PlayerState::getInstance()->setTutorialPlayed(c.tutorialPlayed);
        stage.enter();
        // Entering the menu has its own messages and sounds; they are dropped here so that the
        // counts below belong to the tap.
        stage.forget();

        stage.tap(stage.menu()->getPlayItem());
        LoadableScene* next = nextAfterLoading(stage);
        ASSERT_NE(next, nullptr) << "no loading screen";
        EXPECT_EQ(dynamic_cast<PlayingScene*>(next) != nullptr, c.toTheTutorial);
        EXPECT_EQ(dynamic_cast<UpgradeScene*>(next) != nullptr, !c.toTheTutorial);

        const ResourceList* list = ResourceList::getInstance();
        // The sound goes by the day and not by the tutorial flag: both day 0 cases play the start
        // sound once and no click, the later days the reverse.
        EXPECT_EQ(stage.played(list->buttonStart()), c.day == 0 ? 1 : 0);
        EXPECT_EQ(stage.played(list->buttonClick()), c.day == 0 ? 0 : 1);
        const engine::Message* highscore = stage.host.shellPort().last("sendHighscore");
        ASSERT_NE(highscore, nullptr);
        // The score sent on leaving is the current day, so day 120 sends 120.
        EXPECT_EQ(highscore->params.asValueMap().at("value").asInt(), c.day);

        stage.host.run(0.4f);
        // After 0.4 s a fade has brought the volume below 0.5, while without one it stays at or
        // above that. The music itself plays on in both cases.
        EXPECT_EQ(stage.host.audioPort().musicVolume() < 0.5f, c.musicFades);
        EXPECT_TRUE(stage.host.audioPort().musicPlaying);
    }
}

TEST(MainMenuSceneTest, TheTitleMenuNeverUndoesTheMusicFadeOnItsWayOut) {
    // The settings panel writes the volumes every frame while the menu fades out; the fade must still go down.
    MenuStage stage(0);
    // Day 0 with the tutorial already played is the case in which Play fades the music.
    PlayerState::getInstance()->setTutorialPlayed(true);
    stage.enter();
    stage.tap(stage.menu()->getPlayItem());
    // Volumes written before this point belong to the entry and the tap and are left out of the
    // comparison.
    const size_t from = stage.host.audioPort().musicVolumes.size();
    stage.host.run(0.45f);  // the title menu's whole way out
    const std::vector<float>& volumes = stage.host.audioPort().musicVolumes;
    // The loop below would pass without comparing anything if too few volumes had been written, so
    // more than ten are demanded first.
    ASSERT_GT(volumes.size(), from + 10);
    // Starting at from + 1 keeps both compared values behind the tap. Equal neighbours are
    // allowed; a single write of the full volume between two faded ones would be a rise and fail.
    for (size_t i = from + 1; i < volumes.size(); ++i) EXPECT_LE(volumes[i], volumes[i - 1]) << "frame " << i - from;
}

TEST(MainMenuSceneTest, TheLoadingScreenBuildsTheTitleMenuFromItsPackAndFadesToIt) {
    MenuStage stage;
    // An empty scene is put on stage first, so that the loading screen has a running scene to take
    // over from.
    stage.host.director().runWithScene(engine::Scene::create());
    engine::Ref<MainMenuScene> menu = MainMenuScene::create();
    // A menu that was only created has no children and no state yet; its contents come with the
    // setup that the loading screen calls.
    EXPECT_EQ(menu->getState(), MAIN_MENU_STATE_NONE);
    EXPECT_EQ(menu->getChildrenCount(), 0u);
    LoadingLayer::show(menu);
    // The extra 1.2 s covers the fade from the loading screen to the menu.
    stage.host.run(LoadingLayer::LOADING_MINIMUM_TIME + 1.2f);

    ASSERT_EQ(stage.host.director().getRunningScene(), menu.get());
    // This test does not go through enter, so the stage is given the menu by hand; its helpers for
    // state, taps and the back key need it from here on.
    stage.scene = menu;
    EXPECT_EQ(stage.state(), MAIN_MENU_STATE_IDLE);
    EXPECT_TRUE(stage.host.audioPort().musicPlaying);
    stage.tap(stage.menu()->getAboutItem());
    EXPECT_EQ(stage.state(), MAIN_MENU_STATE_ABOUT);
    stage.back();
    EXPECT_EQ(stage.state(), MAIN_MENU_STATE_IDLE);
}

TEST(MainMenuSceneTest, TheRateButtonShowsFromDayFifteen) {
    // Days 14 and 15 are the two sides of the limit. The button exists on every day and is merely
    // hidden before it.
    for (int day : {0, 14, 15, 200}) {
        SCOPED_TRACE(day);
        MenuStage stage(day);
        stage.enter();
        EXPECT_EQ(stage.menu()->getRateItem()->isVisible(), day >= 15);
    }
}

TEST(MainMenuSceneTest, TheShellButtonsSendTheirMessagesAndClick) {
    // Day 20 lies past the limit of 15, so the rate button is visible and can be tapped.
    MenuStage stage(20);
    stage.enter();
    struct Case {
        std::function<engine::MenuItem*(MainMenuLayer*)> item;
        const char* message;
    };
    const Case cases[] = {
        {[](MainMenuLayer* menu) { return menu->getLeaderboardItem(); }, "leaderboard"},
        {[](MainMenuLayer* menu) { return menu->getRateItem(); }, "rate"},
        {[](MainMenuLayer* menu) { return menu->getMoreGamesItem(); }, "moreGames"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The list of messages is compared whole, so those of the entry and of the previous button
        // have to go first.
        stage.forget();
        stage.tap(c.item(stage.menu()));
        ASSERT_EQ(stage.host.shellPort().names(), std::vector<std::string>{c.message});
        EXPECT_EQ(stage.host.shellPort().last(c.message)->params.asValueMap().at("status").asString(), "OK");
        EXPECT_EQ(stage.clicks(), 1);
    }
    // Rating is remembered in the saved game.
    EXPECT_TRUE(engine::KeyValueStore::getInstance()->getBoolForKey("_gameRated"));
}

TEST(MainMenuSceneTest, MoreGamesOpensItsPanelOnlyWhenTheShellCannotShowItsList) {
    MenuStage stage;
    stage.enter();
    stage.tap(stage.menu()->getMoreGamesItem());
    stage.host.run(0.6f);
    // The tap alone opens nothing: the menu stays idle and the panel waits one screen height below
    // the screen.
    EXPECT_EQ(stage.state(), MAIN_MENU_STATE_IDLE);
    expectAt(stage.scene->getMoreGamesLayer(), {0, -stage.screen().height});

    // Only this reply brings the panel up. The 0.6 s that follow let it slide all the way to the
    // origin.
    stage.host.shellPort().reply("moreAppsLoadFailed");
    stage.host.run(0.6f);
    EXPECT_EQ(stage.state(), MAIN_MENU_STATE_MORE_GAMES);
    expectAt(stage.scene->getMoreGamesLayer(), {0, 0});
    EXPECT_TRUE(stage.scene->getDimLayer()->isVisible());
    // While a panel is open the menu's buttons are off, so a tap beside the panel cannot start
    // anything underneath it.
    EXPECT_FALSE(stage.menu()->getMenu()->isEnabled());
}

TEST(MainMenuSceneTest, ALateReplyOfTheShellOpensNothingOverAnotherPanelOrTheExitDialog) {
    for (bool exitDialog : {false, true}) {
        SCOPED_TRACE(exitDialog ? "exit dialog" : "settings");
        MenuStage stage;
        stage.enter();
        // The list is asked for first and something else opened before the answer arrives, which
        // is the order that makes the reply late.
        stage.tap(stage.menu()->getMoreGamesItem());
        if (exitDialog)
            stage.back();
        else
            stage.tap(stage.menu()->getSettingsItem());
        // The state is noted before the reply, so the same check serves both the exit dialog and
        // the settings.
        const MainMenuState open = stage.state();
        stage.host.shellPort().reply("moreAppsLoadFailed");
        stage.host.run(0.6f);
        EXPECT_EQ(stage.state(), open);
        expectAt(stage.scene->getMoreGamesLayer(), {0, -stage.screen().height});
    }
}

TEST(MainMenuSceneTest, ATappedBannerOpensItsAdOnceAndIsGoneForTheVisit) {
    MenuStage stage;
    // The banner has to be on offer before the menu is entered, because the menu looks for one on
    // entry and asks the shell if there is none.
    stage.offerBanner();
    stage.enter();
    engine::MenuItem* banner = stage.menu()->getBannerItem();
    ASSERT_TRUE(banner->isVisible());
    EXPECT_GT(banner->getScale(), 1.4f);  // popping in from 1.5
    stage.host.run(0.4f);
    EXPECT_FLOAT_EQ(banner->getScale(), 1.0f);

    stage.forget();
    stage.tap(banner);
    // The pause lets the banner fade out. The second tap then hits the same place, and the single
    // openBanner below has to account for both taps.
    stage.host.run(0.25f);
    stage.tap(banner);
    EXPECT_EQ(stage.host.shellPort().names(), std::vector<std::string>{"openBanner"});
    EXPECT_EQ(stage.host.shellPort().last("openBanner")->params.asValueMap().at("bannerAds").asInt(),
              BANNER_ADS_MAIN_MENU);
    // The banner is gone by its opacity, not by being removed, so the pointer taken earlier can
    // still be read here.
    EXPECT_EQ(banner->getOpacity(), 0);
    // Unlike the menu's other buttons, the banner makes no click.
    EXPECT_EQ(stage.clicks(), 0);
}

TEST(MainMenuSceneTest, WithoutABannerTheMenuAsksForOneAndShowsNone) {
    MenuStage stage;
    stage.enter();
    EXPECT_FALSE(stage.menu()->getBannerItem()->isVisible());
    const engine::Message* asked = stage.host.shellPort().last("loadBannerAds");
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->params.asValueMap().at("bannerAds").asInt(), BANNER_ADS_MAIN_MENU);
}

TEST(MainMenuSceneTest, EnteringStartsTheTitleMusicOnlyWhenNoneIsPlaying) {
    for (bool playing : {false, true}) {
        SCOPED_TRACE(playing ? "music already playing" : "silence");
        MenuStage stage;
        // Music started before the entry already counts as one play, so a menu that started it
        // again would bring the count to two.
        if (playing) AudioPlayer::getInstance()->playBGM(ResourceList::getInstance()->mainBgm());
        stage.enter();
        // One play is right in both cases: the menu's own after silence, the earlier one
        // otherwise.
        ASSERT_EQ(stage.host.audioPort().musicPlays.size(), 1u);
        EXPECT_NE(stage.host.audioPort().currentMusic().find(ResourceList::getInstance()->mainBgm()),
                  std::string::npos);
        EXPECT_TRUE(stage.host.audioPort().musicPlays[0].loop);
    }
}

TEST(MainMenuSceneTest, TheFullScreenAdComesOnlyOnceBothTutorialsArePlayed) {
    for (int played = 0; played < 4; ++played) {
        // The two lowest bits of the counter give the four combinations: 0 is neither tutorial, 1
        // the first only, 2 the shop's only and 3 both, the one case with an ad.
        const bool tutorial = played & 1, shopTutorial = played & 2;
        SCOPED_TRACE(std::to_string(tutorial) + std::to_string(shopTutorial));
        MenuStage stage;
        PlayerState::getInstance()->setTutorialPlayed(tutorial);
        PlayerState::getInstance()->setUpgradeTutorialPlayed(shopTutorial);
        stage.enter();
        const engine::Message* ad = stage.host.shellPort().last("showInterstitial");
        ASSERT_EQ(ad != nullptr, tutorial && shopTutorial);
        if (ad) {
            EXPECT_EQ(ad->params.asValueMap().at("interstitialAds").asInt(), INTERSTITIAL_ADS_MAIN_MENU);
        }
    }
}

// ---- The background drag ------------------------------------------------------------------------------------------

/// Where a background's centre is on screen.
Vec2 onScreen(const engine::Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }

TEST(MainMenuSceneTest, TheBackgroundFollowsOneFingerByItsLayersSharesAndSpringsBack) {
    MenuStage stage;
    stage.enter();
    MainMenuLayer* menu = stage.menu();
    const Vec2 centre(stage.screen().width / 2, stage.screen().height / 2);
    const Vec2 titleAt = onScreen(menu->getTitle());
    const Vec2 playAt = onScreen(menu->getPlayItem());

    stage.host.touchDown(0, centre);
    // The parallax node follows the finger one to one, here by (100, 50), and each layer moves by
    // its share of that.
    stage.host.touchMove(0, centre + Vec2(100, 50));
    stage.host.step();
    // A second finger neither moves the background nor ends the drag.
    stage.host.touchDown(1, {40, 200});
    // These moves would show in the position checked below if the second finger were followed, and
    // its release would end the drag if it counted.
    stage.host.touchMove(1, {300, 100});
    stage.host.touchUp(1, {300, 100});
    stage.host.step();
    EXPECT_TRUE(menu->isDragging());
    expectAt(menu->getParallax(), {100, 50});
    const float shares[] = {0.02f, 0.04f, 0.06f};
    for (int layer = 0; layer < 3; ++layer) {
        const Vec2 at = onScreen(menu->getBackground(layer));
        // For the drag of (100, 50) the layers shift by (2, 1), (4, 2) and (6, 3) points.
        EXPECT_NEAR(at.x, centre.x + 100 * shares[layer], 0.01f) << "layer " << layer;
        EXPECT_NEAR(at.y, centre.y + 50 * shares[layer], 0.01f) << "layer " << layer;
    }
    // The title and the buttons do not belong to the parallax and must stay where they were.
    EXPECT_NEAR(onScreen(menu->getTitle()).x, titleAt.x, 0.01f);
    EXPECT_NEAR(onScreen(menu->getPlayItem()).y, playAt.y, 0.01f);

    // Let go: back in 1.0 s; a touch on the way stops it where it is.
    stage.host.touchUp(0, centre + Vec2(100, 50));
    stage.host.run(0.2f);
    // The position is copied, since the node is expected to be at exactly this place half a second
    // later.
    const Vec2 halfway = menu->getParallax()->getPosition();
    EXPECT_GT(halfway.x, 0.5f);
    EXPECT_LT(halfway.x, 100);
    // Another finger may take over once the first is up. It does not move, so any change during
    // the next 0.5 s could come only from a spring-back that was not stopped.
    stage.host.touchDown(2, centre);
    stage.host.run(0.5f);
    expectAt(menu->getParallax(), halfway);
    stage.host.touchUp(2, centre);
    // The way back starts anew from where it was stopped and again takes one second.
    stage.host.run(1.0f);
    expectAt(menu->getParallax(), {0, 0});
    EXPECT_FALSE(menu->isDragging());
}

// ---- The back key and the exit dialog -----------------------------------------------------------------------------

TEST(MainMenuSceneTest, TheBackKeyActsByWhatIsOpen) {
    struct Case {
        const char* what;
        std::function<void(MenuStage&)> open;
        MainMenuState after;
        int settingStateAfter;
        int day;     ///< the current day afterwards: only Yes to both reset questions erases the game
        int clicks;  ///< 0 when the key is not heard
    };
    auto openSettings = [](MenuStage& s) {
        s.tap(s.menu()->getSettingsItem());
        s.host.run(0.6f);
    };
    // The key closes just the topmost thing. On the second reset question it does not return to
    // the first: no question is left, the panel stays open and day 42 is kept.
    const Case cases[] = {
        {"nothing: the exit dialog comes up", [](MenuStage&) {}, MAIN_MENU_STATE_EXIT, 0, 42, 1},
        {"the exit dialog: No", [](MenuStage& s) { s.back(); }, MAIN_MENU_STATE_IDLE, 0, 42, 1},
        {"settings: closed", [](MenuStage& s) { s.tap(s.menu()->getSettingsItem()); }, MAIN_MENU_STATE_IDLE, 0, 42, 1},
        {"the first reset question: No to it only",
         [&](MenuStage& s) {
             openSettings(s);
             s.tap(s.settings()->getResetItem());
         },
         MAIN_MENU_STATE_SETTING, 0, 42, 1},
        {"the second reset question: No to it only",
         [&](MenuStage& s) {
             openSettings(s);
             s.tap(s.settings()->getResetItem());
             s.host.run(0.3f);
             s.tap(s.settings()->getQuestion()->getYesItem());
         },
         MAIN_MENU_STATE_SETTING, 0, 42, 1},
        {"the note that the game is erased: the panel closes under it",
         [&](MenuStage& s) {
             // Two answers of Yes erase the game, hence day 0 afterwards. The pauses let each
             // question arrive before its button is tapped.
             openSettings(s);
             s.tap(s.settings()->getResetItem());
             s.host.run(0.3f);
             s.tap(s.settings()->getQuestion()->getYesItem());
             s.host.run(0.3f);
             s.tap(s.settings()->getQuestion()->getYesItem());
         },
         MAIN_MENU_STATE_IDLE, 0, 0, 1},
        {"about: closed", [](MenuStage& s) { s.tap(s.menu()->getAboutItem()); }, MAIN_MENU_STATE_IDLE, 0, 42, 1},
        {"more games: closed",
         [](MenuStage& s) {
             s.host.shellPort().reply("moreAppsLoadFailed");
             // The reply takes effect in a frame, so one step is needed before the panel counts as
             // open.
             s.host.step();
         },
         MAIN_MENU_STATE_IDLE, 0, 42, 1},
        {"the key switched off: not heard", [](MenuStage& s) { s.menu()->setKeyboardEnabled(false); },
         MAIN_MENU_STATE_IDLE, 0, 42, 0},
        {"not set up: nothing", [](MenuStage& s) { s.scene->setState(MAIN_MENU_STATE_NONE); }, MAIN_MENU_STATE_NONE, 0,
         42, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MenuStage stage(42);
        stage.enter();
        c.open(stage);
        stage.host.run(0.3f);
        // Opening a panel clicks as well; those sounds are dropped so that the count is the back
        // key's alone.
        stage.forget();
        stage.back();
        // Long enough for a closed panel to slide back below the screen before its position is
        // read.
        stage.host.run(0.6f);
        EXPECT_EQ(stage.state(), c.after);
        EXPECT_EQ(stage.settings()->getState(), c.settingStateAfter);
        EXPECT_EQ(stage.settings()->getQuestion(), nullptr);
        EXPECT_EQ(PlayerState::getInstance()->getCurrentDay(), c.day);
        EXPECT_EQ(stage.clicks(), c.clicks);
        // Of the states reached here only the settings need the dim layer; the exit dialog comes
        // up without it.
        EXPECT_EQ(stage.scene->getDimLayer()->isVisible(), c.after == MAIN_MENU_STATE_SETTING);
        // The menu's buttons work only when nothing lies over them. The state NONE is forced on a
        // finished menu here, so its buttons are still on.
        EXPECT_EQ(stage.menu()->getMenu()->isEnabled(),
                  c.after == MAIN_MENU_STATE_IDLE || c.after == MAIN_MENU_STATE_NONE);
        EXPECT_EQ(stage.menu()->getExitDialog() != nullptr, c.after == MAIN_MENU_STATE_EXIT);
        // Closed panels are parked below the screen again; an open one stays.
        const float parked = -stage.screen().height;
        EXPECT_FLOAT_EQ(stage.settings()->getPositionY(), c.after == MAIN_MENU_STATE_SETTING ? 0 : parked);
        EXPECT_FLOAT_EQ(stage.scene->getAboutLayer()->getPositionY(), parked);
        EXPECT_FLOAT_EQ(stage.scene->getMoreGamesLayer()->getPositionY(), parked);
    }
}

TEST(MainMenuSceneTest, TheExitDialogSwitchesTheMenuOffAndYesEndsTheApplication) {
    MenuStage stage;
    stage.enter();
    stage.back();
    QuestionBox* dialog = stage.menu()->getExitDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getText()->getString(), "Are you sure you want to exit\nAurelvane: Sigil of Dawn?");
    stage.host.run(0.3f);
    EXPECT_FLOAT_EQ(dialog->getBox()->getScale(), 1.0f);

    // The buttons under the dialog no longer react.
    stage.tap(stage.menu()->getSettingsItem());
    // Had the tap got through, the state would now be that of the settings.
    EXPECT_EQ(stage.state(), MAIN_MENU_STATE_EXIT);
    EXPECT_FALSE(stage.host.director().isEnding());

    stage.forget();
    stage.tap(dialog->getYesItem());
    EXPECT_TRUE(stage.host.director().isEnding());
    // The tap on the settings button came before forget, so this one click belongs to Yes.
    EXPECT_EQ(stage.clicks(), 1);
}

TEST(MainMenuSceneTest, NoToTheExitDialogGivesTheMenuBack) {
    MenuStage stage;
    stage.enter();
    stage.back();
    stage.host.run(0.3f);
    stage.tap(stage.menu()->getExitDialog()->getNoItem());
    // The menu lets go of the dialog as soon as it is answered, so a pointer to it must not be
    // used after the tap.
    EXPECT_EQ(stage.menu()->getExitDialog(), nullptr);
    EXPECT_EQ(stage.state(), MAIN_MENU_STATE_IDLE);
    // Opening another panel proves that the buttons really react again, which the idle state alone
    // would not show.
    stage.tap(stage.menu()->getAboutItem());
    EXPECT_EQ(stage.state(), MAIN_MENU_STATE_ABOUT);
    EXPECT_FALSE(stage.host.director().isEnding());
}

}  // namespace
