/*
 * Turns the hero's body and health into pictures. initWithAsep() builds the parts once; after that
 * update() reads the body's speed and position, advances two animation clocks, lets pose() pick
 * the pictures for legs, torso and gun from the clocks and the facing, and sets the health bar.
 * The legs, torso and gun stay without pictures until the first pose(), which onEnter() brings
 * about for a living hero. The shadow hangs in the view's parent, so it is added, moved and
 * removed separately.
 */
#include "Entities/Hero/AsepSprite.h"

#include <cmath>

#include "Engine/graphics/SpriteFrame.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Items/Gun.h"
#include "Helper/Helper.h"
#include "Preferences/Constants.h"
#include "Preferences/ResourceList.h"

using engine::Animation;
using engine::Ref;
using engine::Sprite;
using engine::Vec2;

const Vec2 AsepSprite::GUN_SPARK_POSITION[DIRECTIONS] = {
    {14, 1},  {5, 3},   {3, 6},   {1, 13},  {1, 17},  {2, 27},  {4, 32}, {13, 35},
    {19, 38}, {24, 35}, {35, 31}, {39, 27}, {41, 15}, {39, 13}, {37, 6}, {35, 3},
};

namespace {

/// Anchors of the parts, as fractions of their pictures: the figure stands on a point a fifth up its picture.
constexpr Vec2 FIGURE_ANCHOR{0.5f, 0.2f};
constexpr Vec2 SPARK_ANCHOR{0.2f, 0.5f};
constexpr Vec2 OVERLAY_ANCHOR{0.5f, 0.3f};
constexpr Vec2 SHADOW_ANCHOR{0.5f, 0.8f};
constexpr float SHADOW_SCALE = 0.8f;
/// The health bar's top edge above his feet, points.
constexpr Vec2 HEALTH_BAR_POSITION{0, 50};
/// Fractions of health under which the meter turns red, then yellow.
constexpr float RED_BELOW = 0.15f;
constexpr float YELLOW_BELOW = 0.3f;
/// Walking pace, as a fraction of his speed, under which the torso animates at that fraction anyway.
constexpr float STANDING_PACE = 0.25f;

enum MeterColour { METER_RED = 0, METER_YELLOW = 1, METER_GREEN = 2 };

/// Frame of an animation that a clock of some seconds has reached, looping.
engine::SpriteFrame* frameAt(const Animation* animation, float seconds) {
    if (!animation || animation->getFrames().empty()) return nullptr;
    const auto count = static_cast<long>(animation->getFrames().size());
    // Whole frame delays passed, wrapped round: with 4 frames of 0.1 s, a clock at 0.65 s gives 6
    // % 4, which is frame 2.
    const auto index = static_cast<long>(seconds / animation->getDelayPerUnit()) % count;
    return animation->getFrames()[static_cast<size_t>(index)].get();
}

// The view's child list keeps the part alive; the returned plain pointer is good only as long as
// the part stays there.
Sprite* addPart(Sprite* view, Vec2 anchor, int z = 0) {
    Ref<Sprite> part = Sprite::create();
    part->setAnchorPoint(anchor);
    view->addChild(part, z);
    return part.get();
}

}  // namespace

Ref<AsepSprite> AsepSprite::create(Asep* asep) {
    Ref<AsepSprite> view = engine::make<AsepSprite>();
    if (!view->initWithAsep(asep)) return nullptr;
    return view;
}

AsepSprite::~AsepSprite() {
    // The shadow is a sibling of the view, not a child, so removing the view does not take it
    // along.
    if (shadowSprite_) shadowSprite_->removeFromParentAndCleanup(true);
}

bool AsepSprite::initWithAsep(Asep* asep) {
    if (!Sprite::init()) return false;
    asep_ = asep;
    bodyTimer_ = legTimer_ = 0;
    setPosition(drawnPosition());
    ResourceList* resources = ResourceList::getInstance();

    bodySprite_ = addPart(this, FIGURE_ANCHOR);
    legSprite_ = addPart(this, FIGURE_ANCHOR);
    gunSprite_ = addPart(this, FIGURE_ANCHOR);
    sparkSprite_ = addPart(gunSprite_, SPARK_ANCHOR);

    healthBarBase_ = Sprite::createWithSpriteFrame(resources->healthbarBase());
    healthBarBase_->setAnchorPoint({0.5f, 1.0f});
    healthBarBase_->setPosition(HEALTH_BAR_POSITION);
    // Lets the meter inside the bar fade along when only the base's opacity is changed.
    healthBarBase_->setCascadeOpacityEnabled(true);
    healthBarBase_->setOpacity(HEALTH_BAR_RESTING_OPACITY);
    addChild(healthBarBase_);
    healthBarMeter_ = Sprite::createWithSpriteFrame(resources->healthbarMeter(METER_GREEN));
    // Anchored at its left edge, so that scaling it by the health ratio shortens it from the
    // right.
    healthBarMeter_->setAnchorPoint({0, 1.0f});
    healthBarMeter_->setPosition(2, healthBarBase_->getContentSize().height - 1);
    healthBarBase_->addChild(healthBarMeter_);

    const int inFront = constants::MAX_ZORDER - 1;
    for (Ref<Sprite>* overlay : {&guardEffect_, &rapidFireEffect_, &amplifyEffect_, &amplifyBackEffect_}) {
        *overlay = Sprite::create();
        (*overlay)->setAnchorPoint(OVERLAY_ANCHOR);
        addChild(*overlay, overlay == &amplifyBackEffect_ ? -1 : inFront);
    }

    shadowSprite_ = Sprite::createWithSpriteFrame(resources->shadowEffect());
    shadowSprite_->setScale(SHADOW_SCALE);
    shadowSprite_->setAnchorPoint(SHADOW_ANCHOR);
    shadowSprite_->setPosition(getPosition());
    return true;
}

void AsepSprite::onEnter() {
    Sprite::onEnter();
    // The check on the shadow's parent keeps a view that enters again from adding it twice.
    if (getParent() && !shadowSprite_->getParent()) getParent()->addChild(shadowSprite_, 0);
    update(0);
}

Vec2 AsepSprite::drawnPosition() const {
    const b2Vec2 p = asep_->getPosition();
    return {p.x * constants::PTM_RATIO, p.y * constants::PTM_RATIO * constants::HEIGHT_SCALING};
}

void AsepSprite::update(float dt) {
    const float speed = asep_->getPhysicBody()->GetLinearVelocity().Length();
    const float pace = asep_->getMoveSpeed() > 0 ? speed / asep_->getMoveSpeed() : 0;
    // At 2.5 m/s with a move speed of 5 the pace is 0.5 and both clocks run at half speed.
    // Standing still, the torso's clock runs at a quarter and the legs' clock stops.
    bodyTimer_ += dt * std::max(pace, STANDING_PACE);
    legTimer_ += dt * pace;
    setPosition(drawnPosition());

    // A dead hero must keep the pictures set by animateDie(), which also leaves bodySprite_ null,
    // and pose() uses that pointer unchecked.
    if (!asep_->getDead()) pose();

    shadowSprite_->setPosition(getPosition());
    if (Node* layer = shadowSprite_->getParent()) layer->reorderChild(shadowSprite_, 0);
    updateHealthBar();
}

void AsepSprite::pose() {
    const int dir = Helper::angle_to_direction(asep_->getPhysicBody()->GetAngle(), DIRECTIONS);
    // Facing away from the screen (5 to 13) he holds the gun behind him.
    const bool gunBehind = dir > 4 && dir < 14;
    // Higher numbers are drawn later: with the gun behind him the order is gun, legs, torso;
    // otherwise it is legs, torso, gun.
    reorderChild(gunSprite_, gunBehind ? 1 : 3);
    reorderChild(legSprite_, gunBehind ? 2 : 1);
    reorderChild(bodySprite_, gunBehind ? 3 : 2);

    ResourceList* resources = ResourceList::getInstance();
    // Standing shows the first foot frame whatever legTimer_ has reached.
    legSprite_->setSpriteFrame(asep_->isMoving() ? frameAt(resources->asepFootAnim(dir), legTimer_)
                                                 : frameAt(resources->asepFootAnim(dir), 0));
    bodySprite_->setSpriteFrame(frameAt(resources->asepBodyAnim(dir), bodyTimer_));
    const Gun* gun = asep_->getGun();
    gunSprite_->setSpriteFrame(gun ? frameAt(resources->gunAnimation(gun->getType(), dir), bodyTimer_) : nullptr);

    sparkSprite_->setPosition(GUN_SPARK_POSITION[dir]);
    // The sum is cut to whole degrees so that % can wrap it: direction 1 gives 112.5, cut to 112,
    // and direction 12 gives 360, wrapped to 0.
    sparkSprite_->setRotation(static_cast<float>(static_cast<int>(static_cast<float>(dir) * 22.5f + 90) % 360));
}

void AsepSprite::updateHealthBar() {
    const int maxHP = asep_->getMaxHP();
    const float ratio = maxHP > 0 ? static_cast<float>(asep_->getHp()) / static_cast<float>(maxHP) : 0;
    // Both limits are exclusive: of 200 health, 29 is red, 30 to 59 yellow, and 60 or more green.
    const MeterColour colour = ratio < RED_BELOW ? METER_RED : ratio < YELLOW_BELOW ? METER_YELLOW : METER_GREEN;
    healthBarMeter_->setScaleX(ratio);
    engine::SpriteFrame* frame = ResourceList::getInstance()->healthbarMeter(colour);
    if (!healthBarMeter_->isFrameDisplayed(frame)) healthBarMeter_->setSpriteFrame(frame);
}
