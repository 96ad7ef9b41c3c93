/*
 * Checks how the controller answers requests from the rest of the day: spawning monsters, clearing
 * them, moving from wave to wave, bringing the boss, showing banners and ending the tutorial. The
 * tests call the controller directly after startDay, then advance time in small amounts to pin
 * down when an effect appears, often by looking just before and just after the expected moment.
 * Two parameterised suites run the same steps with a different condition, a fallen hero or a
 * different day.
 */
#include <cmath>
#include <numbers>
#include <string>

#include "Entities/Items/MagicKinds.h"
#include "Entities/Monster/MonsterSprite.h"
#include "Tests/Classes/Controller/DayFixture.h"

namespace {

using GameWorldControllerRequestsTest = DayFixture;

constexpr float PI = std::numbers::pi_v<float>;

TEST_F(GameWorldControllerRequestsTest, ANewMonsterMarchesOnTheFortressAndASlimeyNeverTurns) {
    startDay();
    Monster* jellypo = spawn(MONSTER_TYPE_JELLYPO, {5, 5});
    Monster* slimey = spawn(MONSTER_TYPE_SLIMEY, {6, 5});
    EXPECT_EQ(jellypo->getTarget(), fortress());
    EXPECT_FALSE(jellypo->getTargetLocked());
    EXPECT_EQ(slimey->getTarget(), fortress());
    // A locked target is what keeps the slimey on the fortress; the jellypo starts with the same
    // target but unlocked.
    EXPECT_TRUE(slimey->getTargetLocked());
    ASSERT_EQ(world()->getMonsters().size(), 2u);
    EXPECT_EQ(world()->getMonsters()[0], jellypo);
    EXPECT_NE(jellypo->getSprite()->getParent(), nullptr);
}

TEST_F(GameWorldControllerRequestsTest, TutorialMonstersComeOneByOneOnARingAndAreHardToPush) {
    startDay();
    const struct {
        int count;
        // For three monsters the angles are -30, 90 and 210 degrees: the first stands near (15.03,
        // 10.25), the second at (12, 15.5).
        float radius, phase, interval;
    } rings[] = {{3, 3.5f, -PI / 6, 0.15f}, {6, 0.75f, 0, 0.01f}};
    const engine::Vec2 centre(12, 12);
    for (const auto& ring : rings) {
        SCOPED_TRACE(ring.count);
        ring.count == 3 ? controller->spawnTutorialMonster(centre) : controller->spawnTutorialMonsterGroup(centre);
        for (int i = 0; i < ring.count; ++i) {
            // The first monster needs no waiting, so a step of zero time is enough; each later one
            // is given a single interval.
            host.step(i == 0 ? 0 : ring.interval);
            ASSERT_EQ(int(world()->getMonsters().size()), i + 1);
            Monster* monster = world()->getMonsters().back();
            float angle = ring.phase + i * 2 * PI / ring.count;
            engine::Vec2 at = monster->getPositionInVec2();
            EXPECT_NEAR(at.x, centre.x + ring.radius * std::cos(angle), 0.05f);
            EXPECT_NEAR(at.y, centre.y + ring.radius * std::sin(angle), 0.05f);
            EXPECT_EQ(monster->getType(), MONSTER_TYPE_JELLYPO);
            // Box2D derives mass from density times area, so a high density makes a body hard to
            // shove.
            EXPECT_FLOAT_EQ(monster->getPhysicBody()->GetFixtureList()->GetDensity(), 1000);
        }
        // The ring is cleared before the next one, because the size check counts from an empty
        // world.
        for (const engine::Ref<Monster>& monster : world()->getMonsters()) controller->queueDying(monster);
        host.step(FRAME);
    }
}

TEST_F(GameWorldControllerRequestsTest, TheTutorialsClearanceKillsEveryMonsterUnpaid) {
    startDay();
    for (int i = 0; i < 3; ++i) spawn(MONSTER_TYPE_JELLYPO, {5.0f + 2 * i, 5});
    const int coins = PlayerState::getInstance()->getCoin();
    controller->destroyAllMonsters();
    // The ignored mark is checked at once, while the monsters are still in the world; by the end
    // of the 3 s they are gone.
    for (const engine::Ref<Monster>& monster : world()->getMonsters()) EXPECT_TRUE(monster->getIgnored());
    play(3);
    EXPECT_TRUE(world()->getMonsters().empty());
    // Neither the kill count nor the day's coins nor the player's purse may grow from this
    // clearance.
    EXPECT_EQ(world()->getMonsterKilled(), 0);
    EXPECT_EQ(world()->getCoinCollected(), 0);
    EXPECT_EQ(PlayerState::getInstance()->getCoin(), coins);
}

/// Whether the hero has fallen when the first wave ends.
class AfterFirstWaveTest : public DayFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(AfterFirstWaveTest, TheHeroSpeaksHalfASecondOnUnlessHeHasFallen) {
    const bool fallen = GetParam();
    startDay();
    if (fallen) {
        hero()->setHp(0);
        host.step(FRAME);
    }
    controller->firstWaveFinished();
    // 0.45 s is just short of the half second, so the waves are still at rest in both cases;
    // another 0.1 s crosses it.
    play(0.45f);
    EXPECT_FALSE(controller->getSpawnController()->getActive());
    // A fallen hero has nothing to say, and the next part comes at once; else his remark comes first.
    play(0.1f);
    EXPECT_EQ(controller->getSpawnController()->getActive(), fallen);
    // Long enough for the living hero's remark to end, after which the waves go on for him too.
    play(3);
    EXPECT_TRUE(controller->getSpawnController()->getActive());
}

INSTANTIATE_TEST_SUITE_P(HeroStandsOrFell, AfterFirstWaveTest, ::testing::Bool());

TEST_F(GameWorldControllerRequestsTest, TheFinalWaveIsAnnouncedOnAnOrdinaryDay) {
    startDay(24);
    controller->finalWaveReady();
    EXPECT_EQ(controller->getBossController(), nullptr);
    play(FRAME);
    EXPECT_EQ(shown("FINAL WAVE"), 1);
    // The waves are checked well after the banner, not in the same frame.
    play(5);
    EXPECT_TRUE(controller->getSpawnController()->getActive());
}

TEST_F(GameWorldControllerRequestsTest, OnABossDayTheBossComesInTheFinalWavesPlace) {
    startDay(25);
    controller->finalWaveReady();
    // The boss controller exists as soon as the call returns, whereas on day 24 the same call
    // leaves it null.
    EXPECT_NE(controller->getBossController(), nullptr);
    play(FRAME);
    EXPECT_EQ(shown("FINAL WAVE"), 0);
}

TEST_F(GameWorldControllerRequestsTest, TheDayBannerComesFirstAndTheWaitingBanner3sAfter) {
    startDay(3);
    play(FRAME);
    EXPECT_EQ(shown("DAY 3"), 1);
    // Together with the first frame this stays just under 3 s; the 0.3 s that follows goes past
    // it.
    play(2.8f);
    EXPECT_EQ(shown("GET READY..."), 0);
    play(0.3f);
    EXPECT_EQ(shown("GET READY..."), 1);
}

/// A day of the desert, and whether its start marks the map's arrival dialogue as seen.
struct NewWorldCase {
    int day;
    bool marked;
};
class NewWorldDialogueTest : public DayFixture, public ::testing::WithParamInterface<NewWorldCase> {};

TEST_P(NewWorldDialogueTest, RunsOnlyOnAMapsFirstDay) {
    // Cleared before the day starts, so a mark found afterwards was set by the start itself. Day
    // 27 shows that an unseen dialogue is not made up for later.
    PlayerState::getInstance()->setNewWorldChitchatPlayed(WORLDMAP_TYPE_DESERT, false);
    startDay(GetParam().day);
    EXPECT_EQ(PlayerState::getInstance()->getNewWorldChitchatPlayed(WORLDMAP_TYPE_DESERT), GetParam().marked);
    // The dialogue comes before the day's banner.
    play(FRAME);
    // On day 26 the dialogue holds the banner back, giving 0; on day 27 it appears in the first
    // frame.
    EXPECT_EQ(shown("DAY " + std::to_string(GetParam().day)), GetParam().marked ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Desert, NewWorldDialogueTest,
                         ::testing::Values(NewWorldCase{26, true}, NewWorldCase{27, false}));

TEST_F(GameWorldControllerRequestsTest, TheTutorialsEndMarksItPlayedAndGivesBackTheFreeze) {
    startDay(0);
    auto* ice = dynamic_cast<MagicIce1*>(mage()->getSkill(0));
    ASSERT_NE(ice, nullptr);
    // Read while the tutorial day is running, so this is the duration before the end divides it by
    // 1000.
    const float freeze = ice->getFreezeDuration();
    // Reset by hand so that the check below proves tutorialFinished set it.
    PlayerState::getInstance()->setTutorialPlayed(false);
    controller->tutorialFinished();
    EXPECT_TRUE(PlayerState::getInstance()->getTutorialPlayed());
    EXPECT_FLOAT_EQ(ice->getFreezeDuration(), freeze / 1000);
}

TEST_F(GameWorldControllerRequestsTest, AFirstDayStartsTheTutorial) {
    startDay(0, {MAGIC_TYPE_ICE1}, 3, false);
    EXPECT_NE(controller->getTutorialController(), nullptr);
}

}  // namespace
