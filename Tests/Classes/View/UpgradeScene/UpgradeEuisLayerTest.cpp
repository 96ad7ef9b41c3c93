// The shield's and mage's page over the real shop art: gold for the shield, crystals for the mage, no needs, and
// the mage's upgrades topping out at level 10.

#include <gtest/gtest.h>

#include "Tests/Classes/View/UpgradeScene/ShopStage.h"
#include "View/UpgradeScene/UpgradeEuisLayer.h"

namespace {

using engine::Ref;

// Fixture that puts the page alone in a bare scene, so touches reach its real icons and buttons.
// The stage is declared before the page, so it is built first and destroyed last. SetUp adds the
// page and steps one frame; after that the tests change the player's balances and levels directly
// and select an item by tapping its icon.
class UpgradeEuisLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage.runBareScene()->addChild(page);
        stage.host.step();
    }

    ShopStage stage;
    Ref<UpgradeEuisLayer> page = UpgradeEuisLayer::create();
};

TEST_F(UpgradeEuisLayerTest, TheShieldSellsForGoldTheMageForCrystalsAndEachPriceReadsItsOwnBalance) {
    struct Case {
        int item;
        const char* name;
        bool crystals;
    };
    const Case cases[] = {
        {0, "Shield HP Upgrade", false},
        {1, "Shield HP Regen", false},
        {2, "Euis MP Upgrade", true},
        {3, "Euis MP Regen", true},
    };
    ResourceList* list = ResourceList::getInstance();
    // Plenty of gold and no crystals: the shield's prices are black, the mage's red.
    ShopStage::setBalances(1'000'000, 0);
    // Nothing is bought in this loop, so all four items are judged against the same balances:
    // 1,000,000 gold and 0 crystals.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage.tap(page->getIcon(c.item));
        EXPECT_EQ(page->getNameLabel()->getString(), c.name);
        EXPECT_EQ(page->getCurrencyIcon()->getSpriteFrame(),
                  c.crystals ? list->upgradeEuisPriceGem() : list->upgradeEuisPriceCoin());
        EXPECT_EQ(page->getPriceLabel()->getColor(),
                  c.crystals ? UpgradeEuisLayer::DISABLED_ITEM_COLOR : UpgradeEuisLayer::ITEM_PRICE_COLOR);
        // A price out of reach only turns red. The button stays enabled for the mage's items too,
        // even with 0 crystals.
        EXPECT_TRUE(page->getBuyButton()->isEnabled());
        EXPECT_FALSE(page->getLockIcon(c.item)->isVisible()) << "nothing on this page is ever locked";
        EXPECT_EQ(page->getDescDetailLabel()->getColor(), UpgradeEuisLayer::ITEM_DESC_DETAILS_COLOR);
    }
}

TEST_F(UpgradeEuisLayerTest, CrystalsBuyTheMagesUpgradesUpToLevelTen) {
    PlayerState* player = PlayerState::getInstance();
    // Starting at level 9 leaves exactly one purchase before the top level.
    ShopStage::own(UPGRADES_TYPE_EUIS_MP, 9);
    ShopStage::setBalances(50, 1000);
    stage.tap(page->getIcon(2));
    stage.takeEffects();
    stage.tap(page->getBuyButton());
    // The price charged is that of the level being reached, 10, not of the level 9 already held.
    // The untouched 50 gold shows which balance paid.
    EXPECT_EQ(player->getGem(), 1000 - int(Upgrades::createUpgrade(UPGRADES_TYPE_EUIS_MP, 10)->getPrice()));
    EXPECT_EQ(player->getCoin(), 50);
    EXPECT_TRUE(playedSound(stage.takeEffects(), ResourceList::getInstance()->buttonUpgrade()));
    EXPECT_EQ(page->getPriceLabel()->getString(), "Max\nLevel");
    EXPECT_FALSE(page->getBuyButton()->isEnabled());
    EXPECT_EQ(page->getLevelLabel(2)->getString(), "10");
    EXPECT_FALSE(page->getLockIcon(2)->isVisible());
    EXPECT_EQ(page->getDescDetailLabel()->getString(),
              Upgrades::createUpgrade(UPGRADES_TYPE_EUIS_MP, 10)->getMaxedDescDetail());

    // The maxed button takes no more taps.
    const int gem = player->getGem();
    // Drops the sounds so far, so an empty list below speaks for the second tap alone.
    stage.takeEffects();
    stage.tap(page->getBuyButton());
    EXPECT_EQ(player->getGem(), gem);
    EXPECT_TRUE(stage.takeEffects().empty());
}

}  // namespace
