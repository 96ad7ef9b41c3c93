#include "View/MainMenu/SettingLayer.h"

#include "Preferences/ResourceList.h"
#include "View/ButtonSounds.h"

namespace {

constexpr float RESET_Y = 50;               // points above the panel's bottom edge
constexpr float SLIDER_DX = 32;             // points right of the panel's centre
constexpr float BUTTON_DX = -77;            // points left of it
constexpr float BGM_DY = 40, SFX_DY = -20;  // the rows' heights from the panel's centre, points
constexpr engine::Vec2 FLAG_NUDGE{-2, 2};   // the off mark sits this far from its button's centre, points

}  // namespace

engine::Ref<SettingLayer> SettingLayer::create() { return engine::create<SettingLayer>(); }

bool SettingLayer::init() {
    const ResourceList* list = ResourceList::getInstance();
    if (!initPanel(list->settingsAboutTitleSettings())) return false;
    state_ = SETTING_STATE_IDLE;
    resetItem_ = addButton(list->settingsAboutResetButton(0), list->settingsAboutResetButton(1),
                           {getPanel()->getContentSize().width / 2, RESET_Y}, [this] { resetProgress(); });

    bgm_.stored = &PlayerState::getBgmVolume;
    bgm_.store = &PlayerState::setBgmVolume;
    bgm_.playing = &AudioPlayer::getBgmVolume;
    bgm_.play = &AudioPlayer::setBgmVolume;
    addVolumeRow(bgm_, list->settingsAboutBgmButton(0), list->settingsAboutBgmButton(1), BGM_DY,
                 [this] { bgmButtonTapped(); });
    sfx_.stored = &PlayerState::getSfxVolume;
    sfx_.store = &PlayerState::setSfxVolume;
    sfx_.playing = &AudioPlayer::getSfxVolume;
    sfx_.play = &AudioPlayer::setSfxVolume;
    addVolumeRow(sfx_, list->settingsAboutSfxButton(0), list->settingsAboutSfxButton(1), SFX_DY,
                 [this] { sfxButtonTapped(); });
    scheduleUpdate();
    return true;
}

void SettingLayer::addVolumeRow(VolumeRow& row, engine::SpriteFrame* normal, engine::SpriteFrame* pressed, float dy,
                                std::function<void()> tapped) {
    const ResourceList* list = ResourceList::getInstance();
    engine::SpriteFrame* thumb = list->settingsAboutSliderThumb();
    row.slider =
        engine::Slider::create(engine::Sprite::createWithSpriteFrame(list->settingsAboutSliderBackground()),
                               engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrame(thumb),
                                                              engine::Sprite::createWithSpriteFrame(thumb), nullptr));
    row.slider->setPosition(fromCentre(SLIDER_DX, dy));
    row.slider->setValue((PlayerState::getInstance()->*row.stored)());
    getPanel()->addChild(row.slider);

    row.button = addButton(normal, pressed, fromCentre(BUTTON_DX, dy), std::move(tapped));
    row.disabledFlag = engine::Sprite::createWithSpriteFrame(list->settingsAboutDisabledFlag());
    const engine::Size& size = row.button->getContentSize();
    row.disabledFlag->setPosition(engine::Vec2(size.width / 2, size.height / 2) + FLAG_NUDGE);
    row.disabledFlag->setVisible((AudioPlayer::getInstance()->*row.playing)() == 0);
    row.button->addChild(row.disabledFlag);
}

void SettingLayer::closed() { delegate_->hideSettingMenu(); }

// ---- Volumes ------------------------------------------------------------------------------------------------------

void SettingLayer::update(float) {
    bgmValueChangedAction();
    sfxValueChangedAction();
}

void SettingLayer::bgmValueChangedAction() { valueChanged(bgm_); }
void SettingLayer::sfxValueChangedAction() { valueChanged(sfx_); }

void SettingLayer::valueChanged(VolumeRow& row) {
    const float value = row.slider->getValue();
    // Written only when it differs, so that the music's own fades (out of the menu into a day) are not undone
    // each frame; what is held always equals the slider all the same.
    if (value != (PlayerState::getInstance()->*row.stored)() || value != (AudioPlayer::getInstance()->*row.playing)())
        setVolume(row, value);
}

void SettingLayer::setVolume(VolumeRow& row, float volume) {
    (PlayerState::getInstance()->*row.store)(volume);
    (AudioPlayer::getInstance()->*row.play)(volume);
    row.disabledFlag->setVisible((AudioPlayer::getInstance()->*row.playing)() == 0);
}

void SettingLayer::bgmButtonTapped() { toggle(bgm_); }
void SettingLayer::sfxButtonTapped() { toggle(sfx_); }

void SettingLayer::toggle(VolumeRow& row) {
    const float volume = (AudioPlayer::getInstance()->*row.playing)() != 0 ? 0.0f : 1.0f;
    setVolume(row, volume);
    row.slider->setValue(volume);
    // After the change: turning the effects off makes this click silent.
    playClick();
}
