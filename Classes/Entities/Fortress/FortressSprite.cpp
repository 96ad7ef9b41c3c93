/*
 * Draws the fortress as a stack: the rear half of the shield, the building, then the front half,
 * which carries the crack, light and guard overlays as children. Tagged actions on these parts let
 * hits, heals and guards interrupt one another, and the guard's tag also tells the periodic light
 * pulse to hold back. The sign hangs on the parent node instead, so this view keeps its own
 * reference and removes it. The halves start at scale 0 and show once prepareShield has run;
 * destroy ends the pulse and breaks the shield after a delay.
 */
#include "Entities/Fortress/FortressSprite.h"

#include "Engine/actions/Action.h"
#include "Entities/Euis/EuisSprite.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Player/PlayerState.h"
#include "Extensions/HealthTint.h"
#include "Extensions/NullFrame.h"
#include "Extensions/ParticleBurst.h"
#include "Extensions/Shake.h"
#include "Helper/AudioPlayer.h"
#include "Helper/Helper.h"
#include "Preferences/Constants.h"
#include "Preferences/ResourceList.h"

using namespace engine;

namespace {

// Names the pulse both when it is scheduled and when destroy cancels it.
constexpr const char* SHIELD_PULSE_KEY = "animateShield";
/// Where each map's building is held: its anchor over the fortress point.
constexpr Vec2 BUILDING_ANCHORS[WORLDMAP_TYPE_COUNT] = {
    {0.5f, 0.375f}, {0.4f, 0.375f}, {0.5f, 0.325f}, {0.5f, 0.325f}, {0.45f, 0.325f}};
constexpr Vec2 SHIELD_ANCHOR{0.5f, 0.45f};
constexpr uint8_t SIGN_OPACITY = 172;

/// An empty overlay layer over the dome's front, drawn from its lower-left corner.
Sprite* addOverlay(Sprite* front, float scale) {
    // The front half's child list keeps the layer alive after this local reference goes, so the
    // returned bare pointer is good while the layer stays there.
    Ref<Sprite> layer = Sprite::create();
    layer->setAnchorPoint({0, 0});
    layer->setPosition(0, 0);
    layer->setScale(scale);
    front->addChild(layer);
    return layer;
}

}  // namespace

Ref<FortressSprite> FortressSprite::create(Fortress* fortress) {
    Ref<FortressSprite> sprite = make<FortressSprite>();
    if (!sprite->initWithFortress(fortress)) return nullptr;
    return sprite;
}

FortressSprite::~FortressSprite() {
    // The sign is a child of the parent node, so it would stay on screen after this view is gone.
    if (sign_) sign_->removeFromParentAndCleanup(true);
}

bool FortressSprite::initWithFortress(Fortress* fortress) {
    if (!Sprite::init()) return false;
    fortress_ = fortress;
    ResourceList* list = ResourceList::getInstance();
    b2Vec2 at = fortress->getPosition();
    setPosition(at.x * constants::PTM_RATIO, at.y * constants::PTM_RATIO * constants::HEIGHT_SCALING);

    auto half = [this](SpriteFrame* frame, int z) {
        Ref<Sprite> s = Sprite::createWithSpriteFrame(frame);
        s->setAnchorPoint(SHIELD_ANCHOR);
        // Nothing of the shield shows until prepareShield scales it up to 1.
        s->setScale(0);
        addChild(s, z);
        return s.get();
    };
    shieldRear_ = half(list->fortressShieldRear(), 0);

    WorldmapType map = PlayerState::getInstance()->currentWorldmap();
    // Guards the anchor table and the resource lookup; an unknown map gets a building without a
    // frame, anchored at its corner.
    bool known = map >= 0 && map < WORLDMAP_TYPE_COUNT;
    Ref<Sprite> building = Sprite::createWithSpriteFrame(known ? list->fortress(map) : nullptr);
    building->setAnchorPoint(known ? BUILDING_ANCHORS[map] : Vec2(0, 0));
    addChild(building, 1);
    fortressImage_ = building;

    shieldFront_ = half(list->fortressShieldFront(), 2);
    crack_ = addOverlay(shieldFront_, 2.0f);
    shieldLight_ = addOverlay(shieldFront_, 4.0f);
    // Tints run on the halves alone, so the front passes its colour and opacity down to the
    // overlays.
    shieldFront_->setCascadeColorEnabled(true);
    shieldFront_->setCascadeOpacityEnabled(true);
    guardEffect_ = addOverlay(shieldFront_, 4.0f);

    sign_ = Sprite::createWithSpriteFrame(list->fortressBaseSign());
    Ref<Sprite> icon = Sprite::createWithSpriteFrame(list->fortressSignIcon());
    icon->setPosition(-10, sign_->getContentSize().height / 2);
    sign_->addChild(icon, 0, 0);
    sign_->setAnchorPoint({1, 0.5f});
    sign_->setCascadeOpacityEnabled(true);
    sign_->setOpacity(SIGN_OPACITY);
    return true;
}

void FortressSprite::onEnter() {
    Sprite::onEnter();
    schedule([this](float dt) { animateShield(dt); }, SHIELD_PULSE_KEY, SHIELD_PULSE_INTERVAL);
    // The parent is known only now, not at init. Testing the sign's own parent keeps a second
    // entry from adding it twice.
    if (getParent() && !sign_->getParent()) getParent()->addChild(sign_, 2 * constants::MAX_ZORDER);
}

void FortressSprite::attachEuisSprite(EuisSprite* sprite) {
    // Leaving the old parent may drop the last other reference, so this one holds the sprite until
    // addChild.
    Ref<Node> keep(sprite);
    // Changes a position in the parent's space into one relative to this view: a mage at (300,
    // 260) and a fortress at (300, 200) give (0, 60). Call it once for each sprite, as a second
    // call would subtract again.
    sprite->setPosition(sprite->getPosition() - getPosition());
    if (sprite->getParent()) sprite->removeFromParentAndCleanup(false);
    // Shares the building's level 1, between the rear half at 0 and the front half at 2.
    addChild(keep, 1);
}

void FortressSprite::prepareShield() {
    for (Sprite* half : {shieldRear_, shieldFront_}) {
        half->runAction(easeBounceOut(easeSineOut(scaleTo(1.0f, 1.0f))));
    }
}

void FortressSprite::takeDamage() {
    for (Sprite* half : {shieldRear_, shieldFront_}) {
        half->stopActionByTag(TAG_DAMAGE_TINT);
        flash_health_tint(half, HIT_TINT, TAG_DAMAGE_TINT);
        // One tag covers both the shake and the heal tint, so a hit ends either of them.
        half->stopActionByTag(TAG_SHAKE_OR_HEAL_TINT);
        // A shake stopped midway may leave the half off its place, and the next would then start
        // from there.
        half->setPosition(0, 0);
        half->runAction(tagged(Shake::create(0.1f, 2), TAG_SHAKE_OR_HEAL_TINT));
    }
    updateStatus();
}

void FortressSprite::restoreHealth() {
    for (Sprite* half : {shieldRear_, shieldFront_}) {
        // Ends the hit's tint so that it does not work against the heal's colour.
        half->stopActionByTag(TAG_DAMAGE_TINT);
        flash_health_tint(half, HEAL_TINT, TAG_SHAKE_OR_HEAL_TINT);
    }
    updateStatus();
}

void FortressSprite::updateStatus() {
    ResourceList* list = ResourceList::getInstance();
    // Both sides are cast because integer division would give 0 for any health below the maximum.
    // With a maximum of 1000, 140 gives 0.14 and crack 1, 290 gives 0.29 and crack 0, and 300
    // shows none. The maximum must not be 0. Regeneration in Fortress::update does not call this,
    // so the crack catches up at the next hit or heal.
    float health = static_cast<float>(fortress_->getHp()) / static_cast<float>(fortress_->getMaxHP());
    if (health < 0.15f) {
        crack_->setSpriteFrame(list->fortressCrackEffect(1));
    } else if (health < 0.3f) {
        crack_->setSpriteFrame(list->fortressCrackEffect(0));
    } else {
        crack_->setSpriteFrame(NullFrame::create());
    }
}

void FortressSprite::guard() {
    // A guard lengthened in its last second calls off the blink-out, which would blank the new one when it ends.
    guardEffect_->stopActionByTag(TAG_GUARD);
    guardEffect_->stopActionByTag(TAG_UNGUARD);
    // The blink stopped above may have left the layer hidden.
    guardEffect_->setVisible(true);
    // A draw of 0 gives a pause of 0 seconds and a draw of 1 gives 0.2. It is drawn once, so every
    // round of this loop waits equally long.
    float pause = 0.1f + 0.1f * (2 * Helper::random_between(0, 1) - 1);
    guardEffect_->runAction(tagged(
        repeatForever(sequence(animate(ResourceList::getInstance()->magicGuardBuffFortressAnim()), delay(pause))),
        TAG_GUARD));
}

void FortressSprite::unguard() {
    // Fortress::update calls this each frame of the guard's last second; without the test, a new
    // blink would be added every time.
    if (guardEffect_->getActionByTag(TAG_UNGUARD)) return;
    guardEffect_->runAction(tagged(sequence(blink(1.0f, 10), call([this] {
                                                // Runs only if the blink reaches its end. Dropping
                                                // the guard's tag also lets animateShield pulse
                                                // again.
                                                guardEffect_->stopActionByTag(TAG_GUARD);
                                                guardEffect_->setSpriteFrame(NullFrame::create());
                                            })),
                                   TAG_UNGUARD));
}

void FortressSprite::animateShield(float) {
    // The light pulse gives way for as long as the guard's loop runs, including its blink-out.
    if (guardEffect_->getActionByTag(TAG_GUARD)) return;
    shieldLight_->runAction(animate(ResourceList::getInstance()->fortressShieldAnim()));
}

void FortressSprite::destroy() {
    // No further pulse may start on a shield that is about to vanish.
    unschedule(SHIELD_PULSE_KEY);
    for (Sprite* half : {shieldRear_, shieldFront_}) half->runAction(Shake::create(0.5f, 3));
    runAction(sequence(delay(BREAK_DELAY), call([this] { breakShield(); })));
    AudioPlayer::getInstance()->playSFX(ResourceList::getInstance()->fortressDestroyedSfx());
}

void FortressSprite::breakShield() {
    // Hiding the front half hides its overlays too, so the pieces are added to this view and not
    // to that half.
    shieldRear_->setVisible(false);
    shieldFront_->setVisible(false);
    Size front = shieldFront_->getContentSize();
    ParticleBurst pieces;
    pieces.particles = 32;
    // The burst is sized by the front half: one of 400 by 320 points gives a centre 40 above the
    // view's origin, spreading 100 to each side and about 53 up and down.
    pieces.position = {0, front.height / 8};
    pieces.positionVar = {front.width / 4, front.height / 6};
    pieces.duration = 0.3f;
    pieces.emissionRate = 640;
    pieces.life = 0.5f;
    pieces.lifeVar = 0.2f;
    pieces.gravity = {0, -150};
    pieces.speed = 150;
    pieces.speedVar = 40;
    pieces.startSpin = 0;
    pieces.startSpinVar = 40;
    pieces.endSpin = 90;
    pieces.endSpinVar = 40;
    // Takes the front half's level, so the pieces fly over the building.
    addChild(pieces.create(ResourceList::getInstance()->fortressBreakParticle()), shieldFront_->getLocalZOrder());
}
