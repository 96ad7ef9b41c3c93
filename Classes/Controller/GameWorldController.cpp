#include "Controller/GameWorldController.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "Engine/actions/ActionManager.h"
#include "Engine/core/Scheduler.h"
#include "Engine/scene/Director.h"
#include "Entities/Bullet/Bullet.h"
#include "Entities/Euis/Euis.h"
#include "Entities/Euis/EuisSprite.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Fortress/FortressSprite.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Monster/Monster.h"
#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"
#include "Helper/AudioPlayer.h"
#include "Preferences/Constants.h"
#include "Preferences/ResourceList.h"
#include "View/LoadableScene.h"
#include "View/Playing/CutsceneLayer.h"
#include "View/Playing/GameControlLayer.h"
#include "View/Playing/GameWorldLayer.h"
#include "View/Playing/PlayingScene.h"

using engine::call;
using engine::delay;
using engine::sequence;

namespace {

/// The physics time step, seconds, whatever the frame time; a slow frame runs several.
constexpr float PHYSICS_STEP = 0.02f;
constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
/// Seconds from the day banner's start to the HUD.
constexpr float DAY_START_DELAY = 3.0f;
/// The hero's fall: seconds before the mage cries out.
constexpr float HERO_FALL_CRY_DELAY = 0.2f;
/// The fortress's fall: seconds from the camera's arrival to the collapse, and from the collapse to the panel.
constexpr float FORTRESS_COLLAPSE_DELAY = 0.25f;
constexpr float GAME_OVER_PANEL_DELAY = 2.0f;
/// Metres around the visible area within which the hero's bullets stay in play.
constexpr float PLAYER_BULLET_MARGIN = 1.0f;
/// Metres around the world within which the other bullets stay in play.
constexpr float WORLD_BULLET_MARGIN = 2.5f;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

/// Takes an object out of a list; false when it was not there.
template <class T>
bool takeOut(std::vector<engine::Ref<T>>& list, T* object) {
    auto found = std::find(list.begin(), list.end(), object);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

}  // namespace

GameWorldController::GameWorldController() = default;

GameWorldController::~GameWorldController() {
    // Everything that may hold actors goes before the world model, and the model's actors go before the physics
    // world that holds their bodies; the member order then drops the world before its contact listener.
    bossController_.reset();
    tutorialController_.reset();
    magicController_.reset();
    spawnController_.reset();
    dyingObjects_.clear();
    gameWorld_.reset();
    physicWorld_.reset();
}

bool GameWorldController::init() {
    if (!engine::Node::init()) return false;
    // Never in a scene, yet it times its own delayed steps.
    setRunningOffStage();
    initPhysicWorld();
    initGameWorld();
    return true;
}

void GameWorldController::initPhysicWorld() {
    physicWorld_ = std::make_unique<b2World>(b2Vec2(0, 0));
    physicWorld_->SetAllowSleeping(true);
    physicWorld_->SetContinuousPhysics(true);
    contactListener_ = std::make_unique<ContactListener>(this);
    physicWorld_->SetContactListener(contactListener_.get());
}

void GameWorldController::initGameWorld() {
    gameWorld_ = GameWorld::create();
    gameWorld_->loadPlayerState(PlayerState::getInstance(), physicWorld_.get());
}

// ---- The day's start ---------------------------------------------------------------------------------------------

void GameWorldController::startGame() {
    spawnController_ = engine::make<SpawnController>();
    spawnController_->initWithGameWorld(gameWorld_.get(), physicWorld_.get());
    spawnController_->setDelegate(this);
    magicController_ = MagicController::create(gameWorld_.get(), worldView_);
    magicController_->setDelegate(this);
    running_ = true;

    PlayerState* state = PlayerState::getInstance();
    // The tutorial is written for the first day's forest and its ice spell; a later saved game never starts it.
    if (!state->getTutorialPlayed() && state->getCurrentDay() == 0) {
        tutorialController_ = engine::make<TutorialController>();
        tutorialController_->initWithGameWorld(gameWorld_.get(), cutsceneView_, controlView_);
        tutorialController_->setDelegate(this);
        tutorialController_->startTutorial();
        if (playingScene_) {
            playingScene_->setState(PLAYING_STATE_TUTORIAL);
            playingScene_->setKeyboardEnabledGameControl(false);
        }
        return;
    }

    WorldmapType map = gameWorld_->getMapType();
    if (state->dayInCurrentWorldmap() == 0 && !state->getNewWorldChitchatPlayed(map)) {
        cutsceneView_->movedToNewWorld(map, [this] { beginDay(); });
        if (playingScene_) playingScene_->startMusic();
        state->setNewWorldChitchatPlayed(map, true);
    } else {
        beginDay();
        if (playingScene_) playingScene_->startMusic();
    }
}

void GameWorldController::beginDay() {
    cutsceneView_->showCurrentDay([this] {
        gameWorld_->getEuis()->getSprite()->animateCast(false);
        gameWorld_->getFortress()->getSprite()->prepareShield();
    });
    // Timed from the banner's start, not chained to it.
    runAction(sequence(delay(DAY_START_DELAY), call([this] { awaitPlayer(); })));
}

void GameWorldController::awaitPlayer() {
    controlView_->showController(true, true);
    controlView_->showAllJoystickSign(true);
    controlView_->enableSkill(false);
    cutsceneView_->prepare();
    if (playingScene_) {
        playingScene_->setState(PLAYING_STATE_PLAYING);
        playingScene_->setKeyboardEnabledGameControl(true);
    }
}

// ---- The frame step ----------------------------------------------------------------------------------------------

void GameWorldController::update(float dt) {
    if (running_) {
        updatePhysicWorld(dt);
        if (!gameOver_) {
            if (spawnController_) spawnController_->update(dt);
            if (magicController_) magicController_->update(dt);
            if (tutorialController_) tutorialController_->update(dt);
            if (bossController_) bossController_->update(dt);
        }
        updateAsep(dt);
        updateEuis(dt);
        updateFortress(dt);
        updateMonsters(dt);
        updateBullets(dt);
        updateOthers(dt);
        if (!gameOver_) checkGameOver();
    }
    processDyingObjects();
}

void GameWorldController::updatePhysicWorld(float dt) {
    while (dt > PHYSICS_STEP) {
        physicWorld_->Step(PHYSICS_STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
        dt -= PHYSICS_STEP;
    }
    physicWorld_->Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
}

void GameWorldController::updateAsep(float dt) {
    Asep* asep = gameWorld_->getAsep();
    asep->update(dt);
    if (!asep->getDead() || asep->getIgnored()) return;

    // The hero has fallen: the camera goes to the fortress, and from there the move stick pans it.
    asep->animateDie([this] {
        controlView_->showJoystick(false, false);
        worldView_->moveCameraToFortress(call([this] {
            if (!gameOver_) controlView_->activateCameraJoystick();
        }));
    });
    Fortress* fortress = gameWorld_->getFortress();
    for (Monster* monster : gameWorld_->getMonsters()) {
        monster->setTarget(fortress);
        monster->setTargetLocked(true);
    }
    runAction(sequence(delay(HERO_FALL_CRY_DELAY), call([this] {
                           cutsceneView_->asepDeadAndEuisFeelLonely();
                           AudioPlayer::getInstance()->playSFX(ResourceList::getInstance()->asepDeadEuisScreamSfx());
                       })));
}

void GameWorldController::updateEuis(float dt) { gameWorld_->getEuis()->update(dt); }

void GameWorldController::updateFortress(float dt) { gameWorld_->getFortress()->update(dt); }

void GameWorldController::updateBullets(float dt) {
    const engine::Rect world(-WORLD_BULLET_MARGIN, -WORLD_BULLET_MARGIN,
                             constants::WORLD_WIDTH + 2 * WORLD_BULLET_MARGIN,
                             constants::WORLD_HEIGHT + 2 * WORLD_BULLET_MARGIN);
    for (Bullet* bullet : gameWorld_->getBullets()) {
        bullet->update(dt);
        engine::Vec2 at = bullet->getPositionInVec2();
        bool inPlay = bullet->isPlayerBullet() ? worldView_->isPointInsideScreen(at, PLAYER_BULLET_MARGIN)
                                               : world.containsPoint(at);
        if (!inPlay) queueDying(bullet);
    }
}

void GameWorldController::checkGameOver() {
    Fortress* fortress = gameWorld_->getFortress();
    if (fortress->getHp() > 0 || !endDay(DayOutcome::LOST)) return;

    gameOver_ = true;
    if (playingScene_) playingScene_->setKeyboardEnabledGameControl(false);
    gameWorld_->getEuis()->getSprite()->animateShock();
    controlView_->showController(false, true);
    worldView_->moveCameraToFortress(sequence(delay(FORTRESS_COLLAPSE_DELAY),
                                              call([this] { gameWorld_->getFortress()->getSprite()->destroy(); }),
                                              delay(GAME_OVER_PANEL_DELAY), call([this] {
                                                  if (playingScene_) playingScene_->levelFail();
                                              })));
    PlayerState::getInstance()->levelFailed(gameWorld_->getCurrentDay());
    AudioPlayer::getInstance()->fadeStopBGM(MUSIC_FADE_SECONDS);
    AudioPlayer::getInstance()->playSFX(ResourceList::getInstance()->losingSfx());
}

bool GameWorldController::endDay(DayOutcome outcome) {
    if (outcome_ != DayOutcome::NONE) return false;
    outcome_ = outcome;
    return true;
}

// ---- Removal at the end of the frame -----------------------------------------------------------------------------

void GameWorldController::queueDying(PhysicObject* object) { dyingObjects_.emplace_back(object); }

void GameWorldController::processDyingObjects() {
    // Only what is still in play is taken out, so an object queued twice, in one frame or in two, goes once.
    std::vector<engine::Ref<PhysicObject>> dying;
    dying.swap(dyingObjects_);
    for (const engine::Ref<PhysicObject>& object : dying) {
        if (auto* bullet = dynamic_cast<Bullet*>(object.get())) {
            if (takeOut(gameWorld_->getBullets(), bullet)) bullet->cleanup(physicWorld_.get());
        } else if (auto* monster = dynamic_cast<Monster*>(object.get())) {
            if (takeOut(gameWorld_->getMonsters(), monster)) monster->cleanup(physicWorld_.get());
        }
    }
}

// ---- Pause and leaving -------------------------------------------------------------------------------------------

void GameWorldController::pauseGame() {
    running_ = false;
    pausedTargets_.clear();
    for (const engine::Ref<engine::Node>& target :
         engine::Director::getInstance()->getActionManager()->pauseAllRunningActions()) {
        pausedTargets_.emplace_back(target.get());
    }
    // A vortex that stands still makes no sound.
    AudioPlayer::getInstance()->holdLoopingSFXs(AudioPlayer::LoopHold::PausedDay);
}

void GameWorldController::resumeGame() {
    running_ = true;
    resumeHeld([](engine::Node*) { return true; });
    AudioPlayer::getInstance()->releaseLoopingSFXs(AudioPlayer::LoopHold::PausedDay);
}

void GameWorldController::leaveDay() {
    running_ = false;
    stopAllActions();
    // A day left from its pause lets go of its hold, so that the next day's loops do not start held; the scene
    // that leaves has stopped the loops themselves first, so none sounds again on the way out.
    AudioPlayer::getInstance()->releaseLoopingSFXs(AudioPlayer::LoopHold::PausedDay);
    if (bossController_) bossController_->cleanup();
    // What the pause held outside the day's scene (the music's fade, the ads bridge) outlives the day.
    engine::Scene* day = worldView_ ? worldView_->getScene() : nullptr;
    resumeHeld([day](engine::Node* target) { return !day || target->getScene() != day; });
}

void GameWorldController::resumeHeld(const std::function<bool(engine::Node*)>& keep) {
    std::vector<engine::Ref<engine::Node>> targets;
    for (const engine::WeakRef<engine::Node>& held : pausedTargets_) {
        engine::Ref<engine::Node> target = held.lock();
        if (target && keep(target)) targets.push_back(target);
    }
    pausedTargets_.clear();
    engine::Director::getInstance()->getActionManager()->resumeTargets(targets);
}

// ---- Slow motion and darkening -----------------------------------------------------------------------------------

void GameWorldController::addSlowMotion() {
    if (slowMotionCount_++ == 0) scheduler()->setTimeScale(constants::SLOW_MOTION_FACTOR);
}

void GameWorldController::removeSlowMotion() {
    if (slowMotionCount_ <= 0) {
        slowMotionCount_ = 0;
        return;
    }
    if (--slowMotionCount_ == 0) scheduler()->setTimeScale(1.0f);
}

void GameWorldController::addDarkenBackground() {
    if (darkenCount_++ == 0) worldView_->darkenBackground(true);
}

void GameWorldController::removeDarkenBackground() {
    if (darkenCount_ <= 0) {
        darkenCount_ = 0;
        return;
    }
    if (--darkenCount_ == 0) worldView_->darkenBackground(false);
}

void GameWorldController::startSlowMotion() { addSlowMotion(); }
void GameWorldController::stopSlowMotion() { removeSlowMotion(); }
void GameWorldController::startDarkenBackground() { addDarkenBackground(); }
void GameWorldController::stopDarkenBackground() { removeDarkenBackground(); }
