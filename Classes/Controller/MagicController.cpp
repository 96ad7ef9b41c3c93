#include "Controller/MagicController.h"

#include "Entities/Items/Magic.h"

// The spells' own effects come with the spell controller's full body; until then a cast only runs the item.

engine::Ref<MagicController> MagicController::create(GameWorld* world, GameWorldLayer* view) {
    engine::Ref<MagicController> controller = engine::make<MagicController>();
    if (!controller->initWithGameWorld(world, view)) return nullptr;
    return controller;
}

MagicController::MagicController() = default;
MagicController::~MagicController() = default;

bool MagicController::initWithGameWorld(GameWorld* world, GameWorldLayer* view) {
    gameWorld_ = world;
    worldView_ = view;
    activeTargetSkill_ = -1;
    blackholeActive_ = false;
    return true;
}

void MagicController::update(float dt) { (void)dt; }

void MagicController::activateSkill(int slot) { activeTargetSkill_ = slot; }

void MagicController::updateSkillTarget(int slot, engine::Vec2 target) {
    (void)slot;
    (void)target;
}

void MagicController::executeSkill(Magic* magic) {
    activeTargetSkill_ = -1;
    magic->execute();
}

void MagicController::cancelSkill(int slot) {
    (void)slot;
    activeTargetSkill_ = -1;
}
