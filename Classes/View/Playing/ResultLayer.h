#pragma once
// The result panel of a won day.

#include "Engine/scene/Scene.h"
#include "View/Playing/PlayingDelegates.h"

class GameWorld;

/// The panel that closes a won day: it pays and saves the day's reward at once, reports the day reached, then
/// drops the survived picture, raises the result frame and counts the reward into the totals row by row. It comes
/// with the two corner items of the panels.
class ResultLayer : public engine::Layer {
public:
    static engine::Ref<ResultLayer> create();
    bool init() override;

    ResultMenuDelegate* getMenuDelegate() const { return menuDelegate_; }
    void setMenuDelegate(ResultMenuDelegate* delegate) { menuDelegate_ = delegate; }
    ResultKeyDelegate* getKeyDelegate() const { return keyDelegate_; }
    void setKeyDelegate(ResultKeyDelegate* delegate) { keyDelegate_ = delegate; }

    /// Pays and saves the reward, reports the day and runs the panel's animation.
    void showWithData(GameWorld* world);
    /// The reward: computed, paid and saved.
    void updatePoints(GameWorld* world);
    /// Pops in the corner items that apply.
    void showTheAds();
    /// The home button; the back key in the result state presses it too.
    void quit();

protected:
    ResultMenuDelegate* menuDelegate_ = nullptr;
    ResultKeyDelegate* keyDelegate_ = nullptr;
};
