// The gun page over the real shop art, played by touch: the days that unlock the guns, buying a gun equips it
// and empties the orb slots, changing back is free, and the special gun's attack follows the day.

#include <gtest/gtest.h>

#include "Entities/Items/Gun.h"
#include "Tests/Classes/View/UpgradeScene/ShopStage.h"
#include "View/UpgradeScene/UpgradeGunLayer.h"

namespace {

using engine::Ref;

// Fixture for the gun page on a stage of its own. Each test calls start with the day it needs,
// then works on two sides: it changes the shared PlayerState directly and touches the page's icons
// and buttons. A change made behind the page is followed by a tap on an icon or by reload before
// the labels are read.
class UpgradeGunLayerTest : public ::testing::Test {
protected:
    // The page object already exists when this runs, but the day is set before the page joins the
    // scene and gets its first frame.
    void start(int day) {
        PlayerState::getInstance()->setCurrentDay(day);
        stage.runBareScene()->addChild(page);
        stage.host.step();
    }

    ShopStage stage;
    Ref<UpgradeGunLayer> page = UpgradeGunLayer::create();
};

TEST_F(UpgradeGunLayerTest, TheFirstGunIsOwnedAndEquippedFromTheStart) {
    start(1);
    stage.tap(page->getIcon(GUN_TYPE_1));
    EXPECT_EQ(page->getNameLabel()->getString(), "Magnum v1.0f");
    EXPECT_EQ(page->getPriceLabel()->getString(), "Purchased");
    EXPECT_FALSE(page->getBuyButton()->isVisible());
    EXPECT_TRUE(page->getEquipButton()->isVisible());
    EXPECT_FALSE(page->getEquipButton()->isEnabled()) << "the equipped gun cannot be equipped again";
    EXPECT_EQ(page->getEquippedGunIcon()->getSpriteFrame(), ResourceList::getInstance()->iconGun(GUN_TYPE_1));
}

TEST_F(UpgradeGunLayerTest, EachWorldMapBringsItsGuns) {
    struct Case {
        GunType type;
        int firstDay;
    };
    // Each gun is tried on both sides of its boundary. GUN_TYPE_3 is tapped on day 25, where it
    // reads "Unlocked in day 26", and is for sale on day 26.
    const Case cases[] = {{GUN_TYPE_3, 26}, {GUN_TYPE_6, 76}, {GUN_TYPE_7, 151}, {GUN_TYPE_9, 251}, {GUN_TYPE_10, 251}};
    start(1);
    // Ample balances in both currencies leave the day as the only thing that changes within a
    // case.
    ShopStage::setBalances(10'000'000, 100'000);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "gun " << c.type);
        PlayerState::getInstance()->setCurrentDay(c.firstDay - 1);
        stage.tap(page->getIcon(c.type));
        EXPECT_EQ(page->getNameLabel()->getString(), "LOCKED");
        EXPECT_EQ(page->getDescLabel()->getString(), "Unlocked in day " + std::to_string(c.firstDay));
        EXPECT_EQ(page->getPriceLabel()->getString(), "?");
        EXPECT_TRUE(page->getBuyButton()->isVisible());
        EXPECT_FALSE(page->getBuyButton()->isEnabled());
        EXPECT_FALSE(page->getEquipButton()->isVisible());
        EXPECT_TRUE(page->getLockIcon(c.type)->isVisible());

        PlayerState::getInstance()->setCurrentDay(c.firstDay);
        // The gun is still selected from the tap above, so reload must redraw that same selection
        // for the new day.
        page->reload();
        EXPECT_EQ(page->getNameLabel()->getString(), Gun::createGun(c.type)->getName());
        EXPECT_TRUE(page->getBuyButton()->isEnabled());
        EXPECT_FALSE(page->getLockIcon(c.type)->isVisible());
    }
    // The special gun is sold from the first day.
    PlayerState::getInstance()->setCurrentDay(1);
    stage.tap(page->getIcon(GUN_TYPE_SPECIAL));
    EXPECT_EQ(page->getNameLabel()->getString(), "The Zappinator");
    EXPECT_TRUE(page->getBuyButton()->isEnabled());
}

TEST_F(UpgradeGunLayerTest, BuyingAGunEquipsItEmptiesTheOrbSlotsAndChangingBackIsFree) {
    start(30);
    PlayerState* player = PlayerState::getInstance();
    const Ref<Gun> magnum2 = Gun::createGun(GUN_TYPE_3);
    // Both balances are the price plus 5, so the test holds whichever currency the gun is sold in.
    // At a price of 100 the player would start with 105 of each and end with 5 of one and 105 of
    // the other.
    const int coin = int(magnum2->getPrice()) + 5, gem = int(magnum2->getPrice()) + 5;
    ShopStage::setBalances(coin, gem);
    ShopStage::own(Orb::createOrb(ORB_TYPE_BURN, 1));
    ShopStage::own(Gun::createGun(GUN_TYPE_2));
    // A gun other than the first is equipped beforehand, so the purchase has to replace it.
    player->setGunEquipped(GUN_TYPE_2);

    stage.tap(page->getIcon(GUN_TYPE_3));
    EXPECT_EQ(page->getPriceLabel()->getColor(), UpgradeGunLayer::ITEM_PRICE_COLOR);
    stage.takeEffects();
    stage.tap(page->getBuyButton());
    const bool paidInGems = magnum2->getCurrency() == CURRENCY_GEM;
    EXPECT_EQ(player->getCoin(), paidInGems ? coin : 5);
    EXPECT_EQ(player->getGem(), paidInGems ? 5 : gem);
    EXPECT_EQ(player->getGunEquipped(), GUN_TYPE_3);
    const std::vector<std::string> effects = stage.takeEffects();
    EXPECT_TRUE(playedSound(effects, ResourceList::getInstance()->buttonEquip()));
    // Buying a gun plays the equip sound in place of the upgrade sound.
    EXPECT_FALSE(playedSound(effects, ResourceList::getInstance()->buttonUpgrade()));
    EXPECT_EQ(page->getPriceLabel()->getString(), "Purchased");
    EXPECT_FALSE(page->getBuyButton()->isVisible());
    EXPECT_FALSE(page->getEquipButton()->isEnabled());
    EXPECT_EQ(page->getEquippedGunIcon()->getSpriteFrame(), ResourceList::getInstance()->iconGun(GUN_TYPE_3));

    // An orb in the new gun's slot, then back to the first gun: free, and the orb comes out.
    player->setOrbEquipped(0, ORB_TYPE_BURN);
    stage.tap(page->getIcon(GUN_TYPE_1));
    ASSERT_TRUE(page->getEquipButton()->isEnabled());
    stage.tap(page->getEquipButton());
    EXPECT_EQ(player->getGunEquipped(), GUN_TYPE_1);
    // -1 marks an empty slot.
    EXPECT_EQ(player->getOrbEquipped(0), -1);
    // Proves the change back cost nothing in either currency: the sum is still the 5 left over
    // plus the whole unspent balance, 5 + 105 = 110 at a price of 100.
    EXPECT_EQ(player->getCoin() + player->getGem(), 5 + (paidInGems ? coin : gem));

    stage.restart();
    // The player is fetched again after the restart, so the checks do not lean on the earlier
    // pointer.
    player = PlayerState::getInstance();
    EXPECT_EQ(player->getGunEquipped(), GUN_TYPE_1);
    // The gun that was bought stays owned although another one is equipped.
    EXPECT_TRUE(player->getGun(GUN_TYPE_3));
    EXPECT_EQ(player->getOrbEquipped(0), -1);
}

TEST_F(UpgradeGunLayerTest, TooLittleMoneyOnlyClicks) {
    start(1);
    ShopStage::setBalances(0, 0);
    stage.tap(page->getIcon(GUN_TYPE_2));
    EXPECT_EQ(page->getPriceLabel()->getColor(), UpgradeGunLayer::DISABLED_ITEM_COLOR);
    stage.takeEffects();
    // The button still takes the tap without the money: the only result is the disabled click,
    // with no gun gained and the equipped one kept.
    stage.tap(page->getBuyButton());
    EXPECT_FALSE(PlayerState::getInstance()->getGun(GUN_TYPE_2));
    EXPECT_EQ(PlayerState::getInstance()->getGunEquipped(), GUN_TYPE_1);
    EXPECT_TRUE(playedSound(stage.takeEffects(), ResourceList::getInstance()->buttonClickDisabled()));
}

TEST_F(UpgradeGunLayerTest, TheSpecialGunsDetailFollowsTheDay) {
    start(1);
    stage.tap(page->getIcon(GUN_TYPE_SPECIAL));
    const std::string early = page->getDescDetailLabel()->getString();
    PlayerState::getInstance()->setCurrentDay(101);
    page->reload();
    const std::string late = page->getDescDetailLabel()->getString();
    // The two texts must differ first. Otherwise a detail line that ignored the day could pass the
    // comparison below.
    EXPECT_NE(early, late);
    Ref<Gun> expected = Gun::createGun(GUN_TYPE_SPECIAL);
    // createGun is given only a type, so the day has to reach the expected gun through the player
    // before its text is compared.
    expected->updateAttributes(PlayerState::getInstance());
    EXPECT_EQ(late, expected->getDescDetail());
}

}  // namespace
