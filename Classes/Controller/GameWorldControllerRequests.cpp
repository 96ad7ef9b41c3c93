#include "Controller/GameWorldController.h"
#include "Entities/Monster/Monster.h"

// Placeholder bodies: the sub-controllers' requests are being built.

void GameWorldController::spawnMonster(Monster*) {}
void GameWorldController::firstWaveReady() {}
void GameWorldController::firstWaveFinished() {}
void GameWorldController::finalWaveReady() {}
void GameWorldController::finalWaveFinished() {}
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
