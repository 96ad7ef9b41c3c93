#include "Controller/TutorialController.h"

#include <box2d/box2d.h>

#include <memory>

#include "Engine/actions/Action.h"
#include "Entities/Hero/Asep.h"
#include "Entities/World/GameWorld.h"
#include "Helper/Helper.h"

// The machinery under the script: the steps' order, the scripted walk and the words the script is written in.
// The steps themselves are in TutorialControllerSteps.cpp.

namespace {

/// Metres from its destination at which the scripted walk has arrived.
constexpr float ARRIVAL_DISTANCE = 0.5f;
/// Metres the walk must close on its destination to count as headway.
constexpr float HEADWAY = 0.1f;

}  // namespace

TutorialController::TutorialController() = default;
TutorialController::~TutorialController() = default;

bool TutorialController::initWithGameWorld(GameWorld* world, CutsceneLayer* cutsceneView,
                                           GameControlLayer* controlView) {
    gameWorld_ = world;
    cutsceneView_ = cutsceneView;
    controlView_ = controlView;
    return true;
}

void TutorialController::startTutorial() {
    state_ = TUTORIAL_STATE_EXPLAIN_OBJECTIVE;
    tutorialExplainObjective();
}

void TutorialController::advance() {
    const TutorialState was = state_;
    state_ = TutorialState(was + 1);
    switch (was) {
        case TUTORIAL_STATE_EXPLAIN_OBJECTIVE:
            tutorialExplainInterface();
            break;
        case TUTORIAL_STATE_EXPLAIN_INTERFACE:
            tutorialMove();
            break;
        case TUTORIAL_STATE_MOVE:
            tutorialShoot();
            break;
        case TUTORIAL_STATE_SHOOT:
            tutorialKillMonster();
            break;
        case TUTORIAL_STATE_KILL_MONSTER:
            tutorialUseSkill();
            break;
        case TUTORIAL_STATE_USE_SKILL:
            tutorialRestoreMana();
            break;
        case TUTORIAL_STATE_RESTORE_MANA:
            if (delegate_) delegate_->tutorialFinished();
            break;
        case TUTORIAL_STATE_FINISHED:
            state_ = TUTORIAL_STATE_FINISHED;
            break;
    }
}

// ---- The scripted walk -------------------------------------------------------------------------------------------

void TutorialController::moveAsepToPosition(engine::Vec2 destination) {
    moving_ = true;
    destination_ = destination;
    headwayDistance_ = gameWorld_->getAsep()->getPositionInVec2().distance(destination);
    sinceHeadway_ = 0;
}

void TutorialController::update(float dt) {
    if (!moving_) return;
    Asep* asep = gameWorld_->getAsep();
    const engine::Vec2 at = asep->getPositionInVec2();
    const float distance = at.distance(destination_);
    if (distance < ARRIVAL_DISTANCE) {
        asepReachDestination();
        return;
    }
    // Pause and the back key are off while the script runs, so a hero held up by a tree or the fortress would
    // hold the player with him: without headway for a while, he is put where he was going.
    if (distance <= headwayDistance_ - HEADWAY) {
        headwayDistance_ = distance;
        sinceHeadway_ = 0;
    } else if ((sinceHeadway_ += dt) >= WALK_STUCK_SECONDS) {
        b2Body* body = asep->getPhysicBody();
        body->SetTransform(b2Vec2(destination_.x, destination_.y), body->GetAngle());
        asepReachDestination();
        return;
    }
    const engine::Vec2 way = (destination_ - at).normalized();
    if (delegate_) delegate_->moveAsepToX(way.x, way.y);
}

void TutorialController::asepReachDestination() {
    stopAsep(Asep::FACING_DOWN);
    moving_ = false;
    if (advanceOnArrival_) {
        advanceOnArrival_ = false;
        advance();
    }
}

void TutorialController::advanceOnceArrived() {
    if (moving_) {
        advanceOnArrival_ = true;
    } else {
        advance();
    }
}

// ---- The script's words ------------------------------------------------------------------------------------------

std::function<void()> TutorialController::guarded(std::function<void()> fn) const {
    // The overlay may outlive the controller by a frame or so when the day is left; its callbacks then do nothing.
    return [alive = std::weak_ptr<bool>(liveness()), fn = std::move(fn)] {
        const std::shared_ptr<bool> live = alive.lock();
        if (live && *live) fn();
    };
}

void TutorialController::say(ChatboxType speaker, bool fromLeft, std::vector<DialogueLine> lines,
                             std::function<void()> then) {
    for (DialogueLine& line : lines) {
        if (auto* action = std::get_if<std::function<void()>>(&line)) *action = guarded(std::move(*action));
    }
    cutsceneView_->showPersistentTextbox(speaker, std::move(lines), fromLeft, guarded(std::move(then)));
}

void TutorialController::after(float seconds, std::function<void()> then) {
    cutsceneView_->runAction(engine::sequence(engine::delay(seconds), engine::call(guarded(std::move(then)))));
}

void TutorialController::continueDialogue() { cutsceneView_->continueInteruptedTextbox(); }

std::function<void()> TutorialController::resume() {
    return guarded([this] { continueDialogue(); });
}

void TutorialController::stopAsep(float angle) {
    b2Body* body = gameWorld_->getAsep()->getPhysicBody();
    body->SetLinearVelocity(b2Vec2(0, 0));
    body->SetTransform(body->GetPosition(), angle);
}
