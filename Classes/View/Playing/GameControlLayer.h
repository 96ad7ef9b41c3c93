#pragma once
// The controls and HUD of a played day.

#include <array>

#include "Engine/actions/Action.h"
#include "Engine/graphics/Sprite.h"
#include "Engine/input/Touch.h"
#include "Engine/scene/Scene.h"
#include "Engine/text/Label.h"
#include "Library/VirtualJoystick.h"
#include "View/BackKeyLayer.h"
#include "View/Playing/PlayingDelegates.h"

class GameWorld;
class GameWorldLayer;

/// The input and head-up layer of a played day: two sticks, three spell buttons, the crystal button and the pause
/// button become calls on the battle controller and the scene, and every frame it redraws the shield and mana
/// meters, the spell buttons' cooldown and the coin and crystal counters. It is the day's only back-key listener.
///
/// The sticks are children drawn above the layer and hear a finger first, in the lower three quarters of their half
/// of the screen; the buttons live in the top quarter and are hit-tested by the layer itself. A spell is aimed by
/// the finger that pressed its button: it casts where that finger lifts, or is called off when it lifts on the
/// button again.
class GameControlLayer : public BackKeyLayer, public VirtualJoystickDelegate {
public:
    /// Spell slots, as many as the mage has.
    static constexpr int SKILL_SLOTS = 3;
    /// Tags of a spell button's children.
    static constexpr int SKILL_ICON_TAG = 0;
    static constexpr int SKILL_GLOW_TAG = 1;

    static engine::Ref<GameControlLayer> create();
    /// Builds the sticks, the bar with its meters, counters and crystal button, the pause button and the signs.
    bool init() override;

    GameControlDelegate* getDelegate() const { return delegate_; }
    void setDelegate(GameControlDelegate* delegate) { delegate_ = delegate; }
    GameControlMenuDelegate* getMenuDelegate() const { return menuDelegate_; }
    void setMenuDelegate(GameControlMenuDelegate* delegate) { menuDelegate_ = delegate; }
    GameControlKeyDelegate* getKeyDelegate() const { return keyDelegate_; }
    void setKeyDelegate(GameControlKeyDelegate* delegate) { keyDelegate_ = delegate; }
    /// Stores the world and builds the three spell buttons from the mage's slots.
    void setGameWorld(GameWorld* world);
    GameWorld* getGameWorld() const { return gameWorld_; }
    void setWorldView(GameWorldLayer* view) { worldView_ = view; }
    GameWorldLayer* getWorldView() const { return worldView_; }

    /// The HUD slides in or out, the sticks fade, and all of it reacts or not.
    void showController(bool show, bool animated);
    /// The bar, the pause button and the spell buttons slide 75 points into or out of view.
    void showSkill(bool show, bool animated);
    /// The sticks fade in (back home) or out; in camera mode the shoot stick stays hidden.
    void showJoystick(bool show, bool animated);
    void enablePause(bool enabled);
    void enableController(bool enabled);
    /// Which of the controls react: the two sticks, the crystal and spell buttons, the pause button.
    struct Controls {
        bool move = false, shoot = false, skill = false, pause = false;
        bool operator==(const Controls&) const = default;
    };
    Controls getControls() const;
    /// Each control reacts again as it did when `controls` was taken (the shoot stick stays off in camera mode).
    void setControls(const Controls& controls);
    /// The crystal and spell buttons; switching off calls off an aim.
    void enableSkill(bool enabled);
    void enableJoystick(bool enabled);
    void enableJoystickMovement(bool enabled);
    /// Ignored in camera mode.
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

    /// A spell button's press: aiming starts when the controller accepts.
    void activateSkill(int slot, engine::Touch* touch);
    /// The aim follows a screen point, handed on in world metres.
    void updateSkillTarget(engine::Vec2 screenPoint);
    /// The aimed spell is cast, or called off.
    void executeSkill();
    void cancelSkill();
    /// The crystal button's press: a refill, shown by a crystal floating off the bar.
    void restoreMana();
    /// The slot being aimed, -1 when none.
    int getActiveSkill() const { return activeSkill_; }

    /// The pieces, for the day's scripts and for looking at.
    VirtualJoystick* getMoveJoystick() const { return moveJoystick_.get(); }
    VirtualJoystick* getShootJoystick() const { return shootJoystick_.get(); }
    /// Null before the world is set.
    engine::Sprite* getSkillButton(int slot) const { return skillButtons_[slot]; }
    engine::Sprite* getPauseButton() const { return pauseButton_; }
    engine::Sprite* getInformationBar() const { return informationBar_; }
    engine::Sprite* getGemButton() const { return gemButton_; }
    engine::Sprite* getHpMeter() const { return hpMeter_; }
    engine::Sprite* getMpMeter() const { return mpMeter_; }
    engine::Sprite* getCoinIcon() const { return coinIcon_; }
    engine::Sprite* getGemIcon() const { return gemIcon_; }
    engine::Label* getCoinLabel() const { return coinLabel_; }
    engine::Label* getGemLabel() const { return gemLabel_; }
    engine::Sprite* getMoveSign() const { return moveSign_; }
    engine::Sprite* getShootSign() const { return shootSign_; }
    engine::Sprite* getHandSign() const { return handSign_; }

    /// Hides the HUD at once.
    void onEnter() override;
    /// Starts the per-frame redraw and the back-key listener.
    void onEnterTransitionDidFinish() override;
    /// Drops the fingers, the back-key listener and the keyboard flag.
    void onExit() override;
    /// The meters, the spell buttons and the counters.
    void update(float dt) override;

    // VirtualJoystickDelegate
    void joystickControlBegan(VirtualJoystick* stick) override;
    void joystickControlMoved(VirtualJoystick* stick) override;
    void joystickControlEnded(VirtualJoystick* stick) override;
    void joystickControlDidUpdate(VirtualJoystick* stick, float x, float y) override;

protected:
    /// Whether the layer takes the finger.
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    /// Ends an aim; a cancelled finger ends it the same way.
    void onTouchEnded(engine::Touch* touch);
    /// The back key, by the playing state.
    void backKeyReleased() override;

    GameControlDelegate* delegate_ = nullptr;
    GameControlMenuDelegate* menuDelegate_ = nullptr;
    GameControlKeyDelegate* keyDelegate_ = nullptr;
    GameWorld* gameWorld_ = nullptr;
    GameWorldLayer* worldView_ = nullptr;

private:
    /// The shield meter's pictures, by the state the catalogue numbers them with.
    enum HpMeterColour { HP_METER_RED = 0, HP_METER_YELLOW = 1, HP_METER_GREEN = 2 };

    void buildJoysticks();
    /// Where the pause button stands across the screen, points.
    float pauseButtonX(float pauseWidth) const;
    void buildInformationBar();
    void buildSigns();
    /// The button of a slot: the empty icon, or the greyed icon under the colour icon and the glow.
    engine::Ref<engine::Sprite> makeSkillButton(int slot) const;
    /// Home centres of the sticks, screen points.
    engine::Vec2 moveJoystickHome() const;
    engine::Vec2 shootJoystickHome() const;
    /// Fades a sign in or out.
    static void fadeSign(engine::Sprite* sign, bool show);
    static void bounceSign(engine::Sprite* sign, engine::FiniteAction then);
    void floatSpentGems(int spent);

    void updateSkillButtons();
    void updateGemButton();
    void updateMeters();
    void updateCounters();

    engine::Ref<VirtualJoystick> moveJoystick_;
    engine::Ref<VirtualJoystick> shootJoystick_;
    std::array<engine::Sprite*, SKILL_SLOTS> skillButtons_{};
    engine::Sprite* pauseButton_ = nullptr;
    engine::Sprite* informationBar_ = nullptr;
    engine::Sprite* hpMeter_ = nullptr;
    engine::Sprite* mpMeter_ = nullptr;
    engine::Sprite* gemButton_ = nullptr;
    engine::Label* coinLabel_ = nullptr;
    engine::Label* gemLabel_ = nullptr;
    engine::Sprite* coinIcon_ = nullptr;
    engine::Sprite* gemIcon_ = nullptr;
    engine::Rect gemButtonRect_;
    int shownCoin_ = 0;
    int shownGem_ = 0;
    engine::Sprite* moveSign_ = nullptr;
    engine::Sprite* shootSign_ = nullptr;
    engine::Sprite* handSign_ = nullptr;
    bool moveSignDone_ = true;
    bool shootSignDone_ = true;
    bool handSignDone_ = true;
    int activeSkill_ = -1;
    /// Kept so that a finger freed by the dispatcher can never be taken for a new one at the same address.
    engine::Ref<engine::Touch> activeTouch_;
    bool pauseEnabled_ = false;
    bool skillEnabled_ = false;
    bool cameraJoystickActive_ = false;
    engine::Ref<engine::TouchListener> touchListener_;
};
