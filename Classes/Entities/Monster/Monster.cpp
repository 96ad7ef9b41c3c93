/*
 * Carries a monster from its body's creation to its removal: set-up from the kind's row, damage,
 * the start of attacks and ends, and the holds that keep the body still. The body is built from
 * kind_, so setKind has to come before any initialiser, and the view is attached last, so damage
 * and the animate operations need setSprite first. The ends turn off collisions and start the
 * view's animation, while cleanup alone destroys the body.
 */
#include "Entities/Monster/Monster.h"

#include <algorithm>

#include "Entities/Monster/MonsterKind.h"
#include "Entities/Monster/MonsterSprite.h"
#include "Preferences/Constants.h"

Monster::~Monster() {
    // The view's pending actions reach back to this monster: a view left on its layer goes with it.
    if (sprite_ && sprite_->getParent()) sprite_->removeFromParentAndCleanup(true);
}

bool Monster::initWithWorld(b2World* world, engine::Vec2 position) {
    if (!PhysicObject::initWithWorld(world, position)) return false;
    target_ = nullptr;
    targetLocked_ = false;
    buffs_.clear();
    ignored_ = false;
    attackCooldown_ = 0;
    stunTimer_ = 0;
    holds_ = 0;
    createBody(world, position);
    sprite_ = nullptr;
    return true;
}

void Monster::createBody(b2World* world, engine::Vec2 position) {
    bindCircleBody(world, position,
                   {.type = b2_dynamicBody,
                    .radius = kind_->size,
                    .density = kind_->density,
                    .friction = 0,
                    .linearDamping = constants::LINEAR_DAMPING,
                    .category = constants::CATEGORY_MONSTER,
                    .mask = constants::MASK_MONSTER});
}

bool Monster::initWithLevel(int level, b2World* world, engine::Vec2 position) {
    if (!initWithWorld(world, position)) return false;
    // Level 1 reads row 0. The range is not tested here: MonsterOf does that before it calls this.
    level_ = level - 1;
    const MonsterStats& stats = kind_->levels[level_];
    type_ = kind_->type;
    melee_ = kind_->melee;
    hp_ = maxHP_ = stats.hp;
    def_ = stats.def;
    moveSpeed_ = stats.moveSpeed;
    atk_ = stats.atk;
    aspd_ = stats.aspd;
    range_ = stats.range;
    coin_ = stats.coin;
    return true;
}

float Monster::getMonsterSize() const { return kind_->size; }

void Monster::setSprite(engine::Ref<MonsterSprite> sprite) { sprite_ = std::move(sprite); }

void Monster::applyDamage(int damage) {
    // Leaving early keeps a heal from reviving the dead: at 0 HP, a damage of -5 changes nothing.
    if (getDead()) return;
    hp_ = std::max(0, hp_ - damage);
    sprite_->takeDamage();
}

bool Monster::canResponse() const {
    return !getDead() && !sprite_->isAnimatingAttack() && !buffs_.has(BUFF_TYPE_FREEZE);
}

void Monster::animateAttack(engine::Ref<engine::ActionInstant> hit) {
    attackCooldown_ = aspd_;
    sprite_->animateAttack(std::move(hit));
}

void Monster::animateDie(engine::Ref<engine::ActionInstant> done) {
    // Set before the view starts, so the monster already counts as ending while its animation
    // plays.
    ignored_ = true;
    disableCollision();
    // The dead tick no buffs, so a freeze would never give its hold back.
    releaseBody(BodyHold::Freeze);
    sprite_->animateDie(std::move(done));
}

void Monster::animateSucked(engine::Ref<engine::ActionInstant> done) {
    ignored_ = true;
    disableCollision();
    releaseBody(BodyHold::Freeze);
    sprite_->animateSucked(std::move(done));
}

void Monster::cleanup(b2World* world) {
    // A monster queued twice for removal goes once.
    if (!getPhysicBody()) return;
    // Box2D forbids destroying a body during a world step, hence the end of the frame. The pointer
    // set to null next is what a second call recognises.
    world->DestroyBody(getPhysicBody());
    setPhysicBody(nullptr);
    // Cleared directly, because releaseBody would call freezeBody on a body that no longer exists.
    holds_ = 0;
    sprite_->removeFromParentAndCleanup(true);
}

void Monster::holdBody(BodyHold reason) {
    const bool wasHeld = isBodyHeld();
    holds_ |= static_cast<unsigned>(reason);
    // freezeBody(true) belongs to the first hold; a further one just stops the body again. Attack
    // then Freeze takes holds_ from 1 to 3; releasing Attack leaves 2, still held, and releasing
    // Freeze gives 0 and frees the body.
    if (wasHeld) {
        getPhysicBody()->SetLinearVelocity(b2Vec2(0, 0));
    } else {
        freezeBody(true);
    }
}

void Monster::releaseBody(BodyHold reason) {
    const auto bit = static_cast<unsigned>(reason);
    // Lets callers release without asking first, as animateDie does for a monster that may not be
    // frozen.
    if (!(holds_ & bit)) return;
    holds_ &= ~bit;
    if (!isBodyHeld()) freezeBody(false);
}
