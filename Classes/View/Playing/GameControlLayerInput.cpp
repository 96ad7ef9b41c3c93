// The fingers, the sticks and the back key of the controls: the buttons, aiming a spell, the crystal refill and
// the stick signs that start the waves.

#include <fmt/core.h>

#include "Entities/Player/PlayerState.h"
#include "Extensions/ButtonPop.h"
#include "Preferences/ResourceList.h"
#include "View/ButtonSounds.h"
#include "View/Playing/GameControlLayer.h"
#include "View/Playing/GameWorldLayer.h"

namespace {

constexpr const char* SPENT_GEMS_FONT = "font_18-hd.fnt";
constexpr float SPENT_GEMS_DRIFT = 30;       // points the spent crystal sinks
constexpr float SPENT_GEMS_DURATION = 1.5f;  // seconds

}  // namespace

// ---- Buttons ------------------------------------------------------------------------------------------------------

bool GameControlLayer::onTouchBegan(engine::Touch* touch) {
    if (activeSkill_ != -1) return false;
    const engine::Vec2 p = touch->getLocation();
    if (pauseEnabled_ && pauseButton_->getBoundingBox().containsPoint(p)) {
        if (menuDelegate_) menuDelegate_->pause();
        PlayerState::getInstance()->saveGame();
        playClick();
        pop_button(pauseButton_);
        return true;
    }
    if (!skillEnabled_) return false;
    if (gemButtonRect_.containsPoint(p)) {
        restoreMana();
        return true;
    }
    for (int slot = 0; slot < SKILL_SLOTS; ++slot) {
        if (skillButtons_[slot] && skillButtons_[slot]->getBoundingBox().containsPoint(p)) {
            // Taken even when the controller refuses, so the finger cannot fall through to what lies beneath.
            activateSkill(slot, touch);
            return true;
        }
    }
    return false;
}

void GameControlLayer::onTouchMoved(engine::Touch* touch) {
    if (activeSkill_ != -1 && touch == activeTouch_.get()) updateSkillTarget(touch->getLocation());
}

void GameControlLayer::onTouchEnded(engine::Touch* touch) {
    if (activeSkill_ == -1 || touch != activeTouch_.get()) return;
    // Lifting the finger on the button itself calls the spell off.
    if (skillButtons_[activeSkill_]->getBoundingBox().containsPoint(touch->getLocation())) {
        cancelSkill();
    } else {
        executeSkill();
    }
}

// ---- Aiming -------------------------------------------------------------------------------------------------------

void GameControlLayer::activateSkill(int slot, engine::Touch* touch) {
    if (!delegate_ || !delegate_->activateSkill(slot)) return;
    activeSkill_ = slot;
    activeTouch_ = touch;
    updateSkillTarget(touch->getLocation());
    pop_button(skillButtons_[slot]);
}

void GameControlLayer::updateSkillTarget(engine::Vec2 screenPoint) {
    if (delegate_ && worldView_)
        delegate_->updateSkillTarget(activeSkill_, worldView_->convertToWorldCoordinate(screenPoint));
}

void GameControlLayer::executeSkill() {
    if (delegate_) delegate_->executeSkill(activeSkill_);
    activeSkill_ = -1;
    activeTouch_ = nullptr;
}

void GameControlLayer::cancelSkill() {
    if (delegate_) delegate_->cancelSkill(activeSkill_);
    activeSkill_ = -1;
    activeTouch_ = nullptr;
}

// ---- Crystal refill -----------------------------------------------------------------------------------------------

void GameControlLayer::restoreMana() {
    pop_button(gemButton_);
    const int spent = delegate_ ? delegate_->restoreMana() : 0;
    if (spent != 0) floatSpentGems(spent);
}

// A crystal with the price beside it sinks from under the bar and fades.
void GameControlLayer::floatSpentGems(int spent) {
    engine::Ref<engine::Sprite> gem = engine::Sprite::createWithSpriteFrame(ResourceList::getInstance()->currencyGem());
    gem->setPosition(informationBar_->getPosition() + engine::Vec2(20, -50));
    gem->setCascadeOpacityEnabled(true);
    engine::Ref<engine::Label> price = engine::Label::createWithBMFont(SPENT_GEMS_FONT, fmt::format("-{}", spent));
    price->setAnchorPoint({-0.1f, 0.5f});
    const engine::Size gemSize = gem->getContentSize();
    price->setPosition(gemSize.width, gemSize.height / 2);
    gem->addChild(price);
    addChild(gem);
    gem->runAction(engine::sequence(engine::spawn(engine::moveBy(SPENT_GEMS_DURATION, {0, -SPENT_GEMS_DRIFT}),
                                                  engine::fadeOut(SPENT_GEMS_DURATION)),
                                    engine::removeSelf()));
}

// ---- Sticks -------------------------------------------------------------------------------------------------------

void GameControlLayer::joystickControlBegan(VirtualJoystick* stick) {
    if (stick == moveJoystick_.get() && !moveSignDone_) {
        showJoystickMovementSign(false);
    } else if (stick == shootJoystick_.get() && !shootSignDone_) {
        showJoystickShootSign(false);
    }
    // The day start showed all three signs: the waves wait until both sticks have been taken.
    if (moveSignDone_ && shootSignDone_ && !handSignDone_) {
        showJoystickHandOnControl(false);
        if (delegate_) delegate_->startMonsterSpawner();
    }
}

void GameControlLayer::joystickControlMoved(VirtualJoystick*) {}

void GameControlLayer::joystickControlEnded(VirtualJoystick* stick) {
    if (stick == moveJoystick_.get() && delegate_) delegate_->stopMovement();
}

void GameControlLayer::joystickControlDidUpdate(VirtualJoystick* stick, float x, float y) {
    if (stick == shootJoystick_.get()) {
        if (delegate_) delegate_->shootWithX(x, y);
        return;
    }
    if (cameraJoystickActive_) {
        if (worldView_) worldView_->moveCameraWithX(x, y);
    } else if (delegate_) {
        delegate_->moveWithX(x, y);
    }
    // The world moves under a finger that holds still: the aim stays on what lies beneath it.
    if (activeSkill_ != -1) updateSkillTarget(activeTouch_->getLocation());
}

// ---- Back key -----------------------------------------------------------------------------------------------------

void GameControlLayer::backKeyReleased() {
    if (!keyDelegate_) return;
    switch (keyDelegate_->getPlayingState()) {
        case PLAYING_STATE_PLAYING:
            keyDelegate_->pauseKeyDlgt();
            break;
        case PLAYING_STATE_PAUSE:
            keyDelegate_->resumeFromPauseKeyDlgt();
            break;
        case PLAYING_STATE_GAME_OVER:
            keyDelegate_->quitFromGameOverKeyDlgt();
            break;
        case PLAYING_STATE_RESULT:
            keyDelegate_->quitFromGameResultKeyDlgt();
            break;
        case PLAYING_STATE_TUTORIAL:
        case PLAYING_STATE_NONE:
            break;
    }
}
