#pragma once
// The fixed layout of the five battle maps: the terrain outlines, the obstacles and the three spawn points.

#include <vector>

#include "Engine/core/Geometry.h"
#include "Entities/World/BattleTypes.h"

/// Where things stand on one map. Every point is written as the map was drawn, (x, y') with y' a drawn height:
/// toBody gives the physics position in metres.
struct WorldMap {
    /// The obstacles of one kind, in creation order.
    struct ObstacleRow {
        ObstacleType type;
        std::vector<engine::Vec2> at;
    };

    /// Terrain outlines; walkers stay on the side they start on.
    std::vector<std::vector<engine::Vec2>> terrain;
    /// The obstacles, kind after kind; this is also their order in the world.
    std::vector<ObstacleRow> obstacles;
    engine::Vec2 fortress;
    engine::Vec2 mage;
    engine::Vec2 hero;

    /// The layout of a map; null for a value outside the enumeration.
    static const WorldMap* of(WorldmapType map);
    /// Physics position, metres, of a point written as (x, y'): the drawn height is undone, x stays.
    static engine::Vec2 toBody(engine::Vec2 drawn);
};
