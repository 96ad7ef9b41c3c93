#include "Controller/GameWorldController.h"

#include <box2d/box2d.h>

#include "Entities/Bullet/Bullet.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Monster/Monster.h"
#include "Entities/World/GameWorld.h"

// Placeholder bodies: the battle controller is being built.

GameWorldController::GameWorldController() = default;
GameWorldController::~GameWorldController() = default;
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
void GameWorldController::changeMonsterTargetToAsep(Monster*) {}
void GameWorldController::addMonsterKilled(Monster*) {}
void GameWorldController::bullet(Bullet*, Monster*) {}
void GameWorldController::bullet(Bullet*, Asep*) {}
void GameWorldController::bullet(Bullet*, Fortress*) {}
void GameWorldController::queueDying(PhysicObject*) {}
void GameWorldController::beginContact(b2Contact*) {}
void GameWorldController::endContact(b2Contact*) {}
void GameWorldController::preSolve(b2Contact*, const b2Manifold*) {}
void GameWorldController::postSolve(b2Contact*, const b2ContactImpulse*) {}
void GameWorldController::spawnMonster(Monster*) {}
void GameWorldController::firstWaveReady() {}
void GameWorldController::firstWaveFinished() {}
void GameWorldController::finalWaveReady() {}
void GameWorldController::finalWaveFinished() {}
void GameWorldController::startSlowMotion() {}
void GameWorldController::stopSlowMotion() {}
void GameWorldController::startDarkenBackground() {}
void GameWorldController::stopDarkenBackground() {}
void GameWorldController::attackAsep(Monster*) {}
void GameWorldController::suckMonster(Monster*) {}
void GameWorldController::moveAsepToX(float, float) {}
void GameWorldController::spawnTutorialMonster(engine::Vec2) {}
void GameWorldController::spawnTutorialMonsterGroup(engine::Vec2) {}
void GameWorldController::destroyAllMonsters() {}
void GameWorldController::tutorialFinished() {}
void GameWorldController::spawnBoss(engine::Vec2, int) {}
void GameWorldController::bossSpawningMinions(int) {}
void GameWorldController::bossFightFinished() {}
void GameWorldController::finalBossFightFinished() {}
void GameWorldController::enableControllerForFinalBlow() {}
void GameWorldController::startMonsterSpawner() {}
void GameWorldController::moveWithX(float, float) {}
void GameWorldController::shootWithX(float, float) {}
void GameWorldController::stopMovement() {}
bool GameWorldController::activateSkill(int) { return false; }
void GameWorldController::updateSkillTarget(int, engine::Vec2) {}
void GameWorldController::executeSkill(int) {}
void GameWorldController::cancelSkill(int) {}
int GameWorldController::restoreMana() { return 0; }
bool GameWorldController::isGemEnoughForRestoreMana() { return false; }
void GameWorldController::initPhysicWorld() {}
void GameWorldController::initGameWorld() {}
void GameWorldController::updatePhysicWorld(float) {}
void GameWorldController::updateAsep(float) {}
void GameWorldController::updateEuis(float) {}
void GameWorldController::updateFortress(float) {}
void GameWorldController::updateMonsters(float) {}
void GameWorldController::updateBullets(float) {}
void GameWorldController::updateOthers(float) {}
void GameWorldController::checkGameOver() {}
void GameWorldController::processDyingObjects() {}
