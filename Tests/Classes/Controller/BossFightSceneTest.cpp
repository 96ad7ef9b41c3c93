// Boss days in the real playing scene, entered through the loading screen: an ordinary boss comes, uses its
// skills, falls and the day is won once; the last boss heals three times, rises, takes the final blow from the
// hero's gun, and the final story leads to the title menu with the finished game saved.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Controller/BossController.h"
#include "Controller/GameWorldController.h"
#include "Engine/scene/Director.h"
#include "Engine/storage/KeyValueStore.h"
#include "Engine/text/Label.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Monster/Monster.h"
#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"
#include "Library/VirtualJoystick.h"
#include "Preferences/ResourceList.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/HeadlessHost.h"
#include "Tests/Support/LabelSearch.h"
#include "Tests/Support/ScreenPicture.h"
#include "View/MainMenu/MainMenuScene.h"
#include "View/Playing/CutsceneLayer.h"
#include "View/Playing/GameControlLayer.h"
#include "View/Playing/PlayingScene.h"

namespace {

constexpr float FRAME = 1 / 60.f;
/// An open stretch of the field, away from the fortress and the trees.
const b2Vec2 FIELD{16, 12};

class BossFightSceneTest : public testing::Test {
protected:
    /// Enters a boss day with a hero tough enough for a test, and brings the boss in the final wave's place.
    void enterBossDay(int day) {
        session.player().setCurrentDay(day);
        session.player().setTutorialPlayed(true);
        for (int map = 0; map < WORLDMAP_TYPE_COUNT; ++map)
            session.player().setNewWorldChitchatPlayed(WorldmapType(map), true);
        scene = PlayingScene::create();
        ASSERT_TRUE(session.enterThroughLoading(scene));
        controller = scene->getController();
        hero()->setMaxHP(1000000);
        hero()->setHp(1000000);
        controller->finalWaveReady();
        for (float t = 0; !fight()->getBossObject() && t < 10; t += FRAME) host.step(FRAME);
        ASSERT_NE(fight()->getBossObject(), nullptr);
    }

    BossController* fight() const { return controller->getBossController(); }
    Monster* boss() const { return fight()->getBossObject(); }
    Asep* hero() const { return controller->getGameWorld()->getAsep(); }
    int plays(const std::string& file) {
        int n = 0;
        for (const auto& effect : host.audioPort().effects) n += effect.path.find(file) != std::string::npos;
        return n;
    }
    /// The hero at the field, the boss standing `apart` metres to his right.
    void standApart(float apart) {
        place(hero(), FIELD);
        place(boss(), FIELD + b2Vec2(apart, 0));
    }
    static void place(PhysicObject* actor, b2Vec2 at) {
        actor->getPhysicBody()->SetTransform(at, actor->getPhysicBody()->GetAngle());
        actor->getPhysicBody()->SetLinearVelocity(b2Vec2(0, 0));
    }
    /// Frames, tapping each dialogue on as a player does, until `done` holds or `limit` seconds have passed.
    template <class Done>
    bool playUntil(Done done, float limit) {
        for (float t = 0; t < limit; t += FRAME) {
            if (done()) return true;
            if (scene->getCutsceneLayer()->isWaitingForTap()) host.tap({240, 160}, 7);
            host.step(FRAME);
        }
        return done();
    }
    int labels(const std::string& text) const {
        return int(engine::testing::labelsUnder(scene->getCutsceneLayer(), text).size());
    }

    engine::testing::HeadlessHost host;
    engine::testing::GameSession session{host};
    engine::Ref<PlayingScene> scene;
    GameWorldController* controller = nullptr;
};

TEST_F(BossFightSceneTest, TheBossUsesItsSkillsFallsAndTheDayIsWonOnce) {
    enterBossDay(25);
    ResourceList* list = ResourceList::getInstance();
    const std::string skills[] = {list->monsterJackySpawnMonsters(), list->monsterJackyTeleportDisappear(),
                                  list->monsterJackySlashCharge(), list->monsterJackyLightningCharge()};
    const auto skillsUsed = [&] {
        int n = 0;
        for (const std::string& skill : skills) n += plays(skill);
        return n;
    };
    ASSERT_TRUE(playUntil(
        [&] {
            standApart(4);
            return skillsUsed() >= 2 && plays(list->monsterJackyLightningCharge()) > 0;
        },
        60))
        << "the boss fights with its skills";
    // The strike's circle in place, then its bolt.
    host.run(0.4f);
    engine::testing::keepScreenPicture(host, 1136, 640, "boss_lightning_marked");
    host.run(0.4f);
    engine::testing::keepScreenPicture(host, 1136, 640, "boss_lightning_strikes");

    boss()->applyDamage(boss()->getHp());
    ASSERT_TRUE(playUntil([&] { return controller->getOutcome() != GameWorldController::DayOutcome::NONE; }, 40));
    EXPECT_EQ(controller->getOutcome(), GameWorldController::DayOutcome::WON);
    // The back key is off from the win on: no pause panel opens under the arriving result panel.
    host.pressBack();
    ASSERT_TRUE(playUntil([&] { return scene->getState() != PLAYING_STATE_PLAYING; }, 5));
    EXPECT_EQ(scene->getState(), PLAYING_STATE_RESULT);

    const int coins = session.player().getCoin();
    host.run(10);
    EXPECT_EQ(scene->getState(), PLAYING_STATE_RESULT);
    EXPECT_EQ(session.player().getCoin(), coins) << "the day is paid once";
    EXPECT_EQ(labels("Argh..."), 0) << "and the boss's words are not said again";
}

TEST_F(BossFightSceneTest, FromTheBossesFallTheBackKeyIsOffAndAPauseKeepsItSo) {
    enterBossDay(25);
    GameControlLayer* controls = scene->getControlLayer();
    ASSERT_TRUE(controls->isKeyboardEnabled());
    boss()->applyDamage(boss()->getHp());
    host.step(FRAME);
    ASSERT_TRUE(boss()->getIgnored()) << "the boss has fallen";
    EXPECT_FALSE(controls->isKeyboardEnabled()) << "off from the fall";

    // The pause button still answers in the half second before the boss speaks; its panel is left with the back
    // key, and the day's back key stays as the pause found it.
    engine::Sprite* pause = scene->getControlLayer()->getPauseButton();
    host.tap(pause->getParent()->convertToWorldSpace(pause->getPosition()), 7);
    host.run(1.0f);
    ASSERT_EQ(scene->getState(), PLAYING_STATE_PAUSE);
    host.pressBack();
    host.run(1.0f);
    ASSERT_EQ(scene->getState(), PLAYING_STATE_PLAYING);
    EXPECT_FALSE(controls->isKeyboardEnabled());

    // Through the boss's words the back key does nothing, and the sticks and buttons stay off.
    ASSERT_TRUE(playUntil([&] { return labels("Holy Cow!!!") > 0; }, 20));
    host.pressBack();
    host.run(1.0f);
    EXPECT_EQ(scene->getState(), PLAYING_STATE_PLAYING);
    EXPECT_EQ(controls->getControls(), GameControlLayer::Controls{});
}

TEST_F(BossFightSceneTest, ABossThatFallsAsThePausePanelLiftsOrUnderTheGameOverPanelLeavesTheKeyAsItShould) {
    struct Case {
        const char* name;
        /// Brings the day to the moment of the boss's fall.
        std::function<void()> before;
        PlayingState state;
        bool backKey;
    };
    const std::vector<Case> cases{
        {"as the pause panel lifts",
         [&] {
             host.pressBack();
             host.run(1.0f);
             ASSERT_EQ(scene->getState(), PLAYING_STATE_PAUSE);
             host.pressBack();
             host.run(0.2f);
         },
         PLAYING_STATE_PLAYING, false},
        {"under the game-over panel, the back key going home",
         [&] {
             Fortress* fortress = controller->getGameWorld()->getFortress();
             fortress->applyDamage(fortress->getHp());
             ASSERT_TRUE(playUntil([&] { return scene->getState() == PLAYING_STATE_GAME_OVER; }, 10));
         },
         PLAYING_STATE_GAME_OVER, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enterBossDay(25);
        boss()->setMoveSpeed(0);
        c.before();
        boss()->applyDamage(boss()->getHp());
        host.run(1.0f);
        EXPECT_EQ(scene->getState(), c.state);
        EXPECT_EQ(scene->getControlLayer()->isKeyboardEnabled(), c.backKey);
        ASSERT_TRUE(session.settle());
    }
}

TEST_F(BossFightSceneTest, TheLastBossHealsRisesTakesTheFinalBlowAndTheFinishedGameIsSaved) {
    enterBossDay(GameWorld::LAST_DAY);
    boss()->setMoveSpeed(0);
    for (int left = 3; left >= 1; --left) {
        SCOPED_TRACE(left);
        boss()->applyDamage(boss()->getHp() - boss()->getMaxHP() / 4);
        ASSERT_TRUE(playUntil(
            [&] {
                standApart(6);
                return boss()->getHp() == boss()->getMaxHP();
            },
            10));
        EXPECT_EQ(fight()->getFinalSummonsLeft(), left - 1);
    }

    boss()->applyDamage(boss()->getHp());
    ASSERT_TRUE(playUntil([&] { return fight()->getFinalPhaseDone(); }, 30));
    EXPECT_EQ(boss()->getHp(), 1);
    EXPECT_TRUE(scene->getControlLayer()->isKeyboardEnabled()) << "the fight goes on, and can be paused again";

    // The final blow, through the shoot stick: the hero aims at the boss standing to his right.
    standApart(4);
    VirtualJoystick* stick = scene->getControlLayer()->getShootJoystick();
    const engine::Vec2 centre = stick->getParent()->convertToWorldSpace(stick->getPosition());
    host.touchDown(2, centre);
    host.touchMove(2, centre + engine::Vec2(stick->getRadius() * 0.8f, 0));
    ASSERT_TRUE(playUntil([&] { return boss()->getDead(); }, 5)) << "the risen boss falls to the gun";
    host.touchUp(2, centre);
    host.step(FRAME);
    EXPECT_FALSE(scene->getControlLayer()->isKeyboardEnabled()) << "off again from its second fall";

    ASSERT_TRUE(playUntil([&] { return labels("The evil monster was defeated.") > 0; }, 60));
    EXPECT_FALSE(session.player().getGameFinished()) << "not before the story has been told";
    host.run(10);
    engine::testing::keepScreenPicture(host, 1136, 640, "final_story");
    host.run(25.5f);
    EXPECT_TRUE(session.player().getGameFinished());
    EXPECT_TRUE(engine::KeyValueStore::getInstance()->getBoolForKey("_gameFinished"))
        << "saved as soon as it is marked";
    // Through the loading screen to the title menu.
    const auto atTitle = [&] { return dynamic_cast<MainMenuScene*>(host.director().getRunningScene()) != nullptr; };
    EXPECT_TRUE(playUntil(atTitle, 10));
}

}  // namespace
