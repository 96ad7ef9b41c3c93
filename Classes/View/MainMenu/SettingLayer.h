#pragma once
// The title menu's settings panel.

#include "Engine/widgets/Slider.h"
#include "Entities/Player/PlayerState.h"
#include "Helper/AudioPlayer.h"
#include "View/MainMenu/MainMenuDelegates.h"
#include "View/MainMenu/MenuPanelLayer.h"
#include "View/MainMenu/QuestionBox.h"

/// The music and effect volumes, each a slider with a mute toggle beside it, and the reset of the saved game
/// behind two questions. The sliders' values are written into the player state and the audio player every frame,
/// even while the panel is parked below the screen; the volumes are held for the run and never saved. While a
/// question is up, the panel's buttons and sliders are off; its state tells the back key which question to answer.
class SettingLayer : public MenuPanelLayer {
public:
    /// The questions and the note, in order.
    static constexpr const char* FIRST_QUESTION = "Are you sure?\nAll game data will be erased";
    static constexpr const char* SECOND_QUESTION = "This cannot be undone!\nReally erase all game data?";
    static constexpr const char* ERASED_NOTE = "Data erased!!!";
    /// How long the note stays once it has grown, seconds.
    static constexpr float NOTE_SECONDS = 1.25f;

    /// The panel at the centre of the screen, its sliders at the volumes held in the player state.
    static engine::Ref<SettingLayer> create();
    bool init() override;

    /// The title scene, told when the panel closes.
    SettingMenuDelegate* getDelegate() const { return delegate_; }
    void setDelegate(SettingMenuDelegate* delegate) { delegate_ = delegate; }
    /// The SettingState: which reset question is up.
    int getState() const { return state_; }

    /// The reset button: the first question comes up.
    void resetProgress();
    /// Yes to the first question: the second comes up in its place.
    void confirmResetYes1();
    /// No to a question (also the back key): it goes, and the panel works again.
    void confirmResetNo1();
    void confirmResetNo2();
    /// Yes to the second question: the game is erased and saved, and the note shows.
    void confirmResetYes2();
    /// The mute toggles: a volume above 0 goes to 0, and 0 goes to full.
    void bgmButtonTapped();
    void sfxButtonTapped();
    /// Copy a slider's value into the player state and the audio player.
    void bgmValueChangedAction();
    void sfxValueChangedAction();

    /// Each volume's slider, mute toggle and off mark.
    engine::Slider* getBgmSlider() const { return bgm_.slider.get(); }
    engine::Slider* getSfxSlider() const { return sfx_.slider.get(); }
    engine::MenuItem* getBgmButton() const { return bgm_.button.get(); }
    engine::MenuItem* getSfxButton() const { return sfx_.button.get(); }
    engine::Sprite* getBgmDisabledFlag() const { return bgm_.disabledFlag.get(); }
    engine::Sprite* getSfxDisabledFlag() const { return sfx_.disabledFlag.get(); }
    /// The reset button.
    engine::MenuItem* getResetItem() const { return resetItem_.get(); }
    /// The question up now, or null.
    QuestionBox* getQuestion() const { return question_.get(); }
    /// The "Data erased!!!" note while it shows, or null.
    QuestionBox* getNote() const { return note_.get(); }

    /// Copies both sliders' values, every frame.
    void update(float dt) override;

private:
    /// One volume's row: its slider, toggle and off mark, and where the volume lives.
    struct VolumeRow {
        engine::Ref<engine::Slider> slider;
        engine::Ref<engine::MenuItem> button;
        engine::Ref<engine::Sprite> disabledFlag;
        float (PlayerState::*stored)() const;
        void (PlayerState::*store)(float);
        float (AudioPlayer::*playing)() const;
        void (AudioPlayer::*play)(float);
    };

    void closed() override;
    void addVolumeRow(VolumeRow& row, engine::SpriteFrame* normal, engine::SpriteFrame* pressed, float y,
                      std::function<void()> tapped);
    /// Writes `volume` into the player state and the audio player, and shows the off mark at 0.
    void setVolume(VolumeRow& row, float volume);
    void valueChanged(VolumeRow& row);
    void toggle(VolumeRow& row);
    /// Buttons and sliders on or off together.
    void setControlsEnabled(bool enabled);
    /// Puts up a question in place of any other.
    void ask(const char* text, float raise, std::function<void()> yes, std::function<void()> no, SettingState state);
    /// Takes the question down and turns the controls back on.
    void dismissQuestion();
    void showErasedNote();

    SettingMenuDelegate* delegate_ = nullptr;
    int state_ = SETTING_STATE_IDLE;
    VolumeRow bgm_, sfx_;
    engine::Ref<engine::MenuItem> resetItem_;
    engine::Ref<QuestionBox> question_, note_;
};
