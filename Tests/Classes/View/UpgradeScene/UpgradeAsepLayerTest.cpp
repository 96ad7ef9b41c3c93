// The hero's page played by touch over the real shop art: what each upgrade shows in a new game, the needs of
// move speed and multiple bullets, maxed upgrades, buying with and without the money, and the save.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Tests/Classes/View/UpgradeScene/ShopStage.h"
#include "View/UpgradeScene/UpgradeAsepLayer.h"

namespace {

using engine::Ref;

// Plays the hero's page by taps and direct selection on a headless stage, then compares what it
// shows with the player state and with upgrades built at the level the page should be offering.
// Expected prices and most detail texts come from those freshly built upgrades, so a balance
// change in the game needs no edit here; names, needs and top levels are written out. The fixture
// gives each test its own stage, temporary store and page. Levels and balances live in the shared
// player state, so a test that changes them selects or reloads before it reads the page again.
class UpgradeAsepLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage.runBareScene()->addChild(page);
        stage.host.step();
    }
    /// Selects an item by tapping its icon.
    void select(int item) {
        stage.tap(page->getIcon(item));
        // A failed assertion here leaves only this helper; the calling test goes on with its next
        // line.
        ASSERT_EQ(page->getSelectedItem(), item);
    }

    // Must stay declared before the page: members are built in this order, and the stage's
    // constructor loads the shop packs before the page is created.
    ShopStage stage;
    Ref<UpgradeAsepLayer> page = UpgradeAsepLayer::create();
};

TEST_F(UpgradeAsepLayerTest, ANewGameSellsTheFourFreeUpgradesAndShowsTheNeedsOfTheOtherTwo) {
    struct Case {
        int item;
        const char* name;
        bool locked;
        const char* detailStart;
    };
    const Case cases[] = {
        {0, "HP Upgrade", false, nullptr},
        {1, "HP Regen", false, nullptr},
        {2, "Movespeed", true, "Need : HP Upgrade (5), HP Regen (5)"},
        {3, "Attack Power", false, nullptr},
        {4, "Attack Speed", false, nullptr},
        {5, "Multi Bullets", true, "Need : Attack Power (15), Attack Speed (15)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        select(c.item);
        EXPECT_EQ(page->getNameLabel()->getString(), c.name);
        EXPECT_EQ(page->getIcon(c.item)->getColor(), engine::Color3B::white());
        EXPECT_EQ(page->getLockIcon(c.item)->isVisible(), c.locked);
        EXPECT_FALSE(page->getLevelLabel(c.item)->isVisible());
        EXPECT_EQ(page->getBuyButton()->isEnabled(), !c.locked);
        EXPECT_EQ(page->getCurrencyIcon()->getSpriteFrame(), ResourceList::getInstance()->upgradeAsepPriceCoin());
        // The item's index on the page is also its upgrade type. Nothing is owned yet, so the
        // level on offer is 1, and its price is shown even while the item is locked.
        const Ref<Buyable> next = Upgrades::createUpgrade(UpgradesType(c.item), 1);
        EXPECT_EQ(page->getPriceLabel()->getString(), fmt::format("{:.0f}", next->getPrice()));
        if (c.locked) {
            EXPECT_EQ(page->getDescDetailLabel()->getString(), c.detailStart);
            EXPECT_EQ(page->getDescDetailLabel()->getColor(), UpgradeAsepLayer::DISABLED_ITEM_COLOR);
            EXPECT_EQ(page->getPriceLabel()->getColor(), UpgradeAsepLayer::DISABLED_ITEM_COLOR);
        } else {
            // The price's colour is not checked for open items, since it also depends on the
            // balance, which this test does not set.
            EXPECT_EQ(page->getDescDetailLabel()->getString(), next->getDescDetail());
            EXPECT_EQ(page->getDescDetailLabel()->getColor(), UpgradeAsepLayer::ITEM_DESC_DETAILS_COLOR);
        }
    }
}

TEST_F(UpgradeAsepLayerTest, MoveSpeedAndMultiBulletsOpenOnlyWhenBothTheirNeedsHold) {
    struct Case {
        int needA, levelA, needB, levelB, item;
        bool available;
    };
    // The rows share one saved game and build on each other. Row four owns attack power at 15 and
    // row five owns it at 14, expecting the lock back, so the later level has to replace the
    // earlier one rather than the higher one being kept.
    const Case cases[] = {
        {0, 5, 1, 4, 2, false},   {0, 5, 1, 5, 2, true},    {0, 9, 1, 5, 2, true},
        {3, 15, 4, 14, 5, false}, {3, 14, 4, 15, 5, false}, {3, 15, 4, 15, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "levels " << c.levelA << " and " << c.levelB << ", item " << c.item);
        ShopStage::own(UpgradesType(c.needA), c.levelA);
        ShopStage::own(UpgradesType(c.needB), c.levelB);
        // With ample coins, a price in the disabled colour can only come from an unmet need.
        ShopStage::setBalances(1'000'000, 0);
        // Rows two and three select the item that is already selected, so selecting has to refresh
        // the texts and the lock even then.
        page->selectItem(c.item);
        EXPECT_EQ(page->isAvailable(c.item), c.available);
        EXPECT_EQ(page->getLockIcon(c.item)->isVisible(), !c.available);
        EXPECT_EQ(page->getBuyButton()->isEnabled(), c.available);
        EXPECT_EQ(page->getDescDetailLabel()->getColor(),
                  c.available ? UpgradeAsepLayer::ITEM_DESC_DETAILS_COLOR : UpgradeAsepLayer::DISABLED_ITEM_COLOR);
        EXPECT_EQ(page->getPriceLabel()->getColor(),
                  c.available ? UpgradeAsepLayer::ITEM_PRICE_COLOR : UpgradeAsepLayer::DISABLED_ITEM_COLOR);
    }
}

TEST_F(UpgradeAsepLayerTest, AMaxedUpgradeShowsItsLastValueAndCannotBeBought) {
    // Move speed stops at 10 while the others go to 50.
    for (const auto& [type, top] : {std::pair{UPGRADES_TYPE_ASEP_HP, 50}, {UPGRADES_TYPE_ASEP_MOVESPEED, 10}}) {
        SCOPED_TRACE(top);
        ShopStage::own(type, top);
        ShopStage::setBalances(1'000'000, 1000);
        page->selectItem(type);
        EXPECT_TRUE(page->isLevelMaxed(type));
        EXPECT_EQ(page->getPriceLabel()->getString(), "Max\nLevel");
        // Nothing is refused: the tag is not in the refusal's colour.
        EXPECT_EQ(page->getPriceLabel()->getColor(), UpgradeAsepLayer::ITEM_PRICE_COLOR);
        EXPECT_FALSE(page->getBuyButton()->isEnabled());
        EXPECT_EQ(page->getDescDetailLabel()->getString(), Upgrades::createUpgrade(type, top)->getMaxedDescDetail());
        EXPECT_EQ(page->getLevelLabel(type)->getString(), std::to_string(top));
        EXPECT_TRUE(page->getLevelLabel(type)->isVisible());
        // HP Regen, one of move speed's two needs, is not owned in this test, so a maxed upgrade
        // shows no lock even when its needs do not hold.
        EXPECT_FALSE(page->getLockIcon(type)->isVisible());
    }
    // One level short of the top is still for sale.
    ShopStage::own(UPGRADES_TYPE_ASEP_ATK, 49);
    page->selectItem(UPGRADES_TYPE_ASEP_ATK);
    EXPECT_TRUE(page->getBuyButton()->isEnabled());
}

TEST_F(UpgradeAsepLayerTest, BuyingByTouchPaysTheNextLevelCountsItUpAndSavesIt) {
    PlayerState* player = PlayerState::getInstance();
    ShopStage::setBalances(100'000, 3);
    select(UPGRADES_TYPE_ASEP_ATK);
    // Drops the click made by selecting, so the first pass reads only the sounds of its own
    // purchase.
    stage.takeEffects();
    for (int level = 1; level <= 3; ++level) {
        // Read before the tap: the price paid is that of the level being bought, so the first pass
        // pays for level 1 and the third for level 3.
        const float price = Upgrades::createUpgrade(UPGRADES_TYPE_ASEP_ATK, level)->getPrice();
        const int before = player->getCoin();
        stage.tap(page->getBuyButton());
        EXPECT_EQ(player->getCoin(), before - int(price));
        EXPECT_EQ(player->getGem(), 3);
        EXPECT_EQ(page->getLevelLabel(UPGRADES_TYPE_ASEP_ATK)->getString(), std::to_string(level));
        EXPECT_TRUE(page->getLevelLabel(UPGRADES_TYPE_ASEP_ATK)->isVisible());
        EXPECT_TRUE(playedSound(stage.takeEffects(), ResourceList::getInstance()->buttonUpgrade()));
    }
    // The icon and the pointer bounce from 1.1 back to 1.0.
    EXPECT_NEAR(page->getIcon(UPGRADES_TYPE_ASEP_ATK)->getScale(), 1.1f, 0.02f);
    // The tap ran just one frame after the touch, so the scale above was read near the start of
    // the bounce; 0.4 seconds lets it finish.
    stage.host.run(0.4f);
    EXPECT_FLOAT_EQ(page->getIcon(UPGRADES_TYPE_ASEP_ATK)->getScale(), 1.0f);
    EXPECT_EQ(page->getPriceLabel()->getString(),
              fmt::format("{:.0f}", Upgrades::createUpgrade(UPGRADES_TYPE_ASEP_ATK, 4)->getPrice()));

    // A new start finds the three levels and the balance paid.
    const int coin = player->getCoin();
    // This destroys the player state, so the pointer held above must not be used afterwards. The
    // balance was copied out first, and the lines below fetch the new instance.
    stage.restart();
    EXPECT_EQ(PlayerState::getInstance()->getUpgrades(UPGRADES_TYPE_ASEP_ATK)->getLevel(), 3);
    EXPECT_EQ(PlayerState::getInstance()->getCoin(), coin);
}

TEST_F(UpgradeAsepLayerTest, WithoutTheMoneyTheBuyButtonOnlyPlaysTheDisabledSound) {
    ShopStage::setBalances(0, 100);
    select(UPGRADES_TYPE_ASEP_HP);
    // Lack of coins does not disable the button, unlike a lock or the top level; the refusal comes
    // on the tap.
    EXPECT_TRUE(page->getBuyButton()->isEnabled());
    EXPECT_EQ(page->getPriceLabel()->getColor(), UpgradeAsepLayer::DISABLED_ITEM_COLOR);
    // Without this, the selection's click would be counted and the exact size check below would
    // fail.
    stage.takeEffects();
    stage.tap(page->getBuyButton());
    const std::vector<std::string> effects = stage.takeEffects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_TRUE(playedSound(effects, ResourceList::getInstance()->buttonClickDisabled()));
    EXPECT_EQ(PlayerState::getInstance()->getUpgrades(UPGRADES_TYPE_ASEP_HP), nullptr);
    EXPECT_EQ(PlayerState::getInstance()->getGem(), 100);
    EXPECT_FALSE(engine::KeyValueStore::getInstance()->hasKey("_coin")) << "nothing was saved";

    // Exactly the price is enough, and the price turns black.
    ShopStage::setBalances(int(Upgrades::createUpgrade(UPGRADES_TYPE_ASEP_HP, 1)->getPrice()), 0);
    // The balance was changed in the player state and not through the page, so the page is made to
    // read it again.
    page->reload();
    EXPECT_EQ(page->getPriceLabel()->getColor(), UpgradeAsepLayer::ITEM_PRICE_COLOR);
    stage.tap(page->getBuyButton());
    EXPECT_EQ(PlayerState::getInstance()->getCoin(), 0);
    EXPECT_EQ(PlayerState::getInstance()->getUpgrades(UPGRADES_TYPE_ASEP_HP)->getLevel(), 1);
}

TEST_F(UpgradeAsepLayerTest, TappingAnIconSelectsItWithTheClickAndABounceEvenWhenAlreadySelected) {
    // Covers a new selection, a repeated one and a move back to item 0, which the tap between
    // icons below relies on.
    for (int item : {4, 4, 0}) {
        stage.takeEffects();
        select(item);
        EXPECT_TRUE(playedSound(stage.takeEffects(), ResourceList::getInstance()->buttonClick()));
        EXPECT_NEAR(page->getIconPointer()->getScale(), 1.1f, 0.02f);
        // The pointer stands 2 points above the selected icon's centre.
        EXPECT_EQ(page->getIconPointer()->getPosition(), page->getIcon(item)->getPosition() + engine::Vec2(0, 2));
        // Each bounce has to end before the next pass, or a scale near 1.1 could be left over from
        // the previous tap.
        stage.host.run(0.4f);
        EXPECT_FLOAT_EQ(page->getIconPointer()->getScale(), 1.0f);
    }
    // A tap between the icons selects nothing.
    const engine::Vec2 between = (ShopStage::middleOf(page->getIcon(0)) + ShopStage::middleOf(page->getIcon(1))) / 2;
    stage.takeEffects();
    stage.host.tap(between);
    stage.host.step();
    EXPECT_EQ(page->getSelectedItem(), 0);
    // The selection alone could not reveal a hit on icon 0, which is already selected; the click
    // it would play does.
    EXPECT_TRUE(stage.takeEffects().empty());
}

}  // namespace
