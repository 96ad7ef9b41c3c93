/*
 * Drives the aiming circle from the first aim to the burst. activate shows the circle and starts
 * the per-frame update, which copies the spell's target to the sprite; deactivate undoes both.
 * animateCircle plays the burst and ends in deactivate by itself, so a cast needs no separate call
 * to it.
 */
#include "Entities/Magic/AimedMagicSprite.h"

#include "Engine/actions/Action.h"
#include "Entities/Items/Magic.h"
#include "Preferences/Constants.h"
#include "Preferences/ResourceList.h"

using namespace engine;

namespace {

/// The circle picture of an aimed spell's kind.
SpriteFrame* circleFrameOf(MagicType type) {
    const ResourceList* list = ResourceList::getInstance();
    switch (type) {
        case MAGIC_TYPE_ICE1:
            return list->magicIceCircle();
        case MAGIC_TYPE_FIRE1:
            return list->magicFireCircle();
        case MAGIC_TYPE_LIGHTNING1:
            return list->magicLightningCircle();
        case MAGIC_TYPE_BLACKHOLE:
            return list->magicBlackholeCircle();
        default:
            return nullptr;
    }
}

}  // namespace

bool AimedMagicSprite::initWithMagic(Magic* magic) {
    if (!dynamic_cast<AimedMagic*>(magic) || !MagicSprite::initWithMagic(magic)) return false;
    circle_ = Sprite::createWithSpriteFrame(circleFrameOf(magic->getType()));
    return true;
}

// The unchecked cast relies on the dynamic_cast in initWithMagic, and on magic_ not having been
// cleared by forgetMagic.
AimedMagic* AimedMagicSprite::aimed() const { return static_cast<AimedMagic*>(magic_); }

void AimedMagicSprite::placeAtTarget() {
    const Vec2 target = aimed()->getTarget();
    setPosition(target.x * constants::PTM_RATIO, target.y * constants::PTM_RATIO * constants::HEIGHT_SCALING);
}

void AimedMagicSprite::activate() {
    // A burst cut short by a cancel leaves its scale and fade behind; a new aim starts whole.
    circle_->stopAllActions();
    // A radius of 2.5 m gives 2.5 * 0.4 = 1, the picture's own size.
    circle_->setScale(aimed()->getRadius() * CIRCLE_SCALE_PER_METRE);
    circle_->setOpacity(255);
    if (!circle_->getParent()) addChild(circle_);
    placeAtTarget();
    scheduleUpdate();
}

void AimedMagicSprite::deactivate() {
    circle_->removeFromParentAndCleanup(true);
    unscheduleUpdate();
}

void AimedMagicSprite::animateCircle(std::function<void()> onDone) {
    placeAtTarget();
    const float time = constants::SLOW_MOTION_FACTOR * BURST_TIME;
    // onDone runs before deactivate, so the circle is still attached and the sprite still follows
    // the target when the caller's step starts.
    circle_->runAction(sequence(spawn(easeBackIn(scaleBy(time, 1.5f * circle_->getScale())), fadeOut(time)),
                                call(std::move(onDone)), call([this] { deactivate(); })));
}

void AimedMagicSprite::update(float) { placeAtTarget(); }
