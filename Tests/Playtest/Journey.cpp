/*
 * Drives the application from launch to title menu, shop, day, reset and exit by tapping items and
 * pressing the back key as a player would. Each step sends its input through the driver, lets
 * frames run, then checks the state that the scenes and layers report. A check made here that
 * fails throws Failure, and waits carry a limit in seconds and a message for when it runs out.
 * Launch owns the host, session and driver that the steps share, and the scene references handed
 * back feed the next step.
 */
#include "Tests/Playtest/Journey.h"

#include <cstdlib>

#include "App/GameApplication.h"
#include "Engine/widgets/Menu.h"
#include "Entities/Player/PlayerState.h"
#include "View/MainMenu/MainMenuLayer.h"
#include "View/MainMenu/MainMenuScene.h"
#include "View/MainMenu/SettingLayer.h"
#include "View/Playing/PlayingScene.h"
#include "View/Story/StoryLayer.h"
#include "View/Story/StoryScene.h"
#include "View/UpgradeScene/UpgradeContainerLayer.h"
#include "View/UpgradeScene/UpgradeScene.h"

namespace playtest {

namespace {

/// Seconds the story may take at most when watched to its end, and the logos before "SKIP >>" shows.
constexpr float STORY_WAIT = 60.0f;
// Also bounds the wait for the captions to start when the story is left by the back key.
constexpr float SKIP_WAIT = 6.0f;
/// Seconds for a scene change through the loading screen, a panel's slide and a question's pop.
constexpr float SCENE_WAIT = 6.0f;
// Serves both as the limit for a state to change and as a fixed pause while the panel slides.
constexpr float PANEL_WAIT = 1.0f;
/// Seconds the note that the game data is erased is given to go by itself.
constexpr float NOTE_WAIT = 2.5f;

}  // namespace

// The session and the driver are both built on the host, so the host has to be made first.
Launch::Launch(GameApplication& application, const Watchdog& watchdog, const std::string& dataDir, long seed)
    : host_(std::make_unique<engine::testing::HeadlessHost>()),
      session_(std::make_unique<engine::testing::GameSession>(*host_, dataDir)) {
    application.applicationDidFinishLaunching();
    // Has to follow the launch, whose own seeding would otherwise replace this one and make runs
    // differ.
    srand48(seed);
    driver_ = std::make_unique<Driver>(*host_, watchdog);
}

// Takes things down in reverse order of making, so the host outlives the session and driver that
// were built on it.
Launch::~Launch() {
    driver_.reset();
    session_.reset();
    host_.reset();
}

MainMenuScene& Launch::throughStory(StoryExit exit) {
    Driver& d = *driver_;
    StoryScene& story = d.awaitScene<StoryScene>(SCENE_WAIT, "the intro did not hand over to the story");
    StoryLayer& layer = *story.getStoryLayer();
    switch (exit) {
        case StoryExit::WATCH:
            d.waitUntil([&] { return story.hasLeft(); }, STORY_WAIT, "the story did not end by itself");
            break;
        case StoryExit::SKIP:
            // Being shown is not enough: the tap waits until the menu is fully opaque.
            d.waitUntil([&] { return Driver::shows(layer.getSkipItem()) && layer.getMenu()->getOpacity() == 255; },
                        SKIP_WAIT, "\"SKIP >>\" did not show");
            d.tap(layer.getSkipItem(), "\"SKIP >>\"");
            break;
        case StoryExit::BACK:
            // The back key does nothing while the logos show, and ends the story once the captions run.
            d.pressBack();
            // One frame lets the key press be handled before its effect is judged.
            d.step();
            if (story.hasLeft()) throw Failure{"the back key left the story during the logos"};
            d.waitUntil([&] { return story.getStoryState() == STORY_STATE_PLAYING; }, SKIP_WAIT,
                        "the story's captions did not start");
            d.pressBack();
            break;
    }
    // Gives the tap or key press of the last two cases a frame to act; after WATCH the story has
    // already left.
    d.step();
    if (!story.hasLeft()) throw Failure{"the story was not left"};
    return d.awaitScene<MainMenuScene>(SCENE_WAIT, "the title menu did not follow the story");
}

// Returns without waiting, so the caller follows with awaitShop or awaitDay, whichever the saved
// game leads to.
void Launch::play(MainMenuScene& title) {
    driver_->tap(title.getMainMenuLayer()->getPlayItem(), "the title menu's play button");
}

UpgradeScene& Launch::awaitShop() { return driver_->awaitScene<UpgradeScene>(SCENE_WAIT, "the shop did not come"); }

PlayingScene& Launch::awaitDay() {
    return driver_->awaitScene<PlayingScene>(SCENE_WAIT, "the day did not follow the loading screen");
}

MainMenuScene& Launch::leaveShop(UpgradeScene& shop) {
    driver_->tap(shop.getContainerLayer()->getExitButton(), "the shop's exit button");
    return driver_->awaitScene<MainMenuScene>(SCENE_WAIT, "the title menu did not follow the shop");
}

void Launch::resetFromSettings(MainMenuScene& title) {
    Driver& d = *driver_;
    SettingLayer& settings = *title.getSettingLayer();
    d.tap(title.getMainMenuLayer()->getSettingsItem(), "the settings button");
    d.waitUntil([&] { return title.getState() == MAIN_MENU_STATE_SETTING; }, PANEL_WAIT,
                "the settings panel did not open");
    // The state can change before the slide is over, so the panel gets time to settle before its
    // button is tapped.
    d.wait(PANEL_WAIT);
    // A first try, answered no by the back key: the panel stays, and nothing is erased.
    d.tap(settings.getResetItem(), "the reset button");
    d.waitUntil([&] { return settings.getState() == SETTING_STATE_CONFIRM_1; }, PANEL_WAIT,
                "the reset button did not ask");
    d.pressBack();
    d.step();
    // Both states are checked because the one key press must close the question alone and leave
    // the panel open behind it.
    if (settings.getState() != SETTING_STATE_IDLE || title.getState() != MAIN_MENU_STATE_SETTING) {
        throw Failure{"the back key did not answer no to the first reset question"};
    }
    // Then yes to both.
    d.tap(settings.getResetItem(), "the reset button");
    // Lets the question grow to full size before its yes item is tapped.
    d.wait(QuestionBox::GROW_SECONDS);
    d.tap(settings.getQuestion()->getYesItem(), "yes to the first reset question");
    d.waitUntil([&] { return settings.getState() == SETTING_STATE_CONFIRM_2; }, PANEL_WAIT,
                "yes to the first question did not ask the second");
    d.wait(QuestionBox::GROW_SECONDS);
    d.tap(settings.getQuestion()->getYesItem(), "yes to the second reset question");
    d.step();
    if (settings.getState() != SETTING_STATE_IDLE || !settings.getNote()) {
        throw Failure{"yes to the second question did not erase the game"};
    }
    // The note must be gone before the next back key, which is meant for the panel.
    d.waitUntil([&] { return !settings.getNote(); }, NOTE_WAIT, "the note that the data is erased did not go");
    d.pressBack();
    d.waitUntil([&] { return title.getState() == MAIN_MENU_STATE_IDLE; }, PANEL_WAIT,
                "the back key did not close the settings panel");
    d.wait(PANEL_WAIT);
}

void Launch::exitGame(MainMenuScene& title) {
    Driver& d = *driver_;
    d.pressBack();
    d.step();
    // Fetched only after the key press has had its frame, and checked for null before use, as the
    // dialog may not have opened.
    QuestionBox* dialog = title.getMainMenuLayer()->getExitDialog();
    if (title.getState() != MAIN_MENU_STATE_EXIT || !dialog) throw Failure{"the back key did not ask to exit"};
    d.wait(QuestionBox::GROW_SECONDS);
    d.tap(dialog->getYesItem(), "yes to the exit dialog");
    d.step();
    if (!d.director().isEnding()) throw Failure{"yes to the exit dialog did not end the game"};
}

}  // namespace playtest
