#pragma once
// The controls and HUD of a played day.

#include "Engine/actions/Action.h"
#include "Engine/scene/Scene.h"
#include "Library/VirtualJoystick.h"
#include "View/Playing/PlayingDelegates.h"

class GameWorld;
class GameWorldLayer;

/// The input and head-up layer of a played day: two sticks, three spell buttons, the crystal button and the pause
/// button become calls on the battle controller and the scene, and every frame it redraws the shield and mana
/// meters, the spell buttons' cooldown and the coin and crystal counters. It is the day's only back-key listener.
class GameControlLayer : public engine::Layer, public VirtualJoystickDelegate {
public:
    static engine::Ref<GameControlLayer> create();
    bool init() override;

    GameControlDelegate* getDelegate() const { return delegate_; }
    void setDelegate(GameControlDelegate* delegate) { delegate_ = delegate; }
    GameControlMenuDelegate* getMenuDelegate() const { return menuDelegate_; }
    void setMenuDelegate(GameControlMenuDelegate* delegate) { menuDelegate_ = delegate; }
    GameControlKeyDelegate* getKeyDelegate() const { return keyDelegate_; }
    void setKeyDelegate(GameControlKeyDelegate* delegate) { keyDelegate_ = delegate; }
    /// Stores the world and builds the three spell buttons from the mage's slots.
    void setGameWorld(GameWorld* world);
    void setWorldView(GameWorldLayer* view) { worldView_ = view; }

    void showController(bool show, bool animated);
    void showSkill(bool show, bool animated);
    void showJoystick(bool show, bool animated);
    void enablePause(bool enabled);
    void enableController(bool enabled);
    void enableSkill(bool enabled);
    void enableJoystick(bool enabled);
    void enableJoystickMovement(bool enabled);
    void enableJoystickShoot(bool enabled);
    void setJoystickToFloat(bool floating);
    /// From now on the move stick pans the camera.
    void activateCameraJoystick();
    void showAllJoystickSign(bool show);
    void showJoystickMovementSign(bool show);
    void showJoystickShootSign(bool show);
    void showJoystickHandOnControl(bool show);
    /// The move stick's sign bobs, then the action runs.
    void bounceJoystickMovementSign(engine::FiniteAction then);
    void bounceJoystickShootSign(engine::FiniteAction then);
    /// Fades the spell buttons down, or back.
    void blurSkillSet(bool blur);
    /// Switches the back key on or off; the listener itself lives while the layer is on stage.
    void setKeyboardEnabled(bool enabled);
    bool isKeyboardEnabled() const { return keyboardEnabled_; }

    // VirtualJoystickDelegate
    void joystickControlBegan(VirtualJoystick* stick) override;
    void joystickControlMoved(VirtualJoystick* stick) override;
    void joystickControlEnded(VirtualJoystick* stick) override;
    void joystickControlDidUpdate(VirtualJoystick* stick, float x, float y) override;

protected:
    GameControlDelegate* delegate_ = nullptr;
    GameControlMenuDelegate* menuDelegate_ = nullptr;
    GameControlKeyDelegate* keyDelegate_ = nullptr;
    GameWorld* gameWorld_ = nullptr;
    GameWorldLayer* worldView_ = nullptr;
    bool keyboardEnabled_ = false;
};
