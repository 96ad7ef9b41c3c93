/*
 * Counts buffs down and paces burn ticks by a flag that stays up until the holder calls reset, so
 * ticks do not pile up meanwhile.
 */
#include "Entities/Buff/Buff.h"

#include "Helper/Helper.h"

using engine::Ref;

/// Latest start of the first burn tick, seconds after the burn begins.
static constexpr float BURN_FIRST_TICK_SPREAD = 0.3f;

void Buff::update(float dt) {
    if (duration_ > 0) duration_ -= dt;
}

Ref<BuffSlow> BuffSlow::create(float duration, float percentage) { return new BuffSlow(duration, percentage); }

Ref<BuffFreeze> BuffFreeze::create(float duration) { return new BuffFreeze(duration); }

Ref<BuffBurn> BuffBurn::create(float duration, int dps) { return new BuffBurn(duration, dps); }

void BuffBurn::setInterval(float interval) {
    interval_ = interval;
    // With interval 1 and a draw of 0.2 the clock starts at 0.8, leaving 0.2 s to the first tick.
    tickTimer_ = interval - Helper::random_between(0, BURN_FIRST_TICK_SPREAD);
}

void BuffBurn::update(float dt) {
    Buff::update(dt);
    // Tested before dt is added, so a tick falls due one update after the clock fills.
    if (tickTimer_ >= interval_) {
        active_ = true;
    } else {
        tickTimer_ += dt;
    }
}

void BuffBurn::reset() {
    // No random head start here: later ticks wait the full interval, and any overshoot is dropped.
    tickTimer_ = 0;
    active_ = false;
}

Ref<BuffGuard> BuffGuard::create(float duration) { return new BuffGuard(duration); }

Ref<BuffRapidFire> BuffRapidFire::create(float duration, float multiplier) {
    return new BuffRapidFire(duration, multiplier);
}

Ref<BuffAmplifyDamage> BuffAmplifyDamage::create(float duration, float multiplier) {
    return new BuffAmplifyDamage(duration, multiplier);
}
