#include "Library/VirtualJoystick.h"

#include <cmath>

#include "Engine/actions/Action.h"
#include "Engine/graphics/Texture.h"
#include "Engine/input/Touch.h"
#include "Engine/scene/Director.h"

namespace {

// Seconds of the fades of base and knob.
constexpr float kFadeSeconds = 0.2f;
// A floating base drifts after a finger held beyond its circle at this share of the knob offset per second.
constexpr float kDriftRate = 0.75f;

}  // namespace

engine::Ref<VirtualJoystick> VirtualJoystick::create(const char* normalFile, const char* idleFile,
                                                     const char* controllerFile) {
    engine::Ref<VirtualJoystick> stick = engine::make<VirtualJoystick>();
    if (!stick->initWithNormalSpriteFile(normalFile, idleFile, controllerFile)) return nullptr;
    return stick;
}

VirtualJoystick::~VirtualJoystick() {
    if (keyToken_) engine::KeySticks::getInstance()->detach(keyToken_);
}

bool VirtualJoystick::initWithNormalSpriteFile(const char* normalFile, const char* idleFile,
                                               const char* controllerFile) {
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    engine::Texture2D* idle = textures->addImage(idleFile);
    // A base picture that is missing or damaged (the texture cache has named it) leaves the base empty: the stick
    // draws no base but still steers, so that the day it belongs to can still be played.
    const engine::Rect base = idle ? engine::Rect(engine::Vec2(), idle->getContentSize()) : engine::Rect();
    if (!initWithTexture(idle, base)) return false;
    setNormalTexture(textures->addImage(normalFile));
    setIdleTexture(idle);

    setControllerSpriteFile(controllerFile);
    engine::Ref<engine::Sprite> knob = engine::Sprite::create(controllerSpriteFile_);
    if (!knob) knob = engine::Sprite::create();
    setController(knob.get());
    knob->setOpacity(0);
    addChild(knob);
    placeKnob(engine::Vec2());

    radius_ = 50;
    speedRatio_ = 1;
    floating_ = false;
    boundaryBox_ = engine::Rect();
    enabled_ = true;
    controlling_ = false;
    return true;
}

void VirtualJoystick::setKeySide(engine::StickSide side) {
    keySide_ = side;
    updateKeyAttachment();
}

// ---- Life on stage ------------------------------------------------------------------------------------------------

void VirtualJoystick::onEnter() {
    engine::Sprite::onEnter();
    touchListener_ = engine::TouchListener::create();
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    touchListener_->onTouchMoved = [this](engine::Touch* touch) { onTouchMoved(touch); };
    touchListener_->onTouchEnded = [this](engine::Touch* touch) { onTouchEnded(touch); };
    touchListener_->onTouchCancelled = [this](engine::Touch* touch) { onTouchCancelled(touch); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
    updateKeyAttachment();
}

void VirtualJoystick::onExit() {
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener_.get());
    touchListener_ = nullptr;
    // Keys are not a finger the dispatcher can cancel: a key hold ends with the stage.
    if (keyHeld_) end();
    if (keyToken_) engine::KeySticks::getInstance()->detach(keyToken_);
    keyToken_ = 0;
    engine::Sprite::onExit();
}

// ---- Touches ------------------------------------------------------------------------------------------------------

bool VirtualJoystick::onTouchBegan(engine::Touch* touch) { return beginAt(touch->getLocation()); }

void VirtualJoystick::onTouchMoved(engine::Touch* touch) { moveTo(touch->getLocation()); }

void VirtualJoystick::onTouchCancelled(engine::Touch*) { end(); }

void VirtualJoystick::onTouchEnded(engine::Touch*) { end(); }

bool VirtualJoystick::beginAt(engine::Vec2 point) {
    if (controlling_ || !enabled_) return false;
    touchPosition_ = point;
    engine::Vec2 offset = point - getPosition();
    float distance = getDistanceBetweenTwoPoints(point, getPosition());
    if (floating_ ? !boundaryBox_.containsPoint(point) : distance > radius_) return false;

    if (floating_) {
        // The base jumps under the finger, its circle kept inside the box; each bound is tested against the
        // finger, the lower first, so in a box narrower than two radii the upper bound wins.
        engine::Vec2 base = point;
        if (point.x < boundaryBox_.minX() + radius_) base.x = boundaryBox_.minX() + radius_;
        if (point.x > boundaryBox_.maxX() - radius_) base.x = boundaryBox_.maxX() - radius_;
        if (point.y < boundaryBox_.minY() + radius_) base.y = boundaryBox_.minY() + radius_;
        if (point.y > boundaryBox_.maxY() - radius_) base.y = boundaryBox_.maxY() - radius_;
        setPosition(base);
        offset = point - base;
        distance = 0;
    }

    if (delegate_) delegate_->joystickControlBegan(this);
    controlling_ = true;
    if (normalTexture_) setTexture(normalTexture_.get());
    controllerActualPoint_ = offset;
    controllerActualDistance_ = distance;
    controller_->stopAllActions();
    placeKnob(offset);
    controller_->setOpacity(255);
    if (floating_) {
        // A fade-out still running is cut short.
        stopAllActions();
        setOpacity(255);
    }
    activateScheduler();
    return true;
}

void VirtualJoystick::moveTo(engine::Vec2 point) {
    if (!controlling_) return;
    touchPosition_ = point;
    const engine::Vec2 offset = point - getPosition();
    const float distance = getDistanceBetweenTwoPoints(point, getPosition());
    if (delegate_) delegate_->joystickControlMoved(this);

    if (distance <= radius_) {
        controllerActualPoint_ = offset;
        controllerActualDistance_ = distance;
    } else {
        // The knob stops on its circle, in the direction of the finger.
        const float slope = getSlope(engine::Vec2(), offset);
        engine::Vec2 onCircle;
        if (slope == -INFINITY) {
            onCircle = {0, -radius_};
        } else if (slope == INFINITY) {
            onCircle = {0, radius_};
        } else {
            onCircle = getCPoint(slope, radius_);
        }
        if (offset.x < 0) onCircle = -onCircle;
        controllerActualPoint_ = onCircle;
        controllerActualDistance_ = radius_;
    }
    placeKnob(controllerActualPoint_);
}

void VirtualJoystick::end() {
    if (!controlling_) return;
    if (delegate_) delegate_->joystickControlEnded(this);
    controlling_ = false;
    keyHeld_ = false;
    if (floating_) {
        // The knob stays where it was and the base keeps the held picture until the next show or touch.
        controller_->runAction(engine::fadeOut(kFadeSeconds));
        runAction(engine::fadeOut(kFadeSeconds));
    } else {
        if (idleTexture_) setTexture(idleTexture_.get());
        placeKnob(engine::Vec2());
    }
    deactivateScheduler();
}

void VirtualJoystick::placeKnob(engine::Vec2 offset) {
    const engine::Size& size = getContentSize();
    controller_->setPosition(engine::Vec2(size.width / 2, size.height / 2) + offset);
}

// ---- Keys as a finger ---------------------------------------------------------------------------------------------

void VirtualJoystick::updateKeyAttachment() {
    const bool wanted = keySide_.has_value() && isRunning() && enabled_;
    if (wanted && !keyToken_) {
        // A direction already held arrives inside attach and takes the stick at once.
        keyToken_ = engine::KeySticks::getInstance()->attach(
            *keySide_, engine::KeyStickReceiver{[this](engine::Vec2 direction) { onKeyDirection(direction); }});
    } else if (!wanted && keyToken_) {
        engine::KeySticks::getInstance()->detach(keyToken_);
        keyToken_ = 0;
    }
}

// The finger lands on the base's centre and is held at centre + direction × radius.
void VirtualJoystick::onKeyDirection(engine::Vec2 direction) {
    if (direction == engine::Vec2()) {
        if (keyHeld_) end();
        return;
    }
    if (!controlling_) {
        if (!beginAt(getPosition())) return;
        keyHeld_ = true;
    }
    if (keyHeld_) moveTo(getPosition() + direction * radius_);
}

// ---- Showing and enabling -----------------------------------------------------------------------------------------

void VirtualJoystick::enableJoystick(bool enable) {
    enabled_ = enable;
    if (!enable && controlling_) onTouchCancelled(nullptr);
    updateKeyAttachment();
}

void VirtualJoystick::showJoystick(bool show) {
    const uint8_t opacity = show ? 255 : 0;
    if (show) {
        if (idleTexture_) setTexture(idleTexture_.get());
        placeKnob(engine::Vec2());
    }
    runAction(engine::fadeTo(kFadeSeconds, opacity));
    controller_->runAction(engine::fadeTo(kFadeSeconds, opacity));
    enableJoystick(show);
}

void VirtualJoystick::activateScheduler() { scheduleUpdate(); }

void VirtualJoystick::deactivateScheduler() { unscheduleUpdate(); }

void VirtualJoystick::update(float dt) {
    if (!controlling_) return;
    if (delegate_) {
        delegate_->joystickControlDidUpdate(this, controllerActualPoint_.x / radius_ * speedRatio_,
                                            controllerActualPoint_.y / radius_ * speedRatio_);
    }
    if (floating_ && getDistanceBetweenTwoPoints(touchPosition_, getPosition()) > radius_) {
        setPosition(getPosition() + controllerActualPoint_ * (dt * kDriftRate));
    }
}

// ---- Geometry -----------------------------------------------------------------------------------------------------

float VirtualJoystick::getSlope(engine::Vec2 a, engine::Vec2 b) { return (b.y - a.y) / (b.x - a.x); }

engine::Vec2 VirtualJoystick::getCPoint(float slope, float radius) {
    const float x = std::sqrt(radius * radius / (slope * slope + 1));
    return {x, slope * x};
}

float VirtualJoystick::getDistanceBetweenTwoPoints(engine::Vec2 a, engine::Vec2 b) { return a.distance(b); }
