#include "Controller/GameWorldController.h"

// Placeholder bodies: the player commands are being built.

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
