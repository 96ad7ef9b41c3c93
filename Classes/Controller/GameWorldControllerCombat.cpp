// Combat: what a bullet does to whatever it touches, with the hero's orbs, dodges, defence, critical hits and the
// combo; how every monster notices, turns, walks and attacks each frame; the melee hit, the ranged shot and the
// bomber's blast; deaths and their rewards; and the fall of the boss.

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "Controller/GameWorldController.h"
#include "Engine/actions/Action.h"
#include "Engine/scene/Director.h"
#include "Entities/Buff/Buff.h"
#include "Entities/Bullet/Bullet.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Items/Orb.h"
#include "Entities/Monster/Monster.h"
#include "Entities/Monster/Monster9.h"
#include "Entities/Monster/MonsterKinds.h"
#include "Entities/Monster/MonsterSprite.h"
#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"
#include "Helper/AudioPlayer.h"
#include "Helper/Helper.h"
#include "Preferences/Constants.h"
#include "Preferences/ResourceList.h"
#include "View/Playing/CutsceneLayer.h"
#include "View/Playing/GameControlLayer.h"
#include "View/Playing/GameWorldLayer.h"
#include "View/Playing/PlayingScene.h"

namespace {

constexpr float PI = std::numbers::pi_v<float>;
/// Kills in the tutorial's kill step that end it.
constexpr int TUTORIAL_KILLS = 3;
/// Seconds between the boss's retreat and what follows its fall.
constexpr float BOSS_DEFEATED_DELAY = 0.5f;
/// Push of the bomber's blast at its centre, per unit of the body's mass.
constexpr float BLAST_IMPULSE = 10.0f;
/// Volume of an attack heard from a screen's width away or farther.
constexpr float FAR_ATTACK_VOLUME = 0.15f;

b2Vec2 unit(b2Vec2 v) {
    v.Normalize();
    return v;
}

/// Whether a body faces a point within half of the monsters' sight cone.
bool isFacing(const b2Body* body, b2Vec2 point) {
    float diff = body->GetAngle() - Helper::vector_to_angle(point - body->GetPosition());
    if (diff > PI) {
        diff -= 2 * PI;
    } else if (diff < -PI) {
        diff += 2 * PI;
    }
    return std::fabs(diff) <= Monster::MONSTERS_SIGHT_ANGLE / 2;
}

/// The orbs a bullet carries, one slot per kind; a later orb of a kind takes the place of an earlier one.
struct OrbSlots {
    explicit OrbSlots(const std::vector<engine::Ref<Orb>>& orbs) {
        for (const engine::Ref<Orb>& orb : orbs) slots[orb->getType()] = orb.get();
    }
    /// The orb of a kind, as its own class, or null.
    template <class Kind>
    Kind* get(OrbType type) const {
        return static_cast<Kind*>(slots[type]);
    }

private:
    std::array<Orb*, ORB_TYPE_COUNT> slots{};
};

/// A fraction of a full amount by a distance within a reach: all of it at 0, none at the reach.
float falloff(float distance, float reach) { return (reach - distance) / reach; }

}  // namespace

// ---- Contacts ------------------------------------------------------------------------------------------------------

void GameWorldController::beginContact(b2Contact* contact) {
    PhysicObject* a = PhysicObject::fromBody(contact->GetFixtureA()->GetBody());
    PhysicObject* b = PhysicObject::fromBody(contact->GetFixtureB()->GetBody());
    auto* shot = dynamic_cast<Bullet*>(a);
    PhysicObject* other = b;
    if (!shot) {
        shot = dynamic_cast<Bullet*>(b);
        other = a;
    }
    if (!shot) return;

    if (auto* monster = dynamic_cast<Monster*>(other)) {
        bullet(shot, monster);
    } else if (auto* asep = dynamic_cast<Asep*>(other)) {
        bullet(shot, asep);
    } else if (auto* fortress = dynamic_cast<Fortress*>(other)) {
        bullet(shot, fortress);
    } else if (shot->getType() != BULLET_TYPE_BOSS_SLASH) {
        // Obstacles, the world's edge and the terrain stop every shot but the boss's slash.
        explodeBullet(shot);
    }
}

void GameWorldController::endContact(b2Contact*) {}
void GameWorldController::preSolve(b2Contact*, const b2Manifold*) {}
void GameWorldController::postSolve(b2Contact*, const b2ContactImpulse*) {}

void GameWorldController::bullet(Bullet* bullet, Monster* monster) {
    if (monster->getDead() || monster->getIgnored()) return;
    if (!bullet->isPlayerBullet()) {
        // The boss's slash cuts down every monster in its way, unpaid; other enemy shots pass their own side.
        if (bullet->getType() == BULLET_TYPE_BOSS_SLASH && monster->getType() != MONSTER_TYPE_JACKY) {
            monster->animateDie(engine::call([this, monster] { queueDying(monster); }));
            playSound(ResourceList::getInstance()->monsterDeadSfx(monster->getType()));
        }
        return;
    }

    // The ghosty evades most shots, but none that carries the magical orb.
    const bool trueStrike = std::any_of(bullet->getOrbs().begin(), bullet->getOrbs().end(),
                                        [](const engine::Ref<Orb>& orb) { return orb->getType() == ORB_TYPE_MAGICAL; });
    float missChance = 0;
    if (monster->getType() == MONSTER_TYPE_GHOSTY && !trueStrike) {
        missChance = static_cast<Monster7*>(monster)->getMissChance();
    }
    if (Helper::activate_with_chance(missChance)) {
        monster->getSprite()->miss();
    } else {
        landHit(bullet, monster);
    }

    // A shot from farther up the field strikes the monster's far side, out of sight, and simply vanishes; one
    // from nearer bursts in view.
    if (gameWorld_->getAsep()->getPosition().y > monster->getPosition().y) {
        bullet->disableCollision();
        queueDying(bullet);
    } else {
        explodeBullet(bullet);
    }
}

void GameWorldController::landHit(Bullet* bullet, Monster* monster) {
    const OrbSlots orbs(bullet->getOrbs());
    int damage = bullet->getDamage();
    float def = monster->getDef();

    if (auto* slow = orbs.get<OrbSlow>(ORB_TYPE_SLOW); slow && slow->triggered()) {
        monster->addBuff(BuffSlow::create(slow->getDuration(), slow->getPercentage()));
    }
    if (auto* freeze = orbs.get<OrbFreeze>(ORB_TYPE_FREEZE); freeze && freeze->triggered()) {
        monster->addBuff(BuffFreeze::create(freeze->getDuration()));
    }
    if (auto* burn = orbs.get<OrbBurn>(ORB_TYPE_BURN); burn && burn->triggered()) {
        // The burn's ticks are a share of the bullet's damage before defence.
        engine::Ref<BuffBurn> buff =
            BuffBurn::create(burn->getDuration(), static_cast<int>(burn->getDps() * static_cast<float>(damage)));
        buff->setInterval(1.0f);
        monster->addBuff(buff);
    }
    if (auto* pullback = orbs.get<OrbPullback>(ORB_TYPE_PULLBACK)) {
        b2Body* body = monster->getPhysicBody();
        const b2Vec2 push = unit(bullet->getPhysicBody()->GetLinearVelocity());
        body->ApplyLinearImpulse(pullback->getImpulse() * body->GetMass() * push, body->GetWorldCenter(), true);
        monster->miniStun(0.1f);
    }
    if (auto* magical = orbs.get<OrbMagical>(ORB_TYPE_MAGICAL)) def *= magical->getDefenseMultiplier();
    damage = static_cast<int>(static_cast<float>(damage) - static_cast<float>(damage) * def);
    if (auto* critical = orbs.get<OrbCritical>(ORB_TYPE_CRITICAL); critical && critical->triggered()) {
        damage = static_cast<int>(static_cast<float>(damage) * critical->getMultiplier());
        monster->getSprite()->critical();
    }

    monster->applyDamage(damage);
    playSound(ResourceList::getInstance()->monsterHitSfx(monster->getType()));
    if (auto* lifesteal = orbs.get<OrbLifesteal>(ORB_TYPE_LIFESTEAL); lifesteal && lifesteal->triggered()) {
        gameWorld_->getAsep()->restoreHealth(damage);
    }
    changeMonsterTargetToAsep(monster);
    countCombo();
}

void GameWorldController::countCombo() {
    GameWorld* world = gameWorld_.get();
    if (world->getComboDelay() > 0) {
        world->setComboCounter(world->getComboCounter() + 1);
        world->setComboDelay(constants::COMBO_DELAY);
        if (world->getComboCounter() >= constants::COMBO_ACTIVATION_VALUE) {
            cutsceneView_->combo(world->getComboCounter(), world->getMaxCombo());
        }
    } else {
        world->setComboCounter(1);
        world->setComboDelay(constants::COMBO_DELAY);
    }
}

void GameWorldController::bullet(Bullet* bullet, Asep* asep) {
    if (asep->getDead() || bullet->isPlayerBullet()) return;
    asep->applyDamage(bullet->getDamage());
    if (bullet->getType() != BULLET_TYPE_BOSS_SLASH) explodeBullet(bullet);
}

void GameWorldController::bullet(Bullet* bullet, Fortress* fortress) {
    if (!bullet->isPlayerBullet()) {
        fortress->applyDamage(bullet->getDamage());
        showFortressHurt();
    }
    explodeBullet(bullet);
}

void GameWorldController::explodeBullet(Bullet* bullet) {
    bullet->explode([this, bullet] { queueDying(bullet); });
}

void GameWorldController::showFortressHurt() {
    const engine::Vec2 position = gameWorld_->getFortress()->getPositionInVec2();
    if (!worldView_->isPointInsideScreen(position, 0)) {
        cutsceneView_->bloodNotification(worldView_->getPositionId(position));
    }
}

// ---- Monsters ------------------------------------------------------------------------------------------------------

void GameWorldController::changeMonsterTargetToAsep(Monster* monster) {
    Asep* asep = gameWorld_->getAsep();
    if (asep->getDead() || monster->getTargetLocked()) return;
    monster->setTarget(asep);
    monster->setTargetLocked(true);
}

void GameWorldController::attackAsep(Monster* monster) { changeMonsterTargetToAsep(monster); }

void GameWorldController::updateMonsters(float dt) {
    const bool frozen = gameOver_ || (tutorialController_ && tutorialController_->getMonsterDisabled());
    // A copy: nothing here adds monsters, but the list must not move under a step that reaches far.
    const std::vector<engine::Ref<Monster>> monsters = gameWorld_->getMonsters();
    for (const engine::Ref<Monster>& monster : monsters) {
        monster->update(dt);
        // A monster whose end has begun (cut down, swallowed, exploding, retreating) has no will left.
        if (monster->getIgnored()) continue;
        if (monster->getDead()) {
            startMonsterEnd(monster.get());
        } else if (monster->getTarget()) {
            driveMonster(monster.get(), frozen);
        }
    }
}

void GameWorldController::driveMonster(Monster* monster, bool frozen) {
    b2Body* body = monster->getPhysicBody();
    Asep* asep = gameWorld_->getAsep();
    // The gap to the target before any change of target in this step.
    const float gap = Helper::distance_between_body(body, monster->getTarget()->getPhysicBody());

    if (monster->canResponse()) {
        if (!monster->getTargetLocked() && !asep->getDead()) {
            const float centres = (asep->getPosition() - body->GetPosition()).Length();
            if (centres < Monster::MONSTERS_SIGHT_RANGE &&
                (centres < Monster::MONSTERS_SIGHT_RANGE / 3 || isFacing(body, asep->getPosition()))) {
                changeMonsterTargetToAsep(monster);
            }
        }
        const b2Vec2 toTarget = monster->getTarget()->getPosition() - body->GetPosition();
        body->SetTransform(body->GetPosition(), Helper::vector_to_angle(toTarget));
    }

    const float reach = monster->getMelee() ? Monster::MONSTERS_MELEE_CONST : monster->getRange();
    if (monster->canMove() && !frozen && body->GetLinearVelocity().Length() < monster->getMoveSpeed() && gap > reach) {
        // Up to walking speed in one step, towards the target.
        const b2Vec2 toTarget = unit(monster->getTarget()->getPosition() - body->GetPosition());
        const b2Vec2 change = monster->getMoveSpeed() * toTarget - body->GetLinearVelocity();
        body->ApplyLinearImpulse(body->GetMass() * change, body->GetWorldCenter(), true);
    }

    if (!monster->canAttack() || frozen || gap > reach) return;
    if (monster->getType() == MONSTER_TYPE_BOXIE) {
        // In reach the bomber blows itself up; its end follows in the next step.
        static_cast<Monster6*>(monster)->suicide();
    } else if (monster->getMelee()) {
        monster->animateAttack(engine::call([this, monster] { meleeHit(monster); }));
    } else {
        monster->animateAttack(engine::call([this, monster] { rangedShot(monster); }));
    }
}

void GameWorldController::startMonsterEnd(Monster* monster) {
    switch (monster->getType()) {
        case MONSTER_TYPE_BOXIE: {
            auto* bomber = static_cast<Monster6*>(monster);
            bomber->animateSuicide(engine::call([this, bomber] { blast(bomber); }),
                                   engine::call([this, bomber] { queueDying(bomber); }));
            playSound(ResourceList::getInstance()->monsterAttackSfx(MONSTER_TYPE_BOXIE));
            break;
        }
        case MONSTER_TYPE_JACKY:
            // The boss is neither paid nor removed here: the boss fight stages its end.
            if (!bossController_) break;
            static_cast<Monster9*>(monster)->retreat();
            // No pause panel opens over the fall and the words that follow it. A day already lost keeps its key
            // for the game-over panel.
            if (playingScene_ && !gameOver_) playingScene_->setKeyboardEnabledGameControl(false);
            runAction(engine::sequence(engine::delay(BOSS_DEFEATED_DELAY), engine::call([this] { bossFallen(); })));
            break;
        default:
            monster->animateDie(engine::call([this, monster] { queueDying(monster); }));
            addMonsterKilled(monster);
            break;
    }
}

void GameWorldController::meleeHit(Monster* monster) {
    PhysicObject* target = monster->getTarget();
    if (target) {
        b2Body* body = monster->getPhysicBody();
        const bool inReach = Helper::distance_between_body(body, target->getPhysicBody()) <= monster->getRange();
        if (inReach && isFacing(body, target->getPosition())) {
            if (auto* asep = dynamic_cast<Asep*>(target)) {
                asep->applyDamage(monster->getAtk());
            } else if (auto* fortress = dynamic_cast<Fortress*>(target)) {
                fortress->applyDamage(monster->getAtk());
                showFortressHurt();
            }
        }
    }
    playAttackSound(monster);
}

void GameWorldController::rangedShot(Monster* monster) {
    if (auto* shooter = dynamic_cast<RangedMonsterDelegate*>(monster)) {
        if (engine::Ref<Bullet> shot = shooter->shoot(physicWorld_.get())) {
            gameWorld_->getBullets().push_back(shot);
            worldView_->addBulletSprite(shot.get());
        }
    }
    playAttackSound(monster);
}

void GameWorldController::blast(Monster6* bomber) {
    const float reach = bomber->getExplosionRadius();
    const float full = static_cast<float>(bomber->getExplosionDamage());
    b2Body* centre = bomber->getPhysicBody();
    auto gapTo = [centre](const PhysicObject* other) {
        return Helper::distance_between_body(centre, other->getPhysicBody());
    };
    auto push = [centre, reach](PhysicObject* other, float gap) {
        b2Body* body = other->getPhysicBody();
        const b2Vec2 away = unit(body->GetPosition() - centre->GetPosition());
        body->ApplyLinearImpulse(falloff(gap, reach) * BLAST_IMPULSE * away, body->GetWorldCenter(), true);
    };

    Fortress* fortress = gameWorld_->getFortress();
    if (const float gap = gapTo(fortress); gap <= reach) {
        // The dome takes half.
        fortress->applyDamage(static_cast<int>(falloff(gap, reach) * full) / 2);
        showFortressHurt();
    }
    Asep* asep = gameWorld_->getAsep();
    if (const float gap = gapTo(asep); gap <= reach) {
        push(asep, gap);
        asep->applyDamage(static_cast<int>(falloff(gap, reach) * full));
    }
    const std::vector<engine::Ref<Monster>> monsters = gameWorld_->getMonsters();
    for (const engine::Ref<Monster>& other : monsters) {
        if (other.get() == bomber) continue;
        const float gap = gapTo(other.get());
        if (gap > reach) continue;
        push(other.get(), gap);
        const int damage = static_cast<int>(falloff(gap, reach) * full);
        other->applyDamage(static_cast<int>(static_cast<float>(damage) - static_cast<float>(damage) * other->getDef()));
    }
    addMonsterKilled(bomber);
}

void GameWorldController::playAttackSound(Monster* monster) {
    // Full volume within half a screen of its centre, fading to a murmur at a screen's width.
    const engine::Vec2 centre = worldView_->getCenterPoint();
    const float away = Helper::distance_between_point(centre, monster->getPositionInVec2());
    const float width = engine::Director::getInstance()->getVisibleSize().width / constants::PTM_RATIO;
    float volume = FAR_ATTACK_VOLUME;
    if (away <= width / 2) {
        volume = 1.0f;
    } else if (away <= width) {
        volume = FAR_ATTACK_VOLUME + (1 - FAR_ATTACK_VOLUME) * (1 - (away - width / 2) / (width / 2));
    }
    AudioPlayer::getInstance()->playSFX(ResourceList::getInstance()->monsterAttackSfx(monster->getType()), volume);
}

// ---- Deaths and rewards --------------------------------------------------------------------------------------------

void GameWorldController::addMonsterKilled(Monster* monster) {
    GameWorld* world = gameWorld_.get();
    PlayerState* player = PlayerState::getInstance();
    ResourceList* resources = ResourceList::getInstance();
    world->setMonsterKilled(world->getMonsterKilled() + 1);
    player->killMonster(monster->getType());
    playSound(resources->monsterDeadSfx(monster->getType()));

    world->setCoinCollected(world->getCoinCollected() + monster->getCoin());
    player->addCoin(monster->getCoin());

    if (Helper::random_between(0, 1) < constants::GEM_RANDOM_CHANCE) {
        worldView_->viewGemFromMonster(monster);
        world->setGemCollected(world->getGemCollected() + 1);
        player->addGem(1);
        playSound(resources->gemAcquiredSfx());
    }

    if (tutorialController_ && tutorialController_->getTrackingMonsterKill()) {
        tutorialController_->setMonsterKilled(tutorialController_->getMonsterKilled() + 1);
        if (tutorialController_->getMonsterKilled() >= TUTORIAL_KILLS) tutorialController_->monsterKillTracked();
    }
}

void GameWorldController::suckMonster(Monster* monster) {
    monster->animateSucked(engine::call([this, monster] { queueDying(monster); }));
    addMonsterKilled(monster);
}

void GameWorldController::bossFallen() {
    // A day already lost stays lost: the boss's fall changes nothing then.
    if (gameOver_ || !bossController_) return;
    bossController_->bossDefeated();
    controlView_->enableController(false);
    const std::vector<engine::Ref<Monster>> monsters = gameWorld_->getMonsters();
    for (const engine::Ref<Monster>& monster : monsters) {
        if (monster->getType() == MONSTER_TYPE_JACKY || monster->getIgnored()) continue;
        Monster* m = monster.get();
        m->animateDie(engine::call([this, m] { queueDying(m); }));
        playSound(ResourceList::getInstance()->monsterDeadSfx(m->getType()));
    }
    spawnController_->deactivateAdditionalSpawner();
}

void GameWorldController::updateOthers(float dt) {
    // With the field empty the combo waits for the next monster.
    GameWorld* world = gameWorld_.get();
    if (world->getComboDelay() > 0 && !world->getMonsters().empty()) world->setComboDelay(world->getComboDelay() - dt);
}
