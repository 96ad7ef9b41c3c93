#include "Controller/TutorialController.h"

// The seven scripted steps come with the tutorial's full body; until then the tutorial ends as soon as it starts.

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
    state_ = TUTORIAL_STATE_FINISHED;
    if (delegate_) delegate_->tutorialFinished();
}

void TutorialController::update(float dt) { (void)dt; }

void TutorialController::movementTracked() {}
void TutorialController::shootTracked() {}
void TutorialController::monsterKillTracked() {}
void TutorialController::skillUsageTracked() {}
void TutorialController::restoreManaTracked() {}
