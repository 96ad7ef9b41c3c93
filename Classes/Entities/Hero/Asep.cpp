/*
 * Keeps the hero's numbers and passes their changes on to the two objects he owns: the view, which
 * shows them, and the gun, which carries the factors of his buffs. addBuff() sets the gun's factor
 * and lights an overlay; update() then counts the buff down, starts the overlay's fade-out and
 * resets the gun on expiry. shoot() turns the gun's bullets into moving bodies. Health at 0 stops
 * damage, healing, new buffs and regeneration, while animateDie() is a separate call that plays
 * the death.
 */
#include "Entities/Hero/Asep.h"

#include <algorithm>
#include <cmath>

#include "Entities/Bullet/Bullet.h"
#include "Entities/Bullet/BulletSprite.h"
#include "Entities/Hero/AsepSprite.h"
#include "Entities/Items/Gun.h"
#include "Helper/Helper.h"
#include "Preferences/Constants.h"

using engine::Ref;

namespace {

/// A bullet spawns this many body radii ahead, give or take the error, drawn apart for each axis.
constexpr float SPAWN_DISTANCE = 2.5f;
// Each reach is thus between 2 and 3 radii: 0.7 to 1.05 m for a radius of 0.35 m.
constexpr float SPAWN_DISTANCE_ERROR = 0.5f;

}  // namespace

Ref<Asep> Asep::create(b2World* world, engine::Vec2 position) {
    Ref<Asep> asep = engine::make<Asep>();
    if (!asep->initWithWorld(world, position)) return nullptr;
    return asep;
}

Asep::Asep() = default;

Asep::~Asep() {
    // The view must not outlive its hero in the battle layer with a back pointer to nothing.
    if (sprite_) sprite_->removeFromParentAndCleanup(true);
}

bool Asep::initWithWorld(b2World* world, engine::Vec2 position) {
    if (!PhysicObject::initWithWorld(world, position)) return false;
    hp_ = maxHP_ = ASEP_BASE_HP;
    hpRegen_ = ASEP_BASE_HP_REGEN;
    moveSpeed_ = ASEP_BASE_MOVESPEED;
    buffs_.clear();
    createBody(world, position);
    ignored_ = false;
    directionTimer_ = 0;
    regen_.restart();
    // The body has to exist by now, because the view places itself from the body's position while
    // it is being created.
    sprite_ = AsepSprite::create(this);
    gun_ = nullptr;
    return true;
}

void Asep::createBody(b2World* world, engine::Vec2 position) {
    b2Body* body = bindCircleBody(world, position,
                                  {.type = b2_dynamicBody,
                                   .radius = ASEP_SIZE,
                                   .density = ASEP_DENSITY,
                                   .friction = 0,
                                   .linearDamping = constants::LINEAR_DAMPING,
                                   .category = constants::CATEGORY_PLAYER,
                                   .mask = constants::MASK_PLAYER});
    body->SetTransform(body->GetPosition(), FACING_DOWN);
}

void Asep::update(float dt) {
    buffs_.update(
        dt,
        [this](Buff& buff) {
            if (!buff.isAlmostExpired()) return;
            // Every frame of the last second; the view starts each fade-out once.
            switch (buff.getType()) {
                case BUFF_TYPE_GUARD:
                    sprite_->unguard();
                    break;
                case BUFF_TYPE_RAPID_FIRE:
                    sprite_->unrapid();
                    break;
                case BUFF_TYPE_AMPLIFY_DAMAGE:
                    sprite_->unamplify();
                    break;
                default:
                    break;
            }
        },
        [this](Buff& buff) { endBuff(buff); });
    if (gun_) gun_->update(dt);
    if (directionTimer_ > 0) directionTimer_ -= dt;
    // The death test comes first, so the regeneration clock stands still once he is dead and
    // cannot lift his health above 0 again. With 198 of 200 and 5 per tick he ends at 200, not
    // 203.
    if (!getDead() && regen_.tick(dt)) hp_ = std::min(hp_ + hpRegen_, maxHP_);
    sprite_->update(dt);
}

// Undoes startBuff() by setting the factor back to 1. Only these two kinds touch the gun, so the
// others have nothing to undo here.
void Asep::endBuff(const Buff& buff) {
    if (!gun_) return;
    if (buff.getType() == BUFF_TYPE_RAPID_FIRE) gun_->setAspdMultiplier(1.0f);
    if (buff.getType() == BUFF_TYPE_AMPLIFY_DAMAGE) gun_->setAtkMultiplier(1.0f);
}

void Asep::applyDamage(int damage) {
    if (getDead()) return;
    // A guarded hit becomes 0, so health stays as it is and the test below skips the flash and the
    // grunt.
    if (buffs_.has(BUFF_TYPE_GUARD)) damage = 0;
    hp_ = std::max(hp_ - damage, 0);
    if (damage >= 1) sprite_->takeDamage();
}

void Asep::restoreHealth(int amount) {
    if (getDead()) return;
    hp_ = std::min(hp_ + amount, maxHP_);
    sprite_->restoreHealth();
}

void Asep::addBuff(Ref<Buff> buff) {
    if (!buff || getDead()) return;
    // The move below empties `buff`; this second reference keeps the object at hand for the cases.
    const Ref<Buff> given = buff;
    switch (buffs_.add(std::move(buff))) {
        case BuffList::Added::Started:
            startBuff(*given);
            showBuff(given->getType());
            break;
        case BuffList::Added::Renewed:
            // The gun keeps its factor; only the overlay's fade-out is called off.
            showBuff(given->getType());
            break;
        default:
            break;
    }
}

// The kind decides the cast: a buff of either of these two kinds must really be a BuffMultiplier,
// since static_cast checks nothing at run time.
void Asep::startBuff(const Buff& buff) {
    if (!gun_) return;
    if (buff.getType() == BUFF_TYPE_RAPID_FIRE) {
        // A multiplier of 2 halves the time between volleys.
        gun_->setAspdMultiplier(1.0f / static_cast<const BuffMultiplier&>(buff).getMultiplier());
    } else if (buff.getType() == BUFF_TYPE_AMPLIFY_DAMAGE) {
        gun_->setAtkMultiplier(static_cast<const BuffMultiplier&>(buff).getMultiplier());
    }
}

void Asep::showBuff(BuffType type) {
    switch (type) {
        case BUFF_TYPE_GUARD:
            sprite_->guard();
            break;
        case BUFF_TYPE_RAPID_FIRE:
            sprite_->rapid();
            break;
        case BUFF_TYPE_AMPLIFY_DAMAGE:
            sprite_->amplify();
            break;
        default:
            break;  // slow, freeze and burn are only held
    }
}

bool Asep::canShoot() const { return !getDead() && gun_ && gun_->isReady(); }

std::vector<Ref<Bullet>> Asep::shoot(b2World* world) {
    if (!gun_) return {};
    sprite_->animateAttack();
    std::vector<Ref<Bullet>> bullets = gun_->getBullets();
    const b2Body* body = getPhysicBody();
    const float facing = body->GetAngle();
    const b2Vec2 from = body->GetPosition();
    const int n = static_cast<int>(bullets.size());
    // With 3 bullets and a spread of 0.1 the angles are facing - 0.1, facing and facing + 0.1; a
    // single bullet flies straight along the facing.
    for (int i = 0; i < n; ++i) {
        // A fan centred on the facing.
        const float a = facing + static_cast<float>(n - 1) * -VOLLEY_SPREAD / 2 + static_cast<float>(i) * VOLLEY_SPREAD;
        // Two separate draws can put the spawn point slightly off the line of fire; the velocity
        // below still follows the angle exactly.
        const float reachX = Helper::random_with_error(SPAWN_DISTANCE, SPAWN_DISTANCE_ERROR) * ASEP_SIZE;
        const float reachY = Helper::random_with_error(SPAWN_DISTANCE, SPAWN_DISTANCE_ERROR) * ASEP_SIZE;
        Bullet* bullet = bullets[i].get();
        bullet->createBody(world, {from.x + std::cos(a) * reachX, from.y + std::sin(a) * reachY});
        bullet->getPhysicBody()->SetLinearVelocity(bullet->getSpeedFactor() * b2Vec2(std::cos(a), std::sin(a)));
        // Body angles are counterclockwise radians and sprite rotations clockwise degrees, hence
        // the minus: an angle of -pi/2 gives a rotation of 90.
        bullet->getSprite()->setRotation(-a * Helper::DEGREES_PER_RADIAN);
    }
    return bullets;
}

void Asep::animateDie(std::function<void()> done) {
    ignored_ = true;
    freezeBody(true);
    disableBulletCollision();
    sprite_->animateDie(std::move(done));
}

void Asep::setGun(Ref<Gun> gun) { gun_ = std::move(gun); }
