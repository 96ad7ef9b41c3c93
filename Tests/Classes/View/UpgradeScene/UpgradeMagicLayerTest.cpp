// The spell page over the real shop art, played by touch: the days that unlock the spells, the spells each one
// needs first, buying with crystals up to each spell's top level, and the slot picker putting spells into the
// mage's three slots, saved and found again after a restart.

#include <gtest/gtest.h>

#include "Entities/Items/Magic.h"
#include "Tests/Classes/View/UpgradeScene/ShopStage.h"
#include "View/UpgradeScene/UpgradeMagicLayer.h"

namespace {

using engine::Ref;

/// The spell page alone on a stage, on a chosen day.
struct MagicPage {
    explicit MagicPage(int day) : stage(day) {
        stage.runBareScene()->addChild(page);
        stage.host.step();
    }
    /// A spell owned at a level, the page refreshed.
    void own(MagicType type, int level) {
        ShopStage::own(Magic::createMagic(type, level));
        page->reload();
    }
    /// Selects a spell by touch and opens the picker by touch.
    void openPickerFor(MagicType type) {
        stage.tap(page->getIcon(type));
        stage.tap(page->getEquipButton());
    }

    ShopStage stage;
    Ref<UpgradeMagicLayer> page = UpgradeMagicLayer::create();
};

TEST(UpgradeMagicLayerTest, EachSpellIsLockedUntilTheFirstDayOfItsWorldMap) {
    struct Case {
        MagicType type;
        int firstDay;
    };
    const Case cases[] = {
        {MAGIC_TYPE_ICE2, 26},           {MAGIC_TYPE_FIRE2, 26},      {MAGIC_TYPE_LIGHTNING2, 26},
        {MAGIC_TYPE_HEAL, 26},           {MAGIC_TYPE_GUARD, 76},      {MAGIC_TYPE_RAPID_FIRE, 26},
        {MAGIC_TYPE_AMPLIFY_DAMAGE, 76}, {MAGIC_TYPE_BLACKHOLE, 151},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "spell " << c.type);
        {
            MagicPage on(c.firstDay - 1);
            UpgradeMagicLayer* page = on.page.get();
            on.stage.tap(page->getIcon(c.type));
            EXPECT_EQ(page->getNameLabel()->getString(), "LOCKED");
            EXPECT_EQ(page->getNameLabel()->getColor(), UpgradeMagicLayer::DISABLED_ITEM_COLOR);
            EXPECT_EQ(page->getDescLabel()->getString(), "Unlocked in day " + std::to_string(c.firstDay));
            EXPECT_FALSE(page->getDescDetailLabel()->isVisible());
            EXPECT_EQ(page->getPriceLabel()->getString(), "?");
            EXPECT_FALSE(page->getBuyButton()->isEnabled());
            EXPECT_FALSE(page->getEquipButton()->isEnabled());
            EXPECT_EQ(page->getIcon(c.type)->getColor(), engine::Color3B::black());
            EXPECT_TRUE(page->getLockIcon(c.type)->isVisible());
        }
        MagicPage on(c.firstDay);
        on.stage.tap(on.page->getIcon(c.type));
        EXPECT_EQ(on.page->getNameLabel()->getString(), Magic::createMagic(c.type, 1)->getName());
        EXPECT_EQ(on.page->getNameLabel()->getColor(), UpgradeMagicLayer::ITEM_NAME_COLOR);
        EXPECT_EQ(on.page->getIcon(c.type)->getColor(), engine::Color3B::white());
    }
}

TEST(UpgradeMagicLayerTest, ASecondSpellWaitsForItsFirstAtLevelFiveAndTheBlackholeForAllThreeAtThree) {
    MagicPage on(200);
    UpgradeMagicLayer* page = on.page.get();
    ShopStage::setBalances(0, 1'000'000);
    on.own(MAGIC_TYPE_ICE1, 4);

    on.stage.tap(page->getIcon(MAGIC_TYPE_ICE2));
    EXPECT_EQ(page->getDescDetailLabel()->getString(), "Need : Ice Spike (5)");
    EXPECT_EQ(page->getDescDetailLabel()->getColor(), UpgradeMagicLayer::DISABLED_ITEM_COLOR);
    EXPECT_TRUE(page->getLockIcon(MAGIC_TYPE_ICE2)->isVisible());
    EXPECT_FALSE(page->getBuyButton()->isEnabled());

    // Ice Spike's fifth level, bought by touch, lets Storm of Ice be bought.
    on.stage.tap(page->getIcon(MAGIC_TYPE_ICE1));
    on.stage.tap(page->getBuyButton());
    EXPECT_EQ(page->getLevelLabel(MAGIC_TYPE_ICE1)->getString(), "5");
    EXPECT_FALSE(page->getLockIcon(MAGIC_TYPE_ICE2)->isVisible());
    on.stage.tap(page->getIcon(MAGIC_TYPE_ICE2));
    EXPECT_EQ(page->getDescDetailLabel()->getString(), Magic::createMagic(MAGIC_TYPE_ICE2, 1)->getDescDetail());
    EXPECT_EQ(page->getDescDetailLabel()->getColor(), UpgradeMagicLayer::ITEM_DESC_DETAILS_COLOR);
    EXPECT_TRUE(page->getBuyButton()->isEnabled());

    // Two of the black hole's needs at 3 and the third at 2 are not enough.
    on.own(MAGIC_TYPE_ICE2, 3);
    on.own(MAGIC_TYPE_FIRE2, 3);
    on.own(MAGIC_TYPE_LIGHTNING2, 2);
    on.stage.tap(page->getIcon(MAGIC_TYPE_BLACKHOLE));
    EXPECT_EQ(page->getDescDetailLabel()->getString(),
              "Need : Storm of Ice (3), Rain of Fire (3), Wrath of Thunder (3)");
    EXPECT_FALSE(page->getBuyButton()->isEnabled());
    on.own(MAGIC_TYPE_LIGHTNING2, 3);
    EXPECT_TRUE(page->getBuyButton()->isEnabled());
}

TEST(UpgradeMagicLayerTest, CrystalsBuyASpellUpToItsTopLevelWhichStillEquips) {
    MagicPage on(200);
    UpgradeMagicLayer* page = on.page.get();
    PlayerState* player = PlayerState::getInstance();
    for (MagicType type : {MAGIC_TYPE_ICE2, MAGIC_TYPE_FIRE2, MAGIC_TYPE_LIGHTNING2}) on.own(type, 3);
    on.own(MAGIC_TYPE_BLACKHOLE, 4);

    // Too few crystals: the price is red and a tap only clicks.
    const int price = int(Magic::createMagic(MAGIC_TYPE_BLACKHOLE, 5)->getPrice());
    ShopStage::setBalances(1'000'000, price - 1);
    on.stage.tap(page->getIcon(MAGIC_TYPE_BLACKHOLE));
    EXPECT_EQ(page->getCurrencyIcon()->getSpriteFrame(), ResourceList::getInstance()->upgradeMagicPriceGem());
    EXPECT_EQ(page->getPriceLabel()->getColor(), UpgradeMagicLayer::DISABLED_ITEM_COLOR);
    on.stage.takeEffects();
    on.stage.tap(page->getBuyButton());
    EXPECT_EQ(player->getGem(), price - 1);
    EXPECT_TRUE(playedSound(on.stage.takeEffects(), ResourceList::getInstance()->buttonClickDisabled()));

    ShopStage::setBalances(1'000'000, price + 7);
    page->reload();
    EXPECT_EQ(page->getPriceLabel()->getColor(), UpgradeMagicLayer::ITEM_PRICE_COLOR);
    EXPECT_EQ(page->getPriceLabel()->getString(), std::to_string(price));
    on.stage.tap(page->getBuyButton());
    EXPECT_EQ(player->getGem(), 7);
    EXPECT_EQ(player->getCoin(), 1'000'000);
    EXPECT_TRUE(playedSound(on.stage.takeEffects(), ResourceList::getInstance()->buttonUpgrade()));
    EXPECT_EQ(page->getLevelLabel(MAGIC_TYPE_BLACKHOLE)->getString(), "5");
    EXPECT_EQ(page->getDescDetailLabel()->getString(), "Max Level");
    EXPECT_EQ(page->getPriceLabel()->getString(), "Max\nLevel");
    EXPECT_FALSE(page->getBuyButton()->isEnabled());
    EXPECT_TRUE(page->getEquipButton()->isEnabled());

    // A locked spell hides the detail line; the maxed one brings it back.
    player->setCurrentDay(1);
    on.stage.tap(page->getIcon(MAGIC_TYPE_HEAL));
    EXPECT_FALSE(page->getDescDetailLabel()->isVisible());
    player->setCurrentDay(200);
    on.stage.tap(page->getIcon(MAGIC_TYPE_BLACKHOLE));
    EXPECT_TRUE(page->getDescDetailLabel()->isVisible());
    EXPECT_EQ(page->getDescDetailLabel()->getString(), "Max Level");
}

TEST(UpgradeMagicLayerTest, ThePickerPutsASpellIntoASlotOutOfItsOldOneAndTheGameRemembers) {
    MagicPage on(30);
    UpgradeMagicLayer* page = on.page.get();
    PlayerState* player = PlayerState::getInstance();
    for (int slot = 0; slot < 3; ++slot) player->setMagicEquipped(slot, -1);
    on.own(MAGIC_TYPE_ICE1, 1);
    on.own(MAGIC_TYPE_FIRE1, 2);
    const SlotPicker& picker = page->getPicker();

    // Ice Spike into the empty slot 0: an empty slot still takes the tap.
    on.openPickerFor(MAGIC_TYPE_ICE1);
    ASSERT_TRUE(page->isEquipFrameShown());
    EXPECT_FALSE(page->isMenuEnabled()) << "the buttons under the picker take no taps";
    on.stage.takeEffects();
    on.stage.tap(picker.getSlot(0));
    EXPECT_EQ(player->getMagicEquipped(0), MAGIC_TYPE_ICE1);
    EXPECT_TRUE(playedSound(on.stage.takeEffects(), ResourceList::getInstance()->buttonEquip()));
    EXPECT_EQ(page->getSlotIcon(0)->getSpriteFrame(), ResourceList::getInstance()->iconMagic(MAGIC_TYPE_ICE1));
    // The picker fades out, and then the menu comes back.
    EXPECT_TRUE(page->isEquipFrameShown());
    on.stage.host.run(0.3f);
    EXPECT_FALSE(page->isEquipFrameShown());
    EXPECT_TRUE(page->isMenuEnabled());

    // Fire Ball into slot 2, then Ice Spike from slot 0 into slot 2: slot 0 empties, Fire Ball is replaced.
    on.openPickerFor(MAGIC_TYPE_FIRE1);
    on.stage.tap(picker.getSlot(2));
    on.stage.host.run(0.3f);
    on.openPickerFor(MAGIC_TYPE_ICE1);
    on.stage.tap(picker.getSlot(2));
    on.stage.host.run(0.3f);
    EXPECT_EQ(player->getMagicEquipped(0), -1);
    EXPECT_EQ(player->getMagicEquipped(2), MAGIC_TYPE_ICE1);
    EXPECT_EQ(picker.getSlot(2)->getSpriteFrame(), ResourceList::getInstance()->iconMagic(MAGIC_TYPE_ICE1));
    EXPECT_EQ(page->getSlotIcon(0)->getSpriteFrame()->getRect().size.width, 0) << "slot 0 shows nothing";
    EXPECT_EQ(picker.getSlot(0)->getContentSize(), engine::Size(50, 50));

    // A tap beside the box closes it silently and changes nothing.
    on.openPickerFor(MAGIC_TYPE_FIRE1);
    on.stage.takeEffects();
    on.stage.host.tap({4, 4});
    on.stage.host.run(0.3f);
    EXPECT_FALSE(page->isEquipFrameShown());
    EXPECT_TRUE(on.stage.takeEffects().empty());
    EXPECT_EQ(player->getMagicEquipped(1), -1);

    on.stage.restart();
    player = PlayerState::getInstance();
    EXPECT_EQ(player->getMagicEquipped(0), -1);
    EXPECT_EQ(player->getMagicEquipped(2), MAGIC_TYPE_ICE1);
    ASSERT_TRUE(player->getMagic(MAGIC_TYPE_FIRE1));
    EXPECT_EQ(player->getMagic(MAGIC_TYPE_FIRE1)->getLevel(), 2);
}

TEST(UpgradeMagicLayerTest, AnUnownedSpellCannotOpenThePicker) {
    MagicPage on(30);
    UpgradeMagicLayer* page = on.page.get();
    ASSERT_FALSE(PlayerState::getInstance()->getMagic(MAGIC_TYPE_HEAL));
    on.openPickerFor(MAGIC_TYPE_HEAL);
    EXPECT_FALSE(page->getEquipButton()->isEnabled());
    EXPECT_FALSE(page->isEquipFrameShown());
}

}  // namespace
