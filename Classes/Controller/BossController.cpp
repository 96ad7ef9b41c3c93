#include "Controller/BossController.h"

#include <box2d/box2d.h>

#include <cstdio>
#include <limits>

#include "Engine/actions/Action.h"
#include "Entities/Bullet/Bullet.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Monster/Monster9.h"
#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"
#include "Helper/AudioPlayer.h"
#include "Helper/Helper.h"
#include "Preferences/Constants.h"
#include "Preferences/ResourceList.h"
#include "View/Playing/CutsceneLayer.h"
#include "View/Playing/GameWorldLayer.h"

using engine::call;
using engine::delay;
using engine::sequence;
using engine::Vec2;

namespace {

/// The staging: seconds before the mage speaks, and the music's fade under her words.
constexpr float STAGING_DELAY = 0.5f;
constexpr float STAGING_MUSIC_FADE = 2.0f;
constexpr const char* FOREBODING = "I have a bad feeling about this...";

/// Where the boss comes in and how strong it is, by map.
struct Arrival {
    Vec2 point;  // metres
    int level;
};
constexpr Arrival ARRIVALS[WORLDMAP_TYPE_COUNT] = {
    {{constants::WORLD_WIDTH, 0}, 1}, {{0, 0}, 2}, {{0, 0}, 3}, {{constants::WORLD_WIDTH, 0}, 4},
    {{constants::WORLD_WIDTH, 0}, 5},
};

/// While the hero stands beyond both bounds (metres), the boss goes for the fortress and decides nothing. Only the
/// forest and the cave have such a corner, and the cave's lies past the world's top edge, out of the hero's reach.
struct FortressZone {
    float x;
    float y;
};
constexpr float NOWHERE = std::numeric_limits<float>::infinity();
constexpr FortressZone FORTRESS_ZONES[WORLDMAP_TYPE_COUNT] = {
    {17.5f, 20.625f / constants::HEIGHT_SCALING}, {NOWHERE, NOWHERE}, {NOWHERE, NOWHERE},
    {25.25f, 23.5f / constants::HEIGHT_SCALING},  {NOWHERE, NOWHERE},
};

/// Seconds between decisions.
constexpr float DECISION_INTERVAL = 0.5f;
/// The pause after a skill, seconds: 2 give or take 1.
constexpr float AFTER_SKILL_PAUSE = 2.0f;
constexpr float AFTER_SKILL_SPREAD = 1.0f;
/// The pause after a heal, seconds.
constexpr float AFTER_HEAL_PAUSE = 6.0f;
/// The last boss heals when its HP falls to this share of its maximum.
constexpr float HEAL_THRESHOLD = 0.25f;
/// Fewer monsters than this in the world, the boss counting, let it summon.
constexpr size_t SUMMON_CROWD = 3;
/// Metres between the boss and the hero beyond which a teleport and a slash may start, and the lightning.
constexpr float TELEPORT_DISTANCE = 2.0f;
constexpr float SLASH_DISTANCE = 2.0f;
constexpr float LIGHTNING_DISTANCE = 1.5f;
/// Metres behind the hero where a teleport lands.
constexpr float BEHIND_HERO = 1.0f;
/// The lightning aims where the hero will be this many seconds on.
constexpr float LIGHTNING_LEAD = 0.65f;
/// A strike takes this many times the boss's attack from the hero.
constexpr float LIGHTNING_DAMAGE_FACTOR = 2.0f;

/// Seconds from the hero's fall to the boss's move to the fortress; metres beyond which it moves, and from the
/// fortress where it lands.
constexpr float HERO_DEAD_DELAY = 1.0f;
constexpr float FORTRESS_FAR = 6.5f;
constexpr float FORTRESS_LANDING = 5.0f;
/// Once the last boss has risen it no longer goes to the fortress, seconds.
constexpr float NEVER = 3600;

/// The last boss's death: the music's fade under its explosion, seconds.
constexpr float FINAL_MUSIC_FADE = 2.5f;

}  // namespace

BossController::BossController() = default;
BossController::~BossController() = default;

bool BossController::initWithGameWorld(GameWorld* world, b2World* physicWorld, GameWorldLayer* worldView,
                                       CutsceneLayer* cutsceneView) {
    if (!engine::Node::init()) return false;
    // Never in a scene, yet it times its own steps.
    setRunningOffStage();
    gameWorld_ = world;
    physicWorld_ = physicWorld;
    worldView_ = worldView;
    cutsceneView_ = cutsceneView;
    darkLightningSkill_ = nullptr;
    return true;
}

Monster* BossController::getBossObject() const { return boss_; }

// ---- The boss's arrival ------------------------------------------------------------------------------------------

void BossController::startBossFight() {
    runAction(sequence(delay(STAGING_DELAY), call([this] {
                           cutsceneView_->showTextbox(CHATBOX_EUIS, FOREBODING, true, [this] {
                               cutsceneView_->bossWarning([this] { spawnBoss(); });
                               playSound(ResourceList::getInstance()->bossWarning());
                           });
                           AudioPlayer::getInstance()->fadeStopBGM(STAGING_MUSIC_FADE);
                       })));
}

void BossController::spawnBoss() {
    const Arrival& arrival = ARRIVALS[PlayerState::getInstance()->currentWorldmap()];
    if (delegate_) delegate_->spawnBoss(arrival.point, arrival.level);
    AudioPlayer::getInstance()->playBGM(ResourceList::getInstance()->bossBgm());
}

void BossController::bossSpawned(Monster* boss) {
    boss_ = dynamic_cast<Monster9*>(boss);
    if (!boss_) return;
    decisionTimer_ = START_SKILL_TIMER;
    globalCooldown_ = GLOBAL_COOLDOWN;
    skillCooldown_ = SKILL_COOLDOWN;
    teleported_ = false;
    heroDeadTimer_ = HERO_DEAD_DELAY;
    finalSummonsLeft_ = FINAL_HEALS;
    finalPhaseDone_ = false;
    // Three strikes a second apart, each reaching 1.5 m, as the barrage starts out.
    darkLightningSkill_ = DarkLightningSkill::create();
    darkLightningSkill_->setDamage(int(LIGHTNING_DAMAGE_FACTOR * float(boss_->getAtk())));
}

// ---- The frame step ----------------------------------------------------------------------------------------------

void BossController::update(float dt) {
    if (!boss_) return;
    Asep* hero = gameWorld_->getAsep();
    if (!boss_->getIgnored() && !hero->getDead()) {
        if (globalCooldown_ > 0) globalCooldown_ -= dt;
        for (float& cooldown : skillCooldown_) {
            if (cooldown > 0) cooldown -= dt;
        }

        // Out of the boss's reach, the hero leaves it the fortress, and it waits to decide.
        const Vec2 heroAt = hero->getPositionInVec2();
        const FortressZone& zone = FORTRESS_ZONES[gameWorld_->getMapType()];
        const bool hidden = heroAt.x > zone.x && heroAt.y > zone.y;
        boss_->setTarget(hidden ? static_cast<PhysicObject*>(gameWorld_->getFortress()) : hero);

        if (decisionTimer_ > 0) decisionTimer_ -= dt;
        if (decisionTimer_ <= 0 && boss_->canAttack() && !hidden) {
            decisionTimer_ = DECISION_INTERVAL;
            callForSkill();
        }

        // Tested after the decision, so that a barrage's first strike comes in the frame it begins.
        darkLightningSkill_->update(dt);
        if (darkLightningSkill_->isReady()) {
            const b2Vec2 velocity = hero->getPhysicBody()->GetLinearVelocity();
            const Vec2 aim = heroAt + Vec2(velocity.x, velocity.y) * LIGHTNING_LEAD;
            darkLightningSkill_->addTarget(aim, worldView_, [this, aim] { strike(aim); });
            playSound(ResourceList::getInstance()->monsterJackyLightningCharge());
        }
    }
    if (hero->getDead()) afterHeroFell(dt);
}

void BossController::afterHeroFell(float dt) {
    if (heroDeadTimer_ > 0) heroDeadTimer_ -= dt;
    if (heroDeadTimer_ > 0 || teleported_) return;
    // Decided once: a boss already near the fortress stays where it is.
    teleported_ = true;
    Fortress* fortress = gameWorld_->getFortress();
    if (Helper::distance_between_point(fortress->getPositionInVec2(), boss_->getPositionInVec2()) <= FORTRESS_FAR)
        return;
    boss_->animateTeleport(call([this, fortress] {
        const Vec2 from = fortress->getPositionInVec2();
        const Vec2 side = (boss_->getPositionInVec2() - from).normalized();
        boss_->teleportTo(from + side * FORTRESS_LANDING, gameWorld_->getAsep()->getPositionInVec2());
    }));
}

// ---- Decisions and skills ----------------------------------------------------------------------------------------

void BossController::callForSkill() {
    if (globalCooldown_ > 0) return;

    PlayerState* state = PlayerState::getInstance();
    const bool lastStandDue = state->getCurrentDay() == GameWorld::LAST_DAY && !state->getGameFinished() &&
                              float(boss_->getHp()) <= HEAL_THRESHOLD * float(boss_->getMaxHP());
    if (lastStandDue && finalSummonsLeft_ > 0) {
        // The cast keeps the boss from deciding again until the heal lands.
        boss_->animateSpawnMonsters(call([this] {
            boss_->applyDamage(-(boss_->getMaxHP() - boss_->getHp()));
            --finalSummonsLeft_;
            globalCooldown_ = AFTER_HEAL_PAUSE;
        }));
        playSound(ResourceList::getInstance()->monsterJackySpawnMonsters());
        char countdown[16];
        std::snprintf(countdown, sizeof countdown, "%d...", finalSummonsLeft_);
        cutsceneView_->addNotification(countdown);
        return;
    }

    // One draw of the four, each as likely; a skill that is cooling down or whose rule fails waits for a later
    // decision.
    const auto skill = BossSkill(Helper::random_index(BOSS_SKILL_COUNT));
    if (skillCooldown_[skill] > 0 || !canUse(skill)) return;
    globalCooldown_ = SKILL_BUSY;
    switch (skill) {
        case BOSS_SKILL_SPAWN_MONSTER:
            executeSkillSpawnMonster();
            break;
        case BOSS_SKILL_TELEPORT:
            executeSkillTeleport();
            break;
        case BOSS_SKILL_ULTIMATE_SLASH:
            executeSkillUltimateSlash();
            break;
        default:
            executeSkillDarkLightning();
            break;
    }
}

bool BossController::canUse(BossSkill skill) const {
    const float apart =
        Helper::distance_between_point(boss_->getPositionInVec2(), gameWorld_->getAsep()->getPositionInVec2());
    switch (skill) {
        case BOSS_SKILL_SPAWN_MONSTER:
            return gameWorld_->getMonsters().size() < SUMMON_CROWD;
        case BOSS_SKILL_TELEPORT:
            return apart > TELEPORT_DISTANCE;
        case BOSS_SKILL_ULTIMATE_SLASH:
            return apart > SLASH_DISTANCE;
        default:
            return apart > LIGHTNING_DISTANCE;
    }
}

void BossController::finishSkill(BossSkill skill) {
    skillCooldown_[skill] = SKILL_COOLDOWN[skill];
    globalCooldown_ = Helper::random_with_error(AFTER_SKILL_PAUSE, AFTER_SKILL_SPREAD);
}

// A skill that ends after the boss has been beaten does no more than its bookkeeping: the field has been cleared,
// and nothing of the boss's may reach it again, not even a sound over the defeat dialogue.

void BossController::executeSkillSpawnMonster() {
    boss_->animateSpawnMonsters(call([this] {
        if (!boss_->getIgnored() && delegate_) {
            delegate_->bossSpawningMinions(TOTAL_MONSTER_SPAWN + 2 * PlayerState::getInstance()->currentWorldmap());
        }
        finishSkill(BOSS_SKILL_SPAWN_MONSTER);
    }));
    playSound(ResourceList::getInstance()->monsterJackySpawnMonsters());
}

void BossController::executeSkillTeleport() {
    boss_->animateTeleport(call([this] {
        if (!boss_->getIgnored()) {
            // Behind the hero, against the way he faces.
            const b2Body* hero = gameWorld_->getAsep()->getPhysicBody();
            const Vec2 heroAt(hero->GetPosition().x, hero->GetPosition().y);
            boss_->teleportTo(heroAt - Helper::angle_to_vector_cg(hero->GetAngle()) * BEHIND_HERO, heroAt);
            playSound(ResourceList::getInstance()->monsterJackyTeleportAppear());
        }
        finishSkill(BOSS_SKILL_TELEPORT);
    }));
    playSound(ResourceList::getInstance()->monsterJackyTeleportDisappear());
}

void BossController::executeSkillUltimateSlash() {
    boss_->animateSuperSlash(call([this] {
        if (!boss_->getIgnored()) {
            engine::Ref<Bullet> slash = boss_->superSlash(physicWorld_);
            if (slash) {
                gameWorld_->getBullets().push_back(slash);
                worldView_->addBulletSprite(slash);
            }
            playSound(ResourceList::getInstance()->monsterJackySlashImpact());
        }
        finishSkill(BOSS_SKILL_ULTIMATE_SLASH);
    }));
    playSound(ResourceList::getInstance()->monsterJackySlashCharge());
}

void BossController::executeSkillDarkLightning() {
    // The frame step fires the strikes while the cast plays.
    darkLightningSkill_->activate();
    boss_->animateLightning(call([this] { finishSkill(BOSS_SKILL_DARK_LIGHTNING); }));
}

void BossController::strike(Vec2 point) {
    // A bolt already on its way when the boss falls lands on a field that is no longer its own.
    if (boss_->getIgnored()) return;
    Asep* hero = gameWorld_->getAsep();
    if (Helper::distance_between_point(hero->getPositionInVec2(), point) <= darkLightningSkill_->getRadius()) {
        hero->applyDamage(darkLightningSkill_->getDamage());
    }
    playSound(ResourceList::getInstance()->monsterJackyLightningImpact());
}

// ---- The boss's fall ---------------------------------------------------------------------------------------------

void BossController::bossDefeated() {
    if (!boss_) return;
    PlayerState* state = PlayerState::getInstance();
    ResourceList* list = ResourceList::getInstance();
    if (state->getCurrentDay() != GameWorld::LAST_DAY || state->getGameFinished()) {
        // The boss flees, swearing revenge, and the day is won.
        cutsceneView_->bossDefeated(
            gameWorld_->getMapType(),
            [this, list] {
                boss_->animateDisappear();
                playSound(list->monsterJackyTeleportDisappear());
            },
            [this] {
                if (delegate_) delegate_->bossFightFinished();
            });
    } else if (!finalPhaseDone_) {
        cutsceneView_->finalBossDefeated1([this] { rise(); });
    } else {
        cutsceneView_->finalBossDefeated2(
            [this, list] {
                boss_->animateExplosion();
                playSound(list->monsterDeadSfx(MONSTER_TYPE_BOXIE));
                AudioPlayer::getInstance()->fadeStopBGM(FINAL_MUSIC_FADE);
            },
            [this] {
                if (delegate_) delegate_->finalBossFightFinished();
            });
    }
}

void BossController::rise() {
    boss_->resurrect();
    if (delegate_) delegate_->enableControllerForFinalBlow();
    finalPhaseDone_ = true;
    heroDeadTimer_ = NEVER;
}
