#include "Controller/SpawnController.h"

#include <cstdlib>

#include "Engine/core/Log.h"
#include "Entities/Monster/Monster.h"
#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"
#include "Helper/Helper.h"
#include "Preferences/Constants.h"

namespace {

constexpr float W = constants::WORLD_WIDTH;
constexpr float H = constants::WORLD_HEIGHT;

/// How a map's day sets the crowd: at most d / b + k alive at once, and (d mod b) more in the opening part.
struct CrowdRow {
    int b;
    int k;
};
constexpr CrowdRow CROWD[WORLDMAP_TYPE_COUNT] = {{4, 3}, {8, 4}, {14, 6}, {18, 6}, {20, 6}};

/// The chances of the kinds from a day of a map on, in MonsterType order; the boss is never drawn. Each row
/// holds until the map's next row.
struct ChanceRow {
    WorldmapType map;
    int fromDay;
    float chance[MONSTER_TYPE_COUNT];
};
constexpr ChanceRow CHANCES[] = {
    // jellypo, rocky, batsy, slimey, trolly, boxie, ghosty, cyclops, jacky
    {WORLDMAP_TYPE_FOREST, 0, {1.0f}},
    {WORLDMAP_TYPE_FOREST, 3, {0.7f, 0.3f}},
    {WORLDMAP_TYPE_FOREST, 7, {0.6f, 0.25f, 0.15f}},
    {WORLDMAP_TYPE_DESERT, 0, {0.7f, 0.3f}},
    {WORLDMAP_TYPE_DESERT, 3, {0.6f, 0.25f, 0.15f}},
    {WORLDMAP_TYPE_DESERT, 7, {0.45f, 0.3f, 0.15f, 0.1f}},
    {WORLDMAP_TYPE_DESERT, 12, {0.4f, 0.25f, 0.15f, 0.1f, 0.1f}},
    {WORLDMAP_TYPE_RUIN, 0, {0.7f, 0, 0.3f}},
    {WORLDMAP_TYPE_RUIN, 3, {0.6f, 0, 0.25f, 0, 0.15f}},
    {WORLDMAP_TYPE_RUIN, 7, {0.5f, 0, 0.2f, 0.1f, 0.2f}},
    {WORLDMAP_TYPE_RUIN, 12, {0.45f, 0.15f, 0.2f, 0.1f, 0.1f}},
    {WORLDMAP_TYPE_RUIN, 17, {0.4f, 0.15f, 0.2f, 0.1f, 0.1f, 0.05f}},
    {WORLDMAP_TYPE_CAVE, 0, {0, 0.75f, 0, 0, 0.25f}},
    {WORLDMAP_TYPE_CAVE, 3, {0, 0.6f, 0, 0.15f, 0.25f}},
    {WORLDMAP_TYPE_CAVE, 7, {0, 0.5f, 0.2f, 0.1f, 0.2f}},
    {WORLDMAP_TYPE_CAVE, 12, {0, 0.45f, 0.15f, 0.1f, 0.2f, 0, 0.1f}},
    {WORLDMAP_TYPE_CAVE, 17, {0, 0.4f, 0.15f, 0.1f, 0.2f, 0.05f, 0.1f}},
    {WORLDMAP_TYPE_CAVE, 22, {0.15f, 0.35f, 0.1f, 0.1f, 0.2f, 0.05f, 0.05f}},
    {WORLDMAP_TYPE_MOUNTAIN, 0, {0.5f, 0.3f, 0.2f}},
    {WORLDMAP_TYPE_MOUNTAIN, 5, {0.45f, 0.25f, 0.2f, 0, 0, 0, 0.1f}},
    {WORLDMAP_TYPE_MOUNTAIN, 10, {0.45f, 0.2f, 0.2f, 0, 0, 0.05f, 0.1f}},
    {WORLDMAP_TYPE_MOUNTAIN, 15, {0.4f, 0.2f, 0.2f, 0.1f, 0, 0.05f, 0.05f}},
    {WORLDMAP_TYPE_MOUNTAIN, 20, {0.4f, 0.2f, 0.15f, 0.05f, 0.1f, 0.05f, 0.05f}},
    {WORLDMAP_TYPE_MOUNTAIN, 25, {0.35f, 0.2f, 0.15f, 0.05f, 0.1f, 0.05f, 0.05f, 0.05f}},
};

/// A stretch of one coordinate, metres; a point when both ends are equal.
struct Span {
    float from;
    float to;
};

/// Where monsters enter a map: a draw r below `below` (and not below an earlier row of the map) takes this
/// edge. The last row of a map catches every draw.
struct EdgeRow {
    WorldmapType map;
    double below;
    Span x;
    Span y;
};
constexpr Span BELOW_EDGE = {-1, -1};
constexpr Span LEFT_EDGE = {-1, -1};
constexpr Span RIGHT_EDGE = {W + 1, W + 1};
constexpr Span TOP_EDGE = {H + 1, H + 1};
constexpr EdgeRow EDGES[] = {
    {WORLDMAP_TYPE_FOREST, 0.5, {3 * W / 4, W + 1}, BELOW_EDGE},
    {WORLDMAP_TYPE_FOREST, 1.0, RIGHT_EDGE, {-1, H / 2}},
    {WORLDMAP_TYPE_DESERT, 0.25, LEFT_EDGE, {-1, H / 4}},
    {WORLDMAP_TYPE_DESERT, 1.0, {-1, 3 * W / 4}, BELOW_EDGE},
    {WORLDMAP_TYPE_RUIN, 0.5, LEFT_EDGE, {-1, 3 * H / 4}},
    {WORLDMAP_TYPE_RUIN, 1.0, {-1, W + 1}, BELOW_EDGE},
    {WORLDMAP_TYPE_CAVE, 0.25, LEFT_EDGE, {-1, H / 2}},
    {WORLDMAP_TYPE_CAVE, 0.75, {-1, W + 1}, BELOW_EDGE},
    {WORLDMAP_TYPE_CAVE, 1.0, RIGHT_EDGE, {-1, H / 2}},
    {WORLDMAP_TYPE_MOUNTAIN, 0.1, LEFT_EDGE, {-1, H / 4}},
    {WORLDMAP_TYPE_MOUNTAIN, 0.5, {-1, W + 1}, BELOW_EDGE},
    {WORLDMAP_TYPE_MOUNTAIN, 0.9, RIGHT_EDGE, {-1, H + 1}},
    {WORLDMAP_TYPE_MOUNTAIN, 1.0, {3 * W / 4, W + 1}, TOP_EDGE},
};

/// How many regular monsters a spawning state brings and how many may be alive at once: the number is a factor
/// of the opening quota or of the crowd limit, the limit a factor of the crowd limit.
struct StateRow {
    bool fromQuota;
    float quotaFactor;
    float aliveFactor;
};
constexpr StateRow STATES[] = {
    {true, 1.0f, 1.0f},                                                                       // opening part
    {false, SpawnController::FIRST_WAVE_MULTIPLIER, SpawnController::FIRST_WAVE_MULTIPLIER},  // first wave
    {true, SpawnController::STATE_2_MULTIPLIER, SpawnController::STATE_2_MULTIPLIER},         // after it
    {false, SpawnController::FINAL_WAVE_MULTIPLIER, SpawnController::FINAL_WAVE_MULTIPLIER},  // final wave
    {false, 0, 0},                                                                            // finished
};

bool isMap(WorldmapType map) { return map >= 0 && map < WORLDMAP_TYPE_COUNT; }

/// The generator's draw as a fraction in [0, 1).
double drawFraction() { return static_cast<double>(lrand48()) / 2147483648.0; }

float drawIn(Span span) { return span.from == span.to ? span.from : Helper::random_between(span.from, span.to); }

}  // namespace

bool SpawnController::initWithGameWorld(GameWorld* world, b2World* physicWorld) {
    gameWorld_ = world;
    physicWorld_ = physicWorld;
    state_ = SPAWN_STATE_NORMAL;
    spawnTimer_ = 0;
    alive_ = 0;
    spawned_ = 0;
    additional_ = 0;
    pendingAdditional_ = 0;
    active_ = false;
    calculateMonstersNumber();
    calculateMonstersSpawnChance();
    return true;
}

void SpawnController::calculateMonstersNumber() {
    maxAlive_ = 1;
    quota_ = 1;
    const WorldmapType map = gameWorld_->getMapType();
    if (!isMap(map)) return;
    const int d = PlayerState::getInstance()->dayInCurrentWorldmap();
    const CrowdRow& row = CROWD[map];
    maxAlive_ = d / row.b + row.k;
    quota_ = 3 * maxAlive_ + d % row.b;
}

void SpawnController::calculateMonstersSpawnChance() {
    spawnChance_.fill(0);
    const WorldmapType map = gameWorld_->getMapType();
    const int d = PlayerState::getInstance()->dayInCurrentWorldmap();
    // The rows of a map rise by day, so the last one reached holds.
    for (const ChanceRow& row : CHANCES) {
        if (row.map != map || d < row.fromDay) continue;
        std::copy(std::begin(row.chance), std::end(row.chance), spawnChance_.begin());
    }
}

void SpawnController::update(float dt) {
    if (spawnTimer_ > 0) spawnTimer_ -= dt;
    alive_ = static_cast<int>(gameWorld_->getMonsters().size());
    if (spawnTimer_ > 0) return;

    // The boss's summons come whether or not regular spawning is on.
    if (pendingAdditional_ > 0) {
        spawnMonster();
        --pendingAdditional_;
    }
    if (!active_) return;

    const StateRow& row = STATES[state_];
    const int quota = static_cast<int>(static_cast<float>(row.fromQuota ? quota_ : maxAlive_) * row.quotaFactor);
    const int cap = static_cast<int>(static_cast<float>(maxAlive_) * row.aliveFactor);
    if (spawned_ - additional_ < quota) {
        if (alive_ < cap) spawnMonster();
    } else if (alive_ == 0) {
        advanceState();
    }
}

void SpawnController::activateSpawner() { active_ = true; }

void SpawnController::spawnAdditionalMonster(int n) {
    pendingAdditional_ += n;
    additional_ += n;
}

void SpawnController::deactivateAdditionalSpawner() {
    additional_ -= pendingAdditional_;
    pendingAdditional_ = 0;
}

void SpawnController::spawnMonster() {
    engine::Ref<Monster> monster = randomizeMonster();
    if (!monster) return;
    // Monsters grow stronger, quicker to strike and faster as the map's days go on.
    const float d = static_cast<float>(PlayerState::getInstance()->dayInCurrentWorldmap());
    monster->setAtk(
        static_cast<int>(static_cast<float>(monster->getAtk()) * (d * constants::MONSTER_ATK_INCREMENT + 1)));
    monster->setAspd(monster->getAspd() * (1 - d * constants::MONSTER_ASPD_INCREMENT));
    monster->setMoveSpeed(monster->getMoveSpeed() * (d * constants::MONSTER_MOVESPEED_INCREMENT + 1));
    ++spawned_;
    spawnTimer_ = constants::MONSTER_SPAWN_DELAY;
    if (delegate_) delegate_->spawnMonster(monster.get());
}

void SpawnController::advanceState() {
    if (state_ == SPAWN_STATE_FINISHED) return;
    state_ = SpawnState(state_ + 1);
    spawned_ = 0;
    additional_ = 0;
    pendingAdditional_ = 0;
    active_ = false;
    if (!delegate_) return;
    switch (state_) {
        case SPAWN_STATE_FIRST_WAVE:
            delegate_->firstWaveReady();
            break;
        case SPAWN_STATE_AFTER_FIRST_WAVE:
            delegate_->firstWaveFinished();
            break;
        case SPAWN_STATE_FINAL_WAVE:
            delegate_->finalWaveReady();
            break;
        case SPAWN_STATE_FINISHED:
            delegate_->finalWaveFinished();
            break;
        case SPAWN_STATE_NORMAL:
            break;
    }
}

engine::Ref<Monster> SpawnController::randomizeMonster() {
    const double r = drawFraction();
    MonsterType kind = MONSTER_TYPE_JELLYPO;
    double sum = 0;
    for (int k = 0; k < MONSTER_TYPE_COUNT; ++k) {
        sum += spawnChance_[k];
        if (sum > r) {
            kind = MonsterType(k);
            break;
        }
    }
    const WorldmapType map = gameWorld_->getMapType();
    const int level = GameWorld::getMonsterLevel(kind, map);
    engine::Ref<Monster> monster = Monster::create(kind, level, physicWorld_, randomizePosition());
    if (!monster) engine::log("No monster of kind %d comes on map %d", kind, map);
    return monster;
}

engine::Vec2 SpawnController::randomizePosition() {
    const WorldmapType map = gameWorld_->getMapType();
    const double r = drawFraction();
    for (const EdgeRow& row : EDGES) {
        if (row.map != map || r >= row.below) continue;
        const float x = drawIn(row.x);
        return {x, drawIn(row.y)};
    }
    return {0, 0};
}
