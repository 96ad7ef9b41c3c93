#pragma once

#include "Engine/core/Ref.h"
#include "Entities/World/BattleTypes.h"

/// The model of one played day's battle. It also carries the campaign calendar, as static operations that need
/// no world: which map a day belongs to, the day's number within its map, the level at which each monster kind
/// is spawned on a map, and which days are boss days.
class GameWorld : public engine::RefCounted {
   public:
    // Campaign calendar (GameWorldCalendar.cpp).

    /// The last day of the campaign, the final boss day.
    static constexpr int LAST_DAY = 365;

    /// The map of a global day; days before the first and after the last fall on the forest.
    static WorldmapType getMapType(int day);
    /// The day's 0-based number within the given map; the day is not checked against the map's range, and a
    /// map outside the enumeration gives 0.
    static int getCurrentDay(int day, WorldmapType map);
    /// The level (1 to 5) at which a kind is spawned on a map, 0 when it is not spawned there. The boss follows
    /// the weakest kinds' row, but only comes on boss days.
    static int getMonsterLevel(MonsterType kind, WorldmapType map);
    /// Whether the day is the last of its map, when the boss comes.
    static bool isBossIncoming(int day);
};
