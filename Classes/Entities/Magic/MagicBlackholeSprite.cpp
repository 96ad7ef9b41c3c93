/*
 * Runs a black hole as a timed sequence on the sprite: the vortex opens, the pull is switched on,
 * the spell's duration passes, the pull is switched off and the vortex closes. The pull flag on
 * the spell and the delegate callbacks tell the controller about each stage. Vortex and cloud are
 * added to the sprite's parent, not to the sprite, so cleanup has to take the vortex away itself.
 */
#include "Entities/Magic/MagicBlackholeSprite.h"

#include "Engine/actions/Action.h"
#include "Engine/graphics/ParticleSystem.h"
#include "Entities/Items/MagicKinds.h"
#include "Helper/AudioPlayer.h"
#include "Preferences/Constants.h"
#include "Preferences/ResourceList.h"

using namespace engine;

namespace {

/// The cloud that spirals into the vortex for as long as it stands open; points, degrees and seconds.
Ref<ParticleSystem> makeCloud(float radius, float pullTime) {
    Ref<ParticleSystem> cloud = ParticleSystem::create(200);
    Texture2D* texture = ResourceList::getInstance()->magicBlackholeParticle();
    // Without a texture the width is 0, and so are the particle sizes derived from it.
    const float width = texture ? texture->getContentSize().width : 0;
    cloud->setTexture(texture);
    cloud->setPosVar({100, 100});
    // Emission covers the opening as well as the pull: for a 4 second spell it lasts 4.5 seconds
    // and stops as the vortex begins to close.
    cloud->setDuration(pullTime + MagicBlackholeSprite::OPEN_TIME);
    cloud->setEmissionRate(80);
    cloud->setLife(1.0f);
    cloud->setLifeVar(0.25f);
    cloud->setAngle(0);
    cloud->setAngleVar(360);
    cloud->setStartSpin(90);
    cloud->setStartSpinVar(90);
    cloud->setEndSpin(0);
    cloud->setEndSpinVar(90);
    cloud->setStartColor({0.5f, 0.5f, 0.5f, 1.0f});
    cloud->setEndColor({0.5f, 0.5f, 0.5f, 0.7f});
    cloud->setBlendAdditive(false);
    cloud->setStartSize(width * 1.5f);
    cloud->setStartSizeVar(width / 4);
    cloud->setEndSize(width * 1.5f / 4);
    cloud->setEndSizeVar(width / 4 / 4);
    cloud->setEmitterMode(ParticleMode::Radius);
    // Particles start around half the spell's radius, converted to points, and end near the
    // centre, which draws them inwards.
    cloud->setStartRadius(radius / 2 * constants::PTM_RATIO);
    cloud->setStartRadiusVar(10);
    cloud->setEndRadius(0);
    cloud->setEndRadiusVar(5);
    cloud->setRotatePerSecond(100);
    cloud->setRotatePerSecondVar(10);
    cloud->setPositionType(ParticlePositionType::Relative);
    cloud->setAutoRemoveOnFinish(true);
    return cloud;
}

}  // namespace

bool MagicBlackholeSprite::initWithMagic(Magic* magic) {
    if (!dynamic_cast<MagicBlackhole*>(magic) || !AimedMagicSprite::initWithMagic(magic)) return false;
    vortex_ = Sprite::create();
    // Starts at nothing so that the scaleTo in animateAction has something to open.
    vortex_->setScale(0);
    return true;
}

MagicBlackhole* MagicBlackholeSprite::hole() const { return static_cast<MagicBlackhole*>(magic_); }

void MagicBlackholeSprite::animateAction() {
    Node* layer = getParent();
    // The parent is the battle layer that holds the effect; without one the pull is not scheduled
    // either.
    if (!layer) return;
    MagicBlackhole* spell = hole();
    vortex_->setPosition(getPosition());
    layer->addChild(vortex_, constants::Constants::Z_ORDER(spell->getTarget().y));
    vortex_->runAction(repeatForever(animate(ResourceList::getInstance()->magicBlackholeAnim())));
    vortex_->runAction(scaleTo(OPEN_TIME, 1.0f));

    Ref<ParticleSystem> cloud = makeCloud(spell->getRadius(), spell->getDuration());
    cloud->setPosition(getPosition());
    layer->addChild(cloud, 0);

    // For a 4 second spell the pull starts at 0.5 seconds and ends at 4.5, and the vortex is gone
    // at 5.
    runAction(sequence(delay(OPEN_TIME), call([this] { blackholeStartAnimating(); }), delay(spell->getDuration()),
                       call([this] { blackholeFinishAnimating(); })));
}

void MagicBlackholeSprite::blackholeStartAnimating() {
    MagicBlackhole* spell = hole();
    // Set before the callback, so the delegate already finds the spell pulling.
    spell->setPulling(true);
    if (MagicBlackholeDelegate* delegate = spell->getDelegate()) delegate->magicBlackholeCallback(spell);
    loopingSfxId_ = AudioPlayer::getInstance()->playLoopingSFX(ResourceList::getInstance()->magicBlackholeSfx());
    looping_ = true;
}

void MagicBlackholeSprite::blackholeFinishAnimating() {
    MagicBlackhole* spell = hole();
    spell->setPulling(false);
    if (MagicBlackholeDelegate* delegate = spell->getDelegate()) delegate->magicBlackholeFinishedCallback(spell);
    // The vortex leaves the layer before the vanished callback. The delegate is fetched again
    // because half a second has passed since the finished callback.
    vortex_->runAction(sequence(scaleTo(OPEN_TIME, 0.0f), call([this, spell] {
                                    vortex_->removeFromParentAndCleanup(true);
                                    if (MagicBlackholeDelegate* delegate = spell->getDelegate()) {
                                        delegate->magicBlackholeVanishedCallback(spell);
                                    }
                                })));
    stopLoopingSound();
}

void MagicBlackholeSprite::cleanup() {
    // magic_ is null once forgetMagic has been called, and there is then no spell to switch off.
    if (magic_) hole()->setPulling(false);
    stopLoopingSound();
    if (vortex_) vortex_->removeFromParentAndCleanup(true);
    AimedMagicSprite::cleanup();
}

void MagicBlackholeSprite::stopLoopingSound() {
    // Both the normal finish and cleanup come here; the flag makes the second call do nothing.
    if (!looping_) return;
    looping_ = false;
    AudioPlayer::getInstance()->stopLoopingSFX(loopingSfxId_);
}
