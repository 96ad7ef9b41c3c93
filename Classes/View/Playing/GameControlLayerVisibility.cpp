// Showing, hiding and locking the controls and HUD, and the stick signs of the day start and the tutorial.

#include "View/Playing/GameControlLayer.h"

namespace {

// The top row's slide is a relative move, down to show and up to hide, while the sticks are put at
// fixed homes.
constexpr float SLIDE_DISTANCE = 75;    // points the top elements travel
constexpr float SLIDE_DURATION = 0.5f;  // seconds
constexpr float SIGN_FADE_IN = 0.2f;    // seconds
constexpr float SIGN_FADE_OUT = 1.0f;   // seconds
constexpr float SIGN_BOB = 10;          // points
constexpr float SIGN_BOB_STEP = 0.3f;   // seconds a way
constexpr float BLUR_DURATION = 0.3f;   // seconds
constexpr uint8_t BLURRED_OPACITY = 40;
// Marks a sign's fade, so that fadeSign can stop the earlier fade without also stopping a bounce
// on the same sprite.
constexpr int SIGN_FADE_TAG = 1;

}  // namespace

void GameControlLayer::showController(bool show, bool animated) {
    showSkill(show, animated);
    showJoystick(show, animated);
    enablePause(show);
}

// Adds 75 points to each node's present y to hide it and takes them off to show it, whatever the
// state was before. Hides and shows therefore have to alternate for the row to end up where it
// began.
void GameControlLayer::showSkill(bool show, bool animated) {
    const engine::Vec2 slide(0, show ? -SLIDE_DISTANCE : SLIDE_DISTANCE);
    std::vector<engine::Node*> top{informationBar_, pauseButton_};
    for (engine::Sprite* button : skillButtons_) {
        if (button) top.push_back(button);
    }
    for (engine::Node* node : top) {
        if (animated) {
            node->runAction(engine::easeExponentialOut(engine::moveBy(SLIDE_DURATION, slide)));
        } else {
            node->setPosition(node->getPosition() + slide);
        }
    }
    // Takes effect at the call, not at the end of the slide.
    enableSkill(show);
}

void GameControlLayer::showJoystick(bool show, bool animated) {
    (void)animated;  // the sticks' own fade is short enough to run either way
    // Only showing puts the sticks back home; hiding leaves them where they are.
    if (show) {
        moveJoystick_->setPosition(moveJoystickHome());
        shootJoystick_->setPosition(shootJoystickHome());
    }
    moveJoystick_->showJoystick(show);
    // Once the camera stick is active the shoot stick is neither shown nor hidden here, and
    // enableJoystickShoot passes it over in the same way.
    if (!cameraJoystickActive_) shootJoystick_->showJoystick(show);
    enableJoystick(show);
}

void GameControlLayer::enablePause(bool enabled) { pauseEnabled_ = enabled; }

void GameControlLayer::enableController(bool enabled) {
    enableSkill(enabled);
    enableJoystick(enabled);
    enablePause(enabled);
}

// A snapshot to hand back to setControls later. The values are matched by position, so their order
// must stay that of the struct's fields.
GameControlLayer::Controls GameControlLayer::getControls() const {
    return {moveJoystick_->getEnabled(), shootJoystick_->getEnabled(), skillEnabled_, pauseEnabled_};
}

void GameControlLayer::setControls(const Controls& controls) {
    enableJoystickMovement(controls.move);
    enableJoystickShoot(controls.shoot);
    enableSkill(controls.skill);
    enablePause(controls.pause);
}

void GameControlLayer::enableSkill(bool enabled) {
    skillEnabled_ = enabled;
    // -1 stands for no active skill. Locking cancels a skill in progress, so setControls with
    // skill off does so too.
    if (!enabled && activeSkill_ != -1) cancelSkill();
}

void GameControlLayer::enableJoystick(bool enabled) {
    enableJoystickMovement(enabled);
    enableJoystickShoot(enabled);
}

void GameControlLayer::enableJoystickMovement(bool enabled) { moveJoystick_->enableJoystick(enabled); }

void GameControlLayer::enableJoystickShoot(bool enabled) {
    if (!cameraJoystickActive_) shootJoystick_->enableJoystick(enabled);
}

void GameControlLayer::setJoystickToFloat(bool floating) {
    moveJoystick_->setFloating(floating);
    shootJoystick_->setFloating(floating);
}

// Hide the shoot stick before this call if it has to go: afterwards showController and
// showJoystick no longer change whether it is shown.
void GameControlLayer::activateCameraJoystick() {
    cameraJoystickActive_ = true;
    moveJoystick_->setPosition(moveJoystickHome());
    moveJoystick_->showJoystick(true);
}

// ---- Signs --------------------------------------------------------------------------------------------------------

void GameControlLayer::showAllJoystickSign(bool show) {
    showJoystickMovementSign(show);
    showJoystickShootSign(show);
    showJoystickHandOnControl(show);
}

void GameControlLayer::showJoystickMovementSign(bool show) {
    fadeSign(moveSign_, show);
    // Hiding counts as done at once, while the sign still takes a second to fade.
    moveSignDone_ = !show;
}

void GameControlLayer::showJoystickShootSign(bool show) {
    fadeSign(shootSign_, show);
    shootSignDone_ = !show;
}

void GameControlLayer::showJoystickHandOnControl(bool show) {
    fadeSign(handSign_, show);
    handSignDone_ = !show;
}

void GameControlLayer::fadeSign(engine::Sprite* sign, bool show) {
    // Two fades at once would both write the opacity: a sign shown again 0.1 s into its 1 s
    // fade-out would be in after 0.2 s, then end up transparent.
    sign->stopActionByTag(SIGN_FADE_TAG);
    sign->runAction(
        engine::tagged(show ? engine::fadeIn(SIGN_FADE_IN) : engine::fadeOut(SIGN_FADE_OUT), SIGN_FADE_TAG));
}

void GameControlLayer::bounceJoystickMovementSign(engine::FiniteAction then) { bounceSign(moveSign_, then); }

void GameControlLayer::bounceJoystickShootSign(engine::FiniteAction then) { bounceSign(shootSign_, then); }

// Two bobs of 10 points down and up take 4 × 0.3 = 1.2 s and leave the sign where it started. The
// follow-up, if there is one, runs on the sign after them.
void GameControlLayer::bounceSign(engine::Sprite* sign, engine::FiniteAction then) {
    const engine::Vec2 down(0, -SIGN_BOB), up(0, SIGN_BOB);
    std::vector<engine::FiniteAction> steps{engine::moveBy(SIGN_BOB_STEP, down), engine::moveBy(SIGN_BOB_STEP, up),
                                            engine::moveBy(SIGN_BOB_STEP, down), engine::moveBy(SIGN_BOB_STEP, up)};
    if (then) steps.push_back(then);
    sign->runAction(engine::sequence(steps));
}

void GameControlLayer::blurSkillSet(bool blur) {
    for (engine::Sprite* button : skillButtons_) {
        // Changes the look only, to 40 of 255 or back to full; skillEnabled_ stays as it is.
        if (button) button->runAction(engine::fadeTo(BLUR_DURATION, blur ? BLURRED_OPACITY : 255));
    }
}
