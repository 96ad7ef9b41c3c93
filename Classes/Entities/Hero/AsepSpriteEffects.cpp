// The hero view's effects: the muzzle flash, hits and heals, the buff overlays and the death.

#include "Engine/actions/Action.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Hero/AsepSprite.h"
#include "Entities/Items/Gun.h"
#include "Extensions/HealthTint.h"
#include "Extensions/NullFrame.h"
#include "Extensions/ParticleBurst.h"
#include "Helper/AudioPlayer.h"
#include "Preferences/ResourceList.h"

using namespace engine;

namespace {

/// Seconds the bar shows fully after a hit or heal, then seconds of its fade back.
constexpr float HEALTH_BAR_HOLD = 1.0f;
constexpr float HEALTH_BAR_FADE = 1.0f;
/// An overlay's blink-out: seconds and blinks.
constexpr float BLINK_OUT_TIME = 1.0f;
constexpr int BLINK_OUT_BLINKS = 10;

/// The puff of smoke the hero falls in: six puffs at once, rising and fading.
ParticleBurst deathSmoke(Vec2 position) {
    ParticleBurst smoke;
    smoke.particles = 6;
    smoke.position = position;
    smoke.positionVar = {8, 8};
    smoke.duration = 0.3f;
    // At this rate the 6 particles are all out after about a millisecond, far inside the 0.3 s
    // duration.
    smoke.emissionRate = 6400;
    smoke.life = 0.8f;
    smoke.lifeVar = 0.2f;
    smoke.speed = 60;
    smoke.speedVar = 20;
    smoke.startSpinVar = 30;
    smoke.endSpinVar = 30;
    smoke.angle = 90;
    smoke.angleVar = 10;
    smoke.startOpacity = 0.8f;
    return smoke;
}

}  // namespace

void AsepSprite::animateAttack() {
    const Gun* gun = asep_->getGun();
    if (!gun) return;
    // The spark's animation ends on an empty frame, so it vanishes by itself.
    sparkSprite_->stopAllActions();
    // With the old actions stopped, a volley fired during the last flash starts its own from the
    // first frame.
    sparkSprite_->runAction(animate(ResourceList::getInstance()->gunSparkAnimation(gun->getType())));
}

// Shared by hits and heals, which differ here only in the tint. Stopping the tagged action first
// gives a second hit its full second of bar; otherwise the older fade would pull the opacity down
// meanwhile.
void AsepSprite::flash(Color3B colour) {
    healthBarBase_->stopActionByTag(TAG_HEALTH_BAR);
    healthBarBase_->setOpacity(255);
    healthBarBase_->runAction(
        tagged(sequence(delay(HEALTH_BAR_HOLD), fadeTo(HEALTH_BAR_FADE, HEALTH_BAR_RESTING_OPACITY)), TAG_HEALTH_BAR));
    if (!bodySprite_) return;
    bodySprite_->stopActionByTag(TAG_TINT);
    flash_health_tint(bodySprite_, colour, TAG_TINT);
}

void AsepSprite::takeDamage() {
    flash(HIT_TINT);
    AudioPlayer::getInstance()->playSFX(ResourceList::getInstance()->asepGruntSfx());
}

void AsepSprite::restoreHealth() { flash(HEAL_TINT); }

void AsepSprite::switchOn(Sprite* overlay, Animation* animation, int onTag, int offTag) {
    overlay->stopActionByTag(onTag);
    // A blink-out still running from the last buff would blank this one when it ends.
    overlay->stopActionByTag(offTag);
    // A blink-out stopped halfway may have left the overlay hidden.
    overlay->setVisible(true);
    if (animation) overlay->runAction(tagged(repeatForever(animate(animation)), onTag));
}

void AsepSprite::blinkOut(Sprite* overlay, Sprite* partner, int onTag, int offTag) {
    // Without this, each frame of a buff's last second would stack another blink on the overlay.
    if (overlay->getActionByTag(offTag)) return;
    auto blank = [overlay, partner, onTag] {
        for (Sprite* part : {overlay, partner}) {
            if (!part) continue;
            // The loop has to stop before the empty frame goes in, or its next frame would bring
            // the picture back.
            part->stopActionByTag(onTag);
            part->setSpriteFrame(NullFrame::create());
        }
    };
    // Only the overlay's sequence carries the blanking, and it blanks both sprites; the partner
    // merely blinks alongside. Calling off the overlay's blink-out therefore spares the partner's
    // picture too.
    overlay->runAction(tagged(sequence(blink(BLINK_OUT_TIME, BLINK_OUT_BLINKS), call(blank)), offTag));
    if (partner) partner->runAction(tagged(blink(BLINK_OUT_TIME, BLINK_OUT_BLINKS), offTag));
}

void AsepSprite::guard() {
    switchOn(guardEffect_, ResourceList::getInstance()->magicGuardBuffAsepAnim(), TAG_GUARD, TAG_UNGUARD);
}

void AsepSprite::unguard() { blinkOut(guardEffect_, nullptr, TAG_GUARD, TAG_UNGUARD); }

void AsepSprite::rapid() {
    switchOn(rapidFireEffect_, ResourceList::getInstance()->magicRapidFireBuffAnim(), TAG_RAPID_FIRE, TAG_UNRAPID_FIRE);
}

void AsepSprite::unrapid() { blinkOut(rapidFireEffect_, nullptr, TAG_RAPID_FIRE, TAG_UNRAPID_FIRE); }

void AsepSprite::amplify() {
    ResourceList* resources = ResourceList::getInstance();
    switchOn(amplifyEffect_, resources->magicAmplifyDamageBuffAnim(), TAG_AMPLIFY, TAG_UNAMPLIFY);
    // The same tags can serve both overlays, since actions are looked up on each sprite by itself.
    switchOn(amplifyBackEffect_, resources->magicAmplifyDamageBackBuffAnim(), TAG_AMPLIFY, TAG_UNAMPLIFY);
}

void AsepSprite::unamplify() { blinkOut(amplifyEffect_, amplifyBackEffect_, TAG_AMPLIFY, TAG_UNAMPLIFY); }

// Expects the hero's health to be gone already; otherwise the next update() would call pose(),
// which needs the torso removed here and would replace the fainted pictures.
void AsepSprite::animateDie(std::function<void()> done) {
    bodyTimer_ = legTimer_ = 0;
    ResourceList* resources = ResourceList::getInstance();
    if (Node* layer = getParent()) {
        // The smoke goes into the layer at the view's own depth, so it is not tied to the view's
        // parts.
        layer->addChild(deathSmoke(getPosition()).create(resources->asepSmokeEffectParticle()), getLocalZOrder());
    }
    if (Animation* faint = resources->asepFaintAnim()) {
        legSprite_->runAction(tagged(repeatForever(animate(faint)), TAG_FAINT));
    }
    if (const Gun* gun = asep_->getGun()) gunSprite_->setSpriteFrame(resources->gunFainted(gun->getType()));
    reorderChild(legSprite_, 1);
    reorderChild(gunSprite_, 2);
    // The callback waits on the legs because they stay through the death, while the torso is
    // removed below. An empty `done` is allowed.
    legSprite_->runAction(sequence(delay(DIE_DURATION), call([done = std::move(done)] {
                                       if (done) done();
                                   })));
    AudioPlayer::getInstance()->playSFX(resources->asepDeadSfx());
    healthBarBase_->setVisible(false);
    if (bodySprite_) {
        bodySprite_->removeFromParentAndCleanup(true);
        // The plain pointer must not outlast the child list's hold on the torso; null also tells
        // flash() to skip the tint.
        bodySprite_ = nullptr;
    }
}
