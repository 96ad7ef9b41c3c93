#pragma once
// The eight ordinary monster kinds. Each is its row of the kinds table and its view; the batsy and the cyclops
// shoot, the boxie blows itself up, the ghosty evades bullets.

#include "Entities/Monster/MonsterKind.h"
#include "Entities/Monster/MonsterKindSprites.h"

/// The jellypo: small, quick, weak.
class Monster1 final : public MonsterOf<Monster1, Monster1Sprite> {
public:
    static constexpr float MONSTER_1_SIZE = 0.4f;
    static constexpr float MONSTER_1_DENSITY = 1.0f;
    static const MonsterKind KIND;
};

/// The rocky: armoured, it shrugs off most of a bullet.
class Monster2 final : public MonsterOf<Monster2, Monster2Sprite> {
public:
    static constexpr float MONSTER_2_SIZE = 0.65f;
    static constexpr float MONSTER_2_DENSITY = 1.5f;
    static const MonsterKind KIND;
};

/// The batsy: flies up to its reach and spits single bullets.
class Monster3 final : public MonsterOf<Monster3, Monster3Sprite>, public RangedMonsterDelegate {
public:
    static constexpr float MONSTER_3_SIZE = 0.4f;
    static constexpr float MONSTER_3_DENSITY = 0.75f;
    static const MonsterKind KIND;

    /// A bat bullet from 1.5 radii ahead of its facing, at the target.
    engine::Ref<Bullet> shoot(b2World* world) override;
};

/// The slimey: slow and so heavy that nothing pushes it; it goes for the fortress only.
class Monster4 final : public MonsterOf<Monster4, Monster4Sprite> {
public:
    static constexpr float MONSTER_4_SIZE = 0.5f;
    static constexpr float MONSTER_4_DENSITY = 100.0f;
    static const MonsterKind KIND;
};

/// The trolly: big and tough.
class Monster5 final : public MonsterOf<Monster5, Monster5Sprite> {
public:
    static constexpr float MONSTER_5_SIZE = 0.8f;
    static constexpr float MONSTER_5_DENSITY = 1.25f;
    static const MonsterKind KIND;
};

/// The boxie: it runs at the hero and, in reach, blows itself up; shot dead, it blows up all the same.
class Monster6 final : public MonsterOf<Monster6, Monster6Sprite> {
public:
    static constexpr float MONSTER_6_SIZE = 0.4f;
    static constexpr float MONSTER_6_DENSITY = 1.0f;
    static const MonsterKind KIND;

    bool initWithLevel(int level, b2World* world, engine::Vec2 position) override;

    /// Full damage of the blast, at its centre.
    int getExplosionDamage() const { return explosionDamage_; }
    void setExplosionDamage(int damage) { explosionDamage_ = damage; }
    /// Reach of the blast, metres between shapes.
    float getExplosionRadius() const { return explosionRadius_; }
    void setExplosionRadius(float radius) { explosionRadius_ = radius; }

    /// Its HP drops to 0: the blast follows in the battle control's next pass over the dead.
    void suicide() { setHp(0); }
    /// Out of play at once; flashes and shakes for 0.5 s, then touches nothing, runs blast and explodes, and the
    /// explosion runs removal.
    void animateSuicide(engine::Ref<engine::ActionInstant> blast, engine::Ref<engine::ActionInstant> removal);

private:
    int explosionDamage_ = 0;
    float explosionRadius_ = 0;
};

/// The ghosty: most bullets pass through it, unless they carry the magical orb.
class Monster7 final : public MonsterOf<Monster7, Monster7Sprite> {
public:
    static constexpr float MONSTER_7_SIZE = 0.4f;
    static constexpr float MONSTER_7_DENSITY = 0.5f;
    static const MonsterKind KIND;

    bool initWithLevel(int level, b2World* world, engine::Vec2 position) override;

    /// Chance of evading an ordinary bullet, 0 to 1.
    float getMissChance() const { return missChance_; }
    void setMissChance(float chance) { missChance_ = chance; }

private:
    float missChance_ = 0;
};

/// The cyclops: fires bursts of bullets from its gun, turning after its target while it fires.
class Monster8 final : public MonsterOf<Monster8, Monster8Sprite>, public RangedMonsterDelegate {
public:
    static constexpr float MONSTER_8_SIZE = 0.8f;
    static constexpr float MONSTER_8_DENSITY = 1.25f;
    static const MonsterKind KIND;

    bool initWithLevel(int level, b2World* world, engine::Vec2 position) override;

    /// Shots a burst.
    int getBulletCounter() const { return bulletCounter_; }
    void setBulletCounter(int shots) { bulletCounter_ = shots; }
    /// Seconds between the shots of a burst.
    float getBulletDelay() const { return bulletDelay_; }
    void setBulletDelay(float seconds) { bulletDelay_ = seconds; }

    /// The base tick; during a burst the body also turns to face the target.
    void update(float dt) override;
    /// A cyclops bullet from the muzzle of its facing at this moment, at the target.
    engine::Ref<Bullet> shoot(b2World* world) override;

private:
    int bulletCounter_ = 0;
    float bulletDelay_ = 0;
};
