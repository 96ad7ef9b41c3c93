/*
 * Pins the day arithmetic of GameWorld's static functions, which need no world instance. A day
 * number gives a map, a day counted within that map and a boss flag, while a monster kind and a
 * map give a level. The first test checks chosen days from a table, the second walks the whole
 * campaign for order and totals. The remaining ones fix what comes back when arguments do not
 * belong together or lie outside their enumerations.
 */
#include <gtest/gtest.h>

#include "Entities/World/GameWorld.h"

namespace {

// The day in the map counts from zero at the map's first day: desert starts at 26, so day 75 gives
// 75 - 26 = 49. Days outside the campaign fall back to the forest, whose start is 0, so -1 and 366
// come back unchanged.
struct DayCase {
    int day;
    WorldmapType map;
    int dayInMap;
    bool boss;
};

// Each map's first and last day, and the days outside the campaign.
const DayCase DAYS[] = {
    {-1, WORLDMAP_TYPE_FOREST, -1, false},    {0, WORLDMAP_TYPE_FOREST, 0, false},
    {24, WORLDMAP_TYPE_FOREST, 24, false},    {25, WORLDMAP_TYPE_FOREST, 25, true},
    {26, WORLDMAP_TYPE_DESERT, 0, false},     {75, WORLDMAP_TYPE_DESERT, 49, true},
    {76, WORLDMAP_TYPE_RUIN, 0, false},       {150, WORLDMAP_TYPE_RUIN, 74, true},
    {151, WORLDMAP_TYPE_CAVE, 0, false},      {250, WORLDMAP_TYPE_CAVE, 99, true},
    {251, WORLDMAP_TYPE_MOUNTAIN, 0, false},  {364, WORLDMAP_TYPE_MOUNTAIN, 113, false},
    {365, WORLDMAP_TYPE_MOUNTAIN, 114, true}, {366, WORLDMAP_TYPE_FOREST, 366, false},
};

TEST(GameWorldCalendar, MapsDaysAndBossDaysFollowTheCampaign) {
    for (const DayCase& c : DAYS) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(GameWorld::getMapType(c.day), c.map);
        EXPECT_EQ(GameWorld::getCurrentDay(c.day, c.map), c.dayInMap);
        EXPECT_EQ(GameWorld::isBossIncoming(c.day), c.boss);
    }
}

TEST(GameWorldCalendar, EveryDayOfTheCampaignHasItsMapAndOnlyFiveAreBossDays) {
    int bossDays = 0;
    WorldmapType previous = WORLDMAP_TYPE_FOREST;
    for (int day = 0; day <= GameWorld::LAST_DAY; ++day) {
        const WorldmapType map = GameWorld::getMapType(day);
        EXPECT_TRUE(map == previous || map == previous + 1) << day;
        if (map != previous) {
            // The map may change only on the morning after a boss: day 26 turns to desert, so day
            // 25 must be a boss day. Day 0 is forest like the starting value, so this never asks
            // about day -1.
            EXPECT_TRUE(GameWorld::isBossIncoming(day - 1)) << day;
        }
        previous = map;
        bossDays += GameWorld::isBossIncoming(day);
    }
    EXPECT_EQ(bossDays, 5);
}

TEST(GameWorldCalendar, DayInMapIsNotCheckedAgainstTheMap) {
    EXPECT_EQ(GameWorld::getCurrentDay(30, WORLDMAP_TYPE_FOREST), 30);
    // The cave's first day is subtracted without clamping, which gives -141 here. A map outside
    // the enumeration has no first day, and the result is 0 instead.
    EXPECT_EQ(GameWorld::getCurrentDay(10, WORLDMAP_TYPE_CAVE), 10 - 151);
    EXPECT_EQ(GameWorld::getCurrentDay(100, WorldmapType(5)), 0);
    EXPECT_EQ(GameWorld::getCurrentDay(100, WorldmapType(-1)), 0);
}

TEST(GameWorldCalendar, MonsterKindsJoinOnLaterMapsAtLevelOne) {
    EXPECT_EQ(GameWorld::getMonsterLevel(MONSTER_TYPE_JELLYPO, WORLDMAP_TYPE_FOREST), 1);
    // The level is 1 on the map where a kind joins and grows by one with each later map, so a kind
    // present from the forest reaches 5 on the fifth map. Before it joins, the level is 0.
    EXPECT_EQ(GameWorld::getMonsterLevel(MONSTER_TYPE_JACKY, WORLDMAP_TYPE_MOUNTAIN), 5);
    EXPECT_EQ(GameWorld::getMonsterLevel(MONSTER_TYPE_SLIMEY, WORLDMAP_TYPE_FOREST), 0);
    EXPECT_EQ(GameWorld::getMonsterLevel(MONSTER_TYPE_TROLLY, WORLDMAP_TYPE_MOUNTAIN), 4);
    EXPECT_EQ(GameWorld::getMonsterLevel(MONSTER_TYPE_BOXIE, WORLDMAP_TYPE_RUIN), 1);
    EXPECT_EQ(GameWorld::getMonsterLevel(MONSTER_TYPE_GHOSTY, WORLDMAP_TYPE_MOUNTAIN), 2);
    EXPECT_EQ(GameWorld::getMonsterLevel(MONSTER_TYPE_CYCLOPS, WORLDMAP_TYPE_CAVE), 0);
    EXPECT_EQ(GameWorld::getMonsterLevel(MONSTER_TYPE_CYCLOPS, WORLDMAP_TYPE_MOUNTAIN), 1);
}

TEST(GameWorldCalendar, KindsAndMapsOutsideTheEnumerationsSpawnNothing) {
    EXPECT_EQ(GameWorld::getMonsterLevel(MonsterType(9), WORLDMAP_TYPE_FOREST), 0);
    EXPECT_EQ(GameWorld::getMonsterLevel(MonsterType(-1), WORLDMAP_TYPE_FOREST), 0);
    EXPECT_EQ(GameWorld::getMonsterLevel(MONSTER_TYPE_JELLYPO, WorldmapType(5)), 0);
    EXPECT_EQ(GameWorld::getMonsterLevel(MONSTER_TYPE_JELLYPO, WorldmapType(-1)), 0);
}

}  // namespace
