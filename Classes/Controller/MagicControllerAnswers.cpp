// The spell controller's answers to the spells' effects: the strike spells' hits and ends, the black hole's
// phases and the instant spells' moments.

#include "Controller/MagicController.h"
#include "Entities/Buff/Buff.h"
#include "Entities/Euis/Euis.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Items/MagicKinds.h"
#include "Entities/Monster/Monster.h"
#include "Entities/World/GameWorld.h"
#include "View/Playing/GameWorldLayer.h"

namespace {

/// Factor of the hero's fire rate under rapid fire, and of his attack under amplify damage.
constexpr float RAPID_FIRE_MULTIPLIER = 2.0f;
constexpr float AMPLIFY_DAMAGE_MULTIPLIER = 3.0f;
/// Seconds between a burn's ticks.
constexpr float BURN_INTERVAL = 1.0f;

/// A share of an amount, truncated as the spells' numbers are.
int share(float fraction, int amount) { return static_cast<int>(fraction * static_cast<float>(amount)); }

// The strikes' buffs, one new buff per struck monster. The elements differ only in these and in when the camera
// shakes: at every fire and lightning hit, and when the ice walls break.

template <class Ice>
auto freezeOf(const Ice& ice) {
    // The lambda copies the duration, so it keeps no tie to the spell; the declared return type
    // lets each element's buff pass through the same std::function parameter of endStrike.
    return [duration = ice.getFreezeDuration()]() -> engine::Ref<Buff> { return BuffFreeze::create(duration); };
}

// Works for either fire spell, since only the two getters are needed. The tick is worked out once,
// here, so monsters burned by the same cast take equal ticks: a getDps of 0.5 with a magic attack
// of 25 gives 12.5, truncated to 12.
template <class Fire>
auto burnOf(const Fire& fire, int matk) {
    return [duration = fire.getBurnDuration(), tick = share(fire.getDps(), matk)]() -> engine::Ref<Buff> {
        engine::Ref<BuffBurn> burn = BuffBurn::create(duration, tick);
        burn->setInterval(BURN_INTERVAL);
        return burn;
    };
}

template <class Lightning>
auto slowOf(const Lightning& lightning) {
    // The slow percentage goes to the buff as the spell gives it, unlike the burn's tick, which is
    // scaled by the magic attack.
    return [duration = lightning.getSlowDuration(), slow = lightning.getSlowPercentage()]() -> engine::Ref<Buff> {
        return BuffSlow::create(duration, slow);
    };
}

}  // namespace

// Answers one hit, so a cast deals its full damage only over all of its hits. hits must be above
// zero because it divides the damage. Truncation applies per hit: damage 2.0 over 3 hits at magic
// attack 50 gives 33 each, 99 in total and not 100.
void MagicController::strike(const StrikeArea& area, float damage, int hits, bool shakes) {
    const int damagePerHit = share(damage / static_cast<float>(hits), matk());
    // The local vector of references keeps the loop valid and its monsters alive, even if damage
    // leads to one leaving the world's list.
    const std::vector<engine::Ref<Monster>> monsters = gameWorld_->getMonsters();
    for (const engine::Ref<Monster>& monster : monsters) {
        // Positions are tested at this hit, so a monster that walks in between two hits takes only
        // the later one.
        if (area.contains(monster->getPositionInVec2())) monster->applyDamage(damagePerHit);
    }
    if (shakes) shake();
}

void MagicController::endStrike(const StrikeArea& area, const std::function<engine::Ref<Buff>()>& buff, bool shakes) {
    const std::vector<engine::Ref<Monster>> monsters = gameWorld_->getMonsters();
    for (const engine::Ref<Monster>& monster : monsters) {
        if (!area.contains(monster->getPositionInVec2())) continue;
        // Calling the factory inside the loop is what gives each monster a separate buff; one made
        // before the loop would be shared by them all.
        monster->addBuff(buff());
        if (delegate_) delegate_->attackAsep(monster);
    }
    // Closed outside the loop, so the two requests end once per cast, even when the area holds no
    // monster. Moving this into the loop would break the pairing of starts and stops.
    if (delegate_) {
        delegate_->stopSlowMotion();
        delegate_->stopDarkenBackground();
    }
    if (shakes) shake();
}

void MagicController::shake() {
    // Without a view the spells still work, just with no shake.
    if (worldView_) worldView_->shakeCamera(SHAKE_TIME);
}

// Read afresh at each call, so a change of magic attack during a cast counts from the next hit on.
int MagicController::matk() const { return gameWorld_->getEuis()->getMatk(); }

void MagicController::magicIce1Callback(MagicIce1* magic, const StrikeArea& area) {
    // The wall count serves as the number of hits over which the cast's damage is split.
    strike(area, magic->getDamage(), magic->getIceWallQuantity(), false);
}
void MagicController::magicIce1FinishedCallback(MagicIce1* magic, const StrikeArea& area) {
    endStrike(area, freezeOf(*magic), true);
}
void MagicController::magicIce2Callback(MagicIce2* magic, const StrikeArea& area) {
    strike(area, magic->getDamage(), magic->getIceWallQuantity(), false);
}
void MagicController::magicIce2FinishedCallback(MagicIce2* magic, const StrikeArea& area) {
    endStrike(area, freezeOf(*magic), true);
}
void MagicController::magicFire1Callback(MagicFire1* magic, const StrikeArea& area) {
    strike(area, magic->getDamage(), magic->getFireBallQuantity(), true);
}
void MagicController::magicFire1FinishedCallback(MagicFire1* magic, const StrikeArea& area) {
    // The burn uses the magic attack at the cast's end, which may differ from the one its hits
    // used.
    endStrike(area, burnOf(*magic, matk()), false);
}
void MagicController::magicFire2Callback(MagicFire2* magic, const StrikeArea& area) {
    strike(area, magic->getDamage(), magic->getFireBallQuantity(), true);
}
void MagicController::magicFire2FinishedCallback(MagicFire2* magic, const StrikeArea& area) {
    endStrike(area, burnOf(*magic, matk()), false);
}
void MagicController::magicLightning1Callback(MagicLightning1* magic, const StrikeArea& area) {
    strike(area, magic->getDamage(), magic->getLightningBoltQuantity(), true);
}
void MagicController::magicLightning1FinishedCallback(MagicLightning1* magic, const StrikeArea& area) {
    endStrike(area, slowOf(*magic), false);
}
void MagicController::magicLightning2Callback(MagicLightning2* magic, const StrikeArea& area) {
    strike(area, magic->getDamage(), magic->getLightningBoltQuantity(), true);
}
void MagicController::magicLightning2FinishedCallback(MagicLightning2* magic, const StrikeArea& area) {
    endStrike(area, slowOf(*magic), false);
}

// ---- The black hole -----------------------------------------------------------------------------------------------

void MagicController::magicBlackholeCallback(MagicBlackhole* magic) {
    blackhole_ = magic;
    blackholeActive_ = true;
}

/// The pull is over: the darkening its aim opened closes. The black hole stays in play while its vortex closes.
void MagicController::magicBlackholeFinishedCallback(MagicBlackhole*) {
    // Slow motion is not closed here, unlike in endStrike: only strike casts open it, and a stop
    // without its start would upset the count.
    if (delegate_) delegate_->stopDarkenBackground();
}

void MagicController::magicBlackholeVanishedCallback(MagicBlackhole* magic) {
    // Only the black hole now held may clear the state; a late report from another one changes
    // nothing.
    if (blackhole_ != magic) return;
    blackhole_ = nullptr;
    blackholeActive_ = false;
}

// ---- The instant spells -------------------------------------------------------------------------------------------

void MagicController::magicHealCallback(MagicHeal* magic) {
    Asep* hero = gameWorld_->getAsep();
    Fortress* fortress = gameWorld_->getFortress();
    // The amount is a fraction of the receiver's own maximum, so hero and fortress gain different
    // points: 0.25 restores 37 of 150 but 250 of 1000.
    hero->restoreHealth(share(magic->getAmmount(), hero->getMaxHP()));
    fortress->restoreHealth(share(magic->getAmmount(), fortress->getMaxHP()));
}

void MagicController::magicGuardCallback(MagicGuard* magic) {
    // Hero and fortress get separate buffs of equal duration.
    gameWorld_->getAsep()->addBuff(BuffGuard::create(magic->getDuration()));
    gameWorld_->getFortress()->addBuff(BuffGuard::create(magic->getDuration()));
}

void MagicController::magicRapidFireCallback(MagicRapidFire* magic) {
    // The spell sets only how long this lasts; the factor is the same for every cast, and the
    // fortress gets nothing.
    gameWorld_->getAsep()->addBuff(BuffRapidFire::create(magic->getDuration(), RAPID_FIRE_MULTIPLIER));
}

void MagicController::magicAmplifyDamageCallback(MagicAmplifyDamage* magic) {
    gameWorld_->getAsep()->addBuff(BuffAmplifyDamage::create(magic->getDuration(), AMPLIFY_DAMAGE_MULTIPLIER));
}
