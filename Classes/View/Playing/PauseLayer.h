#pragma once
// The pause panel of a played day.

#include "Engine/scene/Scene.h"
#include "View/Playing/PlayingDelegates.h"

/// The pause panel: it drops in over the dimmed battlefield with resume, retry and home, and goes back to the
/// scene through its two delegates. It comes with the two corner items of the panels.
class PauseLayer : public engine::Layer {
public:
    static engine::Ref<PauseLayer> create();
    bool init() override;

    PauseMenuDelegate* getMenuDelegate() const { return menuDelegate_; }
    void setMenuDelegate(PauseMenuDelegate* delegate) { menuDelegate_ = delegate; }
    PauseKeyDelegate* getKeyDelegate() const { return keyDelegate_; }
    void setKeyDelegate(PauseKeyDelegate* delegate) { keyDelegate_ = delegate; }

    /// Dims the battlefield and drops the panel in.
    void show();
    /// Lifts the panel out and undims.
    void hide();
    // The three buttons; the back key in the pause state presses resume.
    void resume();
    void retry();
    void quit();

protected:
    PauseMenuDelegate* menuDelegate_ = nullptr;
    PauseKeyDelegate* keyDelegate_ = nullptr;
};
