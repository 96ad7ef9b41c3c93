/*
 * Holds the statistics of the eight ordinary kinds, binds each table to its kind through the
 * static KIND rows, and adds what the boxie, ghosty and cyclops do beyond the shared monster. A
 * table row is one level, counted from 0, and a kind has between one and five rows. The
 * initWithLevel overrides run the shared set-up first, then copy the kind's extra values into the
 * monster, where setters can change them without touching the tables.
 */
#include "Entities/Monster/MonsterKinds.h"

#include "Helper/Helper.h"

namespace {

// Statistics by level, the first day of a map: HP, defence, speed, attack, attack interval, reach, coins.
constexpr MonsterStats JELLYPO[] = {
    {100, 0, 3.75f, 25, 1.0f, 0.3f, 1},   {130, 0, 3.85f, 35, 0.97f, 0.3f, 2},  {195, 0, 4.04f, 55, 0.92f, 0.3f, 2},
    {340, 0, 4.34f, 100, 0.85f, 0.3f, 3}, {680, 0, 4.77f, 200, 0.76f, 0.3f, 6},
};
constexpr MonsterStats ROCKY[] = {
    {140, 0.6f, 3.05f, 60, 2.5f, 0.75f, 2},   {180, 0.6f, 3.13f, 80, 2.43f, 0.75f, 4},
    {270, 0.6f, 3.29f, 120, 2.31f, 0.75f, 5}, {470, 0.6f, 3.54f, 210, 2.13f, 0.75f, 7},
    {940, 0.6f, 3.9f, 420, 1.91f, 0.75f, 11},
};
// The first level is quicker than the second.
constexpr MonsterStats BATSY[] = {
    {80, 0, 4.5f, 25, 1.2f, 3.75f, 2},     {105, 0, 4.26f, 35, 1.17f, 3.75f, 3},  {160, 0, 4.47f, 55, 1.11f, 3.75f, 3},
    {280, 0, 4.81f, 100, 1.02f, 3.75f, 5}, {560, 0, 5.29f, 200, 0.91f, 3.75f, 8},
};
// Attack rises while the interval falls, so damage per second grows faster than the attack column:
// 160 / 2.92 is about 55 at the first level, 840 / 2.3 about 365 at the last.
constexpr MonsterStats SLIMEY[] = {
    {305, 0.2f, 1.23f, 160, 2.92f, 0.5f, 4},
    {455, 0.2f, 1.3f, 240, 2.77f, 0.5f, 6},
    {795, 0.2f, 1.4f, 420, 2.56f, 0.5f, 9},
    {1585, 0.2f, 1.54f, 840, 2.3f, 0.5f, 14},
};
constexpr MonsterStats TROLLY[] = {
    {1255, 0.3f, 3.49f, 95, 1.46f, 0.7f, 7},
    {1870, 0.3f, 3.67f, 145, 1.38f, 0.7f, 9},
    {3255, 0.3f, 3.95f, 255, 1.27f, 0.7f, 14},
    {6480, 0.3f, 4.35f, 510, 1.14f, 0.7f, 22},
};
// The bomber never attacks: it blows itself up.
constexpr MonsterStats BOXIE[] = {
    {155, 0, 4.85f, 0, 0, 0, 3},
    {270, 0, 5.21f, 0, 0, 0, 5},
    {540, 0, 5.73f, 0, 0, 0, 8},
};
constexpr MonsterStats GHOSTY[] = {
    {335, 0, 4.34f, 170, 0.64f, 0.3f, 7},
    {670, 0, 4.77f, 340, 0.57f, 0.3f, 11},
};
constexpr MonsterStats CYCLOPS[] = {
    {5320, 0.3f, 4.15f, 270, 3.85f, 3.5f, 28},
};

/// The boxie's blast by level: full damage and reach in metres.
struct Blast {
    int damage;
    float radius;
};
// One entry per BOXIE row, indexed by the same level: a level added there needs an entry here, or
// initWithLevel reads past the end.
constexpr Blast BOXIE_BLAST[] = {{500, 2.5f}, {1000, 2.75f}, {2250, 3.0f}};
/// The ghosty's chance of evading a bullet, by level.
constexpr float GHOSTY_MISS_CHANCE[] = {0.7f, 0.8f};
/// The cyclops's burst: shots, and seconds between them.
constexpr int CYCLOPS_BULLET_COUNTER = 5;
// Five shots leave four gaps, so a burst spans 4 * 0.2 = 0.8 s, well inside the 3.85 s attack
// interval.
constexpr float CYCLOPS_BULLET_DELAY = 0.2f;

}  // namespace

const MonsterKind Monster1::KIND{MONSTER_TYPE_JELLYPO, true, MONSTER_1_SIZE, MONSTER_1_DENSITY, JELLYPO};
const MonsterKind Monster2::KIND{MONSTER_TYPE_ROCKY, true, MONSTER_2_SIZE, MONSTER_2_DENSITY, ROCKY};
const MonsterKind Monster3::KIND{MONSTER_TYPE_BATSY, false, MONSTER_3_SIZE, MONSTER_3_DENSITY, BATSY};
const MonsterKind Monster4::KIND{MONSTER_TYPE_SLIMEY, true, MONSTER_4_SIZE, MONSTER_4_DENSITY, SLIMEY};
const MonsterKind Monster5::KIND{MONSTER_TYPE_TROLLY, true, MONSTER_5_SIZE, MONSTER_5_DENSITY, TROLLY};
const MonsterKind Monster6::KIND{MONSTER_TYPE_BOXIE, true, MONSTER_6_SIZE, MONSTER_6_DENSITY, BOXIE};
const MonsterKind Monster7::KIND{MONSTER_TYPE_GHOSTY, true, MONSTER_7_SIZE, MONSTER_7_DENSITY, GHOSTY};
const MonsterKind Monster8::KIND{MONSTER_TYPE_CYCLOPS, false, MONSTER_8_SIZE, MONSTER_8_DENSITY, CYCLOPS};

bool Monster6::initWithLevel(int level, b2World* world, engine::Vec2 position) {
    if (!MonsterOf::initWithLevel(level, world, position)) return false;
    // Looked up only once the base has succeeded, by the monster's own level: level 1 gives 1000
    // damage and 2.75 m.
    explosionDamage_ = BOXIE_BLAST[getLevel()].damage;
    explosionRadius_ = BOXIE_BLAST[getLevel()].radius;
    return true;
}

void Monster6::animateSuicide(engine::Ref<engine::ActionInstant> blast, engine::Ref<engine::ActionInstant> removal) {
    auto* view = static_cast<Monster6Sprite*>(getSprite());
    releaseBody(BodyHold::Freeze);
    // Runs when the flash ends and holds plain pointers to the monster and its view, so both must
    // live until then. Collisions go off before the blast starts.
    view->animateSuicide(engine::call([this, view, blast, removal] {
        disableCollision();
        view->runAction(blast);
        view->animateExplode(removal);
    }));
    // Reached as soon as the flash has started, not after it, while the callback above is still
    // pending.
    setIgnored(true);
}

bool Monster7::initWithLevel(int level, b2World* world, engine::Vec2 position) {
    if (!MonsterOf::initWithLevel(level, world, position)) return false;
    // The two chances match the two GHOSTY rows; the tables must grow together.
    missChance_ = GHOSTY_MISS_CHANCE[getLevel()];
    return true;
}

bool Monster8::initWithLevel(int level, b2World* world, engine::Vec2 position) {
    if (!MonsterOf::initWithLevel(level, world, position)) return false;
    bulletCounter_ = CYCLOPS_BULLET_COUNTER;
    bulletDelay_ = CYCLOPS_BULLET_DELAY;
    return true;
}

void Monster8::update(float dt) {
    Monster::update(dt);
    PhysicObject* target = getTarget();
    if (!target || !getSprite()->isAnimatingAttack()) return;
    b2Body* body = getPhysicBody();
    // Keeps the position and replaces the angle alone. shoot picks the muzzle from this angle, so
    // each shot of a burst leaves from the side facing the target by then.
    body->SetTransform(body->GetPosition(), Helper::vector_to_angle(target->getPosition() - body->GetPosition()));
}
