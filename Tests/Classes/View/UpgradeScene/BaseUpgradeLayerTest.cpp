// What every shop page shares, on the hero's page: the scene's grant over the page's menu and touches, which a
// picker's hold never overrides; the parallax of its pictures; and the clipping to its window.

#include <gtest/gtest.h>

#include "Tests/Classes/View/UpgradeScene/ShopStage.h"
#include "View/UpgradeScene/UpgradeAsepLayer.h"

namespace {

using engine::Ref;

/// The hero's page with its picker's hold in reach, as a page with a picker uses it.
class HoldingPage : public PermanentUpgradeLayer {
public:
    static Ref<HoldingPage> create() {
        Ref<HoldingPage> page = engine::make<HoldingPage>();
        return page->initWithUpgrades(UPGRADE_PAGE_ASEP, UPGRADES) ? page : nullptr;
    }
    using BaseUpgradeLayer::holdMenu;

private:
    static constexpr PermanentUpgrade UPGRADES[] = {{UPGRADES_TYPE_ASEP_HP, {0, 105}, {}, nullptr}};
};

TEST(BaseUpgradeLayerTest, AHoldEndingNeverEnablesAMenuTheSceneHasNotGranted) {
    ShopStage stage;
    Ref<HoldingPage> page = HoldingPage::create();
    stage.runBareScene()->addChild(page);
    stage.host.step();
    ASSERT_TRUE(page->isMenuEnabled());

    // Open, then the scene takes the grant away (another page became current), then the picker's fade ends.
    page->holdMenu(true);
    EXPECT_FALSE(page->isMenuEnabled());
    page->enableMenu(false);
    page->holdMenu(false);
    EXPECT_FALSE(page->isMenuEnabled());
    // A grant while held waits for the hold to end.
    page->holdMenu(true);
    page->enableMenu(true);
    EXPECT_FALSE(page->isMenuEnabled());
    page->holdMenu(false);
    EXPECT_TRUE(page->isMenuEnabled());
}

TEST(BaseUpgradeLayerTest, WithoutTheGrantTapsOnTheIconsAndTheBuyButtonDoNothing) {
    ShopStage stage;
    ShopStage::setBalances(100'000, 0);
    Ref<UpgradeAsepLayer> page = UpgradeAsepLayer::create();
    stage.runBareScene()->addChild(page);
    stage.host.step();
    page->enableMenu(false);
    stage.tap(page->getIcon(3));
    stage.tap(page->getBuyButton());
    EXPECT_EQ(page->getSelectedItem(), 0);
    EXPECT_EQ(PlayerState::getInstance()->getCoin(), 100'000);
    EXPECT_TRUE(stage.takeEffects().empty());
}

TEST(BaseUpgradeLayerTest, ThePicturesLagBehindTheWindowByTheirRatiosAndTheDrawingStaysInsideIt) {
    ShopStage stage;
    Ref<UpgradeAsepLayer> page = UpgradeAsepLayer::create();
    stage.runBareScene()->addChild(page);
    stage.host.step();
    const engine::Size screen = stage.screen();
    const auto onScreen = [](const engine::Node* node) { return node->convertToWorldSpace({}); };
    const engine::Vec2 boxAtRest = onScreen(page->getIconBox());

    const float dx = -200;
    page->setMaskingRect(engine::Rect({dx, 0}, screen));
    stage.host.step();
    EXPECT_NEAR(onScreen(page->getIconBox()).x, boxAtRest.x + 0.15f * dx, 0.01f);
    EXPECT_NEAR(onScreen(page->getIconBox()).y, boxAtRest.y, 0.01f);

    // Every batch the page draws is clipped to the window, 2 points in from each side, in pixels at 2 a point.
    bool clipped = false;
    for (const auto& batch : stage.host.renderPort().batches()) {
        if (!batch.clip.enabled()) continue;
        clipped = true;
        EXPECT_EQ(batch.clip.x, int(2 * (dx + 2)));
        EXPECT_EQ(batch.clip.width, int(2 * (screen.width - 4)));
        EXPECT_EQ(batch.clip.height, int(2 * screen.height));
    }
    EXPECT_TRUE(clipped);
}

}  // namespace
