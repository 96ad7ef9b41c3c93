#pragma once
// The kinds that the battle model, its art and its tables are indexed by. Each is a plain int enumeration, so
// that a value indexes a table directly; the *_COUNT constants give the table lengths.

/// The five world maps, in campaign order.
enum WorldmapType : int {
    WORLDMAP_TYPE_FOREST = 0,
    WORLDMAP_TYPE_DESERT = 1,
    WORLDMAP_TYPE_RUIN = 2,
    WORLDMAP_TYPE_CAVE = 3,
    WORLDMAP_TYPE_MOUNTAIN = 4,
};
inline constexpr int WORLDMAP_TYPE_COUNT = 5;

/// The nine monster kinds; the last one is the boss.
enum MonsterType : int {
    MONSTER_TYPE_JELLYPO = 0,
    MONSTER_TYPE_ROCKY = 1,
    MONSTER_TYPE_BATSY = 2,
    MONSTER_TYPE_SLIMEY = 3,
    MONSTER_TYPE_TROLLY = 4,
    MONSTER_TYPE_BOXIE = 5,
    MONSTER_TYPE_GHOSTY = 6,
    MONSTER_TYPE_CYCLOPS = 7,
    MONSTER_TYPE_JACKY = 8,
};
inline constexpr int MONSTER_TYPE_COUNT = 9;

/// The eleven guns: even values are the "Magnum" line, odd values the "AK-48" line, and the last is the special
/// gun. The first is the starting gun.
enum GunType : int {
    GUN_TYPE_1 = 0,
    GUN_TYPE_2 = 1,
    GUN_TYPE_3 = 2,
    GUN_TYPE_4 = 3,
    GUN_TYPE_5 = 4,
    GUN_TYPE_6 = 5,
    GUN_TYPE_7 = 6,
    GUN_TYPE_8 = 7,
    GUN_TYPE_9 = 8,
    GUN_TYPE_10 = 9,
    GUN_TYPE_SPECIAL = 10,
};
inline constexpr int GUN_TYPE_COUNT = 11;

/// The bullet kinds: three fired by the hero's guns, two by monsters, one by the boss.
enum BulletType : int {
    BULLET_TYPE_GUN1 = 0,
    BULLET_TYPE_GUN2 = 1,
    BULLET_TYPE_GUN_SPECIAL = 2,
    BULLET_TYPE_BATSY = 3,
    BULLET_TYPE_CYCLOPS = 4,
    BULLET_TYPE_BOSS_SLASH = 5,
};
inline constexpr int BULLET_TYPE_COUNT = 6;

/// The obstacle kinds of all maps, grouped by map. The cave shadows and the mountain's edge trees are drawn
/// layers without a body.
enum ObstacleType : int {
    OBSTACLE_TYPE_FOREST_TREE = 0,
    OBSTACLE_TYPE_FOREST_TREE_NO_BODY = 1,
    OBSTACLE_TYPE_FOREST_LOG = 2,
    OBSTACLE_TYPE_DESERT_TREE = 3,
    OBSTACLE_TYPE_DESERT_WELL = 4,
    OBSTACLE_TYPE_DESERT_ROCK = 5,
    OBSTACLE_TYPE_DESERT_SMALL_ROCK = 6,
    OBSTACLE_TYPE_RUIN_FLAG = 7,
    OBSTACLE_TYPE_RUIN_PILLAR = 8,
    OBSTACLE_TYPE_RUIN_PILLAR_BROKEN = 9,
    OBSTACLE_TYPE_CAVE_ROCK_1 = 10,
    OBSTACLE_TYPE_CAVE_ROCK_2 = 11,
    OBSTACLE_TYPE_CAVE_ROCK_3 = 12,
    OBSTACLE_TYPE_CAVE_ROCK_4 = 13,
    OBSTACLE_TYPE_CAVE_SHADOW_LEFT = 14,
    OBSTACLE_TYPE_CAVE_SHADOW_RIGHT = 15,
    OBSTACLE_TYPE_MOUNTAIN_TREE = 16,
    OBSTACLE_TYPE_MOUNTAIN_CRYSTAL_1 = 17,
    OBSTACLE_TYPE_MOUNTAIN_CRYSTAL_2 = 18,
    OBSTACLE_TYPE_MOUNTAIN_CRYSTAL_3 = 19,
    OBSTACLE_TYPE_MOUNTAIN_CRYSTAL_4 = 20,
    OBSTACLE_TYPE_MOUNTAIN_TREE_LEFT = 21,
    OBSTACLE_TYPE_MOUNTAIN_TREE_RIGHT = 22,
};
inline constexpr int OBSTACLE_TYPE_COUNT = 23;

/// The timed status effects: slow, freeze and burn weaken monsters; guard shields the hero and the fortress;
/// rapid fire and amplify damage strengthen the hero's gun.
enum BuffType : int {
    BUFF_TYPE_SLOW = 0,
    BUFF_TYPE_FREEZE = 1,
    BUFF_TYPE_BURN = 2,
    BUFF_TYPE_GUARD = 3,
    BUFF_TYPE_RAPID_FIRE = 4,
    BUFF_TYPE_AMPLIFY_DAMAGE = 5,
};
inline constexpr int BUFF_TYPE_COUNT = 6;
