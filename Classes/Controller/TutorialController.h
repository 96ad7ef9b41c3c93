#pragma once
// The first-day tutorial.

#include "Engine/core/Geometry.h"
#include "Engine/core/Ref.h"

class CutsceneLayer;
class GameControlLayer;
class GameWorld;

/// The step of the first-day tutorial whose chain is running.
enum TutorialState {
    TUTORIAL_STATE_EXPLAIN_OBJECTIVE = 0,
    TUTORIAL_STATE_EXPLAIN_INTERFACE = 1,
    TUTORIAL_STATE_MOVE = 2,
    TUTORIAL_STATE_SHOOT = 3,
    TUTORIAL_STATE_KILL_MONSTER = 4,
    TUTORIAL_STATE_USE_SKILL = 5,
    TUTORIAL_STATE_RESTORE_MANA = 6,
    TUTORIAL_STATE_FINISHED = 7,
};

/// What the tutorial asks of the battle controller.
class TutorialControllerDelegate {
public:
    /// Moves the hero one frame the way the move stick would; (x, y) is a unit direction.
    virtual void moveAsepToX(float x, float y) = 0;
    /// Three monsters around a point, world metres.
    virtual void spawnTutorialMonster(engine::Vec2 point) = 0;
    /// Six monsters close around a point, world metres.
    virtual void spawnTutorialMonsterGroup(engine::Vec2 point) = 0;
    /// Every monster dies, unpaid.
    virtual void destroyAllMonsters() = 0;
    /// The last step is done: the ordinary day begins.
    virtual void tutorialFinished() = 0;

protected:
    ~TutorialControllerDelegate() = default;
};

/// Walks a new player through the first day in seven steps of dialogue, pointers and tasks, each task ending
/// when the battle controller reports that the player did it.
class TutorialController : public engine::RefCounted {
public:
    TutorialController();
    ~TutorialController() override;

    bool initWithGameWorld(GameWorld* world, CutsceneLayer* cutsceneView, GameControlLayer* controlView);
    TutorialState getState() const { return state_; }
    TutorialControllerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(TutorialControllerDelegate* delegate) { delegate_ = delegate; }

    /// The first step.
    void startTutorial();
    /// The frame step, dt in seconds: the scripted walk.
    void update(float dt);

    // What the battle controller tracks for the steps that wait on the player.
    bool getTrackingMovement() const { return trackingMovement_; }
    engine::Vec2 getAsepLastPosition() const { return asepLastPosition_; }
    void setAsepLastPosition(engine::Vec2 position) { asepLastPosition_ = position; }
    /// Metres walked so far in the walk step.
    float getMovementDistance() const { return movementDistance_; }
    void setMovementDistance(float metres) { movementDistance_ = metres; }
    bool getTrackingShoot() const { return trackingShoot_; }
    /// Volleys fired so far in the shoot step.
    int getBulletShoot() const { return bulletShoot_; }
    void setBulletShoot(int volleys) { bulletShoot_ = volleys; }
    /// While true no monster moves or attacks.
    bool getMonsterDisabled() const { return monsterDisabled_; }
    bool getTrackingMonsterKill() const { return trackingMonsterKill_; }
    int getMonsterKilled() const { return monsterKilled_; }
    void setMonsterKilled(int kills) { monsterKilled_ = kills; }
    bool getTrackingSkillUsage() const { return trackingSkillUsage_; }
    /// The guided cast has landed: a cancel during the spell step is ignored.
    bool getIgnoreSkillCancel() const { return ignoreSkillCancel_; }
    /// Where the guided cast must land, world metres.
    engine::Vec2 getSkillTargetPoint() const { return skillTargetPoint_; }
    bool getTrackingRestoreMana() const { return trackingRestoreMana_; }

    // The tracked events, each ending its step.
    void movementTracked();
    void shootTracked();
    void monsterKillTracked();
    void skillUsageTracked();
    void restoreManaTracked();

private:
    TutorialState state_ = TUTORIAL_STATE_EXPLAIN_OBJECTIVE;
    TutorialControllerDelegate* delegate_ = nullptr;
    bool trackingMovement_ = false;
    engine::Vec2 asepLastPosition_;
    float movementDistance_ = 0;
    bool trackingShoot_ = false;
    int bulletShoot_ = 0;
    bool monsterDisabled_ = false;
    bool trackingMonsterKill_ = false;
    int monsterKilled_ = 0;
    bool trackingSkillUsage_ = false;
    bool ignoreSkillCancel_ = false;
    engine::Vec2 skillTargetPoint_;
    bool trackingRestoreMana_ = false;
    GameWorld* gameWorld_ = nullptr;
    CutsceneLayer* cutsceneView_ = nullptr;
    GameControlLayer* controlView_ = nullptr;
};
