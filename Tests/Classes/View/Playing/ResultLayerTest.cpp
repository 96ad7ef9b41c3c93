/*
 * Checks how the result panel pays out a won day: the reward reaches the player's balances and the
 * store within the call that shows the panel, while the labels catch up later in a timed tally. A
 * small struct sets the panel on a stage over a world with a chosen day, kill count and best
 * combo. The tests advance the host's clock by hand, so the moment a check sees is the sum of the
 * runs before it. They cover the sums, the order of the animation, and an exit before the tally
 * has begun.
 */
#include <gtest/gtest.h>

#include <array>

#include "Entities/World/GameWorld.h"
#include "Preferences/ResourceList.h"
#include "Tests/Classes/View/Playing/PanelStage.h"
#include "View/Playing/ResultLayer.h"

namespace {

using engine::Ref;

/// The result panel on a stage, over a won day's world.
struct ResultStage {
    ResultStage(int day, int kills, int combo) : stage(day) {
        world->setCurrentDay(day);
        world->setMonsterKilled(kills);
        world->setComboCounter(combo);
        world->setComboCounter(0);  // the best combo is what counts, not the last
    }
    std::string cell(ResultLayer::TallyRow row) const { return layer->getCell(row)->getString(); }
    // Searches for the winning track's name within the current music's name, so text around it,
    // such as a folder, does not matter.
    bool winningMusic() {
        return stage.host.audioPort().currentMusic().find(ResourceList::getInstance()->winningBgm()) !=
               std::string::npos;
    }

    // The order of these members matters: the layer's initializer calls stage.place, so the stage
    // has to be built first. The constructor body runs last and fills in a world that already
    // exists.
    PanelStage stage;
    Ref<ResultLayer> layer = stage.place<ResultLayer>();
    Ref<GameWorld> world = GameWorld::create();
};

TEST(ResultLayerTest, TheRewardIsPaidAndSavedAtOnceAndTheCellsShowHowItAddsUp) {
    struct Case {
        int day, kills, combo;
        int gold, crystals;
        std::array<const char*, ResultLayer::TALLY_ROWS> cells;
        bool winningMusic;
    };
    // Gold is the day's bonus, plus kills times the day's rate, plus half the best combo rounded
    // down. The first row gives 100 + 40 x 2 + 6 = 186, and day 80 gives 300 + 12 x 6 + 2 = 374.
    const Case cases[] = {
        {1, 40, 13, 186, 3, {"100", "3", "40 x 2", "13 x 0.5"}, true},
        {1, 0, 0, 100, 3, {"100", "3", "0 x 2", "0 x 0.5"}, true},
        {1, 0, 7, 103, 3, {"100", "3", "0 x 2", "7 x 0.5"}, true},  // the odd combo's half coin is lost
        {80, 12, 5, 300 + 72 + 2, 3, {"300", "3", "12 x 6", "5 x 0.5"}, true},
        {25, 0, 0, 1000, 15, {"1000", "15", "0 x 2", "0 x 0.5"}, false},    // the first boss keeps its music
        {365, 0, 0, 5000, 15, {"5000", "15", "0 x 10", "0 x 0.5"}, false},  // the last boss, on map 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << ", " << c.kills << " kills, combo " << c.combo);
        ResultStage result(c.day, c.kills, c.combo);
        PlayerState* state = PlayerState::getInstance();
        // Read after the stage is built and before the reward is paid, so the checks below compare
        // differences and hold for any starting balance.
        const int coin = state->getCoin(), gem = state->getGem();

        result.layer->showWithData(result.world);
        EXPECT_EQ(state->getCoin(), coin + c.gold);
        EXPECT_EQ(state->getGem(), gem + c.crystals);
        engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
        EXPECT_EQ(store->getIntegerForKey("_coin"), coin + c.gold) << "saved before anything moves";
        EXPECT_EQ(store->getIntegerForKey("_gem"), gem + c.crystals);
        for (int row = 0; row < ResultLayer::TALLY_ROWS; ++row) {
            EXPECT_EQ(result.cell(ResultLayer::TallyRow(row)), c.cells[row]) << "row " << row;
        }
        // The day reported is the day won, as the panel shows it.
        const engine::Message* highscore = result.stage.host.shellPort().last("sendHighscore");
        // A failed assertion leaves the test here, before a null message can be dereferenced.
        ASSERT_TRUE(highscore);
        EXPECT_EQ(highscore->params, engine::Value(engine::ValueMap{{"value", c.day}}));
        EXPECT_EQ(result.layer->getDayLabel()->getString(), "Day " + std::to_string(c.day));

        // The totals start at the balances before the reward and end at the balances saved.
        EXPECT_EQ(result.layer->getCoinLabel()->getString(), std::to_string(coin));
        EXPECT_EQ(result.layer->getGemLabel()->getString(), std::to_string(gem));
        // The last row counts at 6.0 s, so by 6.1 s both labels have caught up. The music is
        // checked after this run because it changes only when the frame rises.
        result.stage.host.run(6.1f);
        EXPECT_EQ(result.layer->getCoinLabel()->getString(), std::to_string(state->getCoin()));
        EXPECT_EQ(result.layer->getGemLabel()->getString(), std::to_string(state->getGem()));
        EXPECT_EQ(result.winningMusic(), c.winningMusic);
    }
}

// From the call: the frame rises at 3.5 s, the back key comes at 4.0 s, the rows count at 4.5, 5.0, 5.5, 6.0 s.
TEST(ResultLayerTest, TheFrameRisesThenTheBackKeyComesThenTheRowsCountOneByOne) {
    ResultStage result(1, 40, 13);
    PanelStage& stage = result.stage;
    ResourceList* list = ResourceList::getInstance();
    result.layer->showWithData(result.world);

    // The runs add up and straddle each step: 3.45 s and 3.55 s around the frame, 3.95 s and 4.05
    // s around the back key.
    stage.host.run(3.45f);
    EXPECT_FALSE(result.layer->getDim()->isVisible());
    EXPECT_FALSE(result.winningMusic());
    stage.host.run(0.1f);
    EXPECT_TRUE(result.layer->getDim()->isVisible());
    EXPECT_TRUE(result.winningMusic());
    stage.host.run(0.4f);  // 3.95 s
    EXPECT_EQ(stage.playingScene.state, PLAYING_STATE_PLAYING);
    EXPECT_FALSE(stage.playingScene.keyboardEnabled);
    stage.host.run(0.1f);  // 4.05 s
    EXPECT_EQ(stage.playingScene.state, PLAYING_STATE_RESULT);
    EXPECT_TRUE(stage.playingScene.keyboardEnabled);
    expectAt(result.layer->getPanel(), stage.raisedRest());

    struct Count {
        float at;  // seconds from the call, just after a step
        const char *coin, *gem;
        // Running totals since the start, so the crystal row leaves the coin sounds at 1.
        int coinSounds, gemSounds;
        ResultLayer::TallyRow popped;
    };
    // The sum of the four runs above. Each pass runs only the difference, first 4.52 - 4.05 = 0.47
    // s.
    float now = 4.05f;
    EXPECT_EQ(result.layer->getCoinLabel()->getString(), "100");
    for (const Count& c : {Count{4.52f, "200", "3", 1, 0, ResultLayer::GOLD_BONUS_ROW},
                           Count{5.02f, "200", "6", 1, 1, ResultLayer::CRYSTAL_BONUS_ROW},
                           Count{5.52f, "280", "6", 2, 1, ResultLayer::MONSTER_KILLED_ROW},
                           Count{6.02f, "286", "6", 3, 1, ResultLayer::MAX_COMBO_ROW}}) {
        SCOPED_TRACE(c.at);
        stage.host.run(c.at - now);
        now = c.at;
        EXPECT_EQ(result.layer->getCoinLabel()->getString(), c.coin);
        EXPECT_EQ(result.layer->getGemLabel()->getString(), c.gem);
        EXPECT_EQ(stage.played(list->coinAcquiredSfx()), c.coinSounds);
        EXPECT_EQ(stage.played(list->gemAcquiredSfx()), c.gemSounds);
        EXPECT_GT(result.layer->getCell(c.popped)->getScale(), 1.2f) << "the counted cell pops";
    }
    // By 6.42 s the pop of the last cell is over and its scale is back to normal.
    stage.host.run(0.4f);
    EXPECT_FLOAT_EQ(result.layer->getCell(ResultLayer::MAX_COMBO_ROW)->getScale(), 1.0f);
}

TEST(ResultLayerTest, LeavingBeforeTheTallyHasEndedKeepsTheWholeReward) {
    ResultStage result(1, 40, 13);
    PanelStage& stage = result.stage;
    const int coin = PlayerState::getInstance()->getCoin();
    // Stays at -1 if the scene is never told, which keeps that apart from being told before any
    // click sounded.
    int clicksWhenTold = -1;
    stage.playingScene.onMenuCall = [&] { clicksWhenTold = stage.played(ResourceList::getInstance()->buttonClick()); };
    result.layer->showWithData(result.world);
    // After the back key at 4.0 s and before the first row counts at 4.5 s, so nothing has been
    // tallied yet.
    stage.host.run(4.2f);
    stage.tap(result.layer->getButtonMenu()->getChildren()[0]);
    EXPECT_EQ(stage.playingScene.calls, std::vector<std::string>{"quitFromGameResult"});
    EXPECT_EQ(clicksWhenTold, 0) << "the scene is told before the click";
    EXPECT_EQ(stage.played(ResourceList::getInstance()->buttonClick()), 1);
    EXPECT_EQ(engine::KeyValueStore::getInstance()->getIntegerForKey("_coin"), coin + 186);
}

}  // namespace
