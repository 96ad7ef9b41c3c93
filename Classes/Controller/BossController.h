#pragma once
// The boss fight of a boss day.

#include "Engine/core/Geometry.h"
#include "Engine/scene/Node.h"

class b2World;
class CutsceneLayer;
class GameWorld;
class GameWorldLayer;
class Monster;

/// What the boss fight asks of the battle controller.
class BossControllerDelegate {
public:
    /// Creates the boss at a point (world metres), puts it into the world and arms the fight before returning.
    virtual void spawnBoss(engine::Vec2 point, int level) = 0;
    /// The boss summons n extra monsters.
    virtual void bossSpawningMinions(int n) = 0;
    /// An ordinary boss is beaten and its dialogue is over: the day is won.
    virtual void bossFightFinished() = 0;
    /// The last boss is beaten for good: the final story.
    virtual void finalBossFightFinished() = 0;
    /// The last boss has risen again: the controls come back for the final blow.
    virtual void enableControllerForFinalBlow() = 0;

protected:
    ~BossControllerDelegate() = default;
};

/// Runs a boss day's fight: the staging, the boss's skills, and what follows its fall. It is a node only so that
/// it can time its own steps; the battle controller steps it and it never enters the scene.
class BossController : public engine::Node {
public:
    BossController();
    ~BossController() override;

    bool initWithGameWorld(GameWorld* world, b2World* physicWorld, GameWorldLayer* worldView,
                           CutsceneLayer* cutsceneView);
    BossControllerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(BossControllerDelegate* delegate) { delegate_ = delegate; }
    /// The boss, once spawned.
    Monster* getBossObject() const { return boss_; }

    /// The staging, ending with the boss's arrival.
    void startBossFight();
    /// The boss is in the world: its skills are armed.
    void bossSpawned(Monster* boss);
    /// The boss's HP reached 0 half a second ago.
    void bossDefeated();
    /// The frame step, dt in seconds.
    void update(float dt) override;

private:
    BossControllerDelegate* delegate_ = nullptr;
    GameWorld* gameWorld_ = nullptr;
    b2World* physicWorld_ = nullptr;
    GameWorldLayer* worldView_ = nullptr;
    CutsceneLayer* cutsceneView_ = nullptr;
    Monster* boss_ = nullptr;
};
