#pragma once
// The scene of one played day.

#include "View/LoadableScene.h"
#include "View/Playing/PlayingDelegates.h"

class CutsceneLayer;
class GameControlLayer;
class GameOverLayer;
class GameWorldController;
class GameWorldLayer;
class PauseLayer;
class ResultLayer;

/// One played day: it builds the day's six layers and battle controller, wires them together, passes the frame
/// time to the controller, answers the HUD and the three panels, holds the state that decides what the back key
/// does, and makes every scene change out of the day: retry, quit to the shop, back to the title menu, and the end
/// of the game.
class PlayingScene : public LoadableScene,
                     public GameControlMenuDelegate,
                     public PauseMenuDelegate,
                     public GameOverMenuDelegate,
                     public ResultMenuDelegate,
                     public GameControlKeyDelegate,
                     public PauseKeyDelegate,
                     public GameOverKeyDelegate,
                     public ResultKeyDelegate {
public:
    /// Constructs the scene; the day is built by setup.
    static engine::Ref<PlayingScene> create();
    PlayingScene();
    ~PlayingScene() override;
    bool init() override;
    /// Builds and wires the day's layers and controller.
    void setup() override;

    PlayingState getState() const { return state_; }
    void setState(PlayingState state) { state_ = state; }
    GameWorldController* getController() const;
    GameWorldLayer* getWorldLayer() const;
    GameControlLayer* getControlLayer() const;
    CutsceneLayer* getCutsceneLayer() const;
    PauseLayer* getPauseLayer() const;
    GameOverLayer* getGameOverLayer() const;
    ResultLayer* getResultLayer() const;

    /// The fortress has fallen: the game-over panel.
    void levelFail();
    /// The day is won: the result panel.
    void levelFinish();
    /// The final story has ended.
    void gameCompleted();
    /// The day's music: the map's intro, then its loop.
    void startMusic();
    void retryGame();
    void quitGame();
    void backToMainMenu();

    // GameControlMenuDelegate
    void pause() override;
    // PauseMenuDelegate
    void resumeFromPause() override;
    void retryFromPause() override;
    void quitFromPause() override;
    // GameOverMenuDelegate
    void retryFromGameOver() override;
    void quitFromGameOver() override;
    // ResultMenuDelegate
    void quitFromGameResult() override;
    // GameControlKeyDelegate
    void pauseKeyDlgt() override;
    void resumeFromPauseKeyDlgt() override;
    void quitFromGameOverKeyDlgt() override;
    void quitFromGameResultKeyDlgt() override;
    void setKeyboardEnabledGameControl(bool enabled) override;
    PlayingState getPlayingState() override { return state_; }
    // PauseKeyDelegate
    void setKeyboardEnabledPause(bool enabled) override;
    void setPlayingStateToPause() override { state_ = PLAYING_STATE_PAUSE; }
    void setPlayingStateToPlaying() override { state_ = PLAYING_STATE_PLAYING; }
    // GameOverKeyDelegate
    void setKeyboardEnabledGameOver(bool enabled) override;
    void setPlayingStateToGameOver() override { state_ = PLAYING_STATE_GAME_OVER; }
    // ResultKeyDelegate
    void setKeyboardEnabledResult(bool enabled) override;
    void setPlayingStateToResult() override { state_ = PLAYING_STATE_RESULT; }

protected:
    PlayingState state_ = PLAYING_STATE_NONE;
};
