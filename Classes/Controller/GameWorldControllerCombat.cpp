#include <box2d/box2d.h>

#include "Controller/GameWorldController.h"
#include "Entities/Bullet/Bullet.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Monster/Monster.h"

// Placeholder bodies: combat is being built.

void GameWorldController::changeMonsterTargetToAsep(Monster*) {}
void GameWorldController::addMonsterKilled(Monster*) {}
void GameWorldController::bullet(Bullet*, Monster*) {}
void GameWorldController::bullet(Bullet*, Asep*) {}
void GameWorldController::bullet(Bullet*, Fortress*) {}
void GameWorldController::beginContact(b2Contact*) {}
void GameWorldController::endContact(b2Contact*) {}
void GameWorldController::preSolve(b2Contact*, const b2Manifold*) {}
void GameWorldController::postSolve(b2Contact*, const b2ContactImpulse*) {}
void GameWorldController::attackAsep(Monster*) {}
void GameWorldController::suckMonster(Monster*) {}
void GameWorldController::updateMonsters(float) {}
void GameWorldController::updateOthers(float) {}
