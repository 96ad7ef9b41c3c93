/*
 * Exercises timed buffs on two levels: single buffs whose remaining time falls with update, and a
 * list that holds them, merges a second one of a held kind and drops those that ran out. Time
 * moves just by the steps a test passes in, so durations can be compared by value. The burn tests
 * add a second clock inside the buff: it marks a tick as due, and the holder must take the tick
 * and reset it. Random numbers are seeded first there, so each run repeats.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Entities/Buff/Buff.h"
#include "Entities/Buff/BuffList.h"

using engine::Ref;

TEST(BuffTest, EachFactoryMakesItsKindWithItsParameter) {
    EXPECT_EQ(BuffSlow::create(2, 0.4f)->getType(), BUFF_TYPE_SLOW);
    EXPECT_FLOAT_EQ(BuffSlow::create(2, 0.4f)->getPercentage(), 0.4f);
    EXPECT_EQ(BuffFreeze::create(2)->getType(), BUFF_TYPE_FREEZE);
    EXPECT_EQ(BuffBurn::create(2, 7)->getType(), BUFF_TYPE_BURN);
    EXPECT_EQ(BuffBurn::create(2, 7)->getDps(), 7);
    EXPECT_FALSE(BuffBurn::create(2, 7)->isActive());
    EXPECT_EQ(BuffGuard::create(2)->getType(), BUFF_TYPE_GUARD);
    EXPECT_EQ(BuffRapidFire::create(2, 2.0f)->getType(), BUFF_TYPE_RAPID_FIRE);
    EXPECT_FLOAT_EQ(BuffRapidFire::create(2, 2.0f)->getMultiplier(), 2.0f);
    EXPECT_EQ(BuffAmplifyDamage::create(2, 3.0f)->getType(), BUFF_TYPE_AMPLIFY_DAMAGE);
    EXPECT_FLOAT_EQ(BuffAmplifyDamage::create(2, 3.0f)->getMultiplier(), 3.0f);
}

TEST(BuffTest, RunsOutAndStaysWhereItEnded) {
    Ref<Buff> shortOne = BuffFreeze::create(0.5f);
    // A buff made with less than a second to go counts as almost expired from the start, before
    // its first update.
    EXPECT_TRUE(shortOne->isAlmostExpired());
    EXPECT_FALSE(shortOne->isExpired());
    shortOne->update(0.25f);
    EXPECT_FALSE(shortOne->isExpired());
    // 0.5 - 0.25 - 0.25 is exactly 0 in floating point, so this pins that a buff ends at zero, not
    // below it.
    shortOne->update(0.25f);
    EXPECT_TRUE(shortOne->isExpired());

    Ref<Buff> longOne = BuffGuard::create(3);
    longOne->update(1.0f);
    EXPECT_FALSE(longOne->isAlmostExpired());
    // 3 s less two steps leaves exactly 1 s, which already belongs to the last second.
    longOne->update(1.0f);
    EXPECT_TRUE(longOne->isAlmostExpired());
    longOne->update(1.0f);
    EXPECT_TRUE(longOne->isExpired());
    // An expired buff ignores further steps, so the duration stays at 0 instead of reaching -1.
    longOne->update(1.0f);
    EXPECT_FLOAT_EQ(longOne->getDuration(), 0.0f);

    // A frame longer than what is left overshoots, and the overshoot is not clamped.
    Ref<Buff> overshot = BuffGuard::create(0.5f);
    overshot->update(0.75f);
    EXPECT_FLOAT_EQ(overshot->getDuration(), -0.25f);
}

TEST(BuffListTest, ASecondBuffOfAHeldKindOnlyLengthensTheHeldOne) {
    using Added = BuffList::Added;
    BuffList list;
    Ref<Buff> guard = BuffGuard::create(2);
    EXPECT_EQ(list.add(guard), Added::Started);
    // The held guard has 2 s and the new one 1 s. The longer time wins, so a weaker cast cannot
    // shorten the effect, and times are not added up.
    EXPECT_EQ(list.add(BuffGuard::create(1)), Added::Merged);
    EXPECT_FLOAT_EQ(guard->getDuration(), 2.0f);
    EXPECT_EQ(list.add(BuffGuard::create(5)), Added::Merged);
    EXPECT_FLOAT_EQ(guard->getDuration(), 5.0f);
    EXPECT_EQ(list.size(), 1u);

    // In its last second, only a buff that takes it past that second renews it.
    guard->setDuration(0.5f);
    EXPECT_EQ(list.add(BuffGuard::create(0.8f)), Added::Merged);
    // The limit is strict: exactly 1.0 s lengthens the held buff but still lies in the last
    // second, so it counts as Merged. 7 s leaves that second and gives Renewed.
    EXPECT_EQ(list.add(BuffGuard::create(1.0f)), Added::Merged);
    EXPECT_EQ(list.add(BuffGuard::create(7)), Added::Renewed);
    EXPECT_FLOAT_EQ(guard->getDuration(), 7.0f);

    // The held factor stays: a stronger second rapid fire does not change the gun.
    Ref<BuffRapidFire> rapid = BuffRapidFire::create(3, 2.0f);
    EXPECT_EQ(list.add(rapid), Added::Started);
    EXPECT_EQ(list.add(BuffRapidFire::create(3, 4.0f)), Added::Merged);
    // The cast relies on the buff's type naming its class; find hands back the base type.
    EXPECT_FLOAT_EQ(static_cast<BuffRapidFire*>(list.find(BUFF_TYPE_RAPID_FIRE))->getMultiplier(), 2.0f);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_FALSE(list.has(BUFF_TYPE_FREEZE));
    EXPECT_EQ(list.add(nullptr), Added::Refused);
}

TEST(BuffListTest, StepsInOrderAndRemovesWhatRanOutWithItsEndEffect) {
    BuffList list;
    list.add(BuffSlow::create(1.0f, 0.5f));
    list.add(BuffGuard::create(3.0f));
    list.add(BuffFreeze::create(0.5f));

    std::vector<BuffType> stepped;
    std::vector<BuffType> ended;
    auto onStep = [&](Buff& b) { stepped.push_back(b.getType()); };
    auto onEnd = [&](Buff& b) { ended.push_back(b.getType()); };

    // The freeze has exactly 0.5 s and ends in this step, yet it is still visited by onStep before
    // onEnd gets it. An effect due in a buff's last step is therefore not lost.
    list.update(0.5f, onStep, onEnd);
    EXPECT_EQ(stepped, (std::vector<BuffType>{BUFF_TYPE_SLOW, BUFF_TYPE_GUARD, BUFF_TYPE_FREEZE}));
    EXPECT_EQ(ended, (std::vector<BuffType>{BUFF_TYPE_FREEZE}));
    list.update(0.5f, onStep, onEnd);
    EXPECT_EQ(ended, (std::vector<BuffType>{BUFF_TYPE_FREEZE, BUFF_TYPE_SLOW}));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.items()[0]->getType(), BUFF_TYPE_GUARD);

    // A visitor may empty the list mid-walk (a holder dropping its buffs) without harm.
    list.add(BuffFreeze::create(0.1f));
    // The guard still has 2 s left here, so the list can only end up empty through the visitor's
    // clear, not through expiry.
    list.update(
        0.2f, [&](Buff&) { list.clear(); }, onEnd);
    EXPECT_TRUE(list.empty());
}

// A holder that applies due burn ticks the way a monster does: before the expiry check of the same step.
static int ticksOfBurn(float duration, float dt) {
    BuffList list;
    Ref<BuffBurn> burn = BuffBurn::create(duration, 4);
    burn->setInterval(1.0f);
    list.add(burn);
    int ticks = 0;
    // The frame cap ends the loop even if the buff does not run out; 3 s at 60 frames a second
    // needs about 180 of the 1000.
    for (int frame = 0; frame < 1000 && !list.empty(); ++frame) {
        list.update(dt,
                    [&](Buff& b) {
                        auto& due = static_cast<BuffBurn&>(b);
                        if (!due.isActive()) return;
                        ++ticks;
                        // Without the reset the same tick would stay due and be counted again on
                        // the next frame.
                        due.reset();
                    },
                    {});
    }
    return ticks;
}

TEST(BuffBurnTest, TicksSoonAfterTheStartThenAboutEverySecond) {
    for (long seed : {1L, 7L, 12345L}) {
        srand48(seed);
        SCOPED_TRACE(std::to_string(seed));
        // With a first tick at 0.2 s, for instance, the others follow at about 1.2 s and 2.2 s,
        // and a fourth at 3.2 s would come after the end.
        EXPECT_EQ(ticksOfBurn(3.0f, 1.0f / 60), 3);
    }
    // The first tick lands within 0.3 s of the start.
    srand48(3);
    Ref<BuffBurn> burn = BuffBurn::create(5, 1);
    burn->setInterval(1.0f);
    float t = 0;
    // The 2 s limit lets a burn that does not tick fail the check below instead of looping
    // forever.
    while (!burn->isActive() && t < 2) {
        burn->update(1.0f / 60);
        t += 1.0f / 60;
    }
    // Two frames of slack, about 0.033 s, cover the stepping in whole frames.
    EXPECT_LE(t, 0.3f + 2.0f / 60);
}

TEST(BuffBurnTest, ATickWaitsUntilTheHolderResetsIt) {
    srand48(5);
    Ref<BuffBurn> burn = BuffBurn::create(10, 1);
    burn->setInterval(1.0f);
    for (int i = 0; i < 40; ++i) burn->update(1.0f / 60);
    ASSERT_TRUE(burn->isActive());
    // Two more seconds pass with the tick untaken. They do not pile up further ticks: one reset
    // below clears everything.
    for (int i = 0; i < 120; ++i) burn->update(1.0f / 60);
    EXPECT_TRUE(burn->isActive());
    burn->reset();
    EXPECT_FALSE(burn->isActive());
    for (int i = 0; i < 30; ++i) burn->update(1.0f / 60);
    EXPECT_FALSE(burn->isActive());
    // 30 + 32 frames make 62, or about 1.03 s since the reset, just over the 1 s interval.
    for (int i = 0; i < 32; ++i) burn->update(1.0f / 60);
    EXPECT_TRUE(burn->isActive());
}
