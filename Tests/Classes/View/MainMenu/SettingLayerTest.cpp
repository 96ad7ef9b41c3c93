// The settings panel played by touch on the title menu: the sliders and mute toggles writing the volumes, and the
// reset behind its two questions, down to a saved game that is exactly a new one after a restart.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Entities/Items/Gun.h"
#include "Entities/Items/Magic.h"
#include "Entities/Items/Orb.h"
#include "Entities/Items/Upgrades.h"
#include "Tests/Classes/View/MainMenu/MenuStage.h"

namespace {

using engine::Vec2;

/// The title menu with the settings panel slid in.
struct SettingsStage : MenuStage {
    explicit SettingsStage(int day = 1) : MenuStage(day) {
        enter();
        tap(menu()->getSettingsItem());
        host.run(0.6f);
        forget();
    }
    /// A point on a slider's track at a fraction of its width.
    Vec2 onTrack(const engine::Slider* slider, float fraction) const {
        const engine::Size& size = slider->getContentSize();
        return slider->convertToWorldSpace({fraction * size.width, size.height / 2});
    }
    /// A finger drags a slider's thumb to a fraction of its track, then a frame.
    void drag(engine::Slider* slider, float to) {
        host.touchDown(0, onTrack(slider, slider->getValue()));
        host.touchMove(0, onTrack(slider, to));
        host.touchUp(0, onTrack(slider, to));
        host.step();
    }
    /// The reset button, then Yes to each question, `yeses` times.
    void answerYes(int yeses) {
        tap(settings()->getResetItem());
        for (int i = 0; i < yeses; ++i) {
            host.run(0.3f);
            tap(settings()->getQuestion()->getYesItem());
        }
    }
};

std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SettingLayerTest, EachSliderWritesItsVolumeEveryFrameAndShowsTheOffMarkAtZero) {
    SettingsStage stage;
    SettingLayer* panel = stage.settings();
    struct Row {
        engine::Slider* slider;
        engine::Sprite* flag;
        float (PlayerState::*stored)() const;
        float (AudioPlayer::*playing)() const;
    };
    const Row rows[] = {
        {panel->getBgmSlider(), panel->getBgmDisabledFlag(), &PlayerState::getBgmVolume, &AudioPlayer::getBgmVolume},
        {panel->getSfxSlider(), panel->getSfxDisabledFlag(), &PlayerState::getSfxVolume, &AudioPlayer::getSfxVolume},
    };
    for (const Row& row : rows) {
        EXPECT_FLOAT_EQ(row.slider->getValue(), 1.0f);
        EXPECT_FALSE(row.flag->isVisible());
        stage.drag(row.slider, 0.5f);
        EXPECT_NEAR((PlayerState::getInstance()->*row.stored)(), 0.5f, 0.01f);
        EXPECT_NEAR((AudioPlayer::getInstance()->*row.playing)(), 0.5f, 0.01f);

        // Dragged off the left end: silent at once, with the off mark, and kept so frame after frame.
        stage.host.touchDown(0, stage.onTrack(row.slider, 0.5f));
        stage.host.touchMove(0, stage.onTrack(row.slider, -0.4f));
        stage.host.step();
        EXPECT_FLOAT_EQ((PlayerState::getInstance()->*row.stored)(), 0.0f);
        EXPECT_FLOAT_EQ((AudioPlayer::getInstance()->*row.playing)(), 0.0f);
        EXPECT_TRUE(row.flag->isVisible());
        stage.host.touchUp(0, stage.onTrack(row.slider, -0.4f));
        stage.host.run(0.5f);
        EXPECT_FLOAT_EQ((AudioPlayer::getInstance()->*row.playing)(), 0.0f);
    }
    EXPECT_FLOAT_EQ(stage.host.audioPort().musicVolume(), 0.0f);
    // Nothing of the volumes is saved.
    EXPECT_FALSE(engine::KeyValueStore::getInstance()->hasKey("_bgmVolume"));
}

TEST(SettingLayerTest, AMuteToggleGoesToSilenceAndBackToFullNotToWhereItWas) {
    SettingsStage stage;
    SettingLayer* panel = stage.settings();
    stage.drag(panel->getBgmSlider(), 0.3f);
    stage.tap(panel->getBgmButton());
    EXPECT_FLOAT_EQ(panel->getBgmSlider()->getValue(), 0.0f);
    EXPECT_FLOAT_EQ(AudioPlayer::getInstance()->getBgmVolume(), 0.0f);
    EXPECT_TRUE(panel->getBgmDisabledFlag()->isVisible());
    stage.tap(panel->getBgmButton());
    EXPECT_FLOAT_EQ(panel->getBgmSlider()->getValue(), 1.0f);
    EXPECT_FLOAT_EQ(PlayerState::getInstance()->getBgmVolume(), 1.0f);
    EXPECT_FALSE(panel->getBgmDisabledFlag()->isVisible());
}

TEST(SettingLayerTest, TurningTheEffectsOffClicksSilentlyAndOnAudibly) {
    SettingsStage stage;
    stage.tap(stage.settings()->getSfxButton());
    stage.tap(stage.settings()->getSfxButton());
    const auto& effects = stage.host.audioPort().effects;
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_FLOAT_EQ(effects[0].volume, 0.0f);
    EXPECT_FLOAT_EQ(effects[1].volume, 1.0f);
}

TEST(SettingLayerTest, TheVolumesLastTheRunButANewStartIsAtFullVolume) {
    SettingsStage stage;
    stage.drag(stage.settings()->getBgmSlider(), 0.4f);
    stage.drag(stage.settings()->getSfxSlider(), 0.0f);
    // Back to the title menu later in the run: a new panel starts where the player left them.
    stage.enter();
    EXPECT_NEAR(stage.settings()->getBgmSlider()->getValue(), 0.4f, 0.01f);
    EXPECT_TRUE(stage.settings()->getSfxDisabledFlag()->isVisible());
    // A new start of the program reads the saved game only.
    PlayerState::destroyInstance();
    PlayerState::getInstance()->loadGame();
    EXPECT_FLOAT_EQ(PlayerState::getInstance()->getBgmVolume(), 1.0f);
    EXPECT_FLOAT_EQ(PlayerState::getInstance()->getSfxVolume(), 1.0f);
}

TEST(SettingLayerTest, EachQuestionSwitchesThePanelOffAndNoGivesItBack) {
    SettingsStage stage(30);
    SettingLayer* panel = stage.settings();
    for (int yeses : {0, 1}) {
        SCOPED_TRACE(yeses == 0 ? "first question" : "second question");
        stage.answerYes(yeses);
        QuestionBox* question = panel->getQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(panel->getState(), yeses + 1);
        EXPECT_EQ(question->getText()->getString(),
                  yeses == 0 ? SettingLayer::FIRST_QUESTION : SettingLayer::SECOND_QUESTION);
        stage.host.run(0.3f);

        // Neither the panel's buttons nor its sliders react while it is up.
        stage.drag(panel->getBgmSlider(), 0.2f);
        stage.tap(panel->getCloseItem());
        EXPECT_FLOAT_EQ(panel->getBgmSlider()->getValue(), 1.0f);
        EXPECT_EQ(stage.state(), MAIN_MENU_STATE_SETTING);

        stage.forget();
        stage.tap(question->getNoItem());
        EXPECT_EQ(panel->getQuestion(), nullptr);
        EXPECT_EQ(panel->getState(), SETTING_STATE_IDLE);
        EXPECT_EQ(stage.clicks(), 1);
        EXPECT_EQ(PlayerState::getInstance()->getCurrentDay(), 30);
        stage.drag(panel->getBgmSlider(), 0.2f);
        EXPECT_NEAR(panel->getBgmSlider()->getValue(), 0.2f, 0.01f);
        stage.drag(panel->getBgmSlider(), 1.0f);
    }
}

TEST(SettingLayerTest, YesTwiceErasesTheGameAndANoteSaysSoForOneAndAHalfSeconds) {
    SettingsStage stage(120);
    SettingLayer* panel = stage.settings();
    stage.drag(panel->getBgmSlider(), 0.6f);
    stage.answerYes(2);

    EXPECT_EQ(panel->getQuestion(), nullptr);
    EXPECT_EQ(panel->getState(), SETTING_STATE_IDLE);
    EXPECT_EQ(PlayerState::getInstance()->getCurrentDay(), 0);
    // The reset keeps the volumes.
    EXPECT_NEAR(panel->getBgmSlider()->getValue(), 0.6f, 0.01f);
    ASSERT_NE(panel->getNote(), nullptr);
    EXPECT_EQ(panel->getNote()->getText()->getString(), "Data erased!!!");

    // The panel works while the note shows.
    stage.host.run(0.5f);
    stage.tap(panel->getSfxButton());
    EXPECT_FLOAT_EQ(AudioPlayer::getInstance()->getSfxVolume(), 0.0f);
    stage.host.run(0.9f);
    ASSERT_NE(panel->getNote(), nullptr);
    stage.host.run(0.1f);
    EXPECT_EQ(panel->getNote(), nullptr);
    EXPECT_EQ(stage.state(), MAIN_MENU_STATE_SETTING);
}

TEST(SettingLayerTest, AfterTheResetARestartFindsExactlyANewGame) {
    // What a new game saves, for comparison.
    std::string fresh;
    {
        engine::testing::TemporaryFolder other;
        engine::KeyValueStore::getInstance()->open(other.path() + "/progress.json");
        PlayerState::getInstance()->saveGame();
        fresh = readText(other.path() + "/progress.json");
        engine::KeyValueStore::destroyInstance();
        PlayerState::destroyInstance();
    }

    // A game well under way: bought and equipped on every page, counters, flags.
    MenuStage stage(180);
    PlayerState* player = PlayerState::getInstance();
    player->addCoin(98765);
    player->addGem(432);
    player->addNewItem(Gun::createGun(GUN_TYPE_SPECIAL));
    player->addNewItem(Magic::createMagic(MAGIC_TYPE_FIRE2, 3));
    player->addNewItem(Orb::createOrb(ORB_TYPE_BURN, 4));
    player->addNewItem(Upgrades::createUpgrade(UPGRADES_TYPE_FORTRESS_HP, 5));
    player->setGunEquipped(GUN_TYPE_SPECIAL);
    player->setOrbEquipped(0, ORB_TYPE_BURN);
    player->setMagicEquipped(1, MAGIC_TYPE_FIRE2);
    player->levelFailed(17);
    player->castSpell(MAGIC_TYPE_FIRE2);
    player->killMonster(MONSTER_TYPE_JELLYPO);
    player->setTutorialPlayed(true);
    player->setUpgradeTutorialPlayed(true);
    player->setNewWorldChitchatPlayed(WORLDMAP_TYPE_DESERT, true);
    player->setGameFinished(true);
    player->setGameRated(true);
    ASSERT_TRUE(player->saveGame());

    stage.enter();
    stage.tap(stage.menu()->getSettingsItem());
    stage.host.run(0.6f);
    stage.tap(stage.settings()->getResetItem());
    stage.host.run(0.3f);
    stage.tap(stage.settings()->getQuestion()->getYesItem());
    stage.host.run(0.3f);
    stage.tap(stage.settings()->getQuestion()->getYesItem());

    EXPECT_EQ(readText(stage.savePath()), fresh);

    // The next start of the program.
    PlayerState::destroyInstance();
    engine::KeyValueStore::destroyInstance();
    engine::KeyValueStore::getInstance()->open(stage.savePath());
    player = PlayerState::getInstance();
    player->loadGame();
    EXPECT_EQ(player->getCurrentDay(), 0);
    EXPECT_EQ(player->getCoin(), 100);
    EXPECT_EQ(player->getGem(), 3);
    ASSERT_EQ(player->getItemBought().size(), 2u);
    EXPECT_NE(player->getGun(GUN_TYPE_1), nullptr);
    EXPECT_NE(player->getMagic(MAGIC_TYPE_ICE1), nullptr);
    EXPECT_EQ(player->getGunEquipped(), GUN_TYPE_1);
    EXPECT_EQ(player->getOrbEquipped(0), PlayerState::EMPTY_SLOT);
    EXPECT_FALSE(player->getTutorialPlayed());
    EXPECT_FALSE(player->getGameRated());
}

}  // namespace
