// The shop's first-visit tour played by touch from a saved game that is due it: the mage's lines one a tap, the
// finger on the upgrade button, the pages turned to the spells, the picker opened and closed with nothing put into
// a slot, and back to the hero's page; while it runs no page, shortcut, start or exit button takes a tap, the
// pager does not drag and the back key does nothing; it ends with the tour marked played and saved, the shop usable
// in the same visit, and it never runs again. Leaving before the end brings it back on the next visit.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Tests/Classes/View/UpgradeScene/ShopStage.h"
#include "Tests/Classes/View/UpgradeScene/ShopTour.h"
#include "View/Playing/CutsceneLayer.h"
#include "View/UpgradeScene/UpgradeContainerLayer.h"
#include "View/UpgradeScene/UpgradeMagicLayer.h"

namespace {

constexpr int DAY = 1;

class UpgradeSceneTutorialTest : public ::testing::Test {
protected:
    ShopStage stage{DAY};
    UpgradeScene* shop = nullptr;
    ShopTour tour{stage};

    void SetUp() override {
        PlayerState::getInstance()->setUpgradeTutorialPlayed(false);
        ShopStage::setBalances(100'000, 1000);
        shop = tour.enterDue();
    }

    BaseUpgradeLayer* page(int id) const { return shop->getPages()[id].get(); }
    UpgradeMagicLayer* spells() const { return static_cast<UpgradeMagicLayer*>(page(UPGRADE_PAGE_MAGIC)); }

    /// Nothing of the shop takes a tap, a drag or the back key.
    void expectLocked() {
        EXPECT_EQ(shop->getUpgradeState(), UPGRADE_STATE_TUTORIAL);
        for (int id = 0; id < UPGRADE_PAGE_COUNT; ++id) EXPECT_FALSE(page(id)->isMenuEnabled()) << "page " << id;
        EXPECT_FALSE(shop->getContainerLayer()->getMainMenu()->isEnabled());
        EXPECT_FALSE(shop->getContainerLayer()->getShortcutMenu()->isEnabled());
        EXPECT_FALSE(shop->getContainerLayer()->isKeyboardEnabled());
        EXPECT_FALSE(shop->getScrollLayer()->isDraggingEnabled());
    }
    /// A player's fingers on an icon and every button, a drag and the back key, while the dialogue does not wait for a
    /// tap: none of it selects, buys, turns a page or leaves. The seconds it took.
    float tryEverything() {
        const unsigned start = tour.frames();
        PlayerState* player = PlayerState::getInstance();
        const int coin = player->getCoin(), gem = player->getGem(), current = shop->getCurrentMenuId();
        const int selected = page(current)->getSelectedItem();
        UpgradeContainerLayer* hud = shop->getContainerLayer();
        for (const engine::Node* button : {static_cast<const engine::Node*>(page(current)->getIcon(1)),
                                           static_cast<const engine::Node*>(page(current)->getBuyButton()),
                                           static_cast<const engine::Node*>(hud->getShortcut(4)),
                                           static_cast<const engine::Node*>(hud->getRightArrow()),
                                           static_cast<const engine::Node*>(hud->getStartButton()),
                                           static_cast<const engine::Node*>(hud->getExitButton())}) {
            stage.tap(button);
        }
        stage.drag({stage.screen().width * 0.75f, stage.screen().height / 2}, -200);
        stage.host.pressBack();
        stage.host.step();
        EXPECT_EQ(player->getCoin(), coin);
        EXPECT_EQ(player->getGem(), gem);
        EXPECT_EQ(shop->getCurrentMenuId(), current);
        EXPECT_EQ(page(current)->getSelectedItem(), selected);
        EXPECT_EQ(shop->getScrollLayer()->getPosition().x, -current * stage.screen().width);
        EXPECT_FALSE(stage.host.director().isSceneChanging());
        EXPECT_EQ(stage.host.director().getRunningScene(), shop);
        return tour.secondsSince(start);
    }
    /// After a step the box waits again with the line that brought it, for the tap that shows the next one.
    void tapAwayAfterStep(const std::string& line) {
        EXPECT_TRUE(tour.waiting());
        EXPECT_EQ(tour.shownLine(), line);
        tour.tapBox();
    }
};

TEST_F(UpgradeSceneTutorialTest, TheTourPlaysOneLineATapWhileTheShopIsLockedAndEndsWithTheShopUsable) {
    PlayerState* player = PlayerState::getInstance();
    const int spellSlots[] = {player->getMagicEquipped(0), player->getMagicEquipped(1), player->getMagicEquipped(2)};

    // The tour's lines, as the tour shows them; after a line marked `then`, the tap brings its step.
    enum Then { NEXT, UPGRADE_FINGER, PAGE_TOUR, EQUIP_DEMO, HOME };
    const std::pair<const char*, Then> lines[] = {
        {"Now let me tell you about the upgrade page", NEXT},
        {"It has everything you need to make you stronger by upgrading", NEXT},
        {"Tap the icon to see the description of the status you want to upgrade", NEXT},
        {"Upgrade it by tapping the upgrade button", UPGRADE_FINGER},
        {"Every upgrade will cost money or crystal, so keep that in mind", NEXT},
        {"You must spend it wisely", NEXT},
        {"Some upgrades, need to be equipped so it'll take effect", NEXT},
        {"For example magic upgrade", PAGE_TOUR},
        {"Each run, I can only equip three kinds of magic", NEXT},
        {"Choose the magic you want to take by tapping the equip button", NEXT},
        {"Then assign the magic to the available slot", EQUIP_DEMO},
        {"I guess you can explore it by yourself", NEXT},
        {"Now get yourself ready for the next day!!!", HOME},
    };
    // The mage speaks half a second after the shop comes on screen.
    stage.host.run(0.45f);
    EXPECT_EQ(tour.box(), nullptr);
    stage.host.run(0.1f);
    EXPECT_NE(tour.box(), nullptr);
    // It is the mage who speaks, her box come in from the left and resting against that edge (how high, the
    // icons it makes way for say).
    ASSERT_LT(tour.untilWaiting(), ShopTour::PATIENCE);
    EXPECT_EQ(tour.box()->getPosition().x, 0);
    EXPECT_TRUE(std::any_of(tour.box()->getChildren().begin(), tour.box()->getChildren().end(), [](const auto& child) {
        auto* name = dynamic_cast<engine::Label*>(child.get());
        return name && name->getString() == "Euis";
    }));
    for (const auto& [line, then] : lines) {
        SCOPED_TRACE(line);
        ASSERT_LT(tour.untilWaiting(), ShopTour::PATIENCE);
        EXPECT_EQ(tour.shownLine(), line);
        expectLocked();
        // A second tap within a quarter of a second is not taken as the next line.
        tour.tapBox();
        stage.host.step();
        tour.tapBox();
        switch (then) {
            case NEXT:
                stage.host.run(0.15f);
                EXPECT_FALSE(tour.waiting());
                break;
            case UPGRADE_FINGER: {
                // The finger taps twice, 1.6 s, and only then does the dialogue go on.
                stage.host.run(0.1f);
                ASSERT_NE(tour.finger(), nullptr);
                const float tried = tryEverything();
                EXPECT_NEAR(tour.untilWaiting(), 1.6f - 0.1f - tried, 0.1f);
                EXPECT_EQ(tour.finger(), nullptr);
                tapAwayAfterStep(line);
                break;
            }
            case PAGE_TOUR:
                // The mage's page at once, the spells' half a second later, and the next line half a second on.
                EXPECT_EQ(shop->getCurrentMenuId(), UPGRADE_PAGE_EUIS);
                stage.host.run(0.35f);
                EXPECT_EQ(shop->getCurrentMenuId(), UPGRADE_PAGE_EUIS);
                stage.host.run(0.2f);
                EXPECT_EQ(shop->getCurrentMenuId(), UPGRADE_PAGE_MAGIC);
                EXPECT_NEAR(tour.untilWaiting(), 0.4f, 0.05f);
                tapAwayAfterStep(line);
                break;
            case EQUIP_DEMO: {
                // The finger on the equip button, the picker 2.25 s after the tap; the finger on a slot, and the
                // picker closing 2.25 s later with the equip sound, nothing put into a slot.
                stage.host.run(0.3f);
                ASSERT_NE(tour.finger(), nullptr);
                stage.host.run(1.85f);
                EXPECT_FALSE(spells()->isEquipFrameShown());
                stage.host.run(0.2f);
                EXPECT_TRUE(spells()->isEquipFrameShown());
                expectLocked();
                const float tried = tryEverything();
                stage.takeEffects();
                stage.host.run(2.0f - tried);
                EXPECT_TRUE(spells()->isEquipFrameShown());
                EXPECT_FALSE(playedSound(stage.takeEffects(), ResourceList::getInstance()->buttonEquip()));
                stage.host.run(0.2f);
                EXPECT_TRUE(playedSound(stage.takeEffects(), ResourceList::getInstance()->buttonEquip()));
                stage.host.run(0.5f);
                EXPECT_FALSE(spells()->isEquipFrameShown());
                for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(player->getMagicEquipped(slot), spellSlots[slot]);
                tapAwayAfterStep(line);
                break;
            }
            case HOME:
                // Back to the hero's page; half a second on, the box fades out by itself, and only once it has
                // gone is the tour saved.
                EXPECT_EQ(shop->getCurrentMenuId(), UPGRADE_PAGE_ASEP);
                expectLocked();
                stage.host.run(0.7f);
                ASSERT_NE(tour.box(), nullptr);
                EXPECT_LT(tour.box()->getOpacity(), 255) << "fading";
                expectLocked();
                EXPECT_FALSE(ShopTour::savedPlayed()) << "saved only once the box has closed";
                stage.host.run(0.1f);
                EXPECT_EQ(tour.box(), nullptr);
                EXPECT_TRUE(ShopTour::savedPlayed());
                break;
        }
    }
    EXPECT_EQ(tour.shownLine(), "");
    EXPECT_TRUE(ShopTour::savedPlayed());

    // Fully usable in the same visit: the hero page's menu alone, the HUD, the pager and the back key.
    EXPECT_EQ(shop->getUpgradeState(), UPGRADE_STATE_IDLE);
    EXPECT_TRUE(player->getUpgradeTutorialPlayed());
    for (int id = 0; id < UPGRADE_PAGE_COUNT; ++id) EXPECT_EQ(page(id)->isMenuEnabled(), id == 0) << "page " << id;
    const int coin = player->getCoin();
    stage.tap(page(UPGRADE_PAGE_ASEP)->getBuyButton());
    EXPECT_LT(player->getCoin(), coin);
    stage.drag({stage.screen().width * 0.75f, stage.screen().height / 2}, -200);
    stage.host.run(1.0f);
    EXPECT_EQ(shop->getCurrentMenuId(), UPGRADE_PAGE_EUIS);
    stage.tap(shop->getContainerLayer()->getShortcut(UPGRADE_PAGE_GUN));
    stage.host.run(1.0f);
    EXPECT_EQ(shop->getCurrentMenuId(), UPGRADE_PAGE_GUN);
    stage.host.pressBack();
    stage.host.step();
    EXPECT_TRUE(stage.host.director().isSceneChanging()) << "the back key leaves";
}

TEST_F(UpgradeSceneTutorialTest, TheTourComesBackUntilItHasEndedOnceAndNeverAfter) {
    // Left halfway, as when the game is closed: nothing saved says it was played.
    for (int line = 0; line < 5; ++line) {
        ASSERT_LT(tour.untilWaiting(), ShopTour::PATIENCE);
        tour.tapBox();
    }
    EXPECT_FALSE(ShopTour::savedPlayed());
    stage.restart();
    shop = tour.enterDue();
    ASSERT_NE(shop->getCutsceneLayer(), nullptr);
    ASSERT_TRUE(tour.finish());
    EXPECT_EQ(shop->getUpgradeState(), UPGRADE_STATE_IDLE);
    EXPECT_TRUE(ShopTour::savedPlayed());

    // Later visits, in this run of the game and after a restart, show no tour and are usable at once.
    for (bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "after a restart" : "the same run");
        if (restart) stage.restart();
        UpgradeScene* again = stage.enterShop();
        EXPECT_EQ(again->getCutsceneLayer(), nullptr);
        EXPECT_EQ(again->getUpgradeState(), UPGRADE_STATE_IDLE);
        EXPECT_TRUE(again->getPages()[UPGRADE_PAGE_ASEP]->isMenuEnabled());
    }
}

}  // namespace
