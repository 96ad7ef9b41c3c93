/*
 * Keeps the mana and spell slots of the mage and decides whether a cast can start. A caster asks
 * canExecuteSkill first and then calls executeSkill, which takes the mana without asking again.
 * The view is built from her position, so that is set before it.
 */
#include "Entities/Euis/Euis.h"

#include <algorithm>

#include "Entities/Euis/EuisSprite.h"
#include "Entities/Items/Magic.h"

using engine::Ref;
using engine::Vec2;

Ref<Euis> Euis::create(Vec2 position) {
    Ref<Euis> euis = engine::make<Euis>();
    if (!euis->initWithPosition(position)) return nullptr;
    return euis;
}

Euis::Euis() = default;
Euis::~Euis() = default;

bool Euis::initWithPosition(Vec2 position) {
    mp_ = maxMP_ = EUIS_BASE_MP;
    mpRegen_ = EUIS_BASE_MP_REGEN;
    matk_ = EUIS_BASE_MATK;
    position_ = position;
    regen_.restart();
    sprite_ = EuisSprite::create(this);
    skills_.fill(nullptr);
    return sprite_ != nullptr;
}

void Euis::update(float dt) {
    for (const Ref<Magic>& spell : skills_) {
        if (spell) spell->update(dt);
    }
    // The cap holds at each tick: 99 mana with a regeneration of 5 gives 100, not 104.
    if (regen_.tick(dt)) mp_ = std::min(mp_ + mpRegen_, maxMP_);
}

Magic* Euis::getSkill(int slot) const { return slot >= 0 && slot < SKILL_SLOTS ? skills_[slot].get() : nullptr; }

void Euis::setSkill(Ref<Magic> spell, int slot) {
    if (slot >= 0 && slot < SKILL_SLOTS) skills_[slot] = std::move(spell);
}

bool Euis::haveEnoughMpForSkill(int slot) const {
    Magic* spell = getSkill(slot);
    // An empty slot counts as affordable here, so canExecuteSkill tests for the spell itself.
    return !spell || mp_ >= spell->getManacost();
}

bool Euis::canExecuteSkill(int slot) const {
    Magic* spell = getSkill(slot);
    return spell && haveEnoughMpForSkill(slot) && spell->isReady();
}

void Euis::executeSkill(Magic* spell) {
    // Needs a spell, not null. With 10 mana and a cost of 30 the result is 0, not -20.
    mp_ = std::max(mp_ - spell->getManacost(), 0);
    sprite_->animateCast(true);
}

void Euis::restoreMana() {
    mp_ = maxMP_;
    for (const Ref<Magic>& spell : skills_) {
        if (spell) spell->resetCooldown();
    }
}
