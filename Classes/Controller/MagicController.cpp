/*
 * Takes spells from aim to cast and drags monsters into an open black hole. An aimed spell passes
 * through activateSkill, updateSkillTarget and then executeSkill or cancelSkill, while
 * activeTargetSkill_ holds its slot so that update can keep marking the monsters in its circle.
 * Other spells go straight to executeSkill, where prepare hands them what they need before they
 * run. Darkening, slow motion and swallowing are asked of delegate_ and left out when there is
 * none. The black hole's state outlives its cast, because update pulls with it afterwards.
 */
#include "Controller/MagicController.h"

#include <box2d/box2d.h>

#include <vector>

#include "Entities/Euis/Euis.h"
#include "Entities/Items/MagicKinds.h"
#include "Entities/Monster/Monster.h"
#include "Entities/Monster/MonsterSprite.h"
#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"
#include "Helper/Helper.h"
#include "View/Playing/GameWorldLayer.h"

namespace {

/// The day's monsters, in array order, walked over a copy so that an answer may change the array.
template <class Visit>
void forEachMonster(GameWorld* world, Visit visit) {
    if (!world) return;
    // A monster added during the walk waits for the next one, and one removed is still visited in
    // this one.
    const std::vector<engine::Ref<Monster>> monsters = world->getMonsters();
    for (const engine::Ref<Monster>& monster : monsters) visit(*monster);
}

}  // namespace

engine::Ref<MagicController> MagicController::create(GameWorld* world, GameWorldLayer* view) {
    engine::Ref<MagicController> controller = engine::make<MagicController>();
    if (!controller->initWithGameWorld(world, view)) return nullptr;
    return controller;
}

MagicController::MagicController() = default;
MagicController::~MagicController() = default;

bool MagicController::initWithGameWorld(GameWorld* world, GameWorldLayer* view) {
    gameWorld_ = world;
    worldView_ = view;
    // -1 stands for no slot being aimed, and update skips the marking then.
    activeTargetSkill_ = -1;
    blackhole_ = nullptr;
    blackholeActive_ = false;
    return true;
}

void MagicController::update(float) {
    // The pull does not depend on aiming, so a hole goes on dragging while another spell is being
    // aimed. The frame time is unused: the impulse is given once per call.
    if (blackholeActive_ && blackhole_ && blackhole_->getPulling()) pull(*blackhole_);
    if (activeTargetSkill_ == -1) return;
    if (AimedMagic* aim = aimedSpell(activeTargetSkill_)) markTargets(*aim);
}

AimedMagic* MagicController::aimedSpell(int slot) const {
    if (!gameWorld_ || !gameWorld_->getEuis()) return nullptr;
    // The cast yields null for an empty slot as well as for a spell that cannot be aimed, so
    // callers need one test for both.
    return dynamic_cast<AimedMagic*>(gameWorld_->getEuis()->getSkill(slot));
}

// ---- Aiming -------------------------------------------------------------------------------------------------------

void MagicController::activateSkill(int slot) {
    AimedMagic* aim = aimedSpell(slot);
    // A spell whose aim is open or whose burst is running is left alone, which keeps one darkening
    // per aim.
    if (!aim || aim->getActivated() || aim->getBursting()) return;
    if (aim->getType() == MAGIC_TYPE_BLACKHOLE && blackholeActive_) return;
    aim->activate();
    if (delegate_) delegate_->startDarkenBackground();
    activeTargetSkill_ = slot;
}

void MagicController::updateSkillTarget(int slot, engine::Vec2 target) {
    // Only moves the aim; the marks follow at the next update.
    if (AimedMagic* aim = aimedSpell(slot)) aim->setTargetPosition(target);
}

void MagicController::cancelSkill(int slot) {
    AimedMagic* aim = aimedSpell(slot);
    // Without an open aim there is no darkening to close, so a stray cancel must not reach the
    // delegate.
    if (!aim || !aim->getActivated()) return;
    aim->cancel();
    if (delegate_) delegate_->stopDarkenBackground();
    // Another slot's aim is kept. The unmarking below clears its marks too, but the next update
    // sets them again.
    if (activeTargetSkill_ == slot) activeTargetSkill_ = -1;
    unmarkTargets();
}

void MagicController::markTargets(AimedMagic& aim) {
    const engine::Vec2 centre = aim.getTargetDlgt();
    const float radius = aim.getRadiusDlgt();
    forEachMonster(gameWorld_, [&](Monster& monster) {
        // Both branches are needed, since a monster that has left the circle must lose its mark.
        // The edge counts as inside: with radius 2, a distance of 2 is marked and 2.1 is not.
        if (Helper::distance_between_point(centre, monster.getPositionInVec2()) <= radius) {
            monster.getSprite()->markAsMagicTarget();
        } else {
            monster.getSprite()->unmarkAsMagicTarget();
        }
    });
}

void MagicController::unmarkTargets() {
    forEachMonster(gameWorld_, [](Monster& monster) { monster.getSprite()->unmarkAsMagicTarget(); });
}

// ---- Casting ------------------------------------------------------------------------------------------------------

void MagicController::executeSkill(Magic* magic) {
    if (!magic) return;
    auto* aim = dynamic_cast<AimedMagic*>(magic);
    // An aimed spell whose aim is no longer open stops here, before it is run or counted in the
    // player's state.
    if (aim && !aim->getActivated()) return;
    prepare(magic);
    magic->execute();
    PlayerState::getInstance()->castSpell(magic->getType());
    if (!aim) return;
    if (aimedSpell(activeTargetSkill_) == aim) activeTargetSkill_ = -1;
    unmarkTargets();
}

void MagicController::prepare(Magic* magic) {
    // Each static_cast relies on the type value matching the class. There is no default, so a new
    // type without a case would run without its delegate.
    switch (magic->getType()) {
        case MAGIC_TYPE_ICE1:
            return prepareAimedStrike(static_cast<MagicIce1*>(magic));
        case MAGIC_TYPE_FIRE1:
            return prepareAimedStrike(static_cast<MagicFire1*>(magic));
        case MAGIC_TYPE_LIGHTNING1:
            return prepareAimedStrike(static_cast<MagicLightning1*>(magic));
        case MAGIC_TYPE_ICE2:
            return prepareScreenStrike(static_cast<MagicIce2*>(magic));
        case MAGIC_TYPE_FIRE2:
            return prepareScreenStrike(static_cast<MagicFire2*>(magic));
        case MAGIC_TYPE_LIGHTNING2:
            return prepareScreenStrike(static_cast<MagicLightning2*>(magic));
        case MAGIC_TYPE_BLACKHOLE: {
            // The darkening of its aim stays open until the pull ends; the field counts as taken from now on.
            auto* hole = static_cast<MagicBlackhole*>(magic);
            hole->setDelegate(this);
            blackhole_ = hole;
            blackholeActive_ = true;
            return;
        }
        case MAGIC_TYPE_HEAL:
            static_cast<MagicHeal*>(magic)->setFortress(gameWorld_->getFortress());
            return prepareInstant(static_cast<MagicHeal*>(magic));
        case MAGIC_TYPE_GUARD:
            static_cast<MagicGuard*>(magic)->setFortress(gameWorld_->getFortress());
            return prepareInstant(static_cast<MagicGuard*>(magic));
        case MAGIC_TYPE_RAPID_FIRE:
            return prepareInstant(static_cast<MagicRapidFire*>(magic));
        case MAGIC_TYPE_AMPLIFY_DAMAGE:
            return prepareInstant(static_cast<MagicAmplifyDamage*>(magic));
    }
}

/// The darkening is already open since the aim; the cast adds its slow motion.
template <class Spell>
void MagicController::prepareAimedStrike(Spell* spell) {
    spell->setDelegate(this);
    if (delegate_) delegate_->startSlowMotion();
}

// These spells have no aim to open the darkening, so it starts here with the slow motion. The
// screen area is set first because it is needed even without a delegate.
template <class Spell>
void MagicController::prepareScreenStrike(Spell* spell) {
    spell->setDelegate(this);
    if (worldView_) spell->setScreenArea(worldView_->getScreenAreaWithOffset(SCREEN_AREA_OFFSET));
    if (!delegate_) return;
    delegate_->startSlowMotion();
    delegate_->startDarkenBackground();
}

template <class Spell>
void MagicController::prepareInstant(Spell* spell) {
    spell->setDelegate(this);
    spell->setAsep(gameWorld_->getAsep());
}

// ---- The black hole's pull ----------------------------------------------------------------------------------------

/// Each monster within the radius but the boss is dragged toward the centre, the harder the nearer, and those
/// that reach the middle are swallowed.
void MagicController::pull(MagicBlackhole& hole) {
    const engine::Vec2 target = hole.getTarget();
    const b2Vec2 centre(target.x, target.y);
    const float radius = hole.getRadius();
    forEachMonster(gameWorld_, [&](Monster& monster) {
        b2Body* body = monster.getPhysicBody();
        if (monster.getType() == MONSTER_TYPE_JACKY || !body) return;
        b2Vec2 toCentre = centre - monster.getPosition();
        const float distance = toCentre.Length();
        if (distance <= radius) {
            // Normalize overwrites the vector, hence the length stored beforehand. At the very
            // centre the vector stays zero, and the impulse only brakes the monster.
            toCentre.Normalize();
            b2Vec2 impulse = PULL_SPEED * toCentre - body->GetLinearVelocity();
            // The share of the velocity change falls from all at the centre to none at the edge.
            // With radius 4 and distance 1 it is 3/4, so a monster at rest gains three quarters of
            // PULL_SPEED.
            impulse *= body->GetMass() * (radius - distance) / radius;
            body->ApplyLinearImpulse(impulse, body->GetWorldCenter(), true);
        }
        // Uses the distance measured before the impulse. Dead or ignored monsters are still
        // dragged but not handed over.
        if (distance <= SWALLOW_DISTANCE && !monster.getDead() && !monster.getIgnored() && delegate_) {
            delegate_->suckMonster(&monster);
        }
    });
}
