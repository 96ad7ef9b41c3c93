// The wave spawner over whole days: how many monsters each part brings and how many may stand at once, which
// kinds come, where they enter and how the map's day strengthens them, and the boss's extra monsters.

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "Controller/SpawnController.h"
#include "Entities/Monster/Monster.h"
#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"
#include "Preferences/Constants.h"
#include "Preferences/ResourceList.h"
#include "Tests/Support/BattleAssets.h"
#include "Tests/Support/HeadlessHost.h"
#include "Tests/Support/RandomDraws.h"

namespace {

using engine::Ref;

constexpr float W = constants::WORLD_WIDTH;
constexpr float H = constants::WORLD_HEIGHT;
// Campaign day on which each map begins, indexed by WorldmapType. startDay adds the day within the
// map, so index 1 with d = 7 gives day 26 + 7 = 33.
constexpr int FIRST_DAY[WORLDMAP_TYPE_COUNT] = {0, 26, 76, 151, 251};

/// Stands in for the battle controller: puts each monster into the world, and notes the state changes.
class RecordingDelegate : public SpawnControllerDelegate {
public:
    explicit RecordingDelegate(GameWorld* world) : world_(world) {}

    // The world's list is what clearField empties. The second reference in spawned lets a test
    // still read a monster's type, level and strength afterwards.
    void spawnMonster(Monster* monster) override {
        world_->getMonsters().emplace_back(monster);
        spawned.emplace_back(monster);
        // Taken at the moment of entry, because by the time a test checks the entries clearField
        // has already cleaned the monsters up.
        entries.push_back(monster->getPosition());
    }
    void firstWaveReady() override { events.push_back("firstWaveReady"); }
    void firstWaveFinished() override { events.push_back("firstWaveFinished"); }
    void finalWaveReady() override { events.push_back("finalWaveReady"); }
    void finalWaveFinished() override { events.push_back("finalWaveFinished"); }

    std::vector<Ref<Monster>> spawned;
    /// Where each one entered, metres.
    std::vector<b2Vec2> entries;
    // Callback names in order of arrival. playPart takes a growing list as the sign that the part
    // is over.
    std::vector<std::string> events;

private:
    // Not owned: the fixture holds the world and declares it before the delegate, so it outlives
    // this pointer.
    GameWorld* world_;
};

// Drives a real SpawnController by hand-fed frame times. A test calls startDay first, then either
// playPart for a whole part or update directly when single frames matter.
class SpawnControllerTest : public testing::Test {
protected:
    void TearDown() override {
        clearField();
        // Goes over everything ever spawned, since a test may drop monsters from the world's list
        // without cleaning them up. Those that clearField already handled get a second cleanup
        // call here.
        for (const Ref<Monster>& m : delegate.spawned) m->cleanup(&physics);
        PlayerState::destroyInstance();
    }

    /// A day of a map, given as the 0-based day within it, with every kind's pictures at the map's levels.
    void startDay(WorldmapType map, int d) {
        // The day is written to both the player's state and the world, and before the spawner is
        // initialised with that world.
        PlayerState::getInstance()->setCurrentDay(FIRST_DAY[map] + d);
        world->setMapType(map);
        world->setCurrentDay(FIRST_DAY[map] + d);
        for (int k = 0; k < MONSTER_TYPE_COUNT; ++k) {
            // getMonsterLevel counts from 1, and only the levels above 1 are prepared here.
            const int level = GameWorld::getMonsterLevel(MonsterType(k), map);
            if (level > 1) assets.list()->prepareMonster(MonsterType(k), level);
        }
        // A new spawner starts again at the opening part, but the delegate's lists keep growing
        // across calls. Tests that start several days therefore compare against counts taken
        // beforehand.
        spawner = engine::make<SpawnController>();
        // A fatal failure here only leaves startDay; the calling test carries on.
        ASSERT_TRUE(spawner->initWithGameWorld(world.get(), &physics));
        spawner->setDelegate(&delegate);
    }

    int alive() const { return static_cast<int>(world->getMonsters().size()); }
    /// Every monster leaves the world, as the end-of-frame removal does for the dead.
    void clearField() {
        // Each monster is cleaned up against the physics world while the list still refers to it;
        // only then is the list emptied.
        for (const Ref<Monster>& m : world->getMonsters()) m->cleanup(&physics);
        world->getMonsters().clear();
    }

    /// What one spawning part brought.
    struct Part {
        int spawned = 0;
        // Highest number in the world after any single update, which shows the limit on monsters
        // standing at once.
        int mostAlive = 0;
    };
    /// Switches spawning on and plays the part out: the field fills up to its limit and is cleared, again and
    /// again, until the spawner reports the next state.
    Part playPart() {
        // Both counts are starting points, so the result covers this part alone. Extra monsters
        // that arrive meanwhile are counted in spawned too.
        const size_t before = delegate.spawned.size();
        const size_t events = delegate.events.size();
        spawner->activateSpawner();
        Part part;
        // The bounds stop a part that never ends from hanging the test: 100 rounds of 120 frames
        // at 1/60 s are 200 simulated seconds.
        for (int round = 0; round < 100 && delegate.events.size() == events; ++round) {
            for (int frame = 0; frame < 120 && delegate.events.size() == events; ++frame) {
                spawner->update(1 / 60.f);
                part.mostAlive = std::max(part.mostAlive, alive());
            }
            // Makes room for the next batch, and after the last batch gives the spawner the empty
            // field it needs before it reports the part's end.
            clearField();
        }
        part.spawned = static_cast<int>(delegate.spawned.size() - before);
        return part;
    }

    engine::testing::HeadlessHost host;
    engine::testing::BattleAssets assets{
        host,
        GUN_TYPE_1,
        {MONSTER_TYPE_JELLYPO, MONSTER_TYPE_ROCKY, MONSTER_TYPE_BATSY, MONSTER_TYPE_SLIMEY, MONSTER_TYPE_TROLLY,
         MONSTER_TYPE_BOXIE, MONSTER_TYPE_GHOSTY, MONSTER_TYPE_CYCLOPS}};
    b2World physics{b2Vec2(0, 0)};
    Ref<GameWorld> world = GameWorld::create();
    // Declaration order matters: the delegate needs the world to exist, and being destroyed before
    // physics it lets go of its monsters while the physics world is still there.
    RecordingDelegate delegate{world.get()};
    Ref<SpawnController> spawner;
};

TEST_F(SpawnControllerTest, TheFirstDayRunsItsFourPartsWithTheirNumbers) {
    startDay(WORLDMAP_TYPE_FOREST, 0);
    struct Expected {
        int spawned;
        int mostAlive;
        const char* event;
    };
    // In the first and third parts the limit is below the quota, so they need several fillings: 13
    // at four a time take at least 4 + 4 + 4 + 1. The second and fourth have their whole quota
    // standing at once.
    const Expected parts[] = {
        {9, 3, "firstWaveReady"},
        {6, 6, "firstWaveFinished"},
        {13, 4, "finalWaveReady"},
        {8, 8, "finalWaveFinished"},
    };
    for (size_t i = 0; i < std::size(parts); ++i) {
        SCOPED_TRACE(testing::Message() << "part " << i);
        const Part part = playPart();
        EXPECT_EQ(part.spawned, parts[i].spawned);
        EXPECT_EQ(part.mostAlive, parts[i].mostAlive);
        ASSERT_EQ(delegate.events.size(), i + 1);
        EXPECT_EQ(delegate.events.back(), parts[i].event);
        // The states follow the parts in order, so the first part ends in state 1 and the last in
        // state 4.
        EXPECT_EQ(spawner->getState(), SpawnState(i + 1));
        // Each part ends with the spawner off until the controller switches it on again.
        EXPECT_FALSE(spawner->getActive());
    }
    for (const Ref<Monster>& m : delegate.spawned) EXPECT_EQ(m->getType(), MONSTER_TYPE_JELLYPO);

    // Finished: nothing more comes, even when switched on.
    spawner->activateSpawner();
    for (int frame = 0; frame < 120; ++frame) spawner->update(1 / 60.f);
    EXPECT_EQ(alive(), 0);
    // Still four: the final event is not sent a second time.
    EXPECT_EQ(delegate.events.size(), 4u);
}

TEST_F(SpawnControllerTest, TheOpeningPartFollowsTheMapsDay) {
    struct Case {
        WorldmapType map;
        int d;
        int mostAlive;
        int quota;
    };
    // The two neighbouring desert days pin a step where the limit rises from 4 to 5 while the
    // quota drops from 19 to 15.
    const Case cases[] = {
        {WORLDMAP_TYPE_DESERT, 7, 4, 19},
        {WORLDMAP_TYPE_DESERT, 8, 5, 15},
        {WORLDMAP_TYPE_MOUNTAIN, 45, 8, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "map " << c.map << " day " << c.d);
        startDay(c.map, c.d);
        const Part part = playPart();
        EXPECT_EQ(part.mostAlive, c.mostAlive);
        EXPECT_EQ(part.spawned, c.quota);
    }
}

TEST_F(SpawnControllerTest, NoPartEndsWhileAMonsterIsInTheWorldEvenADyingOne) {
    startDay(WORLDMAP_TYPE_FOREST, 0);
    spawner->activateSpawner();
    // The opening nine, three at a time; the last one is left dying on the field.
    while (delegate.spawned.size() < 9) {
        for (int frame = 0; frame < 60; ++frame) spawner->update(1 / 60.f);
        // Skipped once the ninth has come, so that the last batch stays on the field.
        if (delegate.spawned.size() < 9) clearField();
    }
    // Damage equal to full health leaves them dying but still listed in the world, and being
    // listed is what must hold the part open.
    for (const Ref<Monster>& m : world->getMonsters()) m->applyDamage(m->getMaxHP());
    // The others leave the world without cleanup; TearDown reaches them through the delegate's
    // list.
    world->getMonsters().resize(1);

    // Ten simulated seconds, ample time for an event or a tenth monster to show up wrongly.
    for (int frame = 0; frame < 600; ++frame) spawner->update(1 / 60.f);
    EXPECT_TRUE(delegate.events.empty());
    EXPECT_EQ(delegate.spawned.size(), 9u);

    clearField();
    // With the field empty, a single frame is enough for the part to be reported.
    spawner->update(1 / 60.f);
    EXPECT_EQ(delegate.events, std::vector<std::string>{"firstWaveReady"});
}

TEST_F(SpawnControllerTest, ExtraMonstersComeWhileSpawningIsOffOneEveryQuarterSecond) {
    startDay(WORLDMAP_TYPE_FOREST, 0);
    spawner->spawnAdditionalMonster(3);
    std::vector<int> frames;
    for (int frame = 0; frame < 30; ++frame) {
        const size_t before = delegate.spawned.size();
        spawner->update(0.1f);
        if (delegate.spawned.size() > before) frames.push_back(frame);
    }
    // At 0.0, 0.3 and 0.6 s: the first gap over 0.25 s that the 0.1 s frames reach.
    EXPECT_EQ(frames, (std::vector<int>{0, 3, 6}));
    EXPECT_FALSE(spawner->getActive());
    EXPECT_TRUE(delegate.events.empty());

    // Those not yet spawned are dropped when the boss falls.
    spawner->spawnAdditionalMonster(5);
    // One step longer than the quarter-second gap brings one of the five. With the three from
    // before that makes the four expected below, and the other four are dropped.
    spawner->update(0.3f);
    spawner->deactivateAdditionalSpawner();
    for (int frame = 0; frame < 30; ++frame) spawner->update(0.1f);
    EXPECT_EQ(delegate.spawned.size(), 4u);
}

TEST_F(SpawnControllerTest, ExtraMonstersDoNotCountAgainstThePartsQuota) {
    startDay(WORLDMAP_TYPE_FOREST, 0);
    spawner->spawnAdditionalMonster(2);
    const Part part = playPart();
    // Had the extras used up the quota, the total would have stayed at 9.
    EXPECT_EQ(part.spawned, 9 + 2);
    EXPECT_EQ(delegate.events, std::vector<std::string>{"firstWaveReady"});
}

TEST_F(SpawnControllerTest, HalfwayDrawOnTheForestTakesTheRightEdge) {
    startDay(WORLDMAP_TYPE_FOREST, 0);
    spawner->activateSpawner();
    // The second draw of a spawn picks the edge: the first picks the kind.
    struct Case {
        long edgeDraw;
        bool rightEdge;
    };
    // lrand48 draws from 0 up to 2^31 - 1, so 1L << 30 is exactly half of the range and one less
    // falls just short of it. The pair pins which side the boundary belongs to.
    for (const Case& c : {Case{1L << 30, true}, Case{(1L << 30) - 1, false}}) {
        SCOPED_TRACE(c.edgeDraw);
        // The monster from the previous case must go, so that the limit on standing monsters
        // cannot hold back this spawn.
        clearField();
        const size_t before = delegate.spawned.size();
        // Set directly before the update, because any draw in between would shift which one counts
        // as the second.
        engine::testing::makeDrawNext(2, c.edgeDraw);
        spawner->update(1.0f);
        ASSERT_EQ(delegate.spawned.size(), before + 1);
        const b2Vec2 p = delegate.spawned.back()->getPosition();
        if (c.rightEdge) {
            EXPECT_FLOAT_EQ(p.x, W + 1);
            EXPECT_GE(p.y, -1);
            EXPECT_LE(p.y, H / 2);
        } else {
            EXPECT_FLOAT_EQ(p.y, -1);
            EXPECT_GE(p.x, 3 * W / 4);
            EXPECT_LE(p.x, W + 1);
        }
    }
}

TEST_F(SpawnControllerTest, MonstersEnterFromOutsideTheWorldOnEveryMap) {
    for (int map = 0; map < WORLDMAP_TYPE_COUNT; ++map) {
        SCOPED_TRACE(testing::Message() << "map " << map);
        startDay(WorldmapType(map), 0);
        // A fixed seed for each map makes a failure repeatable.
        srand48(map + 1);
        spawner->spawnAdditionalMonster(40);
        // One-second frames exceed the gap between extras, so each brings one monster. All 40
        // stand together, far above the opening limit of 3 on the first forest day: extras are not
        // held to it.
        for (int frame = 0; frame < 40; ++frame) spawner->update(1.0f);
        clearField();
    }
    ASSERT_EQ(delegate.spawned.size(), 200u);
    for (const b2Vec2& p : delegate.entries) {
        // Being a metre outside in one direction is enough; the other coordinate may lie within
        // the world's span.
        EXPECT_TRUE(p.x <= -1 || p.x >= W + 1 || p.y <= -1 || p.y >= H + 1) << p.x << ", " << p.y;
    }
}

TEST_F(SpawnControllerTest, TheKindsDrawnFollowTheMapAndItsDay) {
    struct Case {
        WorldmapType map;
        int d;
        std::set<MonsterType> kinds;
    };
    // The forest and desert pairs sit on either side of a day that adds a kind: Rocky joins on
    // forest day 3, Slimey on desert day 7.
    const Case cases[] = {
        {WORLDMAP_TYPE_FOREST, 2, {MONSTER_TYPE_JELLYPO}},
        {WORLDMAP_TYPE_FOREST, 3, {MONSTER_TYPE_JELLYPO, MONSTER_TYPE_ROCKY}},
        {WORLDMAP_TYPE_DESERT, 6, {MONSTER_TYPE_JELLYPO, MONSTER_TYPE_ROCKY, MONSTER_TYPE_BATSY}},
        {WORLDMAP_TYPE_DESERT, 7, {MONSTER_TYPE_JELLYPO, MONSTER_TYPE_ROCKY, MONSTER_TYPE_BATSY, MONSTER_TYPE_SLIMEY}},
        {WORLDMAP_TYPE_CAVE, 0, {MONSTER_TYPE_ROCKY, MONSTER_TYPE_TROLLY}},
        {WORLDMAP_TYPE_MOUNTAIN,
         25,
         {MONSTER_TYPE_JELLYPO, MONSTER_TYPE_ROCKY, MONSTER_TYPE_BATSY, MONSTER_TYPE_SLIMEY, MONSTER_TYPE_TROLLY,
          MONSTER_TYPE_BOXIE, MONSTER_TYPE_GHOSTY, MONSTER_TYPE_CYCLOPS}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "map " << c.map << " day " << c.d);
        startDay(c.map, c.d);
        srand48(7);
        const size_t before = delegate.spawned.size();
        spawner->spawnAdditionalMonster(200);
        for (int frame = 0; frame < 200; ++frame) {
            spawner->update(1.0f);
            clearField();
        }
        std::set<MonsterType> kinds;
        for (size_t i = before; i < delegate.spawned.size(); ++i) {
            const Monster* m = delegate.spawned[i].get();
            kinds.insert(m->getType());
            // getLevel counts from 0 and getMonsterLevel from 1, so a level 1 monster reports 0.
            EXPECT_EQ(m->getLevel() + 1, GameWorld::getMonsterLevel(m->getType(), c.map));
        }
        // Comparing whole sets catches a kind that should not come as well as one that never came.
        EXPECT_EQ(kinds, c.kinds);
    }
}

TEST_F(SpawnControllerTest, LaterDaysOfAMapMakeMonstersStrongerQuickerAndFaster) {
    struct Case {
        int d;
        float atkFactor;
        float aspdFactor;
        float speedFactor;
    };
    // The middle factor falls below 1 on the later day, because a smaller getAspd means quicker
    // attacks.
    for (const Case& c : {Case{0, 1, 1, 1}, Case{20, 1.2f, 0.98f, 1.02f}}) {
        SCOPED_TRACE(testing::Message() << "day " << c.d);
        startDay(WORLDMAP_TYPE_FOREST, c.d);
        const size_t before = delegate.spawned.size();
        // Regular monsters and an extra one alike.
        spawner->activateSpawner();
        spawner->spawnAdditionalMonster(1);
        for (int frame = 0; frame < 12; ++frame) {
            spawner->update(0.3f);
            clearField();
        }
        // Only one extra was asked for, so at least three of these are regular monsters and both
        // sorts get checked.
        ASSERT_GE(delegate.spawned.size(), before + 4);
        for (size_t i = before; i < delegate.spawned.size(); ++i) {
            const Monster* m = delegate.spawned[i].get();
            // Created directly, past the spawner, so it carries the plain values of its kind and
            // level without the day's factors.
            const Ref<Monster> base = Monster::create(m->getType(), m->getLevel() + 1, &physics, {0, 0});
            // Attack is a whole number and the scaled value is cut, not rounded: 7 × 1.2 = 8.4
            // gives 8.
            EXPECT_EQ(m->getAtk(), static_cast<int>(static_cast<float>(base->getAtk()) * c.atkFactor));
            EXPECT_FLOAT_EQ(m->getAspd(), base->getAspd() * c.aspdFactor);
            EXPECT_FLOAT_EQ(m->getMoveSpeed(), base->getMoveSpeed() * c.speedFactor);
            // This one never went through the delegate, so neither clearField nor TearDown would
            // clean it up.
            base->cleanup(&physics);
        }
        clearField();
    }
}

}  // namespace
