#pragma once
// The battle controller of a played day.

#include <functional>
#include <memory>
#include <vector>

#include "Controller/BossController.h"
#include "Controller/MagicController.h"
#include "Controller/SpawnController.h"
#include "Controller/TutorialController.h"
#include "Engine/core/WeakRef.h"
#include "Engine/scene/Node.h"
#include "Helper/ContactListener.h"
#include "View/Playing/PlayingDelegates.h"

class Asep;
class Bullet;
class CutsceneLayer;
class Fortress;
class GameControlLayer;
class GameWorld;
class GameWorldLayer;
class Monster;
class Monster6;
class PhysicObject;
class PlayingScene;

/// Runs the rules of one played day. It owns the day's physics world and world model with every actor, steps
/// them each frame in a fixed order, hears the physics contacts, hosts the spawn, spell, tutorial and boss
/// controllers, and drives the flow of the day: its start, the wave banners, the hero's fall, the fortress's fall
/// and the won day. The playing scene owns it and passes it the frame time. It is a node only so that it can time
/// its own delayed steps; it never enters the scene graph.
///
/// Its concerns are spread over files: the day's flow (GameWorldController.cpp), combat and monster behaviour
/// (GameWorldControllerCombat.cpp), the player's commands (GameWorldControllerCommands.cpp), and the requests of
/// the sub-controllers (GameWorldControllerRequests.cpp).
class GameWorldController : public engine::Node,
                            public b2ContactListenerDelegate,
                            public SpawnControllerDelegate,
                            public MagicControllerDelegate,
                            public TutorialControllerDelegate,
                            public BossControllerDelegate,
                            public GameControlDelegate {
public:
    /// How a day has ended; the first outcome holds for the rest of the day.
    enum class DayOutcome { NONE, WON, LOST };

    GameWorldController();
    ~GameWorldController() override;
    /// Builds the physics world and the day's world model from the saved game.
    bool init() override;

    GameWorld* getGameWorld() const { return gameWorld_.get(); }
    b2World* getPhysicWorld() const { return physicWorld_.get(); }
    PlayingScene* getPlayingScene() const { return playingScene_; }
    void setPlayingScene(PlayingScene* scene) { playingScene_ = scene; }
    GameWorldLayer* getWorldView() const { return worldView_; }
    void setWorldView(GameWorldLayer* view) { worldView_ = view; }
    GameControlLayer* getControlView() const { return controlView_; }
    void setControlView(GameControlLayer* view) { controlView_ = view; }
    CutsceneLayer* getCutsceneView() const { return cutsceneView_; }
    void setCutsceneView(CutsceneLayer* view) { cutsceneView_ = view; }
    SpawnController* getSpawnController() const { return spawnController_.get(); }
    MagicController* getMagicController() const { return magicController_.get(); }
    TutorialController* getTutorialController() const { return tutorialController_.get(); }
    BossController* getBossController() const { return bossController_.get(); }
    /// Whether the fortress has fallen.
    bool getGameOver() const { return gameOver_; }
    DayOutcome getOutcome() const { return outcome_; }

    /// The scene's enter transition has finished: the sub-controllers are made and the day begins.
    void startGame();
    /// The frame step, dt in seconds of scaled time.
    void update(float dt) override;
    /// Stops the day: only the end-of-frame removal runs, and every running action is held.
    void pauseGame();
    /// Runs exactly what pauseGame held.
    void resumeGame();
    /// The day is being left or retried: its own delayed steps end, and what outlives the day and was held by the
    /// pause (the music's fades, the ads bridge) runs again.
    void leaveDay();
    /// The day start without the tutorial: the day banner, then the HUD.
    void beginDay();

    // Slow motion and darkening, counted requests.
    void addSlowMotion();
    void removeSlowMotion();
    void addDarkenBackground();
    void removeDarkenBackground();

    // Combat (GameWorldControllerCombat.cpp).
    /// The monster turns on the hero, unless he is dead or the monster is locked on its target.
    void changeMonsterTargetToAsep(Monster* monster);
    /// The bookkeeping of a paid kill.
    void addMonsterKilled(Monster* monster);
    void bullet(Bullet* bullet, Monster* monster);
    void bullet(Bullet* bullet, Asep* asep);
    void bullet(Bullet* bullet, Fortress* fortress);
    /// Queues a bullet or monster for removal at the end of the frame.
    void queueDying(PhysicObject* object);

    // b2ContactListenerDelegate
    void beginContact(b2Contact* contact) override;
    void endContact(b2Contact* contact) override;
    void preSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void postSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    // SpawnControllerDelegate
    void spawnMonster(Monster* monster) override;
    void firstWaveReady() override;
    void firstWaveFinished() override;
    void finalWaveReady() override;
    void finalWaveFinished() override;

    // MagicControllerDelegate
    void startSlowMotion() override;
    void stopSlowMotion() override;
    void startDarkenBackground() override;
    void stopDarkenBackground() override;
    void attackAsep(Monster* monster) override;
    void suckMonster(Monster* monster) override;

    // TutorialControllerDelegate
    void moveAsepToX(float x, float y) override;
    void spawnTutorialMonster(engine::Vec2 point) override;
    void spawnTutorialMonsterGroup(engine::Vec2 point) override;
    void destroyAllMonsters() override;
    void tutorialFinished() override;

    // BossControllerDelegate
    void spawnBoss(engine::Vec2 point, int level) override;
    void bossSpawningMinions(int n) override;
    void bossFightFinished() override;
    void finalBossFightFinished() override;
    void enableControllerForFinalBlow() override;

    // GameControlDelegate (GameWorldControllerCommands.cpp)
    void startMonsterSpawner() override;
    void moveWithX(float x, float y) override;
    void shootWithX(float x, float y) override;
    void stopMovement() override;
    bool activateSkill(int slot) override;
    void updateSkillTarget(int slot, engine::Vec2 target) override;
    void executeSkill(int slot) override;
    void cancelSkill(int slot) override;
    int restoreMana() override;
    bool isGemEnoughForRestoreMana() override;

private:
    /// The tutorial's guided cast stretches the freeze by this much, so its monsters stay frozen until it ends.
    static constexpr float TUTORIAL_FREEZE_FACTOR = 1000.0f;

    void initPhysicWorld();
    void initGameWorld();
    void updatePhysicWorld(float dt);
    void updateAsep(float dt);
    void updateEuis(float dt);
    void updateFortress(float dt);
    void updateMonsters(float dt);
    void updateBullets(float dt);
    void updateOthers(float dt);
    void checkGameOver();
    void processDyingObjects();
    /// Records how the day ended; false when it had already ended, and the earlier outcome holds.
    bool endDay(DayOutcome outcome);
    /// The HUD comes up and the day waits for the player to touch both sticks.
    void awaitPlayer();
    /// A refusal the player sees: the notification and the disabled click.
    void refuse(const char* message);
    /// Tutorial monsters around a point: count of them on a circle of radius metres, the first at angle phase
    /// radians, one every interval seconds.
    void spawnTutorialRing(engine::Vec2 centre, int count, float radius, float phase, float interval);
    /// Runs again the held targets that still exist and that the filter keeps.
    void resumeHeld(const std::function<bool(engine::Node*)>& keep);

    // The listener is declared first and the world model last, so that they go in the safe order: the actors
    // before the physics world that holds their bodies, and the listener after the world that calls it.
    std::unique_ptr<ContactListener> contactListener_;
    std::unique_ptr<b2World> physicWorld_;
    engine::Ref<GameWorld> gameWorld_;
    PlayingScene* playingScene_ = nullptr;
    GameWorldLayer* worldView_ = nullptr;
    GameControlLayer* controlView_ = nullptr;
    CutsceneLayer* cutsceneView_ = nullptr;
    std::vector<engine::Ref<PhysicObject>> dyingObjects_;
    bool gameOver_ = false;
    DayOutcome outcome_ = DayOutcome::NONE;
    bool running_ = false;
    // Held weakly: the controller is one of them, and must not keep itself alive.
    std::vector<engine::WeakRef<engine::Node>> pausedTargets_;
    int slowMotionCount_ = 0;
    int darkenCount_ = 0;
    engine::Ref<SpawnController> spawnController_;
    engine::Ref<MagicController> magicController_;
    engine::Ref<TutorialController> tutorialController_;
    engine::Ref<BossController> bossController_;

    // Combat state (GameWorldControllerCombat.cpp).
    /// A player bullet's hit that was not dodged: orb effects, defence, critical, damage, lifesteal, combo.
    void landHit(Bullet* bullet, Monster* monster);
    void countCombo();
    /// The bullet bursts, and is queued once its burst has played.
    void explodeBullet(Bullet* bullet);
    /// The damage flash at the screen's edge when the fortress is hurt out of sight.
    void showFortressHurt();
    /// One living monster's step: notice the hero, turn, walk, attack; frozen monsters only notice and turn.
    void driveMonster(Monster* monster, bool frozen);
    /// Starts the end of a monster whose HP has just reached 0.
    void startMonsterEnd(Monster* monster);
    void meleeHit(Monster* monster);
    void rangedShot(Monster* monster);
    void blast(Monster6* bomber);
    /// The monster's attack sound, softer the farther it is from the screen's centre.
    void playAttackSound(Monster* monster);
    /// Half a second after the boss's retreat: the fight's end, and the field dies with it.
    void bossFallen();
};
