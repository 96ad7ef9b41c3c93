#include <array>

#include "Entities/World/GameWorld.h"

namespace {

/// The first and last global day of each map, in campaign order; the last day is the map's boss day.
struct MapDays {
    int first;
    int last;
};
constexpr std::array<MapDays, WORLDMAP_TYPE_COUNT> MAP_DAYS = {{
    {0, 25},     // forest
    {26, 75},    // desert
    {76, 150},   // ruin
    {151, 250},  // cave
    {251, 365},  // mountain
}};

/// Spawn level of each kind on each map; 0 where the kind does not appear.
constexpr int MONSTER_LEVEL[MONSTER_TYPE_COUNT][WORLDMAP_TYPE_COUNT] = {
    {1, 2, 3, 4, 5},  // jellypo
    {1, 2, 3, 4, 5},  // rocky
    {1, 2, 3, 4, 5},  // batsy
    {0, 1, 2, 3, 4},  // slimey
    {0, 1, 2, 3, 4},  // trolly
    {0, 0, 1, 2, 3},  // boxie
    {0, 0, 0, 1, 2},  // ghosty
    {0, 0, 0, 0, 1},  // cyclops
    {1, 2, 3, 4, 5},  // jacky, on boss days only
};

bool isMap(int map) { return map >= 0 && map < WORLDMAP_TYPE_COUNT; }

}  // namespace

WorldmapType GameWorld::getMapType(int day) {
    // The maps' days follow one another, so the first map whose last day is not passed holds the day; days
    // before the campaign therefore fall on the forest, and so do days after it.
    for (int map = 0; map < WORLDMAP_TYPE_COUNT; ++map) {
        if (day <= MAP_DAYS[map].last) return WorldmapType(map);
    }
    return WORLDMAP_TYPE_FOREST;
}

int GameWorld::getFirstDay(WorldmapType map) { return isMap(map) ? MAP_DAYS[map].first : 0; }

int GameWorld::getCurrentDay(int day, WorldmapType map) { return isMap(map) ? day - MAP_DAYS[map].first : 0; }

int GameWorld::getMonsterLevel(MonsterType kind, WorldmapType map) {
    if (kind < 0 || kind >= MONSTER_TYPE_COUNT || !isMap(map)) return 0;
    return MONSTER_LEVEL[kind][map];
}

bool GameWorld::isBossIncoming(int day) {
    for (const MapDays& days : MAP_DAYS) {
        if (day == days.last) return true;
    }
    return false;
}
