// The title menu's input beyond its buttons: dragging the background, the back key, the exit dialog, and the
// shell's reply about its list of games.

#include "Engine/actions/Action.h"
#include "Engine/scene/Director.h"
#include "View/ButtonSounds.h"
#include "View/MainMenu/MainMenuLayer.h"

namespace {

constexpr float SPRING_BACK_SECONDS = 1.0f;
constexpr float EXIT_RAISE = 10;  // the question above the box's centre, points

}  // namespace

// ---- Dragging the background --------------------------------------------------------------------------------------

bool MainMenuLayer::touchBegan(engine::Touch* touch) {
    // One finger drags; a second is ignored.
    if (dragging_) return false;
    dragging_ = true;
    touchOffset_ = touch->getLocation() - parallax_->getPosition();
    parallax_->stopActionByTag(SPRING_BACK_TAG);
    return true;
}

void MainMenuLayer::touchMoved(engine::Touch* touch) { parallax_->setPosition(touch->getLocation() - touchOffset_); }

void MainMenuLayer::touchEnded(engine::Touch*) {
    dragging_ = false;
    parallax_->runAction(
        engine::tagged(engine::easeExponentialOut(engine::moveTo(SPRING_BACK_SECONDS, {0, 0})), SPRING_BACK_TAG));
}

// ---- Back key -----------------------------------------------------------------------------------------------------

void MainMenuLayer::backKeyReleased() {
    if (!delegate_) return;
    switch (delegate_->getMainMenuState()) {
        case MAIN_MENU_STATE_IDLE:
            showExitConfirmation();
            break;
        case MAIN_MENU_STATE_SETTING:
            switch (delegate_->getSettingLayerState()) {
                case SETTING_STATE_IDLE:
                    delegate_->closeSetting();
                    break;
                case SETTING_STATE_CONFIRM_1:
                    delegate_->closeConfirmPhase1();
                    break;
                case SETTING_STATE_CONFIRM_2:
                    delegate_->closeConfirmPhase2();
                    break;
            }
            break;
        case MAIN_MENU_STATE_ABOUT:
            delegate_->closeAbout();
            break;
        case MAIN_MENU_STATE_MORE_GAMES:
            delegate_->closeMoreGames();
            break;
        case MAIN_MENU_STATE_EXIT:
            confirmExitNo();
            break;
        default:
            break;
    }
}

// ---- Exit dialog --------------------------------------------------------------------------------------------------

void MainMenuLayer::showExitConfirmation() {
    exitDialog_ = QuestionBox::createQuestion(
        EXIT_QUESTION, EXIT_RAISE,
        [] {
            playClick();
            engine::Director::getInstance()->end();
        },
        [this] { confirmExitNo(); });
    addChild(exitDialog_);
    exitDialog_->popUp();
    delegate_->showExitMenu();
    playClick();
}

void MainMenuLayer::confirmExitNo() {
    if (exitDialog_) exitDialog_->removeFromParent();
    exitDialog_ = nullptr;
    delegate_->hideExitMenu();
    playClick();
}

// ---- The shell's reply --------------------------------------------------------------------------------------------

void MainMenuLayer::moreAppsLoadFailed() {
    // The reply can come late, from a slow shell: it opens the panel only over the bare menu, never over a panel
    // or the exit dialog that the player has opened meanwhile.
    if (delegate_ && delegate_->getMainMenuState() == MAIN_MENU_STATE_IDLE) delegate_->showMoreGamesMenu();
}
