/*
 * Shows the game-over panel on a simulated host and checks what happens at once and what waits for
 * the panel's arrival. Calling showWithData starts the sequence; the tests then either look
 * immediately or let host time run to a chosen moment. The balances live in the PlayerState
 * singleton, so expectations are read back from it instead of being fixed numbers.
 */
#include <gtest/gtest.h>

#include "Entities/World/GameWorld.h"
#include "Preferences/ResourceList.h"
#include "Tests/Classes/View/Playing/PanelStage.h"
#include "View/Playing/GameOverLayer.h"

namespace {

using engine::Vec2;

class GameOverLayerTest : public testing::Test {
protected:
    PanelStage stage{40};
    engine::Ref<GameOverLayer> layer = stage.place<GameOverLayer>();
    engine::Ref<GameWorld> world = GameWorld::create();
};

TEST_F(GameOverLayerTest, TheBalancesAfterTheLostDayAreShownAndSavedBeforeThePanelMoves) {
    PlayerState* state = PlayerState::getInstance();
    state->addCoin(1234);  // earned during the lost day
    state->addGem(2);
    // Taken before showWithData, so the comparison below proves that the call itself has not moved
    // the panel yet.
    const Vec2 waiting = layer->getPanel()->getPosition();

    layer->showWithData(world);
    EXPECT_EQ(layer->getCoinLabel()->getString(), std::to_string(state->getCoin()));
    EXPECT_EQ(layer->getGemLabel()->getString(), std::to_string(state->getGem()));
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    EXPECT_EQ(store->getIntegerForKey("_coin"), state->getCoin());
    EXPECT_EQ(store->getIntegerForKey("_gem"), state->getGem());
    EXPECT_EQ(layer->getPanel()->getPosition(), waiting);
    EXPECT_NE(stage.host.audioPort().currentMusic().find(ResourceList::getInstance()->losingBgm()), std::string::npos);
    EXPECT_TRUE(stage.host.audioPort().musicPlays.back().loop);
}

// The buttons work as soon as the panel is on screen; the back key only from the game-over state at 3.0 s.
TEST_F(GameOverLayerTest, ThePanelArrivesAtThreeSecondsWithTheBackKeyAndItsButtonsWorkBefore) {
    // Stays -1 if the scene is never called; otherwise it holds the clicks heard up to that call.
    int clicksWhenTold = -1;
    stage.playingScene.onMenuCall = [&] { clicksWhenTold = stage.played(ResourceList::getInstance()->buttonClick()); };
    layer->showWithData(world);
    stage.host.run(2.6f);
    EXPECT_TRUE(layer->getDim()->isVisible());
    EXPECT_FALSE(stage.playingScene.keyboardEnabled);
    stage.tap(layer->getButtonMenu()->getChildren()[1]);
    EXPECT_EQ(stage.playingScene.calls, std::vector<std::string>{"quitFromGameOver"});
    EXPECT_EQ(clicksWhenTold, 0) << "the scene is told before the click";
    // 2.6 + 0.35 = 2.95 s, just short of the switch; the next 0.05 s reaches 3.0 s.
    stage.host.run(0.35f);
    EXPECT_EQ(stage.playingScene.state, PLAYING_STATE_PLAYING);

    stage.host.run(0.05f);
    EXPECT_EQ(stage.playingScene.state, PLAYING_STATE_GAME_OVER);
    EXPECT_TRUE(stage.playingScene.keyboardEnabled);
    expectAt(layer->getPanel(), stage.raisedRest());
    stage.tap(layer->getButtonMenu()->getChildren()[0]);
    EXPECT_EQ(stage.playingScene.calls.back(), "retryFromGameOver");
    // The first tap left one click, so the scene was again told before the second one sounded.
    EXPECT_EQ(clicksWhenTold, 1);
    EXPECT_EQ(stage.played(ResourceList::getInstance()->buttonClick()), 2);
}

}  // namespace
