#pragma once
// The scene of one played day.

#include "Entities/World/BattleTypes.h"
#include "View/LoadableScene.h"
#include "View/Playing/GameControlLayer.h"
#include "View/Playing/PlayingDelegates.h"

class CutsceneLayer;
class GameOverLayer;
class GameWorldController;
class GameWorldLayer;
class PauseLayer;
class ResultLayer;

/// The HUD's pause button as the playing scene answers it. Every node has a pause of its own with the same name,
/// which the engine calls when the node leaves the stage; answering the button under another name keeps the two
/// apart, so that leaving a day never pauses it (and holds every running action, the music's fade out among them).
class PauseButtonDelegate : public GameControlMenuDelegate {
public:
    void pause() final { pauseDay(); }
    /// The day stops and the pause panel drops in.
    virtual void pauseDay() = 0;

protected:
    ~PauseButtonDelegate() = default;
};

/// One played day: it builds the day's six layers and battle controller, wires them together, passes the frame
/// time to the controller, answers the HUD and the three panels, holds the state that decides what the back key
/// does, and makes every scene change out of the day: retry, quit to the shop, back to the title menu, and the end
/// of the game.
class PlayingScene : public LoadableScene,
                     public PauseButtonDelegate,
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
    /// The fade in has ended: the frames start and the day begins.
    void onEnterTransitionDidFinish() override;
    /// Passes the frame time to the battle controller.
    void update(float dt) override;
    /// The scene's end is the day's end, also when the day is still paused (the game closing on the pause panel).
    void cleanup() override;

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
    /// A new day in place of this one, at once, without the loading screen.
    void retryGame();
    /// Through the loading screen to the shop.
    void quitGame();
    /// Through the loading screen to the title menu.
    void backToMainMenu();

    // GameControlMenuDelegate, through PauseButtonDelegate
    void pauseDay() override;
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

    /// Seconds of each map's intro track, after which its looping track starts.
    static constexpr float INTRO_BGM_SECONDS[WORLDMAP_TYPE_COUNT] = {7.613f, 9.55f, 12.738f, 12.75f, 4.45f};

protected:
    PlayingState state_ = PLAYING_STATE_NONE;

private:
    /// What every way out of the day does first: normal time, and the day's own timers and frames end.
    void leaveDay();
    /// The same, the looping effects stopped first: for a retry and for the ways home.
    void leaveDayAndItsLoops();
    /// Through the loading screen to next, the day's music fading out.
    void leaveWithMusicFading(engine::Ref<LoadableScene> next);
    /// The map of the day.
    WorldmapType mapType() const;

    /// The controls as they stood when the day was paused, given back when it resumes.
    GameControlLayer::Controls controlsAtPause_;
    /// The back key as the day itself last switched it, for the state of playing; the panels' switches leave it.
    bool dayBackKey_ = false;

    engine::Ref<GameWorldController> controller_;
    engine::Ref<GameWorldLayer> worldLayer_;
    engine::Ref<GameControlLayer> controlLayer_;
    engine::Ref<CutsceneLayer> cutsceneLayer_;
    engine::Ref<PauseLayer> pauseLayer_;
    engine::Ref<GameOverLayer> gameOverLayer_;
    engine::Ref<ResultLayer> resultLayer_;
};
