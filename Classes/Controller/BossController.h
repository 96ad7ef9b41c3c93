#pragma once
// The boss fight of a boss day.

#include <array>

#include "Controller/DarkLightningSkill.h"
#include "Engine/core/Geometry.h"
#include "Engine/scene/Node.h"

class b2World;
class CutsceneLayer;
class GameWorld;
class GameWorldLayer;
class Monster;
class Monster9;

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

/// The boss's four skills, in the order of their cooldowns and of the draw.
enum BossSkill {
    BOSS_SKILL_SPAWN_MONSTER = 0,
    BOSS_SKILL_TELEPORT = 1,
    BOSS_SKILL_ULTIMATE_SLASH = 2,
    BOSS_SKILL_DARK_LIGHTNING = 3,
    BOSS_SKILL_COUNT = 4,
};

/// Runs a boss day's fight in the final wave's place. It stages the boss's arrival and has the battle controller
/// bring it in at the map's corner; each frame it points the boss at the hero, counts the cooldowns down and now
/// and then lets it start one of four skills (summoning, teleporting behind the hero, the slash, the lightning
/// barrage), each under its own range rule; it sends the boss to the fortress once the hero has fallen; on the
/// last day, until the game has been finished, it lets the boss heal three times; and when the boss has been
/// beaten it starts the right ending: the boss's escape, or on the last day its rise and its second, final death.
///
/// The boss walks and strikes like any monster through the battle controller's monster step; this adds only the
/// target, the skills and the endings. It is a node only so that it can time its own steps; the battle controller
/// steps it and it never enters the scene.
class BossController : public engine::Node {
public:
    /// Seconds each skill waits after it has been used, and before its first use, by BossSkill.
    static constexpr std::array<float, BOSS_SKILL_COUNT> SKILL_COOLDOWN = {10, 4, 8, 8};
    /// Seconds from the boss's arrival to its first decision.
    static constexpr float START_SKILL_TIMER = 5.0f;
    /// Seconds after the boss's arrival during which no skill starts.
    static constexpr float GLOBAL_COOLDOWN = 2.0f;
    /// Minions of a summon on the first map; two more on each later one.
    static constexpr int TOTAL_MONSTER_SPAWN = 10;
    /// Heals the last boss has while the game has not been finished.
    static constexpr int FINAL_HEALS = 3;
    /// The global cooldown while a skill is under way, seconds: its end sets the real one.
    static constexpr float SKILL_BUSY = 9999;

    BossController();
    ~BossController() override;

    bool initWithGameWorld(GameWorld* world, b2World* physicWorld, GameWorldLayer* worldView,
                           CutsceneLayer* cutsceneView);
    BossControllerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(BossControllerDelegate* delegate) { delegate_ = delegate; }
    /// The boss, once spawned.
    Monster* getBossObject() const;

    /// The staging: the mage's foreboding and the warning, then the boss.
    void startBossFight();
    /// Has the battle controller bring the boss in at the map's corner, and starts the boss music.
    void spawnBoss();
    /// The boss is in the world: its skills are armed, each on its full cooldown.
    void bossSpawned(Monster* boss);
    /// The frame step, dt in seconds; nothing before the boss has come.
    void update(float dt) override;
    /// A decision: the last day's heal when it is due, else one skill drawn and started if it is ready and its
    /// rule holds.
    void callForSkill();
    /// The boss's HP reached 0 half a second ago: its dialogue, and what follows it.
    void bossDefeated();

    /// Seconds before any skill may start; a skill under way sets it to SKILL_BUSY, and its end to a short pause.
    float getGlobalCooldown() const { return globalCooldown_; }
    /// Seconds before a skill may start again.
    float getSkillCooldown(BossSkill skill) const { return skillCooldown_[skill]; }
    /// Heals the last boss still has.
    int getFinalSummonsLeft() const { return finalSummonsLeft_; }
    /// Whether the last boss has risen again.
    bool getFinalPhaseDone() const { return finalPhaseDone_; }
    DarkLightningSkill* getDarkLightningSkill() const { return darkLightningSkill_.get(); }

private:
    void executeSkillSpawnMonster();
    void executeSkillTeleport();
    void executeSkillUltimateSlash();
    void executeSkillDarkLightning();
    /// Whether a skill's rule holds now.
    bool canUse(BossSkill skill) const;
    /// The end of a skill: its own cooldown again, and a short pause before the next.
    void finishSkill(BossSkill skill);
    /// The hero is down: the boss comes to the fortress once, if it is far from it.
    void afterHeroFell(float dt);
    /// One strike of the barrage lands at a point, metres.
    void strike(engine::Vec2 point);
    /// The last boss rises with 1 HP for the final blow.
    void rise();

    BossControllerDelegate* delegate_ = nullptr;
    GameWorld* gameWorld_ = nullptr;
    b2World* physicWorld_ = nullptr;
    GameWorldLayer* worldView_ = nullptr;
    CutsceneLayer* cutsceneView_ = nullptr;
    // Not held: the boss stays in the world's monsters for the rest of the day.
    Monster9* boss_ = nullptr;
    float decisionTimer_ = 0;  // seconds to the next decision
    float globalCooldown_ = 0;
    std::array<float, BOSS_SKILL_COUNT> skillCooldown_{};
    float heroDeadTimer_ = 0;  // seconds from the hero's fall to the boss's move to the fortress
    bool teleported_ = false;  // the move to the fortress has been decided, made or not
    int finalSummonsLeft_ = 0;
    bool finalPhaseDone_ = false;
    engine::Ref<DarkLightningSkill> darkLightningSkill_;
};
