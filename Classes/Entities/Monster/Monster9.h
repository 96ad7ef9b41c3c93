#pragma once
// The boss monster.

#include "Entities/Monster/MonsterKind.h"
#include "Entities/Monster/MonsterKindSprites.h"

/// The jacky, the boss of the last day of each map, at the map's level. It walks and strikes like any melee
/// monster, and offers the moves through which the boss fight plays its skills (summoning, teleporting, the
/// ultimate slash, dark lightning) and its ends (vanishing, the final day's last stand, exploding). No buff
/// touches it.
class Monster9 final : public MonsterOf<Monster9, Monster9Sprite> {
public:
    static constexpr float MONSTER_9_SIZE = 0.65f;
    static constexpr float MONSTER_9_DENSITY = 500.0f;
    /// The slash hits this many times as hard as a strike.
    static constexpr float SLASH_DAMAGE_FACTOR = 3.0f;
    static const MonsterKind KIND;

    /// Only says so in the log: the boss keeps no buff.
    void addBuff(engine::Ref<Buff> buff) override;

    /// Its HP reached 0: out of play, but still in the world with its body and view.
    void retreat() { setIgnored(true); }
    /// The final day's last stand: in play again with 1 HP, standing still, and no attack for an hour.
    void resurrect();
    /// Jumps to `to` (metres), facing along the way from `from` to `to`; its velocity stays.
    void teleportTo(engine::Vec2 to, engine::Vec2 from);
    /// The slash bullet, 1.5 radii ahead of its facing and flying straight along it.
    engine::Ref<Bullet> superSlash(b2World* world);

    /// The view's moves (Monster9Sprite).
    void animateDisappear();
    void animateExplosion();
    void animateSpawnMonsters(engine::Ref<engine::ActionInstant> summon);
    void animateTeleport(engine::Ref<engine::ActionInstant> jump);
    void animateSuperSlash(engine::Ref<engine::ActionInstant> slash);
    void animateLightning(engine::Ref<engine::ActionInstant> strike);

private:
    Monster9Sprite* view() const { return static_cast<Monster9Sprite*>(getSprite()); }
};
