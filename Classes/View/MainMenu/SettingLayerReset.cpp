// The settings panel's reset: two questions, then the saved game is erased and a note says so.

#include "Engine/actions/Action.h"
#include "View/ButtonSounds.h"
#include "View/MainMenu/SettingLayer.h"

namespace {

constexpr float FIRST_RAISE = 10, SECOND_RAISE = 12;  // the questions' texts above the box's centre, points
constexpr float NOTE_FONT_SIZE = 24;                  // points

}  // namespace

void SettingLayer::resetProgress() {
    setControlsEnabled(false);
    ask(
        FIRST_QUESTION, FIRST_RAISE, [this] { confirmResetYes1(); }, [this] { confirmResetNo1(); },
        SETTING_STATE_CONFIRM_1);
    playClick();
}

void SettingLayer::confirmResetNo1() {
    dismissQuestion();
    playClick();
}

void SettingLayer::confirmResetYes1() {
    // The controls stay off: the second question takes the first one's place.
    ask(
        SECOND_QUESTION, SECOND_RAISE, [this] { confirmResetYes2(); }, [this] { confirmResetNo2(); },
        SETTING_STATE_CONFIRM_2);
    playClick();
}

void SettingLayer::confirmResetNo2() {
    dismissQuestion();
    playClick();
}

void SettingLayer::confirmResetYes2() {
    dismissQuestion();
    PlayerState* player = PlayerState::getInstance();
    player->resetGame();
    player->saveGame();
    // The reset keeps the volumes, so the sliders stay where they are.
    bgm_.slider->setValue(player->getBgmVolume());
    sfx_.slider->setValue(player->getSfxVolume());
    playClick();
    showErasedNote();
}

void SettingLayer::ask(const char* text, float raise, std::function<void()> yes, std::function<void()> no,
                       SettingState state) {
    if (question_) question_->removeFromParent();
    question_ = QuestionBox::createQuestion(text, raise, std::move(yes), std::move(no));
    addChild(question_);
    question_->popUp();
    state_ = state;
}

void SettingLayer::dismissQuestion() {
    if (question_) question_->removeFromParent();
    question_ = nullptr;
    setControlsEnabled(true);
    state_ = SETTING_STATE_IDLE;
}

void SettingLayer::setControlsEnabled(bool enabled) {
    getMenu()->setEnabled(enabled);
    bgm_.slider->setTouchEnabled(enabled);
    sfx_.slider->setTouchEnabled(enabled);
}

void SettingLayer::showErasedNote() {
    if (note_) note_->removeFromParent();
    note_ = QuestionBox::createNote(ERASED_NOTE, NOTE_FONT_SIZE);
    addChild(note_);
    note_->popUp();
    note_->runAction(engine::sequence(engine::delay(QuestionBox::GROW_SECONDS + NOTE_SECONDS), engine::call([this] {
                                          note_->removeFromParent();
                                          note_ = nullptr;
                                      })));
}
