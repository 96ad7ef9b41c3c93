/*
 * Keeps a bullet's picture over its physics body and plays the explosion at its end. The kind
 * picks a row of the look table once, at init; after that each placement is worked out afresh from
 * the body, so no position is carried from frame to frame. The bullet must outlive the view's
 * calls, since it is held by a bare pointer.
 */
#include "Entities/Bullet/BulletSprite.h"

#include "Engine/actions/Action.h"
#include "Entities/Bullet/Bullet.h"
#include "Helper/Helper.h"
#include "Preferences/Constants.h"
#include "Preferences/ResourceList.h"

namespace {

/// One kind's look: where it sits over its body, and whether it flaps through an animation or shows one frame.
struct BulletLook {
    engine::Vec2 offset;  // points
    bool animated;
};

// One row for each BulletType, in the enumeration's order; only the fourth is animated.
const BulletLook LOOKS[BULLET_TYPE_COUNT] = {
    {{0, 7}, false}, {{0, 7}, false}, {{0, 7}, false}, {{0, 5}, true}, {{0, 5}, false}, {{0, 5}, false},
};

}  // namespace

engine::Ref<BulletSprite> BulletSprite::create(Bullet* bullet) {
    engine::Ref<BulletSprite> view = engine::make<BulletSprite>();
    if (!view->initWithBullet(bullet)) return nullptr;
    return view;
}

bool BulletSprite::initWithBullet(Bullet* bullet) {
    if (!Sprite::init()) return false;
    bullet_ = bullet;
    const BulletType type = bullet->getType();
    const BulletLook& look = LOOKS[type];
    displayOffset_ = look.offset;
    ResourceList* resources = ResourceList::getInstance();
    if (look.animated) {
        if (engine::Animation* flap = resources->bulletAnimation(type))
            runAction(engine::repeatForever(engine::animate(flap)));
    } else {
        setSpriteFrame(resources->bulletDisplayFrame(type));
    }
    return true;
}

void BulletSprite::onEnter() {
    Sprite::onEnter();
    update(0);
}

// The time is unused, so onEnter can pass 0 and still get a full placement.
void BulletSprite::update(float) {
    const b2Body* body = bullet_->getPhysicBody();
    // Before createBody and after cleanup there is no body, and the view stays where it is.
    if (!body) return;
    const b2Vec2& p = body->GetPosition();
    setPosition(p.x * constants::PTM_RATIO + displayOffset_.x,
                p.y * constants::PTM_RATIO * constants::HEIGHT_SCALING + displayOffset_.y);
}

void BulletSprite::explode(std::function<void()> done) {
    // An endless flap would otherwise go on changing the frame under the explosion.
    stopAllActions();
    engine::Animation* explosion = ResourceList::getInstance()->bulletExplosion(bullet_->getType());
    if (!explosion) {
        if (done) done();
        return;
    }
    setRotation(Helper::random_between(0, 360));
    runAction(engine::sequence(engine::animate(explosion), engine::call([done = std::move(done)] {
                                   if (done) done();
                               })));
}
