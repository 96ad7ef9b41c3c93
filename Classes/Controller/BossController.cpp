#include "Controller/BossController.h"

// The staging and the boss's skills come with the boss fight's full body; until then the fight is won at once.

BossController::BossController() = default;
BossController::~BossController() = default;

bool BossController::initWithGameWorld(GameWorld* world, b2World* physicWorld, GameWorldLayer* worldView,
                                       CutsceneLayer* cutsceneView) {
    if (!engine::Node::init()) return false;
    gameWorld_ = world;
    physicWorld_ = physicWorld;
    worldView_ = worldView;
    cutsceneView_ = cutsceneView;
    return true;
}

void BossController::startBossFight() {
    if (delegate_) delegate_->bossFightFinished();
}

void BossController::bossSpawned(Monster* boss) { boss_ = boss; }

void BossController::bossDefeated() {}

void BossController::update(float dt) { (void)dt; }
