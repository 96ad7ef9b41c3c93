#pragma once
// The pause panel of a played day.

#include <functional>

#include "View/Playing/DayPanelLayer.h"
#include "View/Playing/PlayingDelegates.h"

/// The pause panel: it drops in over the dimmed battlefield with resume, retry and home, and goes back to the
/// scene through its two delegates. While it slides the back key is off; the end of a slide sets the scene's
/// state. The slides take 0.5 s of real time, slow motion or not. It comes with the two corner items of the panels.
class PauseLayer : public DayPanelLayer {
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
    // The three buttons; the back key in the pause state presses resume. The resume button's operation is not
    // called resume: that name belongs to the node's own resumption of its actions, which entering the stage runs.
    void resumeDay();
    void retry();
    void quit();

protected:
    PauseMenuDelegate* menuDelegate_ = nullptr;
    PauseKeyDelegate* keyDelegate_ = nullptr;

private:
    // Kept out of reach from outside, so that a call meant for the resume button fails to build instead of only
    // resuming the panel's actions.
    using engine::Node::resume;

    /// Moves the panel's centre to height `y` (points) with the back key off, then sets the state through
    /// `arrived` and turns the back key on. A slide cut short by another takes its pending state with it.
    void slideTo(float y, std::function<void()> arrived);
};
