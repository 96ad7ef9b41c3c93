// The shop's HUD over a recording stand-in for the scene: where its pieces stand on a 320-point screen, what its
// buttons ask and in which order they play and save, the menus switched off, and the back key by state, closing
// an open picker before it leaves.

#include <gtest/gtest.h>

#include "Tests/Classes/View/UpgradeScene/ShopStage.h"
#include "View/UpgradeScene/UpgradeAsepLayer.h"
#include "View/UpgradeScene/UpgradeContainerLayer.h"

namespace {

using engine::Ref;

/// The hero's page with a picker that only opens and closes.
class PageWithPicker : public PermanentUpgradeLayer, public EquipFrameDelegate {
public:
    static Ref<PageWithPicker> create() {
        Ref<PageWithPicker> page = engine::make<PageWithPicker>();
        return page->initWithUpgrades(UPGRADE_PAGE_ASEP, UPGRADES) ? page : nullptr;
    }
    bool isEquipFrameShown() override { return shown; }
    void hideEquipFrame() override { shown = false; }
    bool shown = false;

private:
    static constexpr PermanentUpgrade UPGRADES[] = {{UPGRADES_TYPE_ASEP_HP, {0, 105}, {}, nullptr}};
};

/// Stands in for the scene: records what the HUD asks, and answers with a page and a state.
class RecordingShop : public UpgradeMenuDelegate, public UpgradeMenuKeyDelegate {
public:
    std::vector<std::string> calls;
    int page = 0;
    UpgradeState state = UPGRADE_STATE_IDLE;
    BaseUpgradeLayer* layer = nullptr;
    /// Whether the game had been saved when the scene was asked to leave.
    bool savedBeforeLeaving = false;

    void start() override { leave("start"); }
    void quit() override { leave("quit"); }
    int getCurrentMenuId() override { return page; }
    void changeMenu(int to) override {
        calls.push_back("changeMenu " + std::to_string(to));
        page = to;
    }
    BaseUpgradeLayer* getCurrentLayer() override { return layer; }
    UpgradeState getUpgradeState() override { return state; }

private:
    void leave(const char* how) {
        calls.push_back(how);
        savedBeforeLeaving = engine::KeyValueStore::getInstance()->hasKey("_currentDay");
    }
};

class UpgradeContainerLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ShopStage::setBalances(12345, 678);
        hud = UpgradeContainerLayer::create();
        hud->setDelegate(&shop);
        hud->setKeyDelegate(&shop);
        hud->setKeyboardEnabled(true);
        stage.runBareScene()->addChild(hud);
        stage.host.step();
    }

    ShopStage stage{42};
    RecordingShop shop;
    Ref<UpgradeContainerLayer> hud;
};

TEST_F(UpgradeContainerLayerTest, TheCountersStandAtTheTopTheButtonsAtTheBottomAndTheArrowsAtTheEdges) {
    const engine::Size screen = stage.screen();
    // On a 320-point screen the strips sit 16 points further out than on the 384 points the frame is drawn for.
    const auto y = [](const engine::Node* node) { return ShopStage::middleOf(node).y; };
    EXPECT_NEAR(y(hud->getGoldLabel()->getParent()), 308, 0.01f);
    EXPECT_NEAR(y(hud->getDayLabel()->getParent()), 308, 0.01f);
    EXPECT_NEAR(y(hud->getStartButton()), 12, 0.01f);
    EXPECT_NEAR(y(hud->getShortcut(2)), 12, 0.01f);
    EXPECT_NEAR(hud->getExitButton()->getBoundingBox().minX(), 10, 0.01f);
    EXPECT_NEAR(hud->getStartButton()->getBoundingBox().maxX(), screen.width - 10, 0.01f);
    EXPECT_NEAR(ShopStage::middleOf(hud->getShortcut(0)).x, screen.width / 2 - 80, 0.01f);
    EXPECT_NEAR(ShopStage::middleOf(hud->getShortcut(4)).x, screen.width / 2 + 40, 0.01f);
    // The right arrow mirrors the left one and reaches in from the right edge.
    EXPECT_NEAR(ShopStage::middleOf(hud->getLeftArrow()).x + ShopStage::middleOf(hud->getRightArrow()).x, screen.width,
                0.01f);
    EXPECT_EQ(hud->getGoldLabel()->getString(), "12345");
    EXPECT_EQ(hud->getCrystalLabel()->getString(), "678");
    EXPECT_EQ(hud->getDayLabel()->getString(), "42");
    // The balances follow at once; the day stays.
    ShopStage::setBalances(5, 6);
    PlayerState::getInstance()->setCurrentDay(43);
    stage.host.step();
    EXPECT_EQ(hud->getGoldLabel()->getString(), "5");
    EXPECT_EQ(hud->getCrystalLabel()->getString(), "6");
    EXPECT_EQ(hud->getDayLabel()->getString(), "42");
}

TEST_F(UpgradeContainerLayerTest, StartAndExitAskTheSceneFirstThenPlayAndSave) {
    ResourceList* list = ResourceList::getInstance();
    struct Case {
        engine::MenuItem* button;
        const char* call;
        const char* sound;
    };
    for (const Case& c : {Case{hud->getStartButton(), "start", list->buttonStart()},
                          Case{hud->getExitButton(), "quit", list->buttonClick()}}) {
        SCOPED_TRACE(c.call);
        engine::KeyValueStore::getInstance()->deleteValueForKey("_currentDay");
        shop.calls.clear();
        stage.takeEffects();
        stage.tap(c.button);
        EXPECT_EQ(shop.calls, std::vector<std::string>{c.call});
        EXPECT_FALSE(shop.savedBeforeLeaving);
        EXPECT_TRUE(engine::KeyValueStore::getInstance()->hasKey("_currentDay"));
        const std::vector<std::string> effects = stage.takeEffects();
        EXPECT_EQ(effects.size(), 1u);
        EXPECT_TRUE(playedSound(effects, c.sound));
    }
}

TEST_F(UpgradeContainerLayerTest, WithTheMenusOffNoButtonShortcutOrArrowActs) {
    shop.page = 2;
    stage.host.step();
    hud->enableMenu(false);
    for (engine::MenuItem* item : {hud->getStartButton(), hud->getExitButton(), hud->getShortcut(0),
                                   hud->getLeftArrow(), hud->getRightArrow()}) {
        stage.tap(item);
    }
    EXPECT_TRUE(shop.calls.empty());
    hud->enableMenu(true);
    stage.tap(hud->getRightArrow());
    stage.tap(hud->getShortcut(0));
    EXPECT_EQ(shop.calls, (std::vector<std::string>{"changeMenu 3", "changeMenu 0"}));
}

TEST_F(UpgradeContainerLayerTest, TheBackKeyClosesAnOpenPickerFirstAndActsOnlyWhileIdle) {
    Ref<PageWithPicker> page = PageWithPicker::create();
    shop.layer = page;
    page->shown = true;
    stage.host.pressBack();
    stage.host.step();
    EXPECT_FALSE(page->shown);
    EXPECT_TRUE(shop.calls.empty());

    for (UpgradeState state : {UPGRADE_STATE_TUTORIAL, UPGRADE_STATE_NONE}) {
        shop.state = state;
        stage.host.pressBack();
        stage.host.step();
    }
    EXPECT_TRUE(shop.calls.empty());

    shop.state = UPGRADE_STATE_IDLE;
    stage.host.pressBack();
    stage.host.step();
    EXPECT_EQ(shop.calls, std::vector<std::string>{"quit"});

    // Off the stage the key is switched off for good.
    hud->removeFromParent();
    EXPECT_FALSE(hud->isKeyboardEnabled());
}

}  // namespace
