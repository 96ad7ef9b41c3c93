// The shop's hero and mage pages and its HUD on the narrowest, usual and widest screens, with the longest texts
// their items show (first level, a level on the way, maxed, and the needs of a locked upgrade) and wide balances:
// every text stays inside the information box, clear of the other texts, the price tag and the buy button; the
// price fits its tag; the counters fit their frames. With AURELVANE_PICTURES set to a folder, each page, and the
// pager caught halfway between two pages, is drawn on a software screen and kept there as a PNG.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Tests/Classes/View/UpgradeScene/ShopStage.h"
#include "Tests/Support/ScreenPicture.h"
#include "Tests/Support/SoftwareRenderPort.h"
#include "View/UpgradeScene/UpgradeContainerLayer.h"

namespace {

using engine::Rect;

constexpr int SCREEN_HEIGHT = 640;                        // pixels
constexpr int SCREEN_WIDTHS[] = {852, 1136, 1422};        // pixels: 4:3, 16:9 and 20:9
constexpr float TAG_SYMBOL_WIDTH = 20;                    // points at the price tag's left end that its symbol takes
constexpr int DAY = 365, COIN = 9'876'543, GEM = 12'345;  // the last day, with wide numbers

/// The rectangle a node covers on screen, in points.
Rect onScreen(const engine::Node* node) {
    return node->getNodeToWorldTransform().applyRect(Rect({}, node->getContentSize()));
}

/// What a text area's letters cover on screen: its lines, wrapped at the area's width, hung from its top-left.
Rect inkOf(const engine::Label* area, float fontSize) {
    engine::Ref<engine::Label> twin = engine::Label::createWithTTF(area->getString(), "Arcadepix.ttf", fontSize);
    twin->setMaxLineWidth(area->getDimensions().width);
    const Rect box = onScreen(area);
    const engine::Size& ink = twin->getContentSize();
    return Rect({box.minX(), box.maxY() - ink.height}, ink);
}

bool within(const Rect& inner, const Rect& outer) {
    constexpr float slack = 0.1f;
    return inner.minX() >= outer.minX() - slack && inner.maxX() <= outer.maxX() + slack &&
           inner.minY() >= outer.minY() - slack && inner.maxY() <= outer.maxY() + slack;
}

bool overlap(const Rect& a, const Rect& b) {
    const Rect common = a.intersection(b);
    return a.intersectsRect(b) && common.size.width > 0.5f && common.size.height > 0.5f;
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
void keep(ShopStage& stage, int width, const std::string& name) {
    ASSERT_TRUE(engine::testing::keepScreenPicture(stage.host, width, SCREEN_HEIGHT, name));
}

TEST(UpgradeScenePictureTest, TheUpgradePagesAndTheHudReadWellOnEveryScreen) {
    for (int width : SCREEN_WIDTHS) {
        const std::string size = std::to_string(width);
        SCOPED_TRACE(size);
        ShopStage stage(DAY, {float(width), float(SCREEN_HEIGHT)});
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
        keep(stage, width, "shop_hero_needs_" + size);
        expectEveryItemReadable(hero, UPGRADES_TYPE_ASEP_HP);
        hero->selectItem(UPGRADES_TYPE_ASEP_ATK);
        stage.host.run(0.5f);
        keep(stage, width, "shop_hero_levels_" + size);

        stage.tap(hud->getShortcut(UPGRADE_PAGE_EUIS));
        stage.host.run(1.0f);
        BaseUpgradeLayer* mage = shop->getPages()[UPGRADE_PAGE_EUIS];
        expectEveryItemReadable(mage, UPGRADES_TYPE_FORTRESS_HP);
        ShopStage::own(UPGRADES_TYPE_EUIS_MP, 4);
        mage->selectItem(2);
        stage.host.run(0.5f);
        keep(stage, width, "shop_mage_" + size);

        // A finger holding the pages halfway from the mage's to the spells': the pictures lag their windows.
        const engine::Vec2 from(stage.screen().width * 0.75f, stage.screen().height / 2);
        stage.host.touchDown(1, from);
        stage.host.step();
        for (float dx = -10; dx >= -stage.screen().width / 2; dx -= 10) {
            stage.host.touchMove(1, from + engine::Vec2(dx, 0));
            stage.host.step();
        }
        keep(stage, width, "shop_sliding_" + size);
        stage.host.touchUp(1, from - engine::Vec2(stage.screen().width / 2, 0));
    }
}

}  // namespace
