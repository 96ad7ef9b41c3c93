// The spell, gun and orb pages in the shop on the narrowest and the widest screens: every item's texts, in every
// state the page shows, stay inside the information box, off its rim and clear of one another and of the price and
// buttons, and the price is written on its tag.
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

constexpr int DAY = 160;                // the fifth map's guns still locked
constexpr float RIM = 6;                // points of carved wood round a box's board, where no text should fall
constexpr float TAG_SYMBOL_WIDTH = 20;  // points at the price tag's left end that its symbol takes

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
        EXPECT_GE(text.minX(), RIM) << "stands on the box's left rim";
        EXPECT_GE(text.minY(), RIM) << "runs onto the box's bottom rim";
        EXPECT_LE(text.maxY(), above + 0.5f) << "meets the text above";
        above = text.minY();
        for (const engine::Node* other : {static_cast<const engine::Node*>(page->getBuyButton()),
                                          static_cast<const engine::Node*>(page->getCurrencyIcon())}) {
            EXPECT_LE(text.maxX(), inParent(other).minX() + 0.5f) << "meets the price or the buttons";
        }
    }
    // The price, or what stands in its place, is written on its tag, right of the symbol.
    const Rect price = inParent(page->getPriceLabel()), tag = inParent(page->getCurrencyIcon());
    SCOPED_TRACE("\"" + page->getPriceLabel()->getString() + "\"");
    EXPECT_GE(price.minX(), tag.minX() + TAG_SYMBOL_WIDTH - 0.5f) << "runs over the tag's symbol";
    EXPECT_LE(price.maxX(), tag.maxX() + 0.5f) << "runs off the tag";
    EXPECT_GE(price.minY(), tag.minY() - 0.5f);
    EXPECT_LE(price.maxY(), tag.maxY() + 0.5f);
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
