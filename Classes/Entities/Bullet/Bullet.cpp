/*
 * Turns a bullet kind into a sensor circle with a view: one table row gives the speed in init and
 * the circle and filter in createBody, so init comes first. Bullet and view point at each other,
 * the bullet holding the reference and the view a bare pointer, so both the destructor and cleanup
 * take the view out of its parent. A spent bullet goes through explode while it still has its
 * body, and then through cleanup.
 */
#include "Entities/Bullet/Bullet.h"

#include "Entities/Bullet/BulletSprite.h"
#include "Preferences/Constants.h"

namespace {

/// One bullet kind's body: its circle, its speed and which side its filter puts it on.
struct BulletRow {
    float radius;  // metres
    float speed;   // metres per second
    uint16_t category;
    uint16_t mask;
};

// Indexed by BulletType, so the rows must stand in the enumeration's order. A kind added at the
// end without a row would get radius 0, speed 0 and an empty filter.
const BulletRow BULLETS[BULLET_TYPE_COUNT] = {
    {Bullet::BULLET_1_SIZE, Bullet::BULLET_1_SPEED_FACTOR, constants::CATEGORY_BULLET_PLAYER,
     constants::MASK_BULLET_PLAYER},
    {Bullet::BULLET_2_SIZE, Bullet::BULLET_2_SPEED_FACTOR, constants::CATEGORY_BULLET_PLAYER,
     constants::MASK_BULLET_PLAYER},
    {Bullet::BULLET_SPECIAL_SIZE, Bullet::BULLET_SPECIAL_SPEED_FACTOR, constants::CATEGORY_BULLET_PLAYER,
     constants::MASK_BULLET_PLAYER},
    {Bullet::BULLET_ENEMY_1_SIZE, Bullet::BULLET_ENEMY_1_SPEED_FACTOR, constants::CATEGORY_BULLET_MONSTER,
     constants::MASK_BULLET_MONSTER},
    {Bullet::BULLET_ENEMY_2_SIZE, Bullet::BULLET_ENEMY_2_SPEED_FACTOR, constants::CATEGORY_BULLET_MONSTER,
     constants::MASK_BULLET_MONSTER},
    {Bullet::BULLET_BOSS_SPECIAL_ATTACK_SIZE, Bullet::BULLET_BOSS_SPECIAL_ATTACK_SPEED_FACTOR,
     constants::CATEGORY_BOSS_SPECIAL_ATTACK, constants::MASK_BOSS_SPECIAL_ATTACK},
};

}  // namespace

engine::Ref<Bullet> Bullet::create(BulletType type) { return engine::create<Bullet>(type); }

Bullet::~Bullet() {
    // A bullet let go without its clean-up must not leave a view behind that points back at it.
    if (sprite_) sprite_->removeFromParentAndCleanup(true);
}

bool Bullet::init(BulletType type) {
    // This check also covers the view's own table, which is indexed by the same kind without a
    // test.
    if (type < 0 || type >= BULLET_TYPE_COUNT) return false;
    type_ = type;
    speedFactor_ = BULLETS[type].speed;
    // The view reads the kind while it is built, so type_ is set before. If it cannot start,
    // sprite_ stays null and init still succeeds, which is why the other methods test it.
    sprite_ = BulletSprite::create(this);
    return true;
}

void Bullet::createBody(b2World* world, engine::Vec2 position) {
    const BulletRow& row = BULLETS[type_];
    bindCircleBody(
        world, position,
        {.type = b2_dynamicBody, .radius = row.radius, .sensor = true, .category = row.category, .mask = row.mask});
}

void Bullet::setSprite(engine::Ref<BulletSprite> sprite) { sprite_ = std::move(sprite); }

void Bullet::update(float dt) {
    if (sprite_) sprite_->update(dt);
}

void Bullet::explode(std::function<void()> done) {
    disableCollision();
    getPhysicBody()->SetLinearVelocity(b2Vec2(0, 0));
    if (sprite_) {
        sprite_->explode(std::move(done));
    } else if (done) {
        done();
    }
}

void Bullet::cleanup(b2World* world) {
    if (sprite_) sprite_->removeFromParentAndCleanup(true);
    if (b2Body* body = getPhysicBody()) {
        world->DestroyBody(body);
        // Forgetting the destroyed body lets a second cleanup skip it.
        setPhysicBody(nullptr);
    }
}
