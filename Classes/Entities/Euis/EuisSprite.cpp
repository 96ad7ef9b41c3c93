/*
 * Shows the mage through a child image that runs either the idle loop or a cast, told apart by
 * action tags. Entering the scene starts the loop, a cast stops it, and the cast's own last steps
 * start it again.
 */
#include "Entities/Euis/EuisSprite.h"

#include "Entities/Euis/Euis.h"
#include "Extensions/ParticleBurst.h"
#include "Preferences/Constants.h"
#include "Preferences/ResourceList.h"

using namespace engine;

Ref<EuisSprite> EuisSprite::create(Euis* euis) {
    Ref<EuisSprite> sprite = make<EuisSprite>();
    if (!sprite->initWithEuis(euis)) return nullptr;
    return sprite;
}

bool EuisSprite::initWithEuis(Euis* euis) {
    if (!Sprite::init()) return false;
    euis_ = euis;
    Vec2 at = euis->getPosition();
    setPosition(at.x * constants::PTM_RATIO, at.y * constants::PTM_RATIO * constants::HEIGHT_SCALING);
    Ref<Sprite> image = Sprite::create();
    image->setAnchorPoint({0.5f, 0.2f});
    image->setPosition(0, 0);
    addChild(image);
    image_ = image;
    return true;
}

void EuisSprite::onEnter() {
    Sprite::onEnter();
    animateIdleForever();
}

void EuisSprite::animateIdleForever() {
    // Ends a loop already running, so repeated calls never stack two of them.
    image_->stopActionByTag(TAG_IDLE);
    image_->runAction(tagged(repeatForever(animate(ResourceList::getInstance()->euisIdleAnim())), TAG_IDLE));
}

void EuisSprite::animateShock() {
    image_->stopActionByTag(TAG_IDLE);
    // Stopping the cast also drops its closing step, which would start the idle loop again.
    image_->stopActionByTag(TAG_CAST);
}

void EuisSprite::animateCast(bool fast) { animateCast(fast, nullptr); }

void EuisSprite::animateCast(bool fast, Ref<ActionInstant> then) {
    ResourceList* list = ResourceList::getInstance();
    // With a slow motion factor of 0.1, a fast cast has s = 10.
    const float s = fast ? 1 / constants::SLOW_MOTION_FACTOR : 1;
    std::vector<FiniteAction> steps{animate(list->euisCastAnim()), call([this] { animateIdleForever(); })};
    if (then) steps.emplace_back(then);
    image_->stopActionByTag(TAG_IDLE);
    // A cast still playing gives way, or its end would start the idle loop under this one.
    image_->stopActionByTag(TAG_CAST);
    image_->runAction(tagged(speed(sequence(std::move(steps)), s), TAG_CAST));

    ParticleBurst sparkles;
    sparkles.particles = 8;
    sparkles.position = {-16, 36};
    sparkles.positionVar = {2, 2};
    // Times are divided by s and rates multiplied by it, so the burst keeps its amount and reach.
    // At s = 10 it lasts 0.03 seconds at 6400 particles a second, still 192 by rate, and a sparkle
    // covers 400 * 0.08 = 32 points, as 40 * 0.8 does at s = 1.
    sparkles.duration = 0.3f / s;
    sparkles.emissionRate = 640 * s;
    sparkles.life = 0.8f / s;
    sparkles.lifeVar = 0.2f / s;
    sparkles.gravity = {0, -72 * s};
    sparkles.speed = 40 * s;
    sparkles.speedVar = 10 * s;
    sparkles.startSpinVar = 30;
    sparkles.endSpinVar = 30;
    addChild(sparkles.create(list->sparkleEffectParticle()), getLocalZOrder());
}
