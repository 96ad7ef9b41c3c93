/*
 * Holds the fortress's health and passes hits, heals and guard changes on to its view. Damage and
 * healing clamp health between 0 and the maximum, and the buff list decides whether a guard is
 * new, renewed or merely longer, which settles whether the view starts its effect.
 */
#include "Entities/Fortress/Fortress.h"

#include <algorithm>

#include "Entities/Fortress/FortressSprite.h"

using engine::Ref;
using engine::Vec2;

Ref<Fortress> Fortress::create(b2World* world, Vec2 position) {
    Ref<Fortress> fortress = engine::make<Fortress>();
    if (!fortress->initWithWorld(world, position)) return nullptr;
    return fortress;
}

Fortress::Fortress() = default;
Fortress::~Fortress() = default;

bool Fortress::initWithWorld(b2World* world, Vec2 position) {
    if (!PhysicObject::initWithWorld(world, position)) return false;
    hp_ = maxHP_ = FORTRESS_BASE_HP;
    hpRegen_ = FORTRESS_BASE_HP_REGEN;
    buffs_.clear();
    regen_.restart();
    createBody(world, position);
    // Built after the body, because the view reads the fortress's position as it starts.
    sprite_ = FortressSprite::create(this);
    return sprite_ != nullptr;
}

void Fortress::createBody(b2World* world, Vec2 position) { bindCircleBody(world, position, {.radius = BODY_RADIUS}); }

void Fortress::update(float dt) {
    buffs_.update(dt,
                  [this](Buff& buff) {
                      // This holds on every frame of the last second; unguard ignores the repeated
                      // calls.
                      if (buff.isAlmostExpired() && buff.getType() == BUFF_TYPE_GUARD) sprite_->unguard();
                  },
                  {});

    if (regen_.tick(dt)) hp_ = std::min(hp_ + hpRegen_, maxHP_);
}

void Fortress::applyDamage(int damage) {
    // Zeroing the damage also keeps the view from showing a hit.
    if (buffs_.has(BUFF_TYPE_GUARD)) damage = 0;
    hp_ = std::max(hp_ - damage, 0);
    if (damage >= 1) sprite_->takeDamage();
}

void Fortress::restoreHealth(int amount) {
    hp_ = std::min(hp_ + amount, maxHP_);
    sprite_->restoreHealth();
}

void Fortress::addBuff(Ref<Buff> buff) {
    if (!buff) return;
    // Read before the move below, which hands the buff away.
    const bool guard = buff->getType() == BUFF_TYPE_GUARD;
    const BuffList::Added added = buffs_.add(std::move(buff));
    // A merged guard is left out, since its effect is still running steadily.
    if (guard && (added == BuffList::Added::Started || added == BuffList::Added::Renewed)) sprite_->guard();
}
