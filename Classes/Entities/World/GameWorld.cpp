/*
 * Holds the out-of-line part of the battle model: creation, the setters that take over the actors
 * and lists, and the combo counter. A list setter replaces the whole list, so the world drops its
 * references to the former entries.
 */
#include "Entities/World/GameWorld.h"

#include "Entities/Bullet/Bullet.h"
#include "Entities/Euis/Euis.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Monster/Monster.h"
#include "Entities/World/GameWorldSprite.h"
#include "Entities/World/Obstacle.h"

using engine::Ref;

Ref<GameWorld> GameWorld::create() { return engine::create<GameWorld>(); }

// Out of line, where the actors' types are complete.
GameWorld::GameWorld() = default;
GameWorld::~GameWorld() = default;

bool GameWorld::init() { return true; }

void GameWorld::setFortress(Ref<Fortress> fortress) { fortress_ = std::move(fortress); }

void GameWorld::setAsep(Ref<Asep> asep) { asep_ = std::move(asep); }

void GameWorld::setEuis(Ref<Euis> euis) { euis_ = std::move(euis); }

void GameWorld::setMonsters(std::vector<Ref<Monster>> monsters) { monsters_ = std::move(monsters); }

void GameWorld::setBullets(std::vector<Ref<Bullet>> bullets) { bullets_ = std::move(bullets); }

// Resetting the combo leaves the day's longest one standing: after 7, then 0, then 3, maxCombo_ is
// still 7.
void GameWorld::setComboCounter(int count) {
    comboCounter_ = count;
    if (maxCombo_ < count) maxCombo_ = count;
}
