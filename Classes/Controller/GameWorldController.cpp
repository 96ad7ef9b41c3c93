#include "Controller/GameWorldController.h"

#include <box2d/box2d.h>

#include "Entities/Bullet/Bullet.h"
#include "Entities/Monster/Monster.h"
#include "Entities/World/GameWorld.h"

// Placeholder bodies: the battle controller is being built.

GameWorldController::GameWorldController() = default;
bool GameWorldController::init() { return engine::Node::init(); }
void GameWorldController::startGame() {}
void GameWorldController::update(float) {}
void GameWorldController::pauseGame() {}
void GameWorldController::resumeGame() {}
void GameWorldController::leaveDay() {}
void GameWorldController::beginDay() {}
void GameWorldController::addSlowMotion() {}
void GameWorldController::removeSlowMotion() {}
void GameWorldController::addDarkenBackground() {}
void GameWorldController::removeDarkenBackground() {}
void GameWorldController::queueDying(PhysicObject*) {}
void GameWorldController::startSlowMotion() {}
void GameWorldController::stopSlowMotion() {}
void GameWorldController::startDarkenBackground() {}
void GameWorldController::stopDarkenBackground() {}
void GameWorldController::initPhysicWorld() {}
void GameWorldController::initGameWorld() {}
void GameWorldController::updatePhysicWorld(float) {}
void GameWorldController::updateAsep(float) {}
void GameWorldController::updateEuis(float) {}
void GameWorldController::updateFortress(float) {}
void GameWorldController::updateBullets(float) {}
void GameWorldController::checkGameOver() {}
void GameWorldController::processDyingObjects() {}
