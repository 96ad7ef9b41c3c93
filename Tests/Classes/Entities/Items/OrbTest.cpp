/*
 * Checks the shop's orbs at chosen levels against expected texts, prices and effect values. An orb
 * comes either from the factory Orb::createOrb, which takes a kind and a level, or from the
 * create(level) of its own class, and both are expected to give a null reference for a level
 * outside the table. The same level values surface in the texts and in the getters, so a change of
 * balance can break both TEXTS and the value test.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Entities/Items/Orb.h"

namespace {

struct TextCase {
    OrbType type;
    int level;
    // Compares level - 1 with level. At level 1 nothing is owned yet, so the left side is zero, as
    // in "0% -> 5%".
    const char* detail;
    // The text of this level alone, so it repeats the right-hand values of detail. The pullback
    // orb shows no numbers and has a fixed text instead.
    const char* maxed;
};

// The shop shows the next level to buy: the value now, then the value after buying.
const TextCase TEXTS[] = {
    {ORB_TYPE_LIFESTEAL, 1, "Chance : 0% -> 5%", "Chance : 5%"},
    {ORB_TYPE_CRITICAL, 1, "Chance : 0% -> 5%\nDamage : 0.0x -> 2.5x", "Chance : 5%\nDamage : 2.5x"},
    {ORB_TYPE_SLOW, 10, "Chance : 10% -> 10%\nSlow : 72% -> 75%", "Chance : 10%\nSlow : 75%"},
    {ORB_TYPE_FREEZE, 2, "Chance : 5% -> 6%\nDuration : 1.75s -> 2.00s", "Chance : 6%\nDuration : 2.00s"},
    {ORB_TYPE_BURN, 3, "Chance : 6% -> 7%\nDPS : 60% -> 65%", "Chance : 7%\nDPS : 65%"},
    {ORB_TYPE_PULLBACK, 4, "Knockback power increased every upgrade", "Max Level"},
    {ORB_TYPE_MAGICAL, 1, "Def reduction : 0% -> 50%", "Def reduction : 50%"},
    {ORB_TYPE_MAGICAL, 10, "Def reduction : 90% -> 95%", "Def reduction : 95%"},
};

TEST(Orb, DetailTextsCompareTheLevelBelowWithThisOne) {
    for (const TextCase& c : TEXTS) {
        SCOPED_TRACE(testing::Message() << c.type << " level " << c.level);
        engine::Ref<Orb> orb = Orb::createOrb(c.type, c.level);
        ASSERT_TRUE(orb);
        EXPECT_EQ(orb->getDescDetail(), c.detail);
        EXPECT_EQ(orb->getMaxedDescDetail(), c.maxed);
    }
}

TEST(Orb, EveryKindIsAGemItemOfTenLevelsPricedFiveGemsALevel) {
    // Indexed by the enum value, so the order must follow OrbType.
    const char* names[] = {"Lifesteal Orb", "Critical Orb", "Lightning Orb", "Ice Orb",
                           "Fire Orb",      "Force Orb",    "Magical Orb"};
    for (int type = 0; type < ORB_TYPE_COUNT; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(Orb::maxLevelOf(OrbType(type)), 10);
        // Both ends of the range and one level between them. The price is linear: level 4 costs 20
        // gems and level 10 costs 50.
        for (int level : {1, 4, 10}) {
            engine::Ref<Orb> orb = Orb::createOrb(OrbType(type), level);
            ASSERT_TRUE(orb);
            EXPECT_EQ(orb->getType(), type);
            EXPECT_EQ(orb->getGroup(), BUYABLE_GROUP_ORB);
            EXPECT_EQ(orb->getLevel(), level);
            EXPECT_EQ(orb->getMaxLevel(), 10);
            EXPECT_EQ(orb->getCurrency(), CURRENCY_GEM);
            EXPECT_FLOAT_EQ(orb->getPrice(), 5.0f * level);
            EXPECT_EQ(orb->getName(), names[type]);
        }
    }
}

TEST(Orb, KindsOutsideTheEnumerationAndLevelsOutsideTheTableGiveNoOrb) {
    EXPECT_FALSE(Orb::createOrb(OrbType(7), 1));
    EXPECT_FALSE(Orb::createOrb(OrbType(-1), 1));
    EXPECT_FALSE(Orb::createOrb(ORB_TYPE_BURN, 0));
    EXPECT_FALSE(Orb::createOrb(ORB_TYPE_BURN, 11));
    EXPECT_FALSE(OrbSlow::create(-3));
    EXPECT_EQ(Orb::maxLevelOf(OrbType(7)), 0);
}

TEST(Orb, EachKindCarriesTheValuesOfItsLevel) {
    // The factory returns the base type, so the cast also checks that it picked the class
    // belonging to the kind.
    auto slow = engine::dynamicRef<OrbSlow>(Orb::createOrb(ORB_TYPE_SLOW, 9));
    ASSERT_TRUE(slow);
    EXPECT_FLOAT_EQ(slow->getChance(), 0.10f);
    EXPECT_FLOAT_EQ(slow->getDuration(), 5.0f);
    // Level 10 in TEXTS starts from this value and shows it as 72%: the text has whole percents,
    // the getter keeps the half.
    EXPECT_FLOAT_EQ(slow->getPercentage(), 0.725f);

    auto burn = OrbBurn::create(2);
    EXPECT_FLOAT_EQ(burn->getChance(), 0.06f);
    EXPECT_FLOAT_EQ(burn->getDps(), 0.60f);
    EXPECT_FLOAT_EQ(OrbFreeze::create(10)->getDuration(), 4.0f);
    EXPECT_FLOAT_EQ(OrbCritical::create(7)->getMultiplier(), 2.5f);
    EXPECT_FLOAT_EQ(OrbLifesteal::create(8)->getChance(), 0.18f);
    EXPECT_FLOAT_EQ(OrbPullback::create(1)->getImpulse(), 2.75f);
    EXPECT_FLOAT_EQ(OrbMagical::create(4)->getDefenseMultiplier(), 0.35f);
}

TEST(Orb, TriggersAtItsChance) {
    // A fixed seed makes the drand48 family repeat the same sequence on each run.
    srand48(7);
    auto lifesteal = OrbLifesteal::create(10);  // 20%
    int hits = 0;
    for (int i = 0; i < 10000; ++i) hits += lifesteal->triggered();
    // With 10000 tries at 0.2 the mean is 2000 and the standard deviation is 40, so 150 allows
    // nearly four deviations.
    EXPECT_NEAR(hits, 2000, 150);
}

}  // namespace
