#pragma once
// The game-over panel of a played day.

#include "Engine/scene/Scene.h"
#include "View/Playing/PlayingDelegates.h"

class GameWorld;

/// The panel of a lost day: the losing music, a falling game-over picture, then a panel with the day and the
/// player's balances, retry and home. It comes with the two corner items of the panels.
class GameOverLayer : public engine::Layer {
public:
    static engine::Ref<GameOverLayer> create();
    bool init() override;

    GameOverMenuDelegate* getMenuDelegate() const { return menuDelegate_; }
    void setMenuDelegate(GameOverMenuDelegate* delegate) { menuDelegate_ = delegate; }
    GameOverKeyDelegate* getKeyDelegate() const { return keyDelegate_; }
    void setKeyDelegate(GameOverKeyDelegate* delegate) { keyDelegate_ = delegate; }

    /// Writes the balances, saves and shows the panel.
    void showWithData(GameWorld* world);
    /// Writes the balances and saves.
    void updatePoints(GameWorld* world);
    /// Pops in the corner items that apply.
    void showTheAds();
    // The two buttons; the back key in the game-over state presses home.
    void retry();
    void quit();

protected:
    GameOverMenuDelegate* menuDelegate_ = nullptr;
    GameOverKeyDelegate* keyDelegate_ = nullptr;
};
