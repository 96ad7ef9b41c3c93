#pragma once
// The small interfaces through which the battle controls and the three panels of a played day reach the battle
// controller and the playing scene. Each is implemented by its owner and handed over as a plain pointer.

#include "Engine/core/Geometry.h"

/// What the back key does in a played day, and which panel has the screen.
enum PlayingState {
    PLAYING_STATE_TUTORIAL = 0,
    PLAYING_STATE_PLAYING = 1,
    PLAYING_STATE_PAUSE = 2,
    PLAYING_STATE_GAME_OVER = 3,
    PLAYING_STATE_RESULT = 4,
    PLAYING_STATE_NONE = 5,
};

/// The player's commands from the sticks, the spell buttons and the crystal button, implemented by the battle
/// controller.
class GameControlDelegate {
public:
    /// Both stick signs have been touched: the waves may begin.
    virtual void startMonsterSpawner() = 0;
    /// The move stick's direction, each component within -1..1.
    virtual void moveWithX(float x, float y) = 0;
    /// The shoot stick's direction, each component within -1..1.
    virtual void shootWithX(float x, float y) = 0;
    /// The move stick was let go.
    virtual void stopMovement() = 0;
    /// A spell button was pressed; true when an aimed spell now waits for its target.
    virtual bool activateSkill(int slot) = 0;
    /// The aim point of the spell being aimed, in world metres.
    virtual void updateSkillTarget(int slot, engine::Vec2 target) = 0;
    /// The aimed spell is released away from its button: cast it.
    virtual void executeSkill(int slot) = 0;
    /// The aimed spell is released on its button: no cast.
    virtual void cancelSkill(int slot) = 0;
    /// The crystal button: crystals spent on a mana refill, 0 when refused.
    virtual int restoreMana() = 0;
    /// Whether the player's crystals cover the next refill.
    virtual bool isGemEnoughForRestoreMana() = 0;

protected:
    ~GameControlDelegate() = default;
};

/// The HUD's pause button.
class GameControlMenuDelegate {
public:
    virtual void pause() = 0;

protected:
    ~GameControlMenuDelegate() = default;
};

/// The pause panel's three buttons.
class PauseMenuDelegate {
public:
    virtual void resumeFromPause() = 0;
    virtual void retryFromPause() = 0;
    virtual void quitFromPause() = 0;

protected:
    ~PauseMenuDelegate() = default;
};

/// The game-over panel's two buttons.
class GameOverMenuDelegate {
public:
    virtual void retryFromGameOver() = 0;
    virtual void quitFromGameOver() = 0;

protected:
    ~GameOverMenuDelegate() = default;
};

/// The result panel's home button.
class ResultMenuDelegate {
public:
    virtual void quitFromGameResult() = 0;

protected:
    ~ResultMenuDelegate() = default;
};

/// What the back key, heard by the HUD, does in each playing state.
class GameControlKeyDelegate {
public:
    /// Playing: pause and save.
    virtual void pauseKeyDlgt() = 0;
    /// Paused: resume, as the panel's resume button does.
    virtual void resumeFromPauseKeyDlgt() = 0;
    /// Game over: home, as the panel's home button does.
    virtual void quitFromGameOverKeyDlgt() = 0;
    /// Day won: home, as the panel's home button does.
    virtual void quitFromGameResultKeyDlgt() = 0;
    /// Switches the back key on or off.
    virtual void setKeyboardEnabledGameControl(bool enabled) = 0;
    virtual PlayingState getPlayingState() = 0;

protected:
    ~GameControlKeyDelegate() = default;
};

/// The pause panel switches the back key off while it slides, and sets the state when a slide ends.
class PauseKeyDelegate {
public:
    virtual void setKeyboardEnabledPause(bool enabled) = 0;
    virtual void setPlayingStateToPause() = 0;
    virtual void setPlayingStateToPlaying() = 0;

protected:
    ~PauseKeyDelegate() = default;
};

/// The game-over panel switches the back key on, with its state, once it has arrived.
class GameOverKeyDelegate {
public:
    virtual void setKeyboardEnabledGameOver(bool enabled) = 0;
    virtual void setPlayingStateToGameOver() = 0;

protected:
    ~GameOverKeyDelegate() = default;
};

/// The result panel switches the back key on, with its state, once it has arrived.
class ResultKeyDelegate {
public:
    virtual void setKeyboardEnabledResult(bool enabled) = 0;
    virtual void setPlayingStateToResult() = 0;

protected:
    ~ResultKeyDelegate() = default;
};
