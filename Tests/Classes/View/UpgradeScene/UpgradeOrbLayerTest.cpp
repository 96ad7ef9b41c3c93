// The orb page over the real shop art, played by touch: the days that unlock the orbs, buying with crystals up to
// level 10, and the picker, whose usable slots are the equipped gun's and whose other slots stay locked.

#include <gtest/gtest.h>

#include "Entities/Items/Gun.h"
#include "Entities/Items/Orb.h"
#include "Tests/Classes/View/UpgradeScene/ShopStage.h"
#include "View/UpgradeScene/UpgradeOrbLayer.h"

namespace {

using engine::Ref;

// Fixture for the orb page on a stage of its own. A test calls start first, then prepares guns and
// orbs through carry and own, which write to the shared PlayerState and reload the page. Equipping
// goes by touch: openPickerFor selects the orb and opens the picker, and tapSlot chooses the slot
// and waits until the picker has gone.
class UpgradeOrbLayerTest : public ::testing::Test {
protected:
    void start(int day) {
        PlayerState::getInstance()->setCurrentDay(day);
        stage.runBareScene()->addChild(page);
        stage.host.step();
    }
    /// Equips an owned gun of the type.
    void carry(GunType gun) {
        // The gun is owned before it is equipped, and the reload comes last so that the page and
        // its picker show the slots of the new gun.
        ShopStage::own(Gun::createGun(gun));
        PlayerState::getInstance()->setGunEquipped(gun);
        page->reload();
    }
    void own(OrbType type, int level) {
        ShopStage::own(Orb::createOrb(type, level));
        page->reload();
    }
    // The second tap works on whatever the first one selected, so the order matters. The tests
    // here make the orb owned before calling this.
    void openPickerFor(OrbType type) {
        stage.tap(page->getIcon(type));
        stage.tap(page->getEquipButton());
    }
    /// A slot of the picker tapped, and the fade left to end.
    void tapSlot(int slot) {
        stage.tap(page->getPicker().getSlot(slot));
        // Without this wait the next tap could meet a picker that is still fading.
        stage.host.run(0.3f);
    }

    ShopStage stage;
    Ref<UpgradeOrbLayer> page = UpgradeOrbLayer::create();
};

TEST_F(UpgradeOrbLayerTest, TheOrbsComeWithTheSecondThirdAndFourthWorldMaps) {
    // Indexed by the orb's type number: types 0 and 1 open on day 76, types 2 to 4 on day 26,
    // types 5 and 6 on day 151.
    const int firstDay[ORB_TYPE_COUNT] = {76, 76, 26, 26, 26, 151, 151};
    start(1);
    PlayerState* player = PlayerState::getInstance();
    for (int type = 0; type < ORB_TYPE_COUNT; ++type) {
        SCOPED_TRACE(::testing::Message() << "orb " << type);
        // The day may also move backwards between orbs: type 1 ends on day 76 and type 2 starts on
        // day 25, locked again.
        player->setCurrentDay(firstDay[type] - 1);
        stage.tap(page->getIcon(type));
        EXPECT_EQ(page->getNameLabel()->getString(), "LOCKED");
        EXPECT_EQ(page->getNameLabel()->getColor(), UpgradeOrbLayer::DISABLED_ITEM_COLOR);
        EXPECT_EQ(page->getDescLabel()->getString(), "Unlocked in day " + std::to_string(firstDay[type]));
        EXPECT_EQ(page->getPriceLabel()->getString(), "?");
        EXPECT_FALSE(page->getDescDetailLabel()->isVisible());
        EXPECT_EQ(page->getIcon(type)->getColor(), engine::Color3B::black());

        player->setCurrentDay(firstDay[type]);
        page->reload();
        EXPECT_EQ(page->getNameLabel()->getString(), Orb::createOrb(OrbType(type), 1)->getName());
        EXPECT_TRUE(page->getDescDetailLabel()->isVisible());
        EXPECT_TRUE(page->getBuyButton()->isEnabled());
    }
}

TEST_F(UpgradeOrbLayerTest, AnOrbAtLevelTenShowsItsTopEffectAndStillEquips) {
    start(200);
    own(ORB_TYPE_FREEZE, 9);
    const int price = int(Orb::createOrb(ORB_TYPE_FREEZE, 10)->getPrice());
    // The balance is exactly the price, the smallest that buys. It leaves 0 crystals, and 0 gold
    // from the start shows that gold plays no part.
    ShopStage::setBalances(0, price);
    stage.tap(page->getIcon(ORB_TYPE_FREEZE));
    EXPECT_EQ(page->getCurrencyIcon()->getSpriteFrame(), ResourceList::getInstance()->upgradeOrbPriceGem());
    stage.tap(page->getBuyButton());
    EXPECT_EQ(PlayerState::getInstance()->getGem(), 0);
    EXPECT_EQ(page->getLevelLabel(ORB_TYPE_FREEZE)->getString(), "10");
    EXPECT_EQ(page->getPriceLabel()->getString(), "Max\nLevel");
    // The label no longer holds a price here, so an empty balance must not turn it red.
    EXPECT_EQ(page->getPriceLabel()->getColor(), UpgradeOrbLayer::ITEM_PRICE_COLOR) << "with no crystals left";
    EXPECT_EQ(page->getDescDetailLabel()->getString(), Orb::createOrb(ORB_TYPE_FREEZE, 10)->getMaxedDescDetail());
    EXPECT_FALSE(page->getBuyButton()->isEnabled());
    EXPECT_TRUE(page->getEquipButton()->isEnabled());

    // From a locked orb back to the maxed one, the detail line shows again.
    PlayerState::getInstance()->setCurrentDay(1);
    stage.tap(page->getIcon(ORB_TYPE_MAGICAL));
    EXPECT_FALSE(page->getDescDetailLabel()->isVisible());
    PlayerState::getInstance()->setCurrentDay(200);
    stage.tap(page->getIcon(ORB_TYPE_FREEZE));
    EXPECT_TRUE(page->getDescDetailLabel()->isVisible());
}

TEST_F(UpgradeOrbLayerTest, OnlyTheGunsSlotsTakeOrbsAndTheOthersShowPadlocks) {
    start(200);
    PlayerState* player = PlayerState::getInstance();
    ResourceList* list = ResourceList::getInstance();
    own(ORB_TYPE_BURN, 1);

    struct Case {
        GunType gun;
        int usable;
    };
    // Usable slots count from 0, so a slot is locked when its number is at least the count. With
    // GUN_TYPE_7 and its 2 slots, 0 and 1 are open and 2 is locked. The gun with all three comes
    // last, so slot 2 stays empty through the earlier cases.
    const Case cases[] = {{GUN_TYPE_1, 0}, {GUN_TYPE_3, 1}, {GUN_TYPE_7, 2}, {GUN_TYPE_SPECIAL, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "gun " << c.gun);
        carry(c.gun);
        for (int slot = 0; slot < 3; ++slot) {
            const bool locked = slot >= c.usable;
            // Comparing with the flag checks both directions: a locked slot must show the padlock
            // and a usable one must not.
            EXPECT_EQ(page->getPicker().getSlot(slot)->getSpriteFrame() == list->iconLocked(), locked);
            EXPECT_EQ(page->getSlotIcon(slot)->getSpriteFrame() == list->iconLocked(), locked);
        }
        // The last slot: a locked one ignores the tap without a sound and stays open.
        openPickerFor(ORB_TYPE_BURN);
        // Forgets the sounds of opening the picker, so only the tap on the slot is judged.
        stage.takeEffects();
        stage.tap(page->getPicker().getSlot(2));
        EXPECT_EQ(player->getOrbEquipped(2), c.usable == 3 ? ORB_TYPE_BURN : -1);
        EXPECT_EQ(stage.takeEffects().empty(), c.usable < 3);
        // Long enough for a picker that accepted the orb to fade, so one still shown afterwards
        // really stayed open.
        stage.host.run(0.3f);
        EXPECT_EQ(page->isEquipFrameShown(), c.usable < 3);
        // Closes the picker that a refused tap left open, and the wait after it lets the next gun
        // start with no picker in the way.
        page->hideEquipFrame();
        stage.host.run(0.3f);
    }
}

TEST_F(UpgradeOrbLayerTest, AnOrbMovesBetweenSlotsAndAnotherGunEmptiesThemAllAndTheGameRemembers) {
    start(200);
    PlayerState* player = PlayerState::getInstance();
    own(ORB_TYPE_SLOW, 3);
    own(ORB_TYPE_BURN, 1);
    // This gun has two usable slots, the fewest that let an orb move from one to another.
    carry(GUN_TYPE_7);

    openPickerFor(ORB_TYPE_SLOW);
    tapSlot(0);
    EXPECT_EQ(player->getOrbEquipped(0), ORB_TYPE_SLOW);
    EXPECT_EQ(page->getSlotIcon(0)->getSpriteFrame(), ResourceList::getInstance()->iconOrb(ORB_TYPE_SLOW));
    openPickerFor(ORB_TYPE_SLOW);
    tapSlot(1);
    // Choosing a second slot moves the orb instead of copying it: slot 0 empties as slot 1 fills,
    // which leaves room there for the other orb.
    EXPECT_EQ(player->getOrbEquipped(0), -1);
    EXPECT_EQ(player->getOrbEquipped(1), ORB_TYPE_SLOW);
    openPickerFor(ORB_TYPE_BURN);
    tapSlot(0);

    stage.restart();
    player = PlayerState::getInstance();
    EXPECT_EQ(player->getOrbEquipped(0), ORB_TYPE_BURN);
    EXPECT_EQ(player->getOrbEquipped(1), ORB_TYPE_SLOW);
    EXPECT_EQ(player->getOrb(ORB_TYPE_SLOW)->getLevel(), 3);

    // Both usable slots are full at this point, so the loop below shows that the change of gun
    // clears more than one orb.
    player->setGunEquipped(GUN_TYPE_8);
    page->reload();
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(player->getOrbEquipped(slot), -1);
    // An emptied slot keeps its 50 by 50 size, so there is still an area for a tap to land on.
    EXPECT_EQ(page->getPicker().getSlot(0)->getContentSize(), engine::Size(50, 50));
}

}  // namespace
