/*
 * Paces a barrage of lightning strikes and draws each one. The owner calls activate, then each
 * frame update and isReady, and answers a true isReady with addTarget, which uses up one strike
 * and restarts the wait. The skill deals no damage itself: it keeps the damage and radius for the
 * owner, whose callback runs when the bolt lands.
 */
#include "Controller/DarkLightningSkill.h"

#include "Engine/actions/Action.h"
#include "Engine/graphics/Sprite.h"
#include "Preferences/Constants.h"
#include "Preferences/ResourceList.h"

namespace {

constexpr int QUANTITY = 3;
constexpr float LIGHTNING_DELAY = 1.0f;  // seconds
constexpr float RADIUS = 1.5f;           // metres
/// Seconds the warning circle takes to shrink into place and brighten, and to fade once the bolt lands.
constexpr float CIRCLE_IN = 0.25f;
constexpr float CIRCLE_OUT = 0.25f;

}  // namespace

engine::Ref<DarkLightningSkill> DarkLightningSkill::create() { return engine::create<DarkLightningSkill>(); }

bool DarkLightningSkill::init() {
    quantity_ = QUANTITY;
    lightningDelay_ = LIGHTNING_DELAY;
    damage_ = 0;
    radius_ = RADIUS;
    return true;
}

void DarkLightningSkill::activate() {
    active_ = true;
    strikesLeft_ = quantity_;
    // A zero timer makes the first strike ready at once; with three strikes and a one-second delay
    // they start at about 0, 1 and 2 seconds. Activating again in mid-barrage restores the full
    // count.
    strikeTimer_ = 0;
}

void DarkLightningSkill::update(float dt) {
    if (strikeTimer_ > 0) strikeTimer_ -= dt;
}

bool DarkLightningSkill::isReady() const { return active_ && strikesLeft_ > 0 && strikeTimer_ <= 0; }

void DarkLightningSkill::addTarget(engine::Vec2 point, engine::Node* layer, std::function<void()> onStrike) {
    --strikesLeft_;
    // Set afresh, not added to, so a frame's overshoot is dropped and two strikes are never closer
    // than the delay.
    strikeTimer_ = lightningDelay_;
    if (strikesLeft_ == 0) active_ = false;

    ResourceList* list = ResourceList::getInstance();
    // The point comes in metres and height is scaled on screen, while the bolt's z-order below
    // takes the unscaled y.
    const engine::Vec2 at(point.x * constants::PTM_RATIO, point.y * constants::PTM_RATIO * constants::HEIGHT_SCALING);

    engine::Ref<engine::Sprite> circle = engine::Sprite::createWithSpriteFrame(list->monsterBossLightningCircle());
    circle->setPosition(at);
    // Starts at twice its final scale: with a radius of 1.5 it shrinks from 1.5 to 0.75.
    circle->setScale(radius_);
    circle->setOpacity(0);
    layer->addChild(circle, 0);
    circle->runAction(engine::spawn(engine::easeExponentialOut(engine::scaleTo(CIRCLE_IN, radius_ / 2)),
                                    engine::fadeTo(CIRCLE_IN, 255)));

    engine::Ref<engine::Sprite> bolt = engine::Sprite::create();
    bolt->setPosition(at);
    bolt->setAnchorPoint({0.5f, 0});
    layer->addChild(bolt, constants::Constants::Z_ORDER(point.y));
    engine::Ref<engine::Sprite> impact = engine::Sprite::create();
    impact->setAnchorPoint({0, 0.2f});
    // As the bolt's child, the impact goes when the bolt removes itself.
    bolt->addChild(impact);

    engine::Sprite* fading = circle.get();
    bolt->runAction(engine::sequence(
        engine::delay(STRIKE_WARNING), engine::call([fading] {
            // The bolt goes on without waiting for the circle's fade.
            fading->runAction(engine::sequence(engine::fadeTo(CIRCLE_OUT, 0), engine::removeSelf()));
        }),
        engine::call(std::move(onStrike)), engine::animate(list->monsterBossLightningBullet()), engine::removeSelf()));
    // Waits as long as the bolt does, so both animations start together.
    impact->runAction(
        engine::sequence(engine::delay(STRIKE_WARNING), engine::animate(list->monsterBossLightningExplosion())));
}
