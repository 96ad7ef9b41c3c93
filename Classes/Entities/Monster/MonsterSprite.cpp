/*
 * Builds a monster's view and keeps it in step with the monster, which it reads afresh on every
 * update for place, facing, movement and HP. Set-up runs in three stages: initWithMonster creates
 * the parts, applyLayout arranges them for the kind, and onEnter hands the shadow and sign to the
 * parent. From then on update picks walk or idle frames by clock, and stands back while an attack
 * or a freeze owns the body's frame. An attack is a tagged action on the body, and that tag is the
 * sole record that one is playing.
 */
#include "Entities/Monster/MonsterSprite.h"

#include "Entities/Monster/Monster.h"
#include "Helper/Helper.h"
#include "Preferences/Constants.h"
#include "Preferences/ResourceList.h"

using engine::Ref;
using engine::Sprite;
using engine::Vec2;

namespace {

/// Opacity of the off-screen sign.
constexpr uint8_t SIGN_OPACITY = 172;
/// Below these fractions of its HP a monster's meter turns yellow, then red.
constexpr float METER_YELLOW_BELOW = 0.3f;
constexpr float METER_RED_BELOW = 0.15f;

/// Where a body in metres is drawn, in points.
Vec2 pointsOf(b2Vec2 metres) {
    // Height is squeezed by HEIGHT_SCALING on top of the metre-to-point ratio, so turning a drawn
    // point back into metres must divide y by both, as Monster8::shoot does.
    return {metres.x * constants::PTM_RATIO, metres.y * constants::PTM_RATIO * constants::HEIGHT_SCALING};
}

/// The frame of a hand-picked animation after some seconds; null for a missing animation.
engine::SpriteFrame* frameAt(engine::Animation* animation, float seconds) {
    // The empty list and the zero delay are refused because the next line divides by both.
    if (!animation || animation->getFrames().empty() || animation->getDelayPerUnit() <= 0) return nullptr;
    // Wraps round to loop the animation: with 4 frames of 0.1 s, 0.65 s gives 6 % 4 = frame 2.
    const auto index = static_cast<size_t>(seconds / animation->getDelayPerUnit()) % animation->getFrames().size();
    return animation->getFrames()[index].get();
}

}  // namespace

MonsterSprite::~MonsterSprite() {
    // These three are the parent's children, not the view's, so they would stay on the layer if
    // not removed here. Each may still be null when initialisation failed early.
    if (burnParticles_) burnParticles_->removeFromParent();
    if (shadow_) shadow_->removeFromParent();
    if (sign_) sign_->removeFromParent();
}

bool MonsterSprite::initWithMonster(Monster* monster) {
    if (!Sprite::init()) return false;
    ResourceList* list = ResourceList::getInstance();
    monster_ = monster;
    idleTime_ = walkTime_ = 0;
    setPosition(pointsOf(monster->getPosition()));

    body_ = Sprite::create();
    addChild(body_);

    healthBarBase_ = Sprite::createWithSpriteFrame(list->healthbarBaseSmall());
    healthBarMeter_ = Sprite::createWithSpriteFrame(list->healthbarMeterSmall(2));
    // Anchored at its top left corner, so that scaling x by the HP fraction shortens the meter
    // from the right.
    healthBarMeter_->setAnchorPoint({0, 1});
    healthBarMeter_->setPosition(1, healthBarBase_->getContentSize().height - 1);
    healthBarBase_->addChild(healthBarMeter_);
    healthBarBase_->setCascadeOpacityEnabled(true);
    // Starts invisible; the cascade set above lets one fade on the base carry the meter with it.
    healthBarBase_->setOpacity(0);
    addChild(healthBarBase_);
    frozen_ = false;

    effectOverlay_ = Sprite::create();
    addChild(effectOverlay_);
    burnParticles_ = nullptr;

    shadow_ = Sprite::createWithSpriteFrame(list->shadowEffect());
    // Not attached yet: the view has no parent at this point, so onEnter adds the shadow and the
    // sign.
    shadow_->setPosition(getPosition());

    sign_ = Sprite::createWithSpriteFrame(list->monsterBaseSign());
    Ref<Sprite> icon = Sprite::createWithSpriteFrame(list->monsterSignIcon(monster->getType()));
    icon->setPosition(-10, sign_->getContentSize().height / 2);
    sign_->addChild(icon, 0, TAG_SIGN_ICON);
    sign_->setAnchorPoint({1, 0.5f});
    sign_->setCascadeOpacityEnabled(true);
    sign_->setOpacity(SIGN_OPACITY);
    return true;
}

// Needs the parts that initWithMonster creates, so it must run after it.
void MonsterSprite::applyLayout(const MonsterSpriteLayout& layout) {
    if (layout.legs) {
        Ref<Sprite> legs = Sprite::create();
        legs->setAnchorPoint({0, 0});
        body_->addChild(legs, -1);
        // A plain pointer is enough, as the body keeps the legs as its child. It stays null for
        // kinds without legs, which is what the later checks test.
        legs_ = legs.get();
        // Tints and fades of the body reach the parts drawn on it.
        body_->setCascadeColorEnabled(true);
        body_->setCascadeOpacityEnabled(true);
    }
    walksWhileAttacking_ = layout.walksWhileAttacking;
    body_->setAnchorPoint(layout.bodyAnchor);
    healthBarBase_->setPosition(layout.healthBarPosition);
    healthBarBase_->setScaleX(layout.healthBarScaleX);
    shadow_->setAnchorPoint(layout.shadowAnchor);
    shadow_->setScale(layout.shadowScale);
    effectOverlay_->setAnchorPoint(layout.effectOverlayAnchor);
    effectOverlay_->setScale(layout.effectOverlayScale);
}

void MonsterSprite::onEnter() {
    Sprite::onEnter();
    if (Node* parent = getParent()) {
        // The parent checks keep a view that enters again from adding the same node twice.
        if (!shadow_->getParent()) parent->addChild(shadow_, 0);
        if (!sign_->getParent()) parent->addChild(sign_, 2 * constants::MAX_ZORDER);
    }
    // A step of zero seconds places everything before the first tick without advancing a clock.
    update(0);
    sign_->setScale(1.5f);
    sign_->runAction(engine::easeBounceOut(engine::scaleTo(0.5f, 1)));
}

int MonsterSprite::direction() const {
    return Helper::angle_to_direction(monster_->getPhysicBody()->GetAngle(), ResourceList::MONSTER_DIRECTIONS);
}

float MonsterSprite::animationTime() const { return monster_->isMoving() ? walkTime_ : idleTime_; }

void MonsterSprite::update(float dt) {
    const bool moving = monster_->isMoving();
    if (moving) {
        // One clock runs while the other is held at 0, so each change between walking and standing
        // begins at the first frame.
        walkTime_ += dt;
        idleTime_ = 0;
    } else {
        walkTime_ = 0;
        idleTime_ += dt;
    }
    setPosition(pointsOf(monster_->getPosition()));
    // A dead, frozen or attacking body keeps the frame set elsewhere; without this test the walk
    // or idle frame would overwrite it on the next tick. Kinds that walk while attacking are let
    // through.
    if (!monster_->getDead() && !frozen_ && (walksWhileAttacking_ || !isAnimatingAttack())) updateBodyFrames();
    shadow_->setPosition(getPosition());
    updateHealthBar();
    if (burnParticles_) {
        burnParticles_->setPosition(getPosition());
        // The puff is the view's sibling, so its depth has to be copied along with its place.
        if (Node* parent = burnParticles_->getParent()) parent->reorderChild(burnParticles_, getLocalZOrder());
    }
}

void MonsterSprite::updateBodyFrames() {
    ResourceList* list = ResourceList::getInstance();
    const MonsterType type = monster_->getType();
    const int level = monster_->getLevel();
    const int d = direction();
    const bool moving = monster_->isMoving();
    const float time = animationTime();
    engine::Animation* bodyAnimation =
        moving ? list->monsterBodyWalkAnim(type, level, d) : list->monsterBodyIdleAnim(type, level, d);
    // A missing animation leaves the previous frame showing.
    if (engine::SpriteFrame* frame = frameAt(bodyAnimation, time)) body_->setSpriteFrame(frame);
    if (!legs_) return;
    // The two legged kinds share one family of leg animations, addressed by kind.
    const bool trolly = type == MONSTER_TYPE_TROLLY;
    engine::Animation* legAnimation =
        moving ? (trolly ? list->monsterTrollyLegWalkAnim(level, d) : list->monsterCyclopsLegWalkAnim(level, d))
               : (trolly ? list->monsterTrollyLegIdleAnim(level, d) : list->monsterCyclopsLegIdleAnim(level, d));
    // Uses the same clock as the body, so both change between walking and standing together.
    if (engine::SpriteFrame* frame = frameAt(legAnimation, time)) legs_->setSpriteFrame(frame);
}

void MonsterSprite::updateHealthBar() {
    // Both sides are cast because integer division would give 0 for any HP below the maximum. With
    // 20 of 100 HP the fraction is 0.2, which selects state 1; 10 of 100 selects state 0.
    const float fraction = static_cast<float>(monster_->getHp()) / static_cast<float>(monster_->getMaxHP());
    const int state = fraction < METER_RED_BELOW ? 0 : fraction < METER_YELLOW_BELOW ? 1 : 2;
    healthBarMeter_->setScaleX(fraction);
    engine::SpriteFrame* meter = ResourceList::getInstance()->healthbarMeterSmall(state);
    if (!healthBarMeter_->isFrameDisplayed(meter)) healthBarMeter_->setSpriteFrame(meter);
}

void MonsterSprite::animateAttack(Ref<engine::ActionInstant> hit) {
    ResourceList* list = ResourceList::getInstance();
    const MonsterType type = monster_->getType();
    const int level = monster_->getLevel();
    // Facing is read once, so the attack and after-attack frames keep the direction the attack
    // began with.
    const int d = direction();
    body_->runAction(engine::tagged(
        engine::sequence(engine::animate(list->monsterBodyAttackAnim(type, level, d)), hit,
                         engine::animate(list->monsterBodyAfterAttackAnim(type, level, d)), engine::call([this] {
                             resetAnimationTimes();
                             releaseAttackHold();
                         })),
        TAG_ATTACK));
    // Paired with the release in the sequence's last call; an attack stopped early never gets
    // there, so cancelAttackAnimation has to release the hold itself.
    monster_->holdBody(Monster::BodyHold::Attack);
}

bool MonsterSprite::isAnimatingAttack() const { return body_->getActionByTag(TAG_ATTACK) != nullptr; }

void MonsterSprite::cancelAttackAnimation() {
    resetAnimationTimes();
    // A burst runs several tagged sequences at once.
    while (body_->getActionByTag(TAG_ATTACK)) body_->stopActionByTag(TAG_ATTACK);
    releaseAttackHold();
}

void MonsterSprite::releaseAttackHold() { monster_->releaseBody(Monster::BodyHold::Attack); }

void MonsterSprite::freeze() {
    // Must come first: a running attack would go on replacing the frozen frame and could still
    // land its hit.
    cancelAttackAnimation();
    frozen_ = true;
    body_->setSpriteFrame(
        ResourceList::getInstance()->buffFreezeImageMonster(monster_->getType(), monster_->getLevel(), direction()));
    // The frozen picture goes on the body alone, so the separate legs would otherwise still show
    // behind it.
    if (legs_) legs_->setVisible(false);
}

void MonsterSprite::unfreeze() {
    // Leaves the frozen frame in place; update replaces it once this flag is down.
    frozen_ = false;
    if (legs_) legs_->setVisible(true);
}
