#pragma once
// The views of the nine monster kinds: each sets where its parts sit, and four add parts of their own.

#include "Entities/Monster/MonsterSprite.h"

/// The jellypo's view.
class Monster1Sprite final : public MonsterSpriteOf<Monster1Sprite> {
public:
    static const MonsterSpriteLayout LAYOUT;
};

/// The rocky's view.
class Monster2Sprite final : public MonsterSpriteOf<Monster2Sprite> {
public:
    static const MonsterSpriteLayout LAYOUT;
};

/// The batsy's view.
class Monster3Sprite final : public MonsterSpriteOf<Monster3Sprite> {
public:
    static const MonsterSpriteLayout LAYOUT;
};

/// The slimey's view.
class Monster4Sprite final : public MonsterSpriteOf<Monster4Sprite> {
public:
    static const MonsterSpriteLayout LAYOUT;
};

/// The trolly's view: its legs walk apart from its body, behind it.
class Monster5Sprite final : public MonsterSpriteOf<Monster5Sprite> {
public:
    static const MonsterSpriteLayout LAYOUT;
};

/// The boxie's view, with its self-destruct flash and its explosion.
class Monster6Sprite final : public MonsterSpriteOf<Monster6Sprite> {
public:
    static const MonsterSpriteLayout LAYOUT;

    /// Shows the white self-destruct frame, flashes and shakes for 0.5 s, then runs then.
    void animateSuicide(engine::Ref<engine::ActionInstant> then);
    /// Leaves the explosion playing on the layer in a node of its own, and runs done at once.
    void animateExplode(engine::Ref<engine::ActionInstant> done);
};

/// The ghosty's view.
class Monster7Sprite final : public MonsterSpriteOf<Monster7Sprite> {
public:
    static const MonsterSpriteLayout LAYOUT;
};

/// The cyclops's view: legs apart from the body, and a gun spark on the muzzle of its facing. It has no attack
/// frames: its attack is a burst of shots fired from the view.
class Monster8Sprite final : public MonsterSpriteOf<Monster8Sprite> {
public:
    static const MonsterSpriteLayout LAYOUT;
    /// The muzzle by direction 0 (down) to 7, points within the cyclops's body frame; the shots start there.
    static constexpr engine::Vec2 CYCLOPS_GUN_SPARK_POSITION[8] = {{22, 11}, {9, 28},  {3, 55},  {37, 74},
                                                                   {68, 74}, {60, 74}, {97, 55}, {90, 28}};

    bool initWithMonster(Monster* monster) override;
    /// The base step, then the spark to the muzzle of the facing, behind the body when it faces away.
    void update(float dt) override;
    /// The burst: the monster's number of shots, its delay apart, each with a spark and a run of shot; the body is
    /// held still until the last.
    void animateAttack(engine::Ref<engine::ActionInstant> shot) override;

private:
    engine::Sprite* gunSpark_ = nullptr;
};

/// The boss's view, with its moves and its two ends.
class Monster9Sprite final : public MonsterSpriteOf<Monster9Sprite> {
public:
    static const MonsterSpriteLayout LAYOUT;

    /// Vanishes in a puff of smoke and stays, invisible.
    void animateDisappear();
    /// Explodes and fades out.
    void animateExplosion();
    /// The casting animation, then summon; an attack.
    void animateSpawnMonsters(engine::Ref<engine::ActionInstant> summon);
    /// Fades out in a puff, runs jump, fades back in with a second puff; not an attack.
    void animateTeleport(engine::Ref<engine::ActionInstant> jump);
    /// The slash frames, slash, then the after-slash frames; an attack.
    void animateSuperSlash(engine::Ref<engine::ActionInstant> slash);
    /// The casting animation three times, then strike; an attack.
    void animateLightning(engine::Ref<engine::ActionInstant> strike);
};
