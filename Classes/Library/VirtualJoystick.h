#pragma once
// An on-screen analogue stick.

#include <optional>
#include <string>

#include "Engine/graphics/Sprite.h"
#include "Engine/graphics/SpriteFrame.h"
#include "Engine/graphics/Texture.h"
#include "Engine/input/KeySticks.h"

namespace engine {
class Touch;
class TouchListener;
}  // namespace engine

class VirtualJoystick;

/// What hears a stick. One delegate can serve several sticks and tells them apart by pointer.
class VirtualJoystickDelegate {
public:
    /// A finger took the stick.
    virtual void joystickControlBegan(VirtualJoystick* stick) = 0;
    /// The finger moved.
    virtual void joystickControlMoved(VirtualJoystick* stick) = 0;
    /// The finger lifted, the touch was cancelled, or the stick was disabled while held.
    virtual void joystickControlEnded(VirtualJoystick* stick) = 0;
    /// Once a frame while held: the knob's offset over the radius, times the speed ratio (-1 to 1 on each axis
    /// at ratio 1 for a knob on its circle).
    virtual void joystickControlDidUpdate(VirtualJoystick* stick, float x, float y) = 0;

protected:
    ~VirtualJoystickDelegate() = default;
};

/// A base picture with a knob that follows one finger within a circle, reporting the knob's offset every frame
/// while held. Fixed, the base stays where it was placed and takes touches inside its circle only. Floating, it
/// takes a touch anywhere in its boundary box, jumps under the finger (kept inside the box), drifts after a
/// finger dragged beyond its circle, and fades out when the finger lifts.
///
/// Touch points are screen points compared directly with the stick's position, so its parent must sit at the
/// screen origin without scale. A stick given a key side also takes that side's key direction, while it is on
/// stage and enabled, as a finger that lands on its centre and is held at centre + direction × radius.
class VirtualJoystick : public engine::Sprite {
public:
    /// A stick from its held picture, its idle picture and its knob; null when the idle picture cannot be made.
    static engine::Ref<VirtualJoystick> create(const char* normalFile, const char* idleFile,
                                               const char* controllerFile);
    VirtualJoystick() = default;
    ~VirtualJoystick() override;
    /// Radius 50, speed ratio 1, fixed, enabled, knob invisible at the centre. False when the idle picture
    /// cannot be made.
    bool initWithNormalSpriteFile(const char* normalFile, const char* idleFile, const char* controllerFile);

    /// The base picture while held.
    virtual engine::Texture2D* getNormalTexture() const { return normalTexture_.get(); }
    virtual void setNormalTexture(engine::Texture2D* texture) { normalTexture_ = texture; }
    /// The base picture while idle.
    virtual engine::Texture2D* getIdleTexture() const { return idleTexture_.get(); }
    virtual void setIdleTexture(engine::Texture2D* texture) { idleTexture_ = texture; }
    /// The knob's image file.
    virtual const std::string& getControllerSpriteFile() const { return controllerSpriteFile_; }
    virtual void setControllerSpriteFile(std::string file) { controllerSpriteFile_ = std::move(file); }
    /// The knob, a child of the stick.
    virtual engine::Sprite* getController() const { return controller_; }
    virtual void setController(engine::Sprite* controller) { controller_ = controller; }
    /// Radius of the knob's circle, points.
    virtual float getRadius() const { return radius_; }
    virtual void setRadius(float radius) { radius_ = radius; }
    /// Factor on the reported values.
    virtual float getSpeedRatio() const { return speedRatio_; }
    virtual void setSpeedRatio(float ratio) { speedRatio_ = ratio; }
    /// Floating or fixed mode.
    virtual bool getFloating() const { return floating_; }
    virtual void setFloating(bool floating) { floating_ = floating; }
    /// Where a floating stick takes touches, screen points.
    virtual const engine::Rect& getBoundaryBox() const { return boundaryBox_; }
    virtual void setBoundaryBox(const engine::Rect& box) { boundaryBox_ = box; }
    /// The last touch point, screen points.
    virtual engine::Vec2 getTouchPosition() const { return touchPosition_; }
    virtual bool getEnabled() const { return enabled_; }
    /// Whether a finger (or a key) holds the stick.
    virtual bool getControlling() const { return controlling_; }
    /// The knob's offset from the base's centre, points.
    virtual engine::Vec2 getControllerActualPoint() const { return controllerActualPoint_; }
    /// The knob's distance from the centre, points.
    virtual float getControllerActualDistance() const { return controllerActualDistance_; }
    virtual VirtualJoystickDelegate* getDelegate() const { return delegate_; }
    /// Not owned.
    virtual void setDelegate(VirtualJoystickDelegate* delegate) { delegate_ = delegate; }

    /// The desktop keys of this side drive the stick as a finger.
    void setKeySide(engine::StickSide side);

    /// Whether the stick takes the touch.
    virtual bool onTouchBegan(engine::Touch* touch);
    virtual void onTouchMoved(engine::Touch* touch);
    virtual void onTouchCancelled(engine::Touch* touch);
    virtual void onTouchEnded(engine::Touch* touch);

    /// Takes or refuses new touches; disabling a held stick ends its hold at once.
    void enableJoystick(bool enable);
    /// Fades base and knob in (back to idle, knob at the centre) or out over 0.2 s, then enables or disables.
    void showJoystick(bool show);
    /// Starts and stops the per-frame reports.
    void activateScheduler();
    void deactivateScheduler();

    /// Slope of the line from a to b; ±infinity for a vertical line.
    static float getSlope(engine::Vec2 a, engine::Vec2 b);
    /// The point of the circle of `radius` about the origin on the line of `slope`, on the side x ≥ 0.
    static engine::Vec2 getCPoint(float slope, float radius);
    /// Euclidean distance.
    static float getDistanceBetweenTwoPoints(engine::Vec2 a, engine::Vec2 b);

    /// Starts and stops hearing fingers and keys with the stage.
    void onEnter() override;
    void onExit() override;
    /// The per-frame report, and a floating base's drift after a finger beyond its circle.
    void update(float dt) override;

private:
    bool beginAt(engine::Vec2 point);
    void moveTo(engine::Vec2 point);
    void end();
    void placeKnob(engine::Vec2 offset);
    void onKeyDirection(engine::Vec2 direction);
    void updateKeyAttachment();

    engine::Ref<engine::Texture2D> normalTexture_;
    engine::Ref<engine::Texture2D> idleTexture_;
    std::string controllerSpriteFile_;
    engine::Sprite* controller_ = nullptr;
    float radius_ = 50;
    float speedRatio_ = 1;
    bool floating_ = false;
    engine::Rect boundaryBox_;
    engine::Vec2 touchPosition_;
    bool enabled_ = true;
    bool controlling_ = false;
    engine::Vec2 controllerActualPoint_;
    float controllerActualDistance_ = 0;
    VirtualJoystickDelegate* delegate_ = nullptr;
    engine::Ref<engine::TouchListener> touchListener_;

    std::optional<engine::StickSide> keySide_;
    int keyToken_ = 0;
    bool keyHeld_ = false;
};
