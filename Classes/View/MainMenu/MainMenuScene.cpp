/*
 * Builds the title menu and its panels, slides the panels in and out, and leaves for play or the
 * shop. The scene is the delegate of the menu layer and of the three panels, so their buttons end
 * up calling back into it. A panel opens through showPanel and closes through hidePanel, which
 * change the menu's buttons, the veil and state_ together; the menu layer reads state_ to decide
 * what the back key does. setup has to run first, because the layers are null until then.
 */
#include "View/MainMenu/MainMenuScene.h"

#include "Controller/AdsController.h"
#include "Engine/actions/Action.h"
#include "Engine/bridge/Bridge.h"
#include "Engine/scene/Director.h"
#include "Entities/Player/PlayerState.h"
#include "Helper/AudioPlayer.h"
#include "Preferences/ResourceList.h"
#include "View/Loading/LoadingLayer.h"
#include "View/MainMenu/AboutLayer.h"
#include "View/MainMenu/MainMenuLayer.h"
#include "View/MainMenu/MoreGamesLayer.h"
#include "View/MainMenu/SettingLayer.h"
#include "View/Playing/PlayingScene.h"
#include "View/UpgradeScene/UpgradeScene.h"

namespace {

// Both directions of a slide carry this tag, so a new slide can stop the one still running on the
// same panel.
constexpr int PANEL_SLIDE_TAG = 0x736c6964;

}  // namespace

engine::Ref<MainMenuScene> MainMenuScene::create() { return engine::create<MainMenuScene>(); }

MainMenuScene::MainMenuScene() = default;
MainMenuScene::~MainMenuScene() = default;

MainMenuLayer* MainMenuScene::getMainMenuLayer() const { return mainMenuLayer_.get(); }
SettingLayer* MainMenuScene::getSettingLayer() const { return settingLayer_.get(); }
AboutLayer* MainMenuScene::getAboutLayer() const { return aboutLayer_.get(); }
MoreGamesLayer* MainMenuScene::getMoreGamesLayer() const { return moreGamesLayer_.get(); }
engine::LayerColor* MainMenuScene::getDimLayer() const { return dimLayer_.get(); }

void MainMenuScene::setup() {
    const float height = engine::Director::getInstance()->getVisibleSize().height;
    mainMenuLayer_ = MainMenuLayer::create();
    mainMenuLayer_->setDelegate(this);
    settingLayer_ = SettingLayer::create();
    settingLayer_->setDelegate(this);
    aboutLayer_ = AboutLayer::create();
    aboutLayer_->setDelegate(this);
    moreGamesLayer_ = MoreGamesLayer::create();
    moreGamesLayer_->setDelegate(this);
    MenuPanelLayer* const panels[] = {settingLayer_.get(), aboutLayer_.get(), moreGamesLayer_.get()};
    // A panel waits one visible height down, where hidePanel also sends it: on a screen 320 points
    // high that is (0, -320), and sliding to (0, 0) brings it fully into view.
    for (MenuPanelLayer* panel : panels) panel->setPosition(0, -height);

    dimLayer_ = engine::LayerColor::create({0, 0, 0, DIM_ALPHA});
    dimLayer_->setVisible(false);

    // Children are drawn in the order they are added: opaque black, the menu, the veil, then the
    // panels. The veil has to stay between the menu and the panels, or it would darken an open
    // panel too.
    addChild(engine::LayerColor::create({0, 0, 0, 255}));
    addChild(mainMenuLayer_);
    addChild(dimLayer_);
    addChild(settingLayer_);
    addChild(aboutLayer_);
    addChild(moreGamesLayer_);

    // The menu is created with its back key off; it goes on here, once the panels that the key's
    // routes call into exist.
    mainMenuLayer_->setKeyboardEnabled(true);
    state_ = MAIN_MENU_STATE_IDLE;
}

void MainMenuScene::onEnterTransitionDidFinish() {
    LoadableScene::onEnterTransitionDidFinish();
    const PlayerState* player = PlayerState::getInstance();
    // A player who has finished only one of the two tutorials gets no ad request.
    if (player->getTutorialPlayed() && player->getUpgradeTutorialPlayed())
        AdsController::getInstance()->showInterstitial(INTERSTITIAL_ADS_MAIN_MENU);
    AudioPlayer* audio = AudioPlayer::getInstance();
    if (!audio->isBgmPlaying()) audio->playBGM(ResourceList::getInstance()->mainBgm());
}

// ---- Leaving ------------------------------------------------------------------------------------------------------

void MainMenuScene::start() {
    // Day 0 leads straight into play and any other day to the shop, so a player on day 3 starts at
    // UpgradeScene.
    const int day = PlayerState::getInstance()->getCurrentDay();
    engine::Ref<LoadableScene> next;
    if (day == 0) {
        next = PlayingScene::create();
        // A first tutorial begins over the title music; a replay of it has its music faded first.
        if (PlayerState::getInstance()->getTutorialPlayed())
            AudioPlayer::getInstance()->fadeStopBGM(MUSIC_FADE_SECONDS);
    } else {
        // The shop plays the title music on.
        next = UpgradeScene::create();
    }
    LoadingLayer::show(std::move(next));
    // The value sent is the current day, so a start on day 0 sends 0.
    engine::Bridge::getInstance()->send("sendHighscore", {{"value", day}});
}

// ---- Panels -------------------------------------------------------------------------------------------------------

void MainMenuScene::showPanel(engine::Node* panel, MainMenuState state) {
    mainMenuLayer_->enableMenu(false);
    // A panel may be reopened while it is still sliding out. Stopping the old slide keeps two
    // moves from pulling at the position, and the new one carries on from wherever the panel is.
    panel->stopActionByTag(PANEL_SLIDE_TAG);
    panel->runAction(
        engine::tagged(engine::easeExponentialOut(engine::moveTo(PANEL_SLIDE_SECONDS, {0, 0})), PANEL_SLIDE_TAG));
    dimLayer_->setVisible(true);
    state_ = state;
}

void MainMenuScene::hidePanel(engine::Node* panel) {
    const float height = engine::Director::getInstance()->getVisibleSize().height;
    panel->stopActionByTag(PANEL_SLIDE_TAG);
    panel->runAction(
        engine::tagged(engine::easeExponentialOut(engine::moveTo(PANEL_SLIDE_SECONDS, {0, -height})), PANEL_SLIDE_TAG));
    // The buttons, the veil and the state change back at once, while the panel still needs
    // PANEL_SLIDE_SECONDS to leave the screen.
    mainMenuLayer_->enableMenu(true);
    dimLayer_->setVisible(false);
    state_ = MAIN_MENU_STATE_IDLE;
}

void MainMenuScene::showSettingMenu() { showPanel(settingLayer_.get(), MAIN_MENU_STATE_SETTING); }
void MainMenuScene::showAboutMenu() { showPanel(aboutLayer_.get(), MAIN_MENU_STATE_ABOUT); }
void MainMenuScene::showMoreGamesMenu() { showPanel(moreGamesLayer_.get(), MAIN_MENU_STATE_MORE_GAMES); }
void MainMenuScene::hideSettingMenu() { hidePanel(settingLayer_.get()); }
void MainMenuScene::hideAboutMenu() { hidePanel(aboutLayer_.get()); }
void MainMenuScene::hideMoreGamesMenu() { hidePanel(moreGamesLayer_.get()); }

// The veil stays off here because the exit dialog is a QuestionBox, which brings its own dim. The
// dialog itself belongs to the menu layer; the scene only switches the buttons and keeps the
// state.
void MainMenuScene::showExitMenu() {
    mainMenuLayer_->enableMenu(false);
    state_ = MAIN_MENU_STATE_EXIT;
}

void MainMenuScene::hideExitMenu() {
    mainMenuLayer_->enableMenu(true);
    state_ = MAIN_MENU_STATE_IDLE;
}

// ---- The back key's routes ----------------------------------------------------------------------------------------

void MainMenuScene::closeSetting() { settingLayer_->close(); }
void MainMenuScene::closeConfirmPhase1() { settingLayer_->confirmResetNo1(); }
void MainMenuScene::closeConfirmPhase2() { settingLayer_->confirmResetNo2(); }
void MainMenuScene::closeAbout() { aboutLayer_->close(); }
// The call comes back to this scene: close runs the panel's closed, which calls hideMoreGamesMenu,
// so the back key and the close button share one path.
void MainMenuScene::closeMoreGames() { moreGamesLayer_->close(); }
int MainMenuScene::getSettingLayerState() { return settingLayer_->getState(); }
