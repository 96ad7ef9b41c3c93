// The shop played by touch, entered and left through the real loading screen: dragging the pillars, the shortcuts
// and arrows to every page, only the current page ever taking taps, buying and equipping on every page and finding
// it all after a restart and in the next session of the game, the back key in every state of the shop, the music,
// and starting the next day or leaving for the title menu.

#include <gtest/gtest.h>

#include <functional>

#include "Entities/Items/Gun.h"
#include "Entities/Items/Magic.h"
#include "Entities/Items/Orb.h"
#include "Tests/Classes/View/UpgradeScene/ShopStage.h"
#include "Tests/Support/GameSession.h"
#include "View/MainMenu/MainMenuScene.h"
#include "View/Playing/PlayingScene.h"
#include "View/UpgradeScene/SlottedItemLayer.h"
#include "View/UpgradeScene/UpgradeAsepLayer.h"
#include "View/UpgradeScene/UpgradeContainerLayer.h"
#include "View/UpgradeScene/UpgradeEuisLayer.h"
#include "View/UpgradeScene/UpgradeGunLayer.h"
#include "View/UpgradeScene/UpgradeMagicLayer.h"
#include "View/UpgradeScene/UpgradeOrbLayer.h"

namespace {

using engine::Vec2;

constexpr int DAY = 40;

class UpgradeSceneTest : public ::testing::Test {
protected:
    ShopStage stage{DAY};
    UpgradeScene* shop = nullptr;

    void SetUp() override { shop = stage.enterShop(); }

    UpgradeContainerLayer* hud() const { return shop->getContainerLayer(); }
    BaseUpgradeLayer* page(int id) const { return shop->getPages()[id].get(); }
    Vec2 middle() const { return {stage.screen().width / 2, stage.screen().height / 2}; }

    /// Exactly the current page's menu takes taps, and only with the tutorial played.
    void expectOnlyCurrentMenu() {
        const int current = shop->getCurrentMenuId();
        for (int id = 0; id < UPGRADE_PAGE_COUNT; ++id) {
            EXPECT_EQ(page(id)->isMenuEnabled(), id == current) << "page " << id << " with page " << current << " on";
        }
    }
    /// The page shown settles and reports.
    void settle() { stage.host.run(1.0f); }
};

TEST_F(UpgradeSceneTest, DraggingThePillarsFarEnoughTurnsOnePageAndTheWindowsFollow) {
    struct Case {
        float dx;
        int page;
    };
    // From page 0: too short, right past the first page, one page on, then back and on to the last and past it.
    const Case cases[] = {{-50, 0},  {150, 0},  {-150, 1}, {-150, 2}, {150, 1},
                          {-150, 2}, {-150, 3}, {-150, 4}, {-150, 4}, {-99, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "drag " << c.dx << " to page " << c.page);
        stage.drag(middle() - Vec2(c.dx / 2, 0), c.dx);
        EXPECT_EQ(shop->getCurrentMenuId(), c.page);
        settle();
        expectOnlyCurrentMenu();
        // The current page's window is the whole screen; its neighbours' lie a window away.
        const engine::Rect window = page(c.page)->getMaskingRect();
        EXPECT_NEAR(window.origin.x, 0, 0.5f);
        if (c.page > 0) {
            EXPECT_NEAR(page(c.page - 1)->getMaskingRect().origin.x, -stage.screen().width, 0.5f);
        }
    }
}

TEST_F(UpgradeSceneTest, ShortcutsAndArrowsReachEveryPageAndTheHudShowsWhereItIs) {
    ResourceList* list = ResourceList::getInstance();
    const auto expectHudAt = [&](int current) {
        for (int id = 0; id < UPGRADE_PAGE_COUNT; ++id) {
            EXPECT_EQ(hud()->getShortcut(id)->getOpacity(), id == current ? 255 : 64) << "shortcut " << id;
        }
        EXPECT_EQ(hud()->getLeftArrow()->isVisible(), current != 0);
        EXPECT_EQ(hud()->getRightArrow()->isVisible(), current != UPGRADE_PAGE_COUNT - 1);
    };
    expectHudAt(0);
    for (int id : {3, 1, 4, 0, 2}) {
        SCOPED_TRACE(id);
        stage.takeEffects();
        stage.tap(hud()->getShortcut(id));
        EXPECT_TRUE(playedSound(stage.takeEffects(), list->buttonClick()));
        EXPECT_EQ(shop->getCurrentMenuId(), id);
        expectHudAt(id);
        expectOnlyCurrentMenu();
        settle();
        expectOnlyCurrentMenu();
    }
    // From page 2, the arrows step one page at a time, each to the end.
    for (int expected : {3, 4}) {
        stage.tap(hud()->getRightArrow());
        settle();
        EXPECT_EQ(shop->getCurrentMenuId(), expected);
        expectHudAt(expected);
    }
    for (int expected : {3, 2, 1, 0}) {
        stage.tap(hud()->getLeftArrow());
        settle();
        EXPECT_EQ(shop->getCurrentMenuId(), expected);
        expectOnlyCurrentMenu();
    }
    expectHudAt(0);
    // The hidden arrow at the first page takes no tap.
    stage.tap(hud()->getLeftArrow());
    EXPECT_EQ(shop->getCurrentMenuId(), 0);
}

TEST_F(UpgradeSceneTest, AButtonOfAPageOutOfSightNeverSpendsTheCrystals) {
    // The mage's page lies under the hero's, its buy button maybe right under the finger.
    ShopStage::setBalances(1'000'000, 1000);
    page(UPGRADE_PAGE_EUIS)->selectItem(2);
    stage.tap(page(UPGRADE_PAGE_EUIS)->getBuyButton());
    stage.tap(page(UPGRADE_PAGE_EUIS)->getIcon(3));
    EXPECT_EQ(PlayerState::getInstance()->getGem(), 1000);
    EXPECT_EQ(PlayerState::getInstance()->getUpgrades(UPGRADES_TYPE_EUIS_MP), nullptr);
    EXPECT_EQ(page(UPGRADE_PAGE_EUIS)->getSelectedItem(), 2);

    // Until the tutorial has been played no page is granted its menu, not even the current one.
    PlayerState::getInstance()->setUpgradeTutorialPlayed(false);
    shop->changeMenu(1);
    settle();
    for (int id = 0; id < UPGRADE_PAGE_COUNT; ++id) EXPECT_FALSE(page(id)->isMenuEnabled()) << "page " << id;
}

TEST_F(UpgradeSceneTest, BuyingOnBothUpgradePagesIsSavedAndFoundAgainAfterARestart) {
    PlayerState* player = PlayerState::getInstance();
    ShopStage::setBalances(5000, 50);
    // Two levels of attack power on the hero's page.
    stage.tap(page(UPGRADE_PAGE_ASEP)->getIcon(UPGRADES_TYPE_ASEP_ATK));
    stage.tap(page(UPGRADE_PAGE_ASEP)->getBuyButton());
    stage.tap(page(UPGRADE_PAGE_ASEP)->getBuyButton());
    // The HUD shows the balance in the frame of the purchase.
    EXPECT_EQ(hud()->getGoldLabel()->getString(), std::to_string(player->getCoin()));
    // One level of MP regeneration on the mage's page, for crystals.
    stage.tap(hud()->getShortcut(UPGRADE_PAGE_EUIS));
    settle();
    stage.tap(page(UPGRADE_PAGE_EUIS)->getIcon(3));
    stage.tap(page(UPGRADE_PAGE_EUIS)->getBuyButton());
    EXPECT_EQ(hud()->getCrystalLabel()->getString(), std::to_string(player->getGem()));
    const int coin = player->getCoin(), gem = player->getGem();
    EXPECT_LT(gem, 50);

    stage.restart();
    player = PlayerState::getInstance();
    ASSERT_NE(player->getUpgrades(UPGRADES_TYPE_ASEP_ATK), nullptr);
    EXPECT_EQ(player->getUpgrades(UPGRADES_TYPE_ASEP_ATK)->getLevel(), 2);
    ASSERT_NE(player->getUpgrades(UPGRADES_TYPE_EUIS_MP_REGEN), nullptr);
    EXPECT_EQ(player->getUpgrades(UPGRADES_TYPE_EUIS_MP_REGEN)->getLevel(), 1);
    EXPECT_EQ(player->getCoin(), coin);
    EXPECT_EQ(player->getGem(), gem);

    // The next visit shows the levels.
    UpgradeScene* again = stage.enterShop();
    EXPECT_EQ(again->getPages()[UPGRADE_PAGE_ASEP]->getLevelLabel(UPGRADES_TYPE_ASEP_ATK)->getString(), "2");
    EXPECT_TRUE(again->getPages()[UPGRADE_PAGE_EUIS]->getLevelLabel(3)->isVisible());
}

TEST_F(UpgradeSceneTest, APickerEndingItsFadeOnAPageOutOfSightOrDuringTheTutorialLeavesItsMenuOff) {
    auto* spells = dynamic_cast<UpgradeMagicLayer*>(page(UPGRADE_PAGE_MAGIC));
    ASSERT_NE(spells, nullptr);
    stage.tap(hud()->getShortcut(UPGRADE_PAGE_MAGIC));
    settle();
    stage.tap(spells->getIcon(MAGIC_TYPE_ICE1));
    stage.tap(spells->getEquipButton());
    ASSERT_TRUE(spells->isEquipFrameShown());

    // Another page becomes current while the picker shows; its fade ends with the other page in front.
    stage.tap(hud()->getShortcut(UPGRADE_PAGE_GUN));
    settle();
    EXPECT_FALSE(spells->isEquipFrameShown());
    expectOnlyCurrentMenu();

    // The scene withdraws every grant, as while the tutorial runs, and then the fade ends.
    stage.tap(hud()->getShortcut(UPGRADE_PAGE_MAGIC));
    settle();
    stage.tap(spells->getEquipButton());
    ASSERT_TRUE(spells->isEquipFrameShown());
    PlayerState::getInstance()->setUpgradeTutorialPlayed(false);
    shop->enableMenu(UPGRADE_PAGE_MAGIC);
    spells->hideEquipFrame();
    settle();
    EXPECT_FALSE(spells->isEquipFrameShown());
    for (int id = 0; id < UPGRADE_PAGE_COUNT; ++id) EXPECT_FALSE(page(id)->isMenuEnabled()) << "page " << id;
}

TEST_F(UpgradeSceneTest, TheBackKeyClosesAnOpenPickerAndOnlyThenLeaves) {
    auto* orbs = dynamic_cast<UpgradeOrbLayer*>(page(UPGRADE_PAGE_ORB));
    ShopStage::own(Orb::createOrb(ORB_TYPE_BURN, 1));
    stage.tap(hud()->getShortcut(UPGRADE_PAGE_ORB));
    settle();
    stage.tap(orbs->getIcon(ORB_TYPE_BURN));
    stage.tap(orbs->getEquipButton());
    ASSERT_TRUE(orbs->isEquipFrameShown());
    stage.host.pressBack();
    settle();
    EXPECT_FALSE(orbs->isEquipFrameShown());
    EXPECT_EQ(stage.host.director().getRunningScene(), shop);
    expectOnlyCurrentMenu();
}

TEST_F(UpgradeSceneTest, BuyingAndEquippingASpellAGunAndAnOrbIsFoundAgainAfterARestart) {
    PlayerState* player = PlayerState::getInstance();
    ShopStage::setBalances(1'000'000, 100'000);
    // Fire Ball into the second spell slot.
    stage.tap(hud()->getShortcut(UPGRADE_PAGE_MAGIC));
    settle();
    auto* spells = dynamic_cast<UpgradeMagicLayer*>(page(UPGRADE_PAGE_MAGIC));
    stage.tap(spells->getIcon(MAGIC_TYPE_FIRE1));
    stage.tap(spells->getBuyButton());
    stage.tap(spells->getEquipButton());
    stage.tap(spells->getPicker().getSlot(1));
    settle();
    // The second Magnum, with one orb slot.
    stage.tap(hud()->getShortcut(UPGRADE_PAGE_GUN));
    settle();
    stage.tap(page(UPGRADE_PAGE_GUN)->getIcon(GUN_TYPE_3));
    stage.tap(page(UPGRADE_PAGE_GUN)->getBuyButton());
    // The fire orb into that slot.
    stage.tap(hud()->getShortcut(UPGRADE_PAGE_ORB));
    settle();
    auto* orbs = dynamic_cast<UpgradeOrbLayer*>(page(UPGRADE_PAGE_ORB));
    stage.tap(orbs->getIcon(ORB_TYPE_BURN));
    stage.tap(orbs->getBuyButton());
    stage.tap(orbs->getEquipButton());
    stage.tap(orbs->getPicker().getSlot(0));
    settle();
    EXPECT_EQ(player->getOrbEquipped(0), ORB_TYPE_BURN);

    stage.restart();
    player = PlayerState::getInstance();
    EXPECT_EQ(player->getMagicEquipped(1), MAGIC_TYPE_FIRE1);
    EXPECT_EQ(player->getMagic(MAGIC_TYPE_FIRE1)->getLevel(), 1);
    EXPECT_EQ(player->getGunEquipped(), GUN_TYPE_3);
    EXPECT_EQ(player->getOrbEquipped(0), ORB_TYPE_BURN);
    ASSERT_TRUE(player->getOrb(ORB_TYPE_BURN));

    // The next visit shows them.
    UpgradeScene* again = stage.enterShop();
    ResourceList* list = ResourceList::getInstance();
    auto* spellsAgain = dynamic_cast<UpgradeMagicLayer*>(again->getPages()[UPGRADE_PAGE_MAGIC].get());
    auto* orbsAgain = dynamic_cast<UpgradeOrbLayer*>(again->getPages()[UPGRADE_PAGE_ORB].get());
    EXPECT_EQ(spellsAgain->getSlotIcon(1)->getSpriteFrame(), list->iconMagic(MAGIC_TYPE_FIRE1));
    EXPECT_EQ(orbsAgain->getSlotIcon(0)->getSpriteFrame(), list->iconOrb(ORB_TYPE_BURN));
    EXPECT_EQ(orbsAgain->getSlotIcon(1)->getSpriteFrame(), list->iconLocked());
}

TEST_F(UpgradeSceneTest, StartingTheNextDayReportsTheDayFadesTheMusicAndLoadsAPlayedDay) {
    ASSERT_EQ(stage.host.audioPort().currentMusic().find(ResourceList::getInstance()->mainBgm()) != std::string::npos,
              true);
    stage.takeEffects();
    stage.tap(hud()->getStartButton());
    EXPECT_TRUE(playedSound(stage.takeEffects(), ResourceList::getInstance()->buttonStart()));
    const engine::Message* highscore = stage.host.shellPort().last("sendHighscore");
    ASSERT_NE(highscore, nullptr);
    EXPECT_EQ(highscore->params, engine::Value(engine::ValueMap{{"value", DAY}}));
    EXPECT_TRUE(engine::KeyValueStore::getInstance()->hasKey("_currentDay")) << "start saves";
    // The music is gone by 1.25 s, while the screen fades to the loading screen in 0.5 s.
    stage.host.run(1.3f);
    EXPECT_FALSE(stage.host.audioPort().isMusicPlaying());
    auto* loading = dynamic_cast<LoadingLayer*>(stage.host.director().getRunningScene()->getChildren()[0].get());
    ASSERT_NE(loading, nullptr);
    EXPECT_NE(dynamic_cast<PlayingScene*>(loading->getNextScene()), nullptr);
    EXPECT_NE(dynamic_cast<PlayingScene*>(stage.afterLoading()), nullptr);
}

TEST_F(UpgradeSceneTest, TheBackKeyAndTheExitButtonLeaveForTheTitleMenuOnlyWhileTheShopIsIdle) {
    // Not during the tutorial, nor with the key switched off.
    shop->setState(UPGRADE_STATE_TUTORIAL);
    stage.host.pressBack();
    stage.host.step();
    shop->setState(UPGRADE_STATE_IDLE);
    hud()->setKeyboardEnabled(false);
    stage.host.pressBack();
    stage.host.step();
    EXPECT_FALSE(stage.host.director().isSceneChanging());
    EXPECT_EQ(stage.host.director().getRunningScene(), shop);

    hud()->setKeyboardEnabled(true);
    stage.takeEffects();
    stage.host.pressBack();
    stage.host.step();
    EXPECT_TRUE(playedSound(stage.takeEffects(), ResourceList::getInstance()->buttonClick()));
    EXPECT_TRUE(engine::KeyValueStore::getInstance()->hasKey("_currentDay")) << "leaving saves";
    // The title menu's music is the shop's: it plays on.
    EXPECT_NE(dynamic_cast<MainMenuScene*>(stage.afterLoading()), nullptr);
    EXPECT_TRUE(stage.host.audioPort().isMusicPlaying());
}

TEST(UpgradeSceneFlowTest, TheExitButtonLeavesForTheTitleMenuAndAPlayingTrackIsNotRestarted) {
    ShopStage stage;
    AudioPlayer::getInstance()->playBGM(ResourceList::getInstance()->mainBgm());
    const size_t plays = stage.host.audioPort().musicPlays.size();
    UpgradeScene* shop = stage.enterShop();
    EXPECT_EQ(stage.host.audioPort().musicPlays.size(), plays);
    stage.tap(shop->getContainerLayer()->getExitButton());
    EXPECT_NE(dynamic_cast<MainMenuScene*>(stage.afterLoading()), nullptr);
}

TEST(UpgradeSceneBackKeyTest, TheBackKeyDoesWhatEachStateOfTheShopCallsFor) {
    enum Does { STAYS, CLOSES_THE_PICKER, LEAVES_FOR_THE_TITLE_MENU, GOES_ON_TO_THE_DAY };
    struct Case {
        const char* state;
        std::function<void(ShopStage&, UpgradeScene*)> enter;
        Does does;
        bool firstVisit = false;
    };
    const auto onPage = [](ShopStage& stage, UpgradeScene* shop, int page) {
        stage.tap(shop->getContainerLayer()->getShortcut(page));
        stage.host.run(1.0f);
    };
    const auto openPicker = [onPage](ShopStage& stage, UpgradeScene* shop, int page, int item) {
        onPage(stage, shop, page);
        stage.tap(shop->getPages()[page]->getIcon(item));
        stage.tap(shop->getPages()[page]->getEquipButton());
    };
    const Case cases[] = {
        {"idle on the first page", [](ShopStage&, UpgradeScene*) {}, LEAVES_FOR_THE_TITLE_MENU},
        {"idle on the guns' page", [&](ShopStage& stage, UpgradeScene* shop) { onPage(stage, shop, UPGRADE_PAGE_GUN); },
         LEAVES_FOR_THE_TITLE_MENU},
        {"the spell picker open",
         [&](ShopStage& stage, UpgradeScene* shop) { openPicker(stage, shop, UPGRADE_PAGE_MAGIC, MAGIC_TYPE_ICE1); },
         CLOSES_THE_PICKER},
        {"the orb picker open",
         [&](ShopStage& stage, UpgradeScene* shop) { openPicker(stage, shop, UPGRADE_PAGE_ORB, ORB_TYPE_BURN); },
         CLOSES_THE_PICKER},
        {"the spell picker fading out",
         [&](ShopStage& stage, UpgradeScene* shop) {
             openPicker(stage, shop, UPGRADE_PAGE_MAGIC, MAGIC_TYPE_ICE1);
             stage.host.tap({4, 4});
             stage.host.run(0.1f);
         },
         CLOSES_THE_PICKER},
        {"the first visit's tour running", [](ShopStage&, UpgradeScene*) {}, STAYS, true},
        {"not idle", [](ShopStage&, UpgradeScene* shop) { shop->setState(UPGRADE_STATE_NONE); }, STAYS},
        {"leaving for the next day",
         [](ShopStage& stage, UpgradeScene* shop) { stage.tap(shop->getContainerLayer()->getStartButton()); },
         GOES_ON_TO_THE_DAY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        ShopStage stage(DAY);
        ShopStage::own(Magic::createMagic(MAGIC_TYPE_ICE1, 1));
        ShopStage::own(Orb::createOrb(ORB_TYPE_BURN, 1));
        PlayerState::getInstance()->setUpgradeTutorialPlayed(!c.firstVisit);
        UpgradeScene* shop = stage.enterShop();
        c.enter(stage, shop);
        auto* picker = dynamic_cast<EquipFrameDelegate*>(shop->getCurrentLayer());
        if (c.firstVisit) {
            ASSERT_EQ(shop->getUpgradeState(), UPGRADE_STATE_TUTORIAL);
        }
        if (c.does == CLOSES_THE_PICKER) {
            ASSERT_TRUE(picker && picker->isEquipFrameShown());
        }
        stage.takeEffects();
        stage.host.pressBack();
        stage.host.step();
        engine::Director& director = stage.host.director();
        switch (c.does) {
            case STAYS:
                stage.host.run(1.0f);
                EXPECT_EQ(director.getRunningScene(), shop);
                EXPECT_FALSE(director.isSceneChanging());
                EXPECT_TRUE(stage.takeEffects().empty());
                break;
            case CLOSES_THE_PICKER:
                stage.host.run(0.3f);
                EXPECT_FALSE(picker->isEquipFrameShown());
                EXPECT_EQ(director.getRunningScene(), shop);
                EXPECT_FALSE(director.isSceneChanging());
                // The next press leaves.
                stage.host.pressBack();
                stage.host.step();
                EXPECT_NE(dynamic_cast<MainMenuScene*>(stage.afterLoading()), nullptr);
                break;
            case LEAVES_FOR_THE_TITLE_MENU:
                EXPECT_TRUE(playedSound(stage.takeEffects(), ResourceList::getInstance()->buttonClick()));
                EXPECT_NE(dynamic_cast<MainMenuScene*>(stage.afterLoading()), nullptr);
                break;
            case GOES_ON_TO_THE_DAY:
                EXPECT_NE(dynamic_cast<PlayingScene*>(stage.afterLoading()), nullptr);
                break;
        }
    }
}

/// A finger on the middle of a node, then a frame.
void tapOn(engine::testing::HeadlessHost& host, const engine::Node* node) {
    host.tap(ShopStage::middleOf(node));
    host.step();
}

TEST(UpgradeSceneSessionTest, WhatIsBoughtAndEquippedByTouchOnEveryPageIsThereInTheNextSession) {
    engine::testing::TemporaryFolder data;
    constexpr int day = 160;  // the fourth map: two orb slots in its guns
    int coin = 0, gem = 0;
    {
        engine::testing::HeadlessHost host;
        engine::testing::GameSession session(host, data.path());
        PlayerState& player = session.player();
        player.setCurrentDay(day);
        player.setUpgradeTutorialPlayed(true);
        ShopStage::setBalances(10'000'000, 100'000);
        engine::Ref<UpgradeScene> entering = UpgradeScene::create();
        UpgradeScene* shop = entering.get();
        ASSERT_TRUE(session.enterThroughLoading(entering));
        UpgradeContainerLayer* hud = shop->getContainerLayer();
        const auto page = [shop](int id) { return shop->getPages()[id].get(); };
        const auto turnTo = [&](int id) {
            tapOn(host, hud->getShortcut(id));
            host.run(1.0f);
        };
        const auto buy = [&](int id, int item, int times) {
            tapOn(host, page(id)->getIcon(item));
            EXPECT_EQ(page(id)->getSelectedItem(), item) << "page " << id;
            for (int i = 0; i < times; ++i) tapOn(host, page(id)->getBuyButton());
        };
        const auto equipInto = [&](int id, int item, int slot) {
            tapOn(host, page(id)->getIcon(item));
            tapOn(host, page(id)->getEquipButton());
            tapOn(host, dynamic_cast<SlottedItemLayer*>(page(id))->getPicker().getSlot(slot));
            host.run(0.3f);
        };

        // The hero: movement speed waits for five levels of HP and of HP regeneration.
        buy(UPGRADE_PAGE_ASEP, UPGRADES_TYPE_ASEP_MOVESPEED, 1);
        EXPECT_FALSE(player.getUpgrades(UPGRADES_TYPE_ASEP_MOVESPEED));
        buy(UPGRADE_PAGE_ASEP, UPGRADES_TYPE_ASEP_HP, 5);
        buy(UPGRADE_PAGE_ASEP, UPGRADES_TYPE_ASEP_HP_REGEN, 5);
        buy(UPGRADE_PAGE_ASEP, UPGRADES_TYPE_ASEP_MOVESPEED, 2);
        // The shield and the mage, for gold and for crystals.
        turnTo(UPGRADE_PAGE_EUIS);
        buy(UPGRADE_PAGE_EUIS, 0, 3);
        buy(UPGRADE_PAGE_EUIS, 3, 1);
        // Spells: Storm of Ice waits for Ice Spike, which a new game owns at level 1, at level 5; then Ice Spike
        // moves out of the first slot into the third and Storm of Ice takes the first.
        turnTo(UPGRADE_PAGE_MAGIC);
        buy(UPGRADE_PAGE_MAGIC, MAGIC_TYPE_ICE2, 1);
        EXPECT_FALSE(player.getMagic(MAGIC_TYPE_ICE2));
        buy(UPGRADE_PAGE_MAGIC, MAGIC_TYPE_ICE1, 4);
        buy(UPGRADE_PAGE_MAGIC, MAGIC_TYPE_ICE2, 1);
        equipInto(UPGRADE_PAGE_MAGIC, MAGIC_TYPE_ICE1, 2);
        equipInto(UPGRADE_PAGE_MAGIC, MAGIC_TYPE_ICE2, 0);
        // A gun of two orb slots, bought and so equipped.
        turnTo(UPGRADE_PAGE_GUN);
        buy(UPGRADE_PAGE_GUN, GUN_TYPE_7, 1);
        // Orbs: the third slot stays locked, and a tap on it leaves the picker open.
        turnTo(UPGRADE_PAGE_ORB);
        buy(UPGRADE_PAGE_ORB, ORB_TYPE_FREEZE, 2);
        buy(UPGRADE_PAGE_ORB, ORB_TYPE_BURN, 1);
        auto* orbs = dynamic_cast<SlottedItemLayer*>(page(UPGRADE_PAGE_ORB));
        tapOn(host, orbs->getEquipButton());
        tapOn(host, orbs->getPicker().getSlot(2));
        EXPECT_TRUE(orbs->isEquipFrameShown());
        EXPECT_EQ(player.getOrbEquipped(2), -1);
        tapOn(host, orbs->getPicker().getSlot(1));
        host.run(0.3f);
        equipInto(UPGRADE_PAGE_ORB, ORB_TYPE_FREEZE, 0);

        coin = player.getCoin();
        gem = player.getGem();
        EXPECT_LT(coin, 10'000'000);
        EXPECT_LT(gem, 100'000);
        tapOn(host, hud->getExitButton());
        EXPECT_TRUE(session.settle());
    }

    // The next start of the game, over the same data: it reads the saved game as the intro does.
    engine::testing::HeadlessHost host;
    engine::testing::GameSession session(host, data.path());
    PlayerState& player = session.player();
    player.loadGame();
    EXPECT_EQ(player.getCurrentDay(), day);
    EXPECT_EQ(player.getCoin(), coin);
    EXPECT_EQ(player.getGem(), gem);
    struct Level {
        engine::Ref<Buyable> owned;
        int level;
    };
    const Level levels[] = {
        {player.getUpgrades(UPGRADES_TYPE_ASEP_HP), 5},
        {player.getUpgrades(UPGRADES_TYPE_ASEP_HP_REGEN), 5},
        {player.getUpgrades(UPGRADES_TYPE_ASEP_MOVESPEED), 2},
        {player.getUpgrades(UPGRADES_TYPE_FORTRESS_HP), 3},
        {player.getUpgrades(UPGRADES_TYPE_EUIS_MP_REGEN), 1},
        {player.getMagic(MAGIC_TYPE_ICE1), 5},
        {player.getMagic(MAGIC_TYPE_ICE2), 1},
        {player.getOrb(ORB_TYPE_FREEZE), 2},
        {player.getOrb(ORB_TYPE_BURN), 1},
    };
    for (const Level& l : levels) {
        ASSERT_TRUE(l.owned);
        EXPECT_EQ(l.owned->getLevel(), l.level) << l.owned->getName();
    }
    EXPECT_EQ(player.getMagicEquipped(0), MAGIC_TYPE_ICE2);
    EXPECT_EQ(player.getMagicEquipped(1), -1);
    EXPECT_EQ(player.getMagicEquipped(2), MAGIC_TYPE_ICE1);
    EXPECT_EQ(player.getGunEquipped(), GUN_TYPE_7);
    EXPECT_EQ(player.getOrbEquipped(0), ORB_TYPE_FREEZE);
    EXPECT_EQ(player.getOrbEquipped(1), ORB_TYPE_BURN);
    EXPECT_EQ(player.getOrbEquipped(2), -1);

    // And the shop shows it all.
    engine::Ref<UpgradeScene> entering = UpgradeScene::create();
    UpgradeScene* shop = entering.get();
    ASSERT_TRUE(session.enterThroughLoading(entering));
    ResourceList* list = ResourceList::getInstance();
    EXPECT_EQ(shop->getContainerLayer()->getGoldLabel()->getString(), std::to_string(coin));
    EXPECT_EQ(shop->getPages()[UPGRADE_PAGE_ASEP]->getLevelLabel(UPGRADES_TYPE_ASEP_MOVESPEED)->getString(), "2");
    auto* spells = dynamic_cast<SlottedItemLayer*>(shop->getPages()[UPGRADE_PAGE_MAGIC].get());
    EXPECT_EQ(spells->getSlotIcon(0)->getSpriteFrame(), list->iconMagic(MAGIC_TYPE_ICE2));
    EXPECT_EQ(spells->getSlotIcon(2)->getSpriteFrame(), list->iconMagic(MAGIC_TYPE_ICE1));
    auto* guns = dynamic_cast<UpgradeGunLayer*>(shop->getPages()[UPGRADE_PAGE_GUN].get());
    EXPECT_EQ(guns->getEquippedGunIcon()->getSpriteFrame(), list->iconGun(GUN_TYPE_7));
    auto* orbs = dynamic_cast<SlottedItemLayer*>(shop->getPages()[UPGRADE_PAGE_ORB].get());
    EXPECT_EQ(orbs->getSlotIcon(0)->getSpriteFrame(), list->iconOrb(ORB_TYPE_FREEZE));
    EXPECT_EQ(orbs->getSlotIcon(1)->getSpriteFrame(), list->iconOrb(ORB_TYPE_BURN));
    EXPECT_EQ(orbs->getSlotIcon(2)->getSpriteFrame(), list->iconLocked());
}

}  // namespace
