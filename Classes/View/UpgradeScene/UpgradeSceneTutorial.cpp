#include "Entities/Player/PlayerState.h"
#include "View/UpgradeScene/UpgradeContainerLayer.h"
#include "View/UpgradeScene/UpgradeScene.h"

// The shop's first-visit tutorial. Setup has already switched dragging, the HUD and the back key off and opened
// the dialogue overlay; the tutorial's last step is endTutorial, which turns the shop on again.

void UpgradeScene::performTutorial() {
    // The guided tour is still to come: until it does, the first visit ends the tutorial at once, the way the
    // tour's last step ends it, so the shop is usable from its first visit.
    endTutorial();
}

void UpgradeScene::endTutorial() {
    PlayerState* player = PlayerState::getInstance();
    player->setUpgradeTutorialPlayed(true);
    player->saveGame();
    scrollLayer_->setDraggingEnabled(true);
    containerLayer_->enableMenu(true);
    // With the tutorial played, the current page's menu comes on.
    reloadAllLayer();
    state_ = UPGRADE_STATE_IDLE;
    containerLayer_->setKeyboardEnabled(true);
}
