// A monster view's effects: the hit feedback, the slow and burn looks, notices, marks and the two ends.

#include "Engine/graphics/Texture.h"
#include "Entities/Monster/Monster.h"
#include "Entities/Monster/MonsterEffects.h"
#include "Entities/Monster/MonsterSprite.h"
#include "Preferences/Constants.h"
#include "Preferences/ResourceList.h"

using engine::Ref;
using engine::Sprite;
using engine::Vec2;

namespace {

/// The red of a hit and of a spell's target.
constexpr engine::Color3B HURT_RED{255, 64, 64};
/// Seconds the health bar stays after a hit, then seconds it takes to fade.
constexpr float HEALTH_BAR_SHOWN = 1.0f;
constexpr float HEALTH_BAR_FADE = 1.0f;
/// Seconds of the red's fade back to white.
constexpr float HURT_TINT_TIME = 0.5f;

/// The dust a dying monster vanishes in: more and wider for bigger monsters (s, body radius in metres).
monster_effects::SmokePuff deathSmoke(float size) {
    // The particle count loses its fraction: size 0.5 gives 10 particles spread 10 units each way,
    // size 0.33 gives 6 particles (from 6.6).
    return {static_cast<int>(size * 20), Vec2(20 * size, 20 * size), 0.8f, 0.2f, {1, 1, 1, 0.8f}, {1, 1, 1, 0.3f}};
}

/// Side of a particle: the texture's width, ± a quarter of it.
void sizeByTexture(engine::ParticleSystem& particles, engine::Texture2D* texture) {
    // Without a texture the width is 0, so the particles get no size instead of the call failing.
    // A texture 16 wide gives start sizes from 12 to 20.
    const float width = texture ? texture->getContentSize().width : 0;
    particles.setStartSize(width);
    particles.setStartSizeVar(width / 4);
    // The special value ties the end size to each particle's own start size, so a particle neither
    // grows nor shrinks while it lives.
    particles.setEndSize(engine::ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
}

}  // namespace

// Builds the emitter only: the caller still has to place it, add it to a parent and start it, as
// animateDie does.
Ref<engine::ParticleSystem> monster_effects::smokePuff(const SmokePuff& look) {
    Ref<engine::ParticleSystem> puff = engine::ParticleSystem::create(look.particles);
    engine::Texture2D* texture = ResourceList::getInstance()->smokeEffectParticle();
    puff->setTexture(texture);
    puff->setPosVar(look.spread);
    puff->setDuration(0.3f);
    // At this rate 0.3 seconds would allow 1920 particles, so the limit given at creation is what
    // counts: a puff of 10 is full after about 2 milliseconds and appears as one burst.
    puff->setEmissionRate(6400);
    puff->setLife(look.life);
    puff->setLifeVar(look.lifeVariance);
    puff->setAngle(90);
    puff->setAngleVar(10);
    puff->setStartSpin(0);
    puff->setStartSpinVar(30);
    puff->setEndSpin(0);
    puff->setEndSpinVar(30);
    puff->setStartColor(look.startColor);
    puff->setEndColor(look.endColor);
    puff->setBlendAdditive(false);
    sizeByTexture(*puff, texture);
    puff->setEmitterMode(engine::ParticleMode::Gravity);
    puff->setSpeed(60);
    puff->setSpeedVar(20);
    puff->setPositionType(engine::ParticlePositionType::Relative);
    return puff;
}

void MonsterSprite::takeDamage() {
    // Dropping the earlier countdown first makes a new hit restart the full second. Otherwise the
    // older fade would go on and hide the bar too soon.
    healthBarBase_->stopActionByTag(TAG_HEALTH_BAR);
    // An interrupted fade leaves the bar partly transparent, so full opacity has to be put back
    // before the new wait begins.
    healthBarBase_->setOpacity(255);
    healthBarBase_->runAction(engine::tagged(
        engine::sequence(engine::delay(HEALTH_BAR_SHOWN), engine::fadeOut(HEALTH_BAR_FADE)), TAG_HEALTH_BAR));
    // Two tints running at once would both write the body's colour, so the old one ends before the
    // red is set again.
    body_->stopActionByTag(TAG_DAMAGE_TINT);
    body_->setColor(HURT_RED);
    body_->runAction(engine::tagged(engine::tintTo(HURT_TINT_TIME, engine::Color3B::white()), TAG_DAMAGE_TINT));
}

// Sets the red without a fade, so it lasts until something else changes the colour. A hit tint
// still running is stopped first, as it would turn the body white again.
void MonsterSprite::markAsMagicTarget() {
    body_->stopActionByTag(TAG_DAMAGE_TINT);
    body_->setColor(HURT_RED);
}

void MonsterSprite::unmarkAsMagicTarget() {
    // A running hit tint ends white by itself.
    if (!body_->getActionByTag(TAG_DAMAGE_TINT)) body_->setColor(engine::Color3B::white());
}

void MonsterSprite::slow() {
    // A pause of 0.1 to 0.3 s between plays, drawn once, so slowed monsters do not flicker in step.
    const float u = static_cast<float>(lrand48()) / 2147483648.0f;
    // Maps u from 0..1 to a pause around 0.2: u = 0 gives 0.1, u = 0.5 gives 0.2, and u close to 1
    // gives nearly 0.3.
    const float pause = (u * 2 - 1) * 0.1f + 0.2f;
    // The loop never ends by itself, so slowing an already slowed monster must replace it rather
    // than stack a second one.
    effectOverlay_->stopActionByTag(TAG_SLOW);
    effectOverlay_->runAction(
        engine::tagged(engine::repeatForever(engine::sequence(
                           engine::animate(ResourceList::getInstance()->buffSlowAnimation()), engine::delay(pause))),
                       TAG_SLOW));
}

void MonsterSprite::unslow() {
    effectOverlay_->stopActionByTag(TAG_SLOW);
    // Stopping the animation leaves its last frame on the overlay; setting a null frame clears it.
    // The cast gives the null a definite type for the call.
    effectOverlay_->setSpriteFrame(static_cast<engine::SpriteFrame*>(nullptr));
}

void MonsterSprite::burn() {
    // The member tracks one burn emitter, so the previous one leaves the scene before the pointer
    // moves on to the new one.
    if (burnParticles_) burnParticles_->removeFromParent();
    engine::Texture2D* texture = ResourceList::getInstance()->buffBurnParticle();
    // The limit of 6 is reached before the emission time ends: 64 per second over 0.3 seconds
    // would come to about 19.
    burnParticles_ = engine::ParticleSystem::create(6);
    burnParticles_->setTexture(texture);
    burnParticles_->setPosVar({10, 10});
    burnParticles_->setDuration(0.3f);
    burnParticles_->setEmissionRate(64);
    burnParticles_->setLife(0.5f);
    burnParticles_->setLifeVar(0.2f);
    burnParticles_->setAngle(90);
    burnParticles_->setAngleVar(10);
    burnParticles_->setStartColor({1, 1, 1, 1});
    burnParticles_->setEndColor({1, 1, 1, 0.8f});
    burnParticles_->setBlendAdditive(true);
    sizeByTexture(*burnParticles_, texture);
    burnParticles_->setEmitterMode(engine::ParticleMode::Gravity);
    burnParticles_->setSpeed(80);
    burnParticles_->setSpeedVar(20);
    burnParticles_->setPositionType(engine::ParticlePositionType::Relative);
    // The member still refers to the emitter after it has burnt out, so it stays in place until
    // the next burn removes it. The smoke in animateDie, which nobody keeps, removes itself
    // instead.
    burnParticles_->setAutoRemoveOnFinish(false);
    burnParticles_->setPosition(getPosition());
    // The emitter becomes a sibling of this sprite, which is why it takes the sprite's own
    // position and order.
    if (Node* parent = getParent()) parent->addChild(burnParticles_, getLocalZOrder());
    burnParticles_->resetSystem();
}

// The notice hangs on the parent, so it does not follow or shrink with the sprite. Without a
// parent nothing is shown.
void MonsterSprite::showNotice(engine::SpriteFrame* frame) {
    Node* parent = getParent();
    if (!parent) return;
    Ref<Sprite> notice = Sprite::createWithSpriteFrame(frame);
    notice->setPosition(getPosition() + Vec2(0, 30));
    notice->setScale(1.5f);
    parent->addChild(notice, constants::MAX_ZORDER);
    // The three run together: the notice shrinks from 1.5 to 1 within 0.2 seconds, while it fades
    // and climbs from 30 to 65 above the sprite's position at the call. It is removed after 0.75
    // seconds, just as the fade ends.
    notice->runAction(engine::spawn(engine::scaleTo(0.2f, 1), engine::fadeTo(0.75f, 0),
                                    engine::sequence(engine::moveBy(0.75f, {0, 35}), engine::removeSelf())));
}

void MonsterSprite::miss() { showNotice(ResourceList::getInstance()->missNotif()); }

void MonsterSprite::critical() { showNotice(ResourceList::getInstance()->criticalNotif()); }

// Ends the running looks first, then leaves the smoke in the parent, where it can outlast this
// sprite.
void MonsterSprite::animateDie(Ref<engine::ActionInstant> done) {
    cancelAttackAnimation();
    unfreeze();
    unslow();
    healthBarBase_->setVisible(false);
    shadow_->setVisible(false);
    if (Node* parent = getParent()) {
        Ref<engine::ParticleSystem> smoke = monster_effects::smokePuff(deathSmoke(monster_->getMonsterSize()));
        smoke->setPosition(getPosition());
        smoke->setAutoRemoveOnFinish(true);
        parent->addChild(smoke, getLocalZOrder());
        smoke->resetSystem();
    }
    // Outside the parent test, so that the callback is run even when there is no place for smoke.
    runAction(done);
}

void MonsterSprite::animateSucked(Ref<engine::ActionInstant> done) {
    // The callback comes second in the sequence, so it waits until the sprite has shrunk to
    // nothing.
    runAction(engine::sequence(engine::scaleTo(0.3f, 0), done));
}

// Plays the animation once at the sprite's place plus the offset; the helper sprite then removes
// itself, so no caller has to track it.
void MonsterSprite::playInParent(engine::Animation* animation, Vec2 offset) {
    Node* parent = getParent();
    if (!parent) return;
    Ref<Sprite> effect = Sprite::create();
    effect->setPosition(getPosition() + offset);
    parent->addChild(effect, getLocalZOrder());
    effect->runAction(engine::sequence(engine::animate(animation), engine::removeSelf()));
}
