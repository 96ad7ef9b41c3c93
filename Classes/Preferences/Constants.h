#pragma once
// The game-wide tuning constants, the world's units and depth rule, and the collision categories of the
// physics world. Everything here is compiled in; nothing is read from a file.

#include <cstdint>

namespace constants {

/// Save-format version, written as "_appVersion".
inline constexpr int APPLICATION_VERSION = 7;
/// Screen points per metre.
inline constexpr int PTM_RATIO = 32;
/// Vertical squash of drawn world positions: a body at y metres is drawn at y * 32 * 0.75 points.
inline constexpr float HEIGHT_SCALING = 0.75f;
/// World width, metres (1000 points on screen).
inline constexpr float WORLD_WIDTH = 31.25f;
/// World height, metres (750 points on screen after the squash).
inline constexpr float WORLD_HEIGHT = 31.25f;

/// Coins after a reset of the saved game.
inline constexpr int INITIAL_COIN = 100;
/// Gems after a reset of the saved game.
inline constexpr int INITIAL_GEM = 3;
/// Seconds the spawner waits after each spawned monster.
inline constexpr float MONSTER_SPAWN_DELAY = 0.25f;
/// Chance of a gem drop per monster killed.
inline constexpr float GEM_RANDOM_CHANCE = 0.01f;
/// Base coin reward of a won day; times (world map index + 1), and times 10 on a boss day.
inline constexpr int COIN_BONUS = 100;
/// Gem reward of a won day; times 5 on a boss day.
inline constexpr int GEM_BONUS = 3;
/// Coins per monster killed in the day, times (world map index + 1).
inline constexpr int COIN_BONUS_PER_MONSTER = 2;
/// Coins per hit of the day's longest combo.
inline constexpr float COIN_BONUS_PER_COMBO = 0.5f;
/// A spawned monster's attack is multiplied by 1 + d * this, d = day within the current world map.
inline constexpr float MONSTER_ATK_INCREMENT = 0.01f;
/// A spawned monster's attack interval is multiplied by 1 - d * this.
inline constexpr float MONSTER_ASPD_INCREMENT = 0.001f;
/// A spawned monster's move speed is multiplied by 1 + d * this.
inline constexpr float MONSTER_MOVESPEED_INCREMENT = 0.001f;
/// Seconds a combo stays open after a hit.
inline constexpr float COMBO_DELAY = 1.25f;
/// Hits from which the combo counter is shown.
inline constexpr int COMBO_ACTIVATION_VALUE = 5;
/// The greatest depth a world body gets from Z_ORDER; overlays above every body use 250 or 500.
inline constexpr int MAX_ZORDER = 250;
/// The scheduler's time scale during slow motion.
inline constexpr float SLOW_MOTION_FACTOR = 0.1f;
/// Linear damping of the hero's and the monsters' bodies.
inline constexpr float LINEAR_DAMPING = 10.0f;

/// Product word; written to the log at start-up.
inline constexpr const char* APPLICATION_NAME = "Aurelvane";
/// Subtitle; logged with the name as "%s: %s".
inline constexpr const char* APPLICATION_DESCRIPTION = "Sigil of Dawn";
/// Leaderboard identifier of the day reached.
inline constexpr const char* GAMECENTER_LEADERBOARD_DAYS = "current_day";

// Collision filter bits. Two fixtures touch when each one's mask has a bit of the other's category. The fortress
// keeps the default filter (category 0x0001, mask 0xFFFF).

/// The hero's body.
inline constexpr uint16_t CATEGORY_PLAYER = 0x0002;
inline constexpr uint16_t MASK_PLAYER = 0xFFFF;
/// Every monster's body.
inline constexpr uint16_t CATEGORY_MONSTER = 0x0004;
inline constexpr uint16_t MASK_MONSTER = 0xFFFF;
/// The hero's bullets: they touch everything but the hero and all bullets.
inline constexpr uint16_t CATEGORY_BULLET_PLAYER = 0x0008;
inline constexpr uint16_t MASK_BULLET_PLAYER = 0xFFE5;
/// Monster bullets: they touch everything but monsters and all bullets.
inline constexpr uint16_t CATEGORY_BULLET_MONSTER = 0x0010;
inline constexpr uint16_t MASK_BULLET_MONSTER = 0xFFE3;
/// The world's edge chain: it stops the hero only.
inline constexpr uint16_t CATEGORY_WORLD_BOUNDARY = 0x0020;
inline constexpr uint16_t MASK_WORLD_BOUNDARY = 0x0002;
/// Terrain and obstacles that bullets fly over; also the mask a dying body gets, so bullets pass it.
inline constexpr uint16_t CATEGORY_BULLET_PASSABLE = 0x0040;
inline constexpr uint16_t MASK_BULLET_PASSABLE = 0xFFE7;
/// The boss's slash projectile: it touches the hero and monsters only.
inline constexpr uint16_t CATEGORY_BOSS_SPECIAL_ATTACK = 0x0080;
inline constexpr uint16_t MASK_BOSS_SPECIAL_ATTACK = 0x0006;

/// Unit conversions and the depth rule, as functions for callers that take them by name.
class Constants {
public:
    /// Screen points per metre.
    static int PTM_RATIO() { return constants::PTM_RATIO; }
    /// Draw depth of a world y in metres: 250 at the bottom edge, 0 at the top, so lower bodies are in front.
    /// Not clamped: y above the world gives negative depths, y below 0 depths above 250.
    static int Z_ORDER(float y) { return static_cast<int>((WORLD_HEIGHT - y) / 0.125f); }
};

}  // namespace constants
