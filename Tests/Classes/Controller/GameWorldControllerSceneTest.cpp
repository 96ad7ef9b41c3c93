// The day's ends in the real playing scene, entered through the loading screen: the panels come when they should.

#include <gtest/gtest.h>

#include <string>

#include "Controller/GameWorldController.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"
#include "Preferences/ResourceList.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/HeadlessHost.h"
#include "View/Playing/PlayingScene.h"

namespace {

constexpr float FRAME = 1 / 60.f;

class GameWorldControllerSceneTest : public testing::Test {
protected:
    GameWorldController* enterDay(int day) {
        session.player().setCurrentDay(day);
        session.player().setTutorialPlayed(true);
        engine::Ref<PlayingScene> scene = PlayingScene::create();
        EXPECT_TRUE(session.enterThroughLoading(scene));
        host.audioPort().clear();
        return scene->getController();
    }
    /// Whether the music last started is `file`.
    bool musicIs(const char* file) { return host.audioPort().currentMusic().find(file) != std::string::npos; }
    /// Frames of the running scene until the music is `file`, at most `limit` seconds; the time it took.
    float untilMusic(const char* file, float limit) {
        float t = 0;
        while (!musicIs(file) && t < limit) {
            host.step(FRAME);
            t += FRAME;
        }
        return t;
    }

    engine::testing::HeadlessHost host;
    engine::testing::GameSession session{host};
};

TEST_F(GameWorldControllerSceneTest, TheGameOverPanelOpensThreeAndAHalfSecondsAfterTheFortressFalls) {
    GameWorldController* controller = enterDay(5);
    controller->getGameWorld()->getFortress()->setHp(0);
    host.step(FRAME);
    ASSERT_TRUE(controller->getGameOver());
    EXPECT_NEAR(untilMusic(ResourceList::getInstance()->losingBgm(), 6), 3.5f, 2 * FRAME);
}

TEST_F(GameWorldControllerSceneTest, TheResultPanelOpensASecondAfterTheLastWave) {
    GameWorldController* controller = enterDay(5);
    const int coins = session.player().getCoin();
    controller->finalWaveFinished();
    // The panel pays the day's reward as it opens.
    float t = 0;
    while (session.player().getCoin() == coins && t < 3) {
        host.step(FRAME);
        t += FRAME;
    }
    EXPECT_NEAR(t, 1.0f, 2 * FRAME);
}

}  // namespace
