#include "Entities/Monster/Monster9.h"

#include "Engine/core/Log.h"
#include "Helper/Helper.h"

namespace {

// Statistics by level (the map's index + 1): HP, defence, speed, attack, attack interval, reach, coins. The
// boss pays nothing.
constexpr MonsterStats JACKY[] = {
    {10000, 0.25f, 4.1f, 100, 0.97f, 1.25f, 0},    {17500, 0.25f, 4.31f, 150, 0.92f, 1.25f, 0},
    {35000, 0.25f, 4.63f, 275, 0.85f, 1.25f, 0},   {75000, 0.25f, 5.1f, 550, 0.76f, 1.25f, 0},
    {175000, 0.25f, 5.69f, 1200, 0.67f, 1.25f, 0},
};

/// Seconds of game time the risen boss waits before it could attack: for the rest of the fight.
constexpr float LAST_STAND_COOLDOWN = 3600;

}  // namespace

const MonsterKind Monster9::KIND{MONSTER_TYPE_JACKY, true, MONSTER_9_SIZE, MONSTER_9_DENSITY, JACKY};

void Monster9::addBuff(engine::Ref<Buff>) { engine::log("Jacky shrugs the buff off: no spell binds the boss."); }

void Monster9::resurrect() {
    setIgnored(false);
    setHp(1);
    setMoveSpeed(0);
    setAttackCooldown(LAST_STAND_COOLDOWN);
}

void Monster9::teleportTo(engine::Vec2 to, engine::Vec2 from) {
    getPhysicBody()->SetTransform(b2Vec2(to.x, to.y), Helper::vector_to_angle_cg(to - from));
}

void Monster9::animateDisappear() { view()->animateDisappear(); }

void Monster9::animateExplosion() { view()->animateExplosion(); }

void Monster9::animateSpawnMonsters(engine::Ref<engine::ActionInstant> summon) {
    view()->animateSpawnMonsters(std::move(summon));
}

void Monster9::animateTeleport(engine::Ref<engine::ActionInstant> jump) { view()->animateTeleport(std::move(jump)); }

void Monster9::animateSuperSlash(engine::Ref<engine::ActionInstant> slash) {
    view()->animateSuperSlash(std::move(slash));
}

void Monster9::animateLightning(engine::Ref<engine::ActionInstant> strike) {
    view()->animateLightning(std::move(strike));
}
