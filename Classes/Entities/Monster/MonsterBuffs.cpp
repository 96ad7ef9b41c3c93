// A monster's tick and its buffs: what a slow, a freeze and a burn do to it, and when they end.

#include "Entities/Monster/Monster.h"
#include "Entities/Monster/MonsterSprite.h"

// Buffs and timers stop at death, but the view is still ticked. A timer may end a little below 0,
// which is why canMove and canAttack test for <= 0.
void Monster::update(float dt) {
    if (!getDead()) {
        updateBuffs(dt);
        if (attackCooldown_ > 0) attackCooldown_ -= dt;
        if (stunTimer_ > 0) stunTimer_ -= dt;
    }
    sprite_->update(dt);
}

void Monster::updateBuffs(float dt) {
    const auto burnTick = [this](Buff& buff) {
        if (buff.getType() != BUFF_TYPE_BURN) return;
        // The type test above is what permits this cast.
        auto& burn = static_cast<BuffBurn&>(buff);
        if (!burn.isActive()) return;
        // This may kill the monster in the middle of the tick; the rest of the tick still runs.
        applyDamage(burn.getDps());
        burn.reset();
        sprite_->burn();
    };
    const auto ended = [this](Buff& buff) {
        if (buff.getType() == BUFF_TYPE_FREEZE) {
            releaseBody(BodyHold::Freeze);
            sprite_->unfreeze();
        } else if (buff.getType() == BUFF_TYPE_SLOW) {
            sprite_->unslow();
        }
    };
    buffs_.update(dt, burnTick, ended);
}

void Monster::addBuff(engine::Ref<Buff> buff) {
    if (getDead()) return;
    // Read before the move below, which leaves buff empty.
    const BuffType type = buff->getType();
    // A buff that merely lengthens a held one stops here, since its hold and its look are already
    // in place.
    if (buffs_.add(std::move(buff)) != BuffList::Added::Started) return;
    if (type == BUFF_TYPE_FREEZE) {
        holdBody(BodyHold::Freeze);
        sprite_->freeze();
    } else if (type == BUFF_TYPE_SLOW) {
        sprite_->slow();
    }
}

// Worked out anew from the unslowed speed at each call, so nothing has to be restored when a slow
// ends: 4 m/s with a percentage of 0.25 gives 3.
float Monster::getMoveSpeed() const {
    float speed = moveSpeed_;
    for (const engine::Ref<Buff>& buff : buffs_.items()) {
        if (buff->getType() == BUFF_TYPE_SLOW)
            speed -= moveSpeed_ * static_cast<const BuffSlow&>(*buff).getPercentage();
    }
    return speed;
}
