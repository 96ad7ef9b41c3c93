#pragma once
// The wave spawner of a played day.

#include <array>

#include "Engine/core/Geometry.h"
#include "Engine/core/Ref.h"
#include "Entities/World/BattleTypes.h"

class b2World;
class GameWorld;
class Monster;

/// The four spawning parts of a day, and the end.
enum SpawnState {
    SPAWN_STATE_NORMAL = 0,
    SPAWN_STATE_FIRST_WAVE = 1,
    SPAWN_STATE_AFTER_FIRST_WAVE = 2,
    SPAWN_STATE_FINAL_WAVE = 3,
    SPAWN_STATE_FINISHED = 4,
};

/// What the spawner reports to the battle controller: each new monster, and each change of spawning state (the
/// spawner is inactive when these arrive, and waits to be switched on again).
class SpawnControllerDelegate {
public:
    /// A new monster, not yet in the world's arrays.
    virtual void spawnMonster(Monster* monster) = 0;
    /// The opening part is over: the first wave may be announced.
    virtual void firstWaveReady() = 0;
    /// The first wave is cleared.
    virtual void firstWaveFinished() = 0;
    /// The part after the first wave is over: the final wave, or the boss.
    virtual void finalWaveReady() = 0;
    /// The final wave is cleared: the day is won.
    virtual void finalWaveFinished() = 0;

protected:
    ~SpawnControllerDelegate() = default;
};

/// Brings one day's monsters onto the battlefield: how many come in each part of the day, how many may be alive
/// at once, which kinds by map and day, where they enter, and how much stronger they are as the map's days go on.
/// It also delivers the boss's extra monsters, even while regular spawning is off.
class SpawnController : public engine::RefCounted {
public:
    static constexpr float FIRST_WAVE_MULTIPLIER = 2.25f;
    static constexpr float STATE_2_MULTIPLIER = 1.5f;
    static constexpr float FINAL_WAVE_MULTIPLIER = 2.75f;

    /// Reads the day's numbers and chances; spawning stays off until activateSpawner.
    bool initWithGameWorld(GameWorld* world, b2World* physicWorld);
    SpawnControllerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(SpawnControllerDelegate* delegate) { delegate_ = delegate; }
    /// Whether regular spawning is on.
    bool getActive() const { return active_; }
    SpawnState getState() const { return state_; }

    /// The frame step, dt in seconds.
    void update(float dt);
    /// Regular spawning on, for the current part of the day.
    void activateSpawner();
    /// Asks for n extra monsters in the current part (the boss's summons).
    void spawnAdditionalMonster(int n);
    /// Drops the extra monsters not yet spawned.
    void deactivateAdditionalSpawner();

private:
    void calculateMonstersNumber();
    void calculateMonstersSpawnChance();
    void spawnMonster();
    void advanceState();
    engine::Ref<Monster> randomizeMonster();
    engine::Vec2 randomizePosition();

    SpawnControllerDelegate* delegate_ = nullptr;
    bool active_ = false;
    GameWorld* gameWorld_ = nullptr;
    b2World* physicWorld_ = nullptr;
    SpawnState state_ = SPAWN_STATE_NORMAL;
    float spawnTimer_ = 0;
    int alive_ = 0;
    int spawned_ = 0;
    int additional_ = 0;
    int pendingAdditional_ = 0;
    int maxAlive_ = 1;
    int quota_ = 1;
    std::array<float, MONSTER_TYPE_COUNT> spawnChance_{};
};
