// The monster model: the factory and its tables, damage, buffs, the attack cycle and the holds on the body.

#include <cmath>

#include "Engine/actions/Action.h"
#include "Entities/Buff/Buff.h"
#include "Tests/Classes/Entities/Monster/MonsterFixture.h"

namespace {

using engine::Vec2;
using monster_testing::KINDS;
using monster_testing::levelsOf;

// The tests drive the model directly and let time pass with tick() and run(). Much of what they
// check is about holds: an attack or a freeze makes the body heavier, and whichever way it ends,
// the mass must return to the value read just after spawning.
class MonsterTest : public monster_testing::MonsterWorld {
protected:
    /// A hit action that counts its runs.
    engine::Ref<engine::ActionInstant> counting(int& runs) {
        // The action keeps a reference to the counter, so the counter must outlive any step in
        // which the action can still run.
        return engine::call([&runs] { ++runs; });
    }
};

TEST_F(MonsterTest, EveryKindAtEveryLevelIsBuiltFromItsRowAndLeavesNothingBehind) {
    for (int k = 0; k < MONSTER_TYPE_COUNT; ++k) {
        const auto type = MonsterType(k);
        for (int level = 1; level <= levelsOf(type); ++level) {
            SCOPED_TRACE(testing::Message() << "kind " << k << " level " << level);
            Monster* m = spawn(type, level, {10, 10});
            // Levels count from 1 for the factory and from 0 in the tables and in getLevel(), so
            // level 1 reads row 0.
            const MonsterStats& stats = KINDS[k]->levels[level - 1];
            EXPECT_EQ(m->getType(), type);
            EXPECT_EQ(m->getLevel(), level - 1);
            EXPECT_EQ(m->getHp(), stats.hp);
            EXPECT_EQ(m->getMaxHP(), stats.hp);
            EXPECT_EQ(m->getMelee(), type != MONSTER_TYPE_BATSY && type != MONSTER_TYPE_CYCLOPS);
            // Just the two kinds that are not melee, the batsy and the cyclops, offer the shooting
            // interface.
            EXPECT_EQ(dynamic_cast<RangedMonsterDelegate*>(m) != nullptr, !m->getMelee());
            const b2Fixture* fixture = m->getPhysicBody()->GetFixtureList();
            EXPECT_FLOAT_EQ(fixture->GetShape()->m_radius, m->getMonsterSize());
            EXPECT_FLOAT_EQ(fixture->GetDensity(), KINDS[k]->density);
            EXPECT_EQ(fixture->GetFilterData().categoryBits, constants::CATEGORY_MONSTER);
            // The body must carry the address of the Monster itself. A kind with a second base
            // class has more than one address, and the pointer is stored as a plain integer, so a
            // wrong one could not be noticed when it is cast back.
            EXPECT_EQ(m->getPhysicBody()->GetUserData().pointer, reinterpret_cast<uintptr_t>(m));
            EXPECT_EQ(m->getSprite()->getParent(), layer.get());
        }
    }
    run(0.5f);
    for (const engine::Ref<Monster>& m : monsters) m->cleanup(&world);
    EXPECT_EQ(world.GetBodyCount(), 0);
    monsters[0]->cleanup(&world);  // queued twice: it goes once
    // The views leave the layer with their shadows and signs once the monsters go.
    monsters.clear();
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(MonsterTest, TheFactoryRefusesKindsAndLevelsOutsideItsTablesBeforeBuildingAnything) {
    struct Case {
        int type, level;
    };
    // Kinds are tried just below and just above the valid range, and levels at 0 and one past the
    // top, which differs by kind: a cyclops has one level, a ghosty two, a boxie three.
    for (Case c : {Case{-1, 1}, Case{9, 1}, Case{MONSTER_TYPE_JELLYPO, 0}, Case{MONSTER_TYPE_JELLYPO, 6},
                   Case{MONSTER_TYPE_SLIMEY, 5}, Case{MONSTER_TYPE_BOXIE, 4}, Case{MONSTER_TYPE_GHOSTY, 3},
                   Case{MONSTER_TYPE_CYCLOPS, 2}, Case{MONSTER_TYPE_JACKY, 6}}) {
        EXPECT_EQ(Monster::create(MonsterType(c.type), c.level, &world, {5, 5}), nullptr)
            << "kind " << c.type << " level " << c.level;
    }
    // A refused call must not leave a body behind, since no monster would exist to clean it up.
    EXPECT_EQ(world.GetBodyCount(), 0);
}

// The numbers are written out here, whereas the test of all levels compares with the tables
// themselves. A changed table row therefore has to be changed here too.
TEST_F(MonsterTest, KindsCarryTheirRowsAndTheirOwnValues) {
    Monster* rocky = spawn(MONSTER_TYPE_ROCKY, 3, {5, 5});
    EXPECT_EQ(rocky->getHp(), 270);
    EXPECT_FLOAT_EQ(rocky->getDef(), 0.6f);
    EXPECT_FLOAT_EQ(rocky->getMoveSpeed(), 3.29f);
    EXPECT_EQ(rocky->getAtk(), 120);
    EXPECT_FLOAT_EQ(rocky->getAspd(), 2.31f);
    EXPECT_FLOAT_EQ(rocky->getRange(), 0.75f);
    EXPECT_EQ(rocky->getCoin(), 5);
    auto* boxie = spawn<Monster6>(MONSTER_TYPE_BOXIE, 3, {8, 5});
    EXPECT_EQ(boxie->getExplosionDamage(), 2250);
    EXPECT_FLOAT_EQ(boxie->getExplosionRadius(), 3.0f);
    EXPECT_FLOAT_EQ(spawn<Monster7>(MONSTER_TYPE_GHOSTY, 2, {11, 5})->getMissChance(), 0.8f);
    auto* cyclops = spawn<Monster8>(MONSTER_TYPE_CYCLOPS, 1, {14, 5});
    EXPECT_EQ(cyclops->getBulletCounter(), 5);
    EXPECT_FLOAT_EQ(cyclops->getBulletDelay(), 0.2f);
    EXPECT_EQ(spawn(MONSTER_TYPE_JACKY, 5, {17, 5})->getCoin(), 0);
}

TEST_F(MonsterTest, DamageFloorsAtZeroOnceAndNegativeDamageHealsPastTheMaximum) {
    Monster* jelly = spawn(MONSTER_TYPE_JELLYPO, 1, {5, 5});
    jelly->applyDamage(500);
    EXPECT_EQ(jelly->getHp(), 0);
    EXPECT_TRUE(jelly->getDead());
    // Longer than the two seconds a bar stays, so any opacity seen below would come from the later
    // hits.
    run(2.5f);  // the hit's bar and tint are over
    jelly->applyDamage(10);
    // Healing does not bring back the dead: HP stays at 0 after -300.
    jelly->applyDamage(-300);
    EXPECT_EQ(jelly->getHp(), 0);
    run(0.1f);
    EXPECT_EQ(healthBarOf(jelly)->getOpacity(), 0) << "a dead monster shows no further hit";

    Monster* troll = spawn(MONSTER_TYPE_TROLLY, 1, {9, 5});
    // Leaves 200 HP. The heals are then added in full, with no cap: 200 + 300 = 500, and 500 +
    // 2000 = 2500.
    troll->applyDamage(troll->getMaxHP() - 200);
    troll->applyDamage(-300);
    EXPECT_EQ(troll->getHp(), 500);
    troll->applyDamage(-2000);
    EXPECT_EQ(troll->getHp(), 2500);
}

TEST_F(MonsterTest, ASecondBuffOfAHeldKindOnlyLengthensTheHeldOne) {
    Monster* m = spawn(MONSTER_TYPE_JELLYPO, 1, {5, 5});
    m->setMoveSpeed(4.0f);
    // The fraction is what the slow takes away: 4.0 * (1 - 0.75) = 1.0.
    m->addBuff(BuffSlow::create(2, 0.75f));
    EXPECT_FLOAT_EQ(m->getMoveSpeed(), 1.0f);
    // A longer but weaker slow: the held buff goes from 2 s to 5 s and keeps its 0.75. Had the new
    // fraction replaced it, the speed would be 3.6; had both applied, it would be 0.9.
    m->addBuff(BuffSlow::create(5, 0.1f));
    ASSERT_EQ(m->getBuffs().size(), 1u);
    EXPECT_FLOAT_EQ(m->getBuffs().items()[0]->getDuration(), 5);
    EXPECT_FLOAT_EQ(m->getMoveSpeed(), 1.0f) << "the held slow keeps its fraction";
    // A shorter one changes nothing, as the longer duration wins.
    m->addBuff(BuffSlow::create(1, 0.5f));
    EXPECT_FLOAT_EQ(m->getBuffs().items()[0]->getDuration(), 5);
    run(5.05f);
    EXPECT_TRUE(m->getBuffs().empty());
    // The speed returns to the 4.0 set before the slow, so one slow was applied and one was
    // undone.
    EXPECT_FLOAT_EQ(m->getMoveSpeed(), 4.0f);
}

TEST_F(MonsterTest, AFrozenMonsterCannotActAndThawsInTheTickItsFreezeRunsOut) {
    Monster* m = spawn(MONSTER_TYPE_ROCKY, 1, {5, 5});
    const float mass = massOf(m);
    // Given a speed first, so that the stop made by the freeze can be seen.
    m->getPhysicBody()->SetLinearVelocity({3, 0});
    m->addBuff(BuffFreeze::create(1.0f));
    EXPECT_FALSE(m->canResponse());
    EXPECT_FALSE(m->canMove());
    EXPECT_FALSE(m->canAttack());
    EXPECT_EQ(m->getPhysicBody()->GetLinearVelocity(), b2Vec2(0, 0));
    EXPECT_FLOAT_EQ(massOf(m), mass * PhysicObject::FROZEN_DENSITY_FACTOR);
    // The two steps reach 0.99 s and 1.01 s, one on each side of the end of the freeze. Both the
    // ability to act and the mass must be back in that same tick.
    run(0.99f);
    EXPECT_FALSE(m->canResponse());
    tick(0.02f);
    EXPECT_TRUE(m->canResponse());
    EXPECT_FLOAT_EQ(massOf(m), mass);
}

TEST_F(MonsterTest, BurnTicksDamageThroughTheBuff) {
    Monster* m = spawn(MONSTER_TYPE_TROLLY, 1, {5, 5});
    engine::Ref<BuffBurn> burn = BuffBurn::create(3.0f, 40);
    burn->setInterval(1.0f);
    m->addBuff(burn);
    run(3.2f);
    // Damage falls at 1, 2 and 3 s, so the tick that coincides with the end of the burn still
    // counts: 120 HP in all.
    EXPECT_EQ(m->getMaxHP() - m->getHp(), 3 * 40);
    EXPECT_TRUE(m->getBuffs().empty());
}

TEST_F(MonsterTest, AStunBlocksWalkingButNotAttackingAndTheDeadKeepTheirTimers) {
    Monster* m = spawn(MONSTER_TYPE_JELLYPO, 1, {5, 5});
    m->miniStun(0.1f);
    EXPECT_FALSE(m->canMove());
    EXPECT_TRUE(m->canAttack());
    run(0.11f);
    EXPECT_TRUE(m->canMove());

    // The risen boss shows it: a stun from before its fall is still whole after it.
    auto* boss = spawn<Monster9>(MONSTER_TYPE_JACKY, 1, {12, 5});
    boss->miniStun(0.5f);
    boss->applyDamage(boss->getMaxHP());
    // Four times the length of the stun, yet the stun does not run down while the boss is dead.
    // After the rising its whole 0.5 s is still to come.
    run(2);
    boss->resurrect();
    EXPECT_FALSE(boss->canMove());
    run(0.55f);
    EXPECT_TRUE(boss->canMove());
}

TEST_F(MonsterTest, AnAttackHitsBetweenItsFramesWhileTheBodyIsHeldAndGivesItBackAfter) {
    Monster* m = spawn(MONSTER_TYPE_JELLYPO, 1, {5, 5});
    const float mass = massOf(m);
    int hits = 0;
    m->animateAttack(counting(hits));
    // The attack takes hold at once, before any tick, so the monster cannot turn or be pushed
    // about between the call and the first frame.
    EXPECT_FALSE(m->canResponse());
    EXPECT_TRUE(m->isBodyHeld());
    EXPECT_FLOAT_EQ(massOf(m), mass * PhysicObject::FROZEN_DENSITY_FACTOR);
    run(1.5f);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(m->canResponse());
    EXPECT_FALSE(m->isBodyHeld());
    EXPECT_FLOAT_EQ(massOf(m), mass);
}

// Whatever interrupts an attack or a burst, every hold on the body is given back exactly once.
TEST_F(MonsterTest, AFreezeDuringAnAttackOrABurstLeavesTheBodyItsOwnWeight) {
    struct Case {
        MonsterType type;
        float freezeAfter;  // seconds into the attack
    };
    // The moments differ on purpose: the jellypo is caught right at the start, the rocky half a
    // second in, and the cyclops in the middle of its burst.
    for (Case c :
         {Case{MONSTER_TYPE_JELLYPO, 0.05f}, Case{MONSTER_TYPE_ROCKY, 0.5f}, Case{MONSTER_TYPE_CYCLOPS, 0.3f}}) {
        SCOPED_TRACE(testing::Message() << "kind " << c.type);
        Monster* m = spawn(c.type, 1, {5.0f + 5.0f * static_cast<float>(monsters.size()), 5});
        const float mass = massOf(m);
        int hits = 0;
        m->animateAttack(counting(hits));
        run(c.freezeAfter);
        // The cyclops has already fired by now, so later hits are compared with this count and not
        // with zero.
        const int before = hits;
        m->addBuff(BuffFreeze::create(1.0f));
        // The second freeze lengthens the first to 1.5 s and must not add a hold of its own. A
        // hold taken twice and given back once would leave the body heavy after the thaw.
        m->addBuff(BuffFreeze::create(1.5f));
        EXPECT_FALSE(m->getSprite()->isAnimatingAttack());
        run(1.6f);
        EXPECT_EQ(hits, before) << "a cancelled attack hits no more";
        EXPECT_FALSE(m->isBodyHeld());
        EXPECT_FLOAT_EQ(massOf(m), mass);
        m->animateAttack(counting(hits));  // and the next attack holds and gives back as usual
        run(1.5f);
        EXPECT_FLOAT_EQ(massOf(m), mass);
    }
}

TEST_F(MonsterTest, ACyclopsFiresFiveShotsApartTurningAfterItsTarget) {
    auto* cyclops = spawn<Monster8>(MONSTER_TYPE_CYCLOPS, 1, {10, 10});
    Monster* target = spawn(MONSTER_TYPE_SLIMEY, 1, {10, 4});  // straight below
    cyclops->setTarget(target);
    std::vector<float> shots;
    float clock = 0;
    cyclops->animateAttack(engine::call([&] { shots.push_back(clock); }));
    for (int i = 0; i < 60; ++i) {
        tick(0.02f);
        // The clock moves after the tick, so a shot is stamped with the time its tick began. That
        // is harmless, as only differences are compared.
        clock += 0.02f;
        if (i == 10) {
            // After 11 ticks, 0.22 s into the burst, the body must have turned from its starting
            // angle to face straight down.
            EXPECT_NEAR(cyclops->getPhysicBody()->GetAngle(), -M_PI / 2, 1e-4);
        }
    }
    ASSERT_EQ(shots.size(), 5u);
    // A shot can only come on a tick of 0.02 s, so a gap may be off by one tick; 0.021 allows for
    // that and for rounding.
    for (size_t k = 1; k < shots.size(); ++k) EXPECT_NEAR(shots[k] - shots[k - 1], 0.2f, 0.021f);
    EXPECT_FALSE(cyclops->isBodyHeld());
    EXPECT_TRUE(cyclops->canResponse());
}

TEST_F(MonsterTest, DeathAndTheBlackHoleTakeTheMonsterOutOfPlayAndRunTheirEnd) {
    Monster* dying = spawn(MONSTER_TYPE_JELLYPO, 1, {5, 5});
    Monster* sucked = spawn(MONSTER_TYPE_ROCKY, 1, {9, 5});
    auto* bomber = spawn<Monster6>(MONSTER_TYPE_BOXIE, 1, {13, 5});
    const float masses[] = {massOf(dying), massOf(sucked), massOf(bomber)};
    int ends = 0;
    // Frozen when they go: the dead tick no buffs, so their ends give the freeze's hold back.
    for (Monster* m : {dying, sucked, static_cast<Monster*>(bomber)}) m->addBuff(BuffFreeze::create(5));
    bomber->suicide();
    bomber->animateSuicide(engine::call([] {}), engine::call([] {}));
    dying->applyDamage(1000);
    dying->animateDie(counting(ends));
    sucked->animateSucked(counting(ends));
    for (Monster* m : {dying, sucked}) {
        EXPECT_TRUE(m->getIgnored());
        // An empty mask lets the body touch nothing. The bomber is left out, since its body goes
        // on colliding until it blasts.
        EXPECT_EQ(m->getPhysicBody()->GetFixtureList()->GetFilterData().maskBits, 0);
    }
    EXPECT_FLOAT_EQ(massOf(dying), masses[0]);
    EXPECT_FLOAT_EQ(massOf(sucked), masses[1]);
    EXPECT_FLOAT_EQ(massOf(bomber), masses[2]);
    tick();
    EXPECT_EQ(ends, 1) << "the death's end runs at once";
    run(0.3f);
    // The black hole's end waits until the view has shrunk to nothing, whereas the death's end
    // came in the first tick.
    EXPECT_EQ(ends, 2);
    EXPECT_FLOAT_EQ(sucked->getSprite()->getScale(), 0);
}

TEST_F(MonsterTest, ABoxieFlashesThenBlastsAndExplodes) {
    auto* boxie = spawn<Monster6>(MONSTER_TYPE_BOXIE, 1, {5, 5});
    int blasts = 0, removals = 0;
    boxie->suicide();
    EXPECT_TRUE(boxie->getDead());
    // The body shakes, then blasts from where it stood.
    const engine::Vec2 standing = bodyOf(boxie)->getPosition();
    // A point the body never stands on, so the comparison fails if the blast callback does not
    // run.
    engine::Vec2 atBlast{-100, -100};
    boxie->animateSuicide(engine::call([&] {
                              ++blasts;
                              atBlast = bodyOf(boxie)->getPosition();
                          }),
                          counting(removals));
    EXPECT_TRUE(boxie->getIgnored());
    run(0.45f);
    EXPECT_EQ(blasts, 0);
    // During the flashing the boxie is already ignored but still solid. Its mask is emptied only
    // with the blast, between 0.45 s and 0.55 s.
    EXPECT_NE(boxie->getPhysicBody()->GetFixtureList()->GetFilterData().maskBits, 0);
    run(0.1f);
    EXPECT_EQ(blasts, 1);
    EXPECT_EQ(atBlast, standing);
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(boxie->getPhysicBody()->GetFixtureList()->GetFilterData().maskBits, 0);
}

TEST_F(MonsterTest, TheBossTakesNoBuffAndHasItsOwnEnds) {
    auto* boss = spawn<Monster9>(MONSTER_TYPE_JACKY, 1, {10, 10});
    const float speed = boss->getMoveSpeed();
    engine::Ref<BuffBurn> burn = BuffBurn::create(5, 100);
    // Had the burn been taken, damage every 0.5 s would show clearly in the HP after the 2 s run.
    burn->setInterval(0.5f);
    for (engine::Ref<Buff> b : {engine::Ref<Buff>(BuffSlow::create(5, 0.5f)), engine::Ref<Buff>(BuffFreeze::create(5)),
                                engine::Ref<Buff>(burn)}) {
        boss->addBuff(b);
    }
    run(2);
    EXPECT_TRUE(boss->getBuffs().empty());
    EXPECT_TRUE(boss->canResponse());
    EXPECT_FLOAT_EQ(boss->getMoveSpeed(), speed);
    EXPECT_EQ(boss->getHp(), boss->getMaxHP());

    boss->teleportTo({10, 10}, {10, 11});
    EXPECT_EQ(boss->getPosition(), b2Vec2(10, 10));
    // The boss faces along the line from the second point to the first: (10, 10) - (10, 11) = (0,
    // -1), which is -90 degrees.
    EXPECT_NEAR(boss->getPhysicBody()->GetAngle(), -M_PI / 2, 1e-6);

    boss->applyDamage(boss->getMaxHP());
    boss->retreat();
    EXPECT_TRUE(boss->getIgnored());
    EXPECT_NE(boss->getPhysicBody()->GetFixtureList()->GetFilterData().maskBits, 0) << "it still blocks others";
    boss->resurrect();
    EXPECT_FALSE(boss->getDead());
    EXPECT_FALSE(boss->getIgnored());
    EXPECT_EQ(boss->getHp(), 1);
    // The boss rises with 1 HP and no speed. canMove() does not look at the speed, so it is true
    // all the same, while attacking stays barred.
    EXPECT_FLOAT_EQ(boss->getMoveSpeed(), 0);
    EXPECT_TRUE(boss->canMove());
    EXPECT_FALSE(boss->canAttack());
}

TEST_F(MonsterTest, TheBossMovesCountAsAttacksButItsTeleportDoesNot) {
    auto* boss = spawn<Monster9>(MONSTER_TYPE_JACKY, 2, {10, 10});
    int done = 0;
    boss->animateSpawnMonsters(counting(done));
    // The casting blocks an attack from the call on, before any tick, so a second move cannot be
    // started over it.
    EXPECT_FALSE(boss->canAttack());
    run(1.1f);  // four casting frames of 0.25 s
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(boss->canAttack());
    boss->animateLightning(counting(done));
    // The lightning takes about 3 s: its end has not run at 2.9 s and has by 3.1 s. One counter
    // serves all three moves, so it goes from 1 to 2 here.
    run(2.9f);
    EXPECT_EQ(done, 1);
    run(0.2f);
    EXPECT_EQ(done, 2);
    boss->animateTeleport(counting(done));
    EXPECT_TRUE(boss->canAttack());
    run(0.52f);
    EXPECT_EQ(done, 3) << "the jump comes while the boss is hidden";
    // The callback has just run and the boss may already be fading back in, so the check allows a
    // little opacity rather than asking for 0.
    EXPECT_LT(boss->getSprite()->getOpacity(), 40);
    run(0.5f);
    EXPECT_EQ(boss->getSprite()->getOpacity(), 255);
}

}  // namespace
