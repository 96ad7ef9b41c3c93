#pragma once
// The game-over panel of a played day.

#include "View/Playing/DayPanelLayer.h"
#include "View/Playing/PlayingDelegates.h"

class GameWorld;

/// The panel of a lost day: the losing music, a falling game-over picture, then a panel with the day and the
/// player's balances, retry and home. What was earned during the lost day is kept and saved at once. The buttons
/// work as soon as the panel is on screen; the back key once it has arrived, 3.0 s after it was called. It comes
/// with the two corner items of the panels.
class GameOverLayer : public DayPanelLayer {
public:
    static engine::Ref<GameOverLayer> create();
    bool init() override;

    GameOverMenuDelegate* getMenuDelegate() const { return menuDelegate_; }
    void setMenuDelegate(GameOverMenuDelegate* delegate) { menuDelegate_ = delegate; }
    GameOverKeyDelegate* getKeyDelegate() const { return keyDelegate_; }
    void setKeyDelegate(GameOverKeyDelegate* delegate) { keyDelegate_ = delegate; }

    /// Writes the balances, saves and shows the panel.
    void showWithData(GameWorld* world);
    /// Writes the balances and saves; the world is not read.
    void updatePoints(GameWorld* world);
    /// Pops in the corner items that apply.
    void showTheAds();
    // The two buttons; the back key in the game-over state presses home.
    void retry();
    void quit();

    /// The balances shown.
    engine::Label* getCoinLabel() const { return coinLabel_; }
    engine::Label* getGemLabel() const { return gemLabel_; }

protected:
    GameOverMenuDelegate* menuDelegate_ = nullptr;
    GameOverKeyDelegate* keyDelegate_ = nullptr;

private:
    engine::Label* coinLabel_ = nullptr;  // children of the panel
    engine::Label* gemLabel_ = nullptr;
};
