#pragma once
// The first-day tutorial.

#include <functional>
#include <string>
#include <vector>

#include "Engine/core/Geometry.h"
#include "Engine/core/Ref.h"
#include "Preferences/Constants.h"
#include "View/Playing/CutsceneLayer.h"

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
/// when the battle controller reports that the player did it. Each step is a script of tap-through dialogues with
/// actions woven in, written in the order it plays; every delay runs on the overlay, so pausing the day pauses it.
class TutorialController : public engine::RefCounted {
public:
    /// Where the hero is parked between tasks and the kill step's monsters stand around, world metres; on the
    /// forest map 2 / HEIGHT_SCALING m below the hero's start.
    static constexpr engine::Vec2 ASEP_STANDBY_POSITION{14.969725f, 15.852962f / constants::HEIGHT_SCALING};
    /// Seconds without headway after which the scripted walk puts the hero at its destination.
    static constexpr float WALK_STUCK_SECONDS = 2.0f;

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
    /// The step after the current one; after the last, the delegate's tutorialFinished.
    void advance();
    /// Starts the scripted walk of the hero to a point, world metres.
    void moveAsepToPosition(engine::Vec2 destination);
    /// Whether the scripted walk is under way.
    bool isMoving() const { return moving_; }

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
    // The seven steps, in the order they play (TutorialControllerSteps.cpp).
    void tutorialExplainObjective();
    void tutorialExplainInterface();
    void tutorialMove();
    void tutorialShoot();
    void tutorialKillMonster();
    void tutorialUseSkill();
    void tutorialRestoreMana();

    // The script's words.
    /// A tap-through dialogue; the mage speaks from the right unless fromLeft says otherwise, the hero likewise.
    void say(ChatboxType speaker, bool fromLeft, std::vector<DialogueLine> lines, std::function<void()> then);
    /// Runs `then` after some seconds of the overlay's time.
    void after(float seconds, std::function<void()> then);
    /// Resumes the dialogue that an action element paused.
    void continueDialogue();
    /// A callback that resumes it, for the end of an action element's work.
    std::function<void()> resume();
    /// The hero stands still at his place, facing an angle (radians).
    void stopAsep(float angle);
    /// Goes to the next step now, or when the scripted walk arrives.
    void advanceOnceArrived();
    /// The walk is over: the hero stands facing down, and a step waiting for him goes on.
    void asepReachDestination();
    /// The open dialogue speaks of the HUD's information bar: the bars, the crystal button and the counters.
    void keepInformationBarInView();
    /// What the steps point at: the HUD's spell buttons, and the monsters on the field.
    std::vector<engine::Node*> spellButtons() const;
    std::vector<engine::Node*> monsterSprites() const;
    /// The guided cast's mark as the screen shows it, from the screen's centre, points.
    engine::Vec2 markOnScreen() const;
    /// A callback that does nothing once this controller is gone.
    std::function<void()> guarded(std::function<void()> fn) const;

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
    engine::Ref<CutsceneLayer> cutsceneView_;
    GameControlLayer* controlView_ = nullptr;
    bool moving_ = false;
    engine::Vec2 destination_;
    bool advanceOnArrival_ = false;
    float headwayDistance_ = 0;  ///< metres to the destination when the walk last made headway
    float sinceHeadway_ = 0;     ///< seconds
};
