// The corner items as each of the three panels brings them in: the banner of the panel's own slot, the rate-me
// banner from day 15 until the game is rated, and items that stay off once tapped.

#include <gtest/gtest.h>

#include <functional>

#include "Entities/World/GameWorld.h"
#include "Tests/Classes/View/Playing/PanelStage.h"
#include "View/Playing/GameOverLayer.h"
#include "View/Playing/PanelCornerItems.h"
#include "View/Playing/PauseLayer.h"
#include "View/Playing/ResultLayer.h"

namespace {

using engine::Ref;

/// A panel opened on the stage as the playing scene opens it.
struct PanelCase {
    const char* name;
    BannerAds slot;
    std::function<Ref<DayPanelLayer>(PanelStage&)> open;
};

// The pause panel opens with show() alone, while the other two take a world through showWithData()
// and then need showTheAds(). No entry runs the clock after opening, so a test sees the corner
// items in their very first state.
const PanelCase PANELS[] = {
    {"pause", BANNER_ADS_PAUSE_MENU,
     [](PanelStage& stage) -> Ref<DayPanelLayer> {
         Ref<PauseLayer> panel = stage.place<PauseLayer>();
         panel->show();
         return panel;
     }},
    {"game over", BANNER_ADS_LEVEL_FAILED,
     [](PanelStage& stage) -> Ref<DayPanelLayer> {
         Ref<GameOverLayer> panel = stage.place<GameOverLayer>();
         Ref<GameWorld> world = GameWorld::create();
         panel->showWithData(world);
         panel->showTheAds();
         return panel;
     }},
    {"result", BANNER_ADS_LEVEL_FINISHED,
     [](PanelStage& stage) -> Ref<DayPanelLayer> {
         Ref<ResultLayer> panel = stage.place<ResultLayer>();
         Ref<GameWorld> world = GameWorld::create();
         // Brings the fresh world to the saved day, so that world and player agree. The rate-me
         // test expects "Day " followed by the stage's day on this panel too.
         world->setCurrentDay(PlayerState::getInstance()->getCurrentDay());
         panel->showWithData(world);
         panel->showTheAds();
         return panel;
     }},
};

TEST(PanelCornerItemsTest, EachPanelPopsInTheBannerOfItsOwnSlotOnly) {
    for (const PanelCase& panel : PANELS) {
        SCOPED_TRACE(panel.name);
        for (bool offered : {true, false}) {
            // A new stage for each pass, because its destructor drops the player, the ads
            // controller and the bridge. Banner flags offered in one pass can't reach the next.
            PanelStage stage;
            // The negative pass still offers a banner, but for the loading page. A panel that
            // merely asked whether some banner was available would fail here.
            stage.offerBanner(offered ? panel.slot : BANNER_ADS_LOADING_PAGE);
            Ref<DayPanelLayer> layer = panel.open(stage);
            engine::MenuItem* banner = layer->getCornerItems()->getBannerItem();
            EXPECT_EQ(banner->isVisible(), offered);
            if (!offered) continue;
            // Read before time moves: the pop starts at one and a half times the size and has
            // shrunk to normal 0.36 s later.
            EXPECT_FLOAT_EQ(banner->getScale(), 1.5f);
            stage.host.run(0.36f);
            EXPECT_FLOAT_EQ(banner->getScale(), 1.0f);
        }
    }
}

TEST(PanelCornerItemsTest, TheRateMeBannerComesFromDayFifteenUntilTheGameIsRated) {
    struct Case {
        int day;
        bool rated;
        bool shown;
    };
    for (const PanelCase& panel : PANELS) {
        // Day 14 and day 15 bracket the first day of the banner, the rated day 15 shows that the
        // rating wins over the day, and day 200 shows that the banner doesn't lapse later on.
        for (Case c : {Case{14, false, false}, Case{15, false, true}, Case{15, true, false}, Case{200, false, true}}) {
            SCOPED_TRACE(testing::Message() << panel.name << " on day " << c.day << (c.rated ? ", rated" : ""));
            PanelStage stage(c.day);
            // Set before the panel opens, since visibility is checked straight after opening with
            // no frame in between.
            PlayerState::getInstance()->setGameRated(c.rated);
            Ref<DayPanelLayer> layer = panel.open(stage);
            EXPECT_EQ(layer->getCornerItems()->getRateMeItem()->isVisible(), c.shown);
            EXPECT_EQ(layer->getDayLabel()->getString(), "Day " + std::to_string(c.day));
        }
    }
}

TEST(PanelCornerItemsTest, ATappedItemSendsItsMessageAndStaysOffForTheRestOfTheDay) {
    PanelStage stage(15);
    stage.offerBanner(BANNER_ADS_PAUSE_MENU);
    Ref<PauseLayer> layer = stage.place<PauseLayer>();
    layer->show();
    // Outlasts the half-second slide and the pop, so the items are at rest when the taps are aimed
    // at their middles.
    stage.host.run(0.6f);
    PanelCornerItems* items = layer->getCornerItems();

    stage.tap(items->getRateMeItem());
    const engine::Message* rate = stage.host.shellPort().last("rate");
    // An assertion, not an expectation, because the pointer is followed on the next line.
    ASSERT_TRUE(rate);
    EXPECT_EQ(rate->params, engine::Value(engine::ValueMap{{"status", "OK"}}));
    EXPECT_TRUE(PlayerState::getInstance()->getGameRated());
    EXPECT_TRUE(engine::KeyValueStore::getInstance()->getBoolForKey("_gameRated")) << "saved at once";
    stage.tap(items->getBannerItem());
    const engine::Message* open = stage.host.shellPort().last("openBanner");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->params, engine::Value(engine::ValueMap{{"bannerAds", int(BANNER_ADS_PAUSE_MENU)}}));
    stage.host.run(0.25f);
    for (engine::MenuItem* item : {items->getRateMeItem(), items->getBannerItem()}) {
        EXPECT_FALSE(item->isEnabled());
        EXPECT_EQ(item->getOpacity(), 0);
    }

    // Paused again: the rated game has no rate-me banner; the banner pops in but stays off and transparent.
    layer->hide();
    // Lets the slide out finish before the panel is shown again.
    stage.host.run(0.6f);
    layer->show();
    EXPECT_FALSE(items->getRateMeItem()->isVisible());
    engine::MenuItem* banner = items->getBannerItem();
    EXPECT_TRUE(banner->isVisible());
    EXPECT_FLOAT_EQ(banner->getScale(), 1.5f);
    stage.host.run(0.6f);
    // Drops the message of the first tap. Otherwise last() would still find that "openBanner" and
    // the null check below would fail.
    stage.host.shellPort().clear();
    stage.tap(banner);
    EXPECT_EQ(stage.host.shellPort().last("openBanner"), nullptr);
    EXPECT_FALSE(banner->isEnabled());
    EXPECT_EQ(banner->getOpacity(), 0);
}

}  // namespace
