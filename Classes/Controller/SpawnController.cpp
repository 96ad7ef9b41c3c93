#include "Controller/SpawnController.h"

#include "Entities/Monster/Monster.h"

// Placeholder bodies: the wave spawner is being built.

bool SpawnController::initWithGameWorld(GameWorld* world, b2World* physicWorld) {
    gameWorld_ = world;
    physicWorld_ = physicWorld;
    return true;
}
void SpawnController::update(float) {}
void SpawnController::activateSpawner() { active_ = true; }
void SpawnController::spawnAdditionalMonster(int n) {
    pendingAdditional_ += n;
    additional_ += n;
}
void SpawnController::deactivateAdditionalSpawner() {
    additional_ -= pendingAdditional_;
    pendingAdditional_ = 0;
}
void SpawnController::calculateMonstersNumber() {}
void SpawnController::calculateMonstersSpawnChance() {}
void SpawnController::spawnMonster() {}
void SpawnController::advanceState() {}
engine::Ref<Monster> SpawnController::randomizeMonster() { return nullptr; }
engine::Vec2 SpawnController::randomizePosition() { return {}; }
