/*
 * Slides the panel between its waiting place, centred one and a half screen heights up, and the
 * middle of the screen, and passes button presses on to the scene. Presses go out through
 * menuDelegate_; for a resume the scene answers by calling hide on this layer. Slides report
 * through keyDelegate_. Neither pointer is checked, so both must be set before show.
 */
#include "View/Playing/PauseLayer.h"

#include "Engine/actions/Action.h"
#include "Engine/core/Scheduler.h"
#include "Engine/graphics/Sprite.h"
#include "Engine/scene/Director.h"
#include "Preferences/ResourceList.h"
#include "View/ButtonSounds.h"

namespace {

// Multiplied by the scheduler's time scale in slideTo: at a scale of 0.4 the move gets 0.2 s of
// scaled time, which takes 0.5 s to pass.
constexpr float SLIDE_SECONDS = 0.5f;    // real time
constexpr float BUTTON_ROW = 0.225f;     // of the panel's height
constexpr float BUTTON_SPACING = 1.25f;  // button widths between neighbours' centres

}  // namespace

engine::Ref<PauseLayer> PauseLayer::create() { return engine::create<PauseLayer>(); }

bool PauseLayer::init() {
    ResourceList* list = ResourceList::getInstance();
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    // Waiting just above the screen.
    if (!initPanel(list->framePause(), {screen.width / 2, 1.5f * screen.height}, BANNER_ADS_PAUSE_MENU,
                   list->bannerAdsPauseMenu())) {
        return false;
    }
    addDayLabel({0.5f, 0.55f}, SOFT_GREY);

    const engine::Vec2 row{0.5f, BUTTON_ROW};
    addButton(list->buttonResume(0), list->buttonResume(1), row, -BUTTON_SPACING, [this] { resumeDay(); });
    addButton(list->buttonRetry(0), list->buttonRetry(1), row, 0, [this] { retry(); });
    addButton(list->buttonHome(0), list->buttonHome(1), row, BUTTON_SPACING, [this] { quit(); });
    return true;
}

void PauseLayer::show() {
    setShown(true);
    getDim()->setVisible(true);
    slideTo(screen_.height / 2, [this] { keyDelegate_->setPlayingStateToPause(); });
    getCornerItems()->popIn();
}

void PauseLayer::hide() {
    // The day runs again beneath the lifting panel.
    setShown(false);
    getDim()->setVisible(false);
    slideTo(1.5f * screen_.height, [this] { keyDelegate_->setPlayingStateToPlaying(); });
    getCornerItems()->hideItems();
}

void PauseLayer::slideTo(float y, std::function<void()> arrived) {
    using namespace engine;
    keyDelegate_->setKeyboardEnabledPause(false);
    // Slow motion stretches every action; the slide is shortened by as much to keep its real length.
    const float seconds = SLIDE_SECONDS * Director::getInstance()->getScheduler()->getTimeScale();
    Node* panel = getPanel();
    // Without this, a hide during the drop would leave two moves working on one position, and the
    // drop's callback could set the pause state on a running day.
    panel->stopAllActions();
    panel->runAction(sequence(easeExponentialOut(moveTo(seconds, {screen_.width / 2, y})),
                              call([this, arrived = std::move(arrived)] {
                                  // The state must be set before the key is turned on: the scene
                                  // reads it to decide whether the day's own lock on the key
                                  // applies, and after a lift it would still find the pause state.
                                  arrived();
                                  keyDelegate_->setKeyboardEnabledPause(true);
                              })));
}

void PauseLayer::resumeDay() {
    menuDelegate_->resumeFromPause();
    playClick();
}

void PauseLayer::retry() {
    menuDelegate_->retryFromPause();
    playClick();
}

void PauseLayer::quit() {
    menuDelegate_->quitFromPause();
    playClick();
}
