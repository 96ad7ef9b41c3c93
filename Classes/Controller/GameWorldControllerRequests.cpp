// What the spawner, the tutorial and the boss fight ask of the battle controller.

#include <box2d/box2d.h>

#include <cmath>
#include <numbers>

#include "Controller/GameWorldController.h"
#include "Entities/Euis/Euis.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Items/MagicKinds.h"
#include "Entities/Monster/Monster.h"
#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"
#include "Helper/AudioPlayer.h"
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

/// Seconds from the end of the first wave to the hero's remark.
constexpr float AFTER_WAVE_DELAY = 0.5f;
/// The won day: seconds until the hero turns to the camera, and from then until the result panel.
constexpr float WIN_POSE_DELAY = 0.5f;
constexpr float RESULT_PANEL_DELAY = 0.5f;
/// Seconds from the tutorial's day banner to the HUD.
constexpr float TUTORIAL_DAY_START_DELAY = 1.0f;
/// Density of a tutorial monster's body, so that the hero hardly pushes it.
constexpr float TUTORIAL_MONSTER_DENSITY = 1000.0f;

}  // namespace

// ---- Monsters entering the world ---------------------------------------------------------------------------------

void GameWorldController::spawnMonster(Monster* monster) {
    Fortress* fortress = gameWorld_->getFortress();
    monster->setTarget(fortress);
    if (monster->getType() == MONSTER_TYPE_SLIMEY) {
        monster->setTarget(fortress);
        monster->setTargetLocked(true);
    } else if (monster->getType() == MONSTER_TYPE_BOXIE) {
        changeMonsterTargetToAsep(monster);
    }
    gameWorld_->getMonsters().emplace_back(monster);
    worldView_->addMonsterSprite(monster);
}

// ---- The waves ---------------------------------------------------------------------------------------------------

void GameWorldController::firstWaveReady() {
    cutsceneView_->firstWave([this] { spawnController_->activateSpawner(); });
}

void GameWorldController::firstWaveFinished() {
    runAction(sequence(delay(AFTER_WAVE_DELAY), call([this] {
                           // A fallen hero makes no remark, and the spawner goes on at once.
                           cutsceneView_->afterWave([this] { spawnController_->activateSpawner(); },
                                                    gameWorld_->getAsep()->getDead());
                       })));
}

void GameWorldController::finalWaveReady() {
    if (!GameWorld::isBossIncoming(gameWorld_->getCurrentDay())) {
        cutsceneView_->finalWave([this] { spawnController_->activateSpawner(); });
        return;
    }
    // On a boss day the boss comes in the final wave's place, and the spawner stays off.
    bossController_ = engine::make<BossController>();
    bossController_->initWithGameWorld(gameWorld_.get(), physicWorld_.get(), worldView_, cutsceneView_);
    bossController_->setDelegate(this);
    bossController_->startBossFight();
}

void GameWorldController::finalWaveFinished() {
    if (!endDay(DayOutcome::WON)) return;
    if (playingScene_) playingScene_->setKeyboardEnabledGameControl(false);
    runAction(sequence(delay(WIN_POSE_DELAY), call([this] {
                           b2Body* body = gameWorld_->getAsep()->getPhysicBody();
                           body->SetLinearVelocity(b2Vec2(0, 0));
                           body->SetTransform(body->GetPosition(), Asep::FACING_DOWN);
                           AudioPlayer::getInstance()->playSFX(ResourceList::getInstance()->winningSfx());
                       }),
                       delay(RESULT_PANEL_DELAY), call([this] {
                           if (playingScene_) playingScene_->levelFinish();
                       })));
    controlView_->showController(false, true);
    AudioPlayer::getInstance()->fadeStopBGM(MUSIC_FADE_SECONDS);
}

// ---- The tutorial ------------------------------------------------------------------------------------------------

void GameWorldController::moveAsepToX(float x, float y) { moveWithX(x, y); }

void GameWorldController::spawnTutorialMonster(engine::Vec2 point) {
    spawnTutorialRing(point, 3, 3.5f, -std::numbers::pi_v<float> / 6, 0.15f);
}

void GameWorldController::spawnTutorialMonsterGroup(engine::Vec2 point) {
    spawnTutorialRing(point, 6, 0.75f, 0, 0.01f);
}

void GameWorldController::spawnTutorialRing(engine::Vec2 centre, int count, float radius, float phase, float interval) {
    for (int i = 0; i < count; ++i) {
        float angle = phase + i * 2 * std::numbers::pi_v<float> / count;
        engine::Vec2 at = centre + engine::Vec2(std::cos(angle), std::sin(angle)) * radius;
        runAction(sequence(delay(interval * i), call([this, at] {
                               engine::Ref<Monster> monster =
                                   Monster::create(MONSTER_TYPE_JELLYPO, 1, physicWorld_.get(), at);
                               spawnMonster(monster);
                               worldView_->viewSmokeFromMonster(monster);
                               b2Body* body = monster->getPhysicBody();
                               body->GetFixtureList()->SetDensity(TUTORIAL_MONSTER_DENSITY);
                               body->ResetMassData();
                               changeMonsterTargetToAsep(monster);
                           })));
    }
}

void GameWorldController::destroyAllMonsters() {
    for (Monster* monster : gameWorld_->getMonsters()) {
        // One whose end has begun already has its own way out.
        if (monster->getIgnored()) continue;
        monster->animateDie(call([this, monster] { queueDying(monster); }));
    }
}

void GameWorldController::tutorialFinished() {
    PlayerState* state = PlayerState::getInstance();
    state->setTutorialPlayed(true);
    state->saveGame();
    if (auto* ice = dynamic_cast<MagicIce1*>(gameWorld_->getEuis()->getSkill(0))) {
        ice->setFreezeDuration(ice->getFreezeDuration() / TUTORIAL_FREEZE_FACTOR);
    }
    cutsceneView_->showCurrentDay([this] {
        runAction(sequence(delay(TUTORIAL_DAY_START_DELAY), call([this] {
                               controlView_->setJoystickToFloat(true);
                               awaitPlayer();
                           })));
    });
    if (playingScene_) playingScene_->startMusic();
}

// ---- The boss fight ----------------------------------------------------------------------------------------------

void GameWorldController::spawnBoss(engine::Vec2 point, int level) {
    engine::Ref<Monster> boss = Monster::create(MONSTER_TYPE_JACKY, level, physicWorld_.get(), point);
    if (!boss) return;
    spawnMonster(boss);
    changeMonsterTargetToAsep(boss);
    bossController_->bossSpawned(boss);
}

void GameWorldController::bossSpawningMinions(int n) { spawnController_->spawnAdditionalMonster(n); }

void GameWorldController::bossFightFinished() {
    if (!endDay(DayOutcome::WON)) return;
    // As on any won day, the back key waits for the result panel, so no pause panel opens under it.
    if (playingScene_) playingScene_->setKeyboardEnabledGameControl(false);
    controlView_->showController(false, true);
    if (playingScene_) playingScene_->levelFinish();
}

void GameWorldController::finalBossFightFinished() {
    if (!endDay(DayOutcome::WON)) return;
    if (playingScene_) playingScene_->setKeyboardEnabledGameControl(false);
    controlView_->showController(false, true);
    cutsceneView_->finalStory([this] {
        // Saved at once: the title menu that follows may be left without another save.
        PlayerState* state = PlayerState::getInstance();
        state->setGameFinished(true);
        state->saveGame();
        if (playingScene_) playingScene_->gameCompleted();
    });
}

void GameWorldController::enableControllerForFinalBlow() {
    controlView_->enableController(true);
    // The fight goes on, and the back key pauses it again.
    if (playingScene_) playingScene_->setKeyboardEnabledGameControl(true);
}
