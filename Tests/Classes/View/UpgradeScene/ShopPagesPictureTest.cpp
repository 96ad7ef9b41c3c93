// The spell, gun and orb pages in the shop on the narrowest and the widest screens: every item's texts, in every
// state the page shows, stay inside the information box and clear of one another and of the price and buttons.
// With AURELVANE_PICTURES set to a folder, each page is drawn on a software screen, and again with its picker open,
// and kept there as a PNG for people to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Entities/Items/Gun.h"
#include "Entities/Items/Magic.h"
#include "Entities/Items/Orb.h"
#include "Tests/Classes/View/UpgradeScene/ShopStage.h"
#include "Tests/Support/ScreenPicture.h"
#include "View/UpgradeScene/SlottedItemLayer.h"
#include "View/UpgradeScene/UpgradeContainerLayer.h"

namespace {

using engine::Rect;

constexpr int DAY = 160;  // the fifth map's guns still locked

/// The rectangle a node covers in its parent's space.
Rect inParent(const engine::Node* node) { return node->getBoundingBox(); }

/// The rectangle the lines of a top-left anchored label cover, in its parent's space.
Rect textOf(const engine::Label* label) {
    const float height = label->getLineCount() * label->getLineHeight();
    const engine::Vec2 top = label->getPosition();
    return Rect(top.x, top.y - height, label->getDimensions().width, height);
}

/// The selected item's texts fit the information box, one above the other, left of the price and the buttons.
void expectTextsFit(const BaseUpgradeLayer* page) {
    const engine::Size box = page->getInformationBox()->getContentSize();
    const engine::Label* labels[] = {page->getNameLabel(), page->getDescLabel(), page->getDescDetailLabel()};
    float above = box.height;
    for (const engine::Label* label : labels) {
        if (!label->isVisible() || label->getString().empty()) continue;
        const Rect text = textOf(label);
        SCOPED_TRACE("\"" + label->getString() + "\"");
        EXPECT_GE(text.minX(), 0);
        EXPECT_GE(text.minY(), 0) << "runs out of the bottom of the box";
        EXPECT_LE(text.maxY(), above + 0.5f) << "meets the text above";
        above = text.minY();
        for (const engine::Node* other : {static_cast<const engine::Node*>(page->getBuyButton()),
                                          static_cast<const engine::Node*>(page->getCurrencyIcon())}) {
            EXPECT_LE(text.maxX(), inParent(other).minX() + 0.5f) << "meets the price or the buttons";
        }
    }
    const Rect price = inParent(page->getPriceLabel());
    EXPECT_GE(price.minY(), 0);
    EXPECT_LE(price.maxX(), box.width);
}

/// A late game: some of everything owned, some maxed, a gun of two orb slots with one orb in.
void ownALittleOfEverything() {
    for (MagicType type : {MAGIC_TYPE_ICE1, MAGIC_TYPE_FIRE1, MAGIC_TYPE_LIGHTNING1, MAGIC_TYPE_HEAL})
        ShopStage::own(Magic::createMagic(type, 10));
    ShopStage::own(Magic::createMagic(MAGIC_TYPE_ICE2, 4));
    ShopStage::own(Magic::createMagic(MAGIC_TYPE_RAPID_FIRE, 2));
    ShopStage::own(Orb::createOrb(ORB_TYPE_FREEZE, 10));
    ShopStage::own(Orb::createOrb(ORB_TYPE_CRITICAL, 3));
    ShopStage::own(Gun::createGun(GUN_TYPE_7));
    PlayerState* player = PlayerState::getInstance();
    player->setGunEquipped(GUN_TYPE_7);
    player->setOrbEquipped(0, ORB_TYPE_FREEZE);
    player->setMagicEquipped(0, MAGIC_TYPE_ICE1);
    player->setMagicEquipped(1, MAGIC_TYPE_HEAL);
    ShopStage::setBalances(123456, 1234);
}

TEST(ShopPagesPictureTest, EveryItemsTextFitsItsBoxAndThePickersShowOnEveryScreen) {
    struct Shot {
        UpgradePage page;
        const char* name;
        int pictured;  ///< the item selected for the picture
    };
    const Shot shots[] = {{UPGRADE_PAGE_MAGIC, "spells", MAGIC_TYPE_ICE1},
                          {UPGRADE_PAGE_GUN, "guns", GUN_TYPE_8},
                          {UPGRADE_PAGE_ORB, "orbs", ORB_TYPE_FREEZE}};
    for (const ShopScreen& screen : SHOP_SCREENS) {
        ShopStage stage(DAY, screen.pixels());
        ownALittleOfEverything();
        UpgradeScene* shop = stage.enterShop();
        for (const Shot& shot : shots) {
            const std::string name = std::string("shop_") + shot.name + "_" + screen.name();
            SCOPED_TRACE(name);
            stage.tap(shop->getContainerLayer()->getShortcut(shot.page));
            stage.host.run(1.0f);
            BaseUpgradeLayer* page = shop->getPages()[shot.page].get();
            for (int item = 0; item < page->getItemCount(); ++item) {
                SCOPED_TRACE(::testing::Message() << "item " << item);
                stage.tap(page->getIcon(item));
                expectTextsFit(page);
            }
            stage.tap(page->getIcon(shot.pictured));
            stage.host.run(0.5f);
            EXPECT_TRUE(engine::testing::keepScreenPicture(stage.host, screen.width, screen.height, name));
            if (auto* slotted = dynamic_cast<SlottedItemLayer*>(page)) {
                stage.tap(page->getEquipButton());
                stage.host.run(0.2f);
                EXPECT_TRUE(slotted->isEquipFrameShown());
                EXPECT_TRUE(
                    engine::testing::keepScreenPicture(stage.host, screen.width, screen.height, name + "_picker"));
            }
            if (auto* slotted = dynamic_cast<SlottedItemLayer*>(page)) slotted->hideEquipFrame();
            stage.host.run(0.3f);
        }
    }
}

}  // namespace
