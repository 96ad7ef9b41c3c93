// The shop's hero and mage pages and its HUD on the narrowest, usual and widest screens, with the longest texts
// their items show (first level, a level on the way, maxed, and the needs of a locked upgrade) and wide balances:
// every text stays inside the information box, clear of the other texts, the price tag and the buy button; the
// price fits its tag; the counters fit their frames. With AURELVANE_PICTURES set to a folder, each page, and the
// pager caught halfway between two pages, is drawn on a software screen and kept there as a PNG.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "Tests/Classes/View/UpgradeScene/ShopStage.h"
#include "Tests/Support/ScreenPicture.h"
#include "Tests/Support/SoftwareRenderPort.h"
#include "View/UpgradeScene/UpgradeContainerLayer.h"

namespace {

using engine::Rect;
using engine::testing::onScreen;
using engine::testing::overlap;
using engine::testing::within;

constexpr float TAG_SYMBOL_WIDTH = 20;                    // points at the price tag's left end that its symbol takes
constexpr int DAY = 365, COIN = 9'876'543, GEM = 12'345;  // the last day, with wide numbers

/// What a text area's letters cover on screen: its lines, wrapped at the area's width, hung from its top-left.
Rect inkOf(const engine::Label* area, float fontSize) {
    engine::Ref<engine::Label> twin = engine::Label::createWithTTF(area->getString(), "Arcadepix.ttf", fontSize);
    twin->setMaxLineWidth(area->getDimensions().width);
    const Rect box = onScreen(area);
    const engine::Size& ink = twin->getContentSize();
    return Rect({box.minX(), box.maxY() - ink.height}, ink);
}

/// The page's information box reads well with what it shows now.
void expectReadable(BaseUpgradeLayer* page, const std::string& what) {
    SCOPED_TRACE(what);
    const Rect box = onScreen(page->getInformationBox());
    const Rect tag = onScreen(page->getCurrencyIcon());
    const Rect button = onScreen(page->getBuyButton());
    std::vector<std::pair<std::string, Rect>> texts;
    // The name is 12 points high, the description and the detail 8.
    for (const auto& [area, fontSize] :
         {std::pair{page->getNameLabel(), 12.0f}, {page->getDescLabel(), 8.0f}, {page->getDescDetailLabel(), 8.0f}}) {
        if (area->isVisible() && !area->getString().empty()) {
            texts.emplace_back(area->getString(), inkOf(area, fontSize));
        }
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        const auto& [text, ink] = texts[i];
        EXPECT_TRUE(within(ink, box)) << "\"" << text << "\" runs out of the information box";
        EXPECT_FALSE(overlap(ink, tag)) << "\"" << text << "\" meets the price tag";
        EXPECT_FALSE(overlap(ink, button)) << "\"" << text << "\" meets the buy button";
        for (size_t j = i + 1; j < texts.size(); ++j) {
            EXPECT_FALSE(overlap(ink, texts[j].second)) << "\"" << text << "\" meets \"" << texts[j].first << "\"";
        }
    }
    const Rect writable({tag.minX() + TAG_SYMBOL_WIDTH, tag.minY()},
                        {tag.size.width - TAG_SYMBOL_WIDTH, tag.size.height});
    EXPECT_TRUE(within(onScreen(page->getPriceLabel()), writable))
        << "the price \"" << page->getPriceLabel()->getString() << "\" runs off its tag or over its symbol";
}

/// Where the picture a sprite draws lies on screen, its trimmed clear margins left out.
Rect drawnOnScreen(const engine::Sprite* sprite) {
    const engine::SpriteFrame* frame = sprite->getSpriteFrame();
    const engine::Size full = frame->getOriginalSize(), drawn = frame->getRect().size;
    const float offset = sprite->isFlippedX() ? -frame->getOffset().x : frame->getOffset().x;
    const Rect local({full.width / 2 + offset - drawn.width / 2, 0}, {drawn.width, full.height});
    return sprite->getNodeToWorldTransform().applyRect(local);
}

/// Every item of the page at its first level, a level on the way, and maxed; with nothing owned first, so the
/// locked upgrades show their needs.
void expectEveryItemReadable(BaseUpgradeLayer* page, UpgradesType firstType) {
    for (int item = 0; item < page->getItemCount(); ++item) {
        page->selectItem(item);
        expectReadable(page, page->getNameLabel()->getString() + " new");
    }
    for (int item = 0; item < page->getItemCount(); ++item) {
        const UpgradesType type = UpgradesType(firstType + item);
        for (int level : {Upgrades::maxLevelOf(type) / 2, Upgrades::maxLevelOf(type) - 1, Upgrades::maxLevelOf(type)}) {
            ShopStage::own(type, level);
            page->selectItem(item);
            expectReadable(page, page->getNameLabel()->getString() + " at " + std::to_string(level));
        }
    }
}

/// Draws the running scene on a software screen and keeps it as `name`.png in the pictures folder.
void keep(ShopStage& stage, const ShopScreen& screen, const std::string& name) {
    ASSERT_TRUE(engine::testing::keepScreenPicture(stage.host, screen.width, screen.height, name));
}

TEST(UpgradeScenePictureTest, TheUpgradePagesAndTheHudReadWellOnEveryScreen) {
    for (const ShopScreen& screen : SHOP_SCREENS) {
        const std::string size = screen.name();
        SCOPED_TRACE(size);
        ShopStage stage(DAY, screen.pixels());
        ShopStage::setBalances(COIN, GEM);
        UpgradeScene* shop = stage.enterShop();
        UpgradeContainerLayer* hud = shop->getContainerLayer();
        for (engine::Label* counter : {hud->getGoldLabel(), hud->getCrystalLabel(), hud->getDayLabel()}) {
            EXPECT_TRUE(within(onScreen(counter), onScreen(counter->getParent())))
                << counter->getString() << " runs off its frame";
        }

        // What a new player meets first: the hero's page with multiple bullets still needing its two upgrades.
        BaseUpgradeLayer* hero = shop->getPages()[UPGRADE_PAGE_ASEP];
        hero->selectItem(UPGRADES_TYPE_ASEP_BURST_SHOOT);
        stage.host.run(0.5f);
        keep(stage, screen, "shop_hero_needs_" + size);
        expectEveryItemReadable(hero, UPGRADES_TYPE_ASEP_HP);
        hero->selectItem(UPGRADES_TYPE_ASEP_ATK);
        stage.host.run(0.5f);
        keep(stage, screen, "shop_hero_levels_" + size);

        stage.tap(hud->getShortcut(UPGRADE_PAGE_EUIS));
        stage.host.run(1.0f);
        BaseUpgradeLayer* mage = shop->getPages()[UPGRADE_PAGE_EUIS];
        expectEveryItemReadable(mage, UPGRADES_TYPE_FORTRESS_HP);
        ShopStage::own(UPGRADES_TYPE_EUIS_MP, 4);
        mage->selectItem(2);
        stage.host.run(0.5f);
        keep(stage, screen, "shop_mage_" + size);

        // A finger holding the pages halfway from the mage's to the spells': the pictures lag their windows.
        const engine::Vec2 from(stage.screen().width * 0.75f, stage.screen().height / 2);
        stage.host.touchDown(1, from);
        stage.host.step();
        for (float dx = -10; dx >= -stage.screen().width / 2; dx -= 10) {
            stage.host.touchMove(1, from + engine::Vec2(dx, 0));
            stage.host.step();
        }
        keep(stage, screen, "shop_sliding_" + size);
        stage.host.touchUp(1, from - engine::Vec2(stage.screen().width / 2, 0));
    }
}

TEST(UpgradeScenePictureTest, EveryPageStandsBetweenItsPillarsAndClearOfTheArrowsOnEveryScreen) {
    for (const ShopScreen& screen : SHOP_SCREENS) {
        SCOPED_TRACE(screen.name());
        ShopStage stage(DAY, screen.pixels());
        UpgradeScene* shop = stage.enterShop();
        UpgradeContainerLayer* hud = shop->getContainerLayer();
        const float width = stage.screen().width;
        for (int id = 0; id < UPGRADE_PAGE_COUNT; ++id) {
            SCOPED_TRACE(::testing::Message() << "page " << id);
            shop->changeMenu(id);
            stage.host.run(1.0f);
            // A wall shows at either side of the page, however narrow the screen.
            float leftWall = 0, rightWall = width;
            for (const engine::Ref<engine::Node>& child : shop->getScrollLayer()->getPages()[id]->getChildren()) {
                const auto* pillar = dynamic_cast<const engine::Sprite*>(child.get());
                ASSERT_NE(pillar, nullptr);
                const Rect drawn = drawnOnScreen(pillar);
                if (pillar->isFlippedX()) {
                    rightWall = drawn.minX();
                } else {
                    leftWall = drawn.maxX();
                }
            }
            EXPECT_GE(leftWall, 8) << "no left wall";
            EXPECT_LE(rightWall, width - 8) << "no right wall";

            // The boxes stand between the walls and clear of the arrows, drawn smaller where they are wider than
            // the room between them.
            BaseUpgradeLayer* page = shop->getPages()[id].get();
            const Rect boxes[] = {onScreen(page->getIconBox()), onScreen(page->getInformationBox())};
            const float left = std::min(boxes[0].minX(), boxes[1].minX());
            const float right = std::max(boxes[0].maxX(), boxes[1].maxX());
            EXPECT_GE(left, leftWall) << "a box stands in the left wall";
            EXPECT_LE(right, rightWall) << "a box stands in the right wall";
            for (const Rect& box : boxes) {
                for (const engine::MenuItem* arrow : {hud->getLeftArrow(), hud->getRightArrow()}) {
                    EXPECT_FALSE(overlap(box, onScreen(arrow))) << "a box meets an arrow";
                }
            }
            // However the boxes were fitted, a tap on an icon selects it: the last one, at the box's far side.
            const int last = page->getItemCount() - 1;
            stage.tap(page->getIcon(last));
            EXPECT_EQ(page->getSelectedItem(), last);
        }
    }
}

}  // namespace
