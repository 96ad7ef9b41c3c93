// The world-map pack: what differs from one map to the next. Only the current day's map is loaded.

#include <initializer_list>

#include "Preferences/ResourceList.h"
#include "Preferences/ResourceListBuilders.h"

using namespace resources;

namespace {

/// One map's names: its key begins its sheet and music names; its frames carry its number (the map + 1).
struct MapRow {
    const char* key;
    ObstacleType firstObstacle;
    ObstacleType lastObstacle;
};
constexpr MapRow MAPS[WORLDMAP_TYPE_COUNT] = {
    {"map_1_forest", OBSTACLE_TYPE_FOREST_TREE, OBSTACLE_TYPE_FOREST_LOG},
    {"map_2_desert", OBSTACLE_TYPE_DESERT_TREE, OBSTACLE_TYPE_DESERT_SMALL_ROCK},
    {"map_3_ruin", OBSTACLE_TYPE_RUIN_FLAG, OBSTACLE_TYPE_RUIN_PILLAR_BROKEN},
    {"map_4_cave", OBSTACLE_TYPE_CAVE_ROCK_1, OBSTACLE_TYPE_CAVE_SHADOW_RIGHT},
    {"map_5_mountain", OBSTACLE_TYPE_MOUNTAIN_TREE, OBSTACLE_TYPE_MOUNTAIN_TREE_RIGHT},
};

/// The obstacle pictures, by ObstacleType. The forest's bodiless tree shares the tree's picture; the cave's
/// shadows and the mountain's edge trees are layers of the base map.
constexpr const char* OBSTACLE_FRAMES[OBSTACLE_TYPE_COUNT] = {
    "obs_map_1_tree.png",      "obs_map_1_tree.png",          "obs_map_1_log.png",         "obs_map_2_tree.png",
    "obs_map_2_well.png",      "obs_map_2_rock.png",          "obs_map_2_small_rock.png",  "obs_map_3_flag.png",
    "obs_map_3_pillar.png",    "obs_map_3_pillar_broken.png", "obs_map_4_rock_1.png",      "obs_map_4_rock_2.png",
    "obs_map_4_rock_3.png",    "obs_map_4_rock_4.png",        "basemap_4_shadow_left.png", "basemap_4_shadow_right.png",
    "obs_map_5_tree.png",      "obs_map_5_crystal_1.png",     "obs_map_5_crystal_2.png",   "obs_map_5_crystal_3.png",
    "obs_map_5_crystal_4.png", "basemap_5_tree_left.png",     "basemap_5_tree_right.png",
};

bool isMap(WorldmapType map) { return map >= 0 && map < WORLDMAP_TYPE_COUNT; }

}  // namespace

void ResourceList::preloadGameWorld(WorldmapType map, ResourceLoader* loader) {
    if (!isMap(map)) return;
    // The map's music is not queued: it is streamed when played.
    queueSheets(loader, {MAPS[map].key});
}

void ResourceList::prepareGameWorld(WorldmapType map) {
    if (!isMap(map)) return;
    const MapRow& row = MAPS[map];
    const int number = map + 1;

    registerSheets({row.key});
    basemap_[map] = frame(format("basemap_%d.png", number));
    fortress_[map] = frame(format("fortress_map_%d.png", number));
    for (int kind = row.firstObstacle; kind <= row.lastObstacle; ++kind)
        obstacles_[kind] = frame(OBSTACLE_FRAMES[kind]);
    if (map == WORLDMAP_TYPE_FOREST) basemapForestWaterLayer_ = frame("basemap_1_water.png");
    if (map == WORLDMAP_TYPE_CAVE) {
        basemapCaveWaterLayerTop_ = frame("basemap_4_water_top.png");
        basemapCaveWaterLayerRight_ = frame("basemap_4_water_right.png");
    }
    worldmapIntroBgm_[map] = format("%s_bgm_intro.mp3", row.key);
    worldmapBgm_[map] = format("%s_bgm.mp3", row.key);
}
