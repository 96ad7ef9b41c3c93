/*
 * Tests spells as items and as timed actions: the table of names, prices and levels, the stats
 * that grow with the level, the cooldown after a cast, and the aiming of targeted spells. Spells
 * come either from createMagic, which takes a kind and a level and may return nothing, or from the
 * create function of one kind when its own getters are needed. No stage is set up, and a spell has
 * no sprite when it is created.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Engine/scene/Node.h"
#include "Entities/Items/MagicKinds.h"
#include "Entities/Magic/MagicSprite.h"

namespace {

struct SpellCase {
    MagicType type;
    const char* name;
    // True for spells that are placed at a target; these must also implement
    // TargetedMagicDelegate.
    bool aimed;
    int maxLevel;
    int manacost;  // at level 1
    float price;   // at level 1
};

const SpellCase SPELLS[] = {
    {MAGIC_TYPE_ICE1, "Ice Spike", true, 10, 35, 5},
    {MAGIC_TYPE_ICE2, "Storm of Ice", false, 10, 75, 10},
    {MAGIC_TYPE_FIRE1, "Fire Ball", true, 10, 35, 5},
    {MAGIC_TYPE_FIRE2, "Rain of Fire", false, 10, 75, 10},
    {MAGIC_TYPE_LIGHTNING1, "Thunder Strike", true, 10, 35, 5},
    {MAGIC_TYPE_LIGHTNING2, "Wrath of Thunder", false, 10, 75, 10},
    {MAGIC_TYPE_BLACKHOLE, "Blackhole", true, 5, 150, 20},
    {MAGIC_TYPE_HEAL, "Heal", false, 10, 50, 5},
    {MAGIC_TYPE_GUARD, "Guard", false, 10, 65, 10},
    {MAGIC_TYPE_RAPID_FIRE, "Rapid Fire", false, 10, 50, 5},
    {MAGIC_TYPE_AMPLIFY_DAMAGE, "Amplify Damage", false, 10, 65, 10},
};

TEST(Magic, EveryKindIsAGemItemWithItsShapeAndRange) {
    for (const SpellCase& c : SPELLS) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Magic::maxLevelOf(c.type), c.maxLevel);
        engine::Ref<Magic> spell = Magic::createMagic(c.type, 1);
        ASSERT_TRUE(spell);
        EXPECT_EQ(spell->getType(), c.type);
        EXPECT_EQ(spell->getGroup(), BUYABLE_GROUP_MAGIC);
        EXPECT_EQ(spell->getName(), c.name);
        EXPECT_EQ(spell->getCurrency(), CURRENCY_GEM);
        EXPECT_FLOAT_EQ(spell->getPrice(), c.price);
        EXPECT_EQ(spell->getManacost(), c.manacost);
        EXPECT_EQ(spell->getMaxLevel(), c.maxLevel);
        EXPECT_EQ(spell->getNeedTarget(), c.aimed);
        // The flag and the interface have to agree: code that sees getNeedTarget return true can
        // then cast to the delegate and get a pointer, not null.
        EXPECT_EQ(dynamic_cast<TargetedMagicDelegate*>(spell.get()) != nullptr, c.aimed);
        EXPECT_EQ(spell->getMaxedDescDetail(), spell->getDescDetail());
        EXPECT_FLOAT_EQ(spell->getCooldown(), 15.0f);
        EXPECT_TRUE(spell->isReady());
        EXPECT_FALSE(spell->getSprite());
        EXPECT_TRUE(Magic::createMagic(c.type, c.maxLevel));
        // Levels run from 1 to the kind's maximum; one above it and zero both give an empty
        // reference.
        EXPECT_FALSE(Magic::createMagic(c.type, c.maxLevel + 1));
        EXPECT_FALSE(Magic::createMagic(c.type, 0));
    }
    EXPECT_FALSE(Magic::createMagic(MagicType(11), 1));
    EXPECT_FALSE(Magic::createMagic(MagicType(-1), 1));
    // An unknown kind has a maximum level of 0, which leaves no valid level for it.
    EXPECT_EQ(Magic::maxLevelOf(MagicType(11)), 0);
}

TEST(Magic, AimedStrikesGrowWithTheWholeMetresOfTheirRadius) {
    // The count rises when the radius passes a whole metre. Ice at level 10 has a radius of 5.2,
    // whose whole part 5 gives 7 strikes, which fits 1.5 * 5 = 7.5 cut down. The untargeted spells
    // keep 10 strikes at each level tried.
    const struct { int level, strikes; } levels[] = {{1, 3}, {2, 3}, {3, 4}, {5, 4}, {6, 6}, {9, 6}, {10, 7}};
    for (const auto& l : levels) {
        SCOPED_TRACE(l.level);
        EXPECT_EQ(MagicIce1::create(l.level)->getIceWallQuantity(), l.strikes);
        EXPECT_EQ(MagicFire1::create(l.level)->getFireBallQuantity(), l.strikes);
        EXPECT_EQ(MagicLightning1::create(l.level)->getLightningBoltQuantity(), l.strikes);
        EXPECT_EQ(MagicIce2::create(l.level)->getIceWallQuantity(), 10);
        EXPECT_EQ(MagicFire2::create(l.level)->getFireBallQuantity(), 10);
        EXPECT_EQ(MagicLightning2::create(l.level)->getLightningBoltQuantity(), 10);
    }
}

TEST(Magic, KindsCarryTheStatsOfTheirLevel) {
    // The first and last levels are the sensitive ones here, since an index shifted by one in a
    // stats table would show up there.
    auto ice = MagicIce1::create(10);
    EXPECT_FLOAT_EQ(ice->getRadius(), 5.2f);
    EXPECT_FLOAT_EQ(ice->getDamage(), 2.23f);
    EXPECT_FLOAT_EQ(ice->getFreezeDuration(), 5.5f);
    EXPECT_EQ(ice->getManacost(), 80);
    EXPECT_FLOAT_EQ(ice->getPrice(), 32.0f);
    auto rain = MagicFire2::create(10);
    EXPECT_FLOAT_EQ(rain->getDamage(), 12.59f);
    EXPECT_FLOAT_EQ(rain->getBurnDuration(), 5.0f);
    EXPECT_FLOAT_EQ(rain->getDps(), 1.342f);
    auto wrath = MagicLightning2::create(1);
    EXPECT_FLOAT_EQ(wrath->getSlowDuration(), 5.8f);
    EXPECT_FLOAT_EQ(wrath->getSlowPercentage(), 0.75f);
    auto hole = MagicBlackhole::create(5);
    EXPECT_FLOAT_EQ(hole->getRadius(), 8.0f);
    EXPECT_FLOAT_EQ(hole->getDuration(), 8.0f);
    EXPECT_EQ(hole->getManacost(), 250);
    EXPECT_FLOAT_EQ(hole->getPrice(), 60.0f);
    EXPECT_FLOAT_EQ(MagicHeal::create(10)->getAmmount(), 0.85f);
    EXPECT_FLOAT_EQ(MagicGuard::create(3)->getDuration(), 5.0f);
    EXPECT_EQ(MagicAmplifyDamage::create(10)->getManacost(), 110);
    EXPECT_EQ(MagicRapidFire::create(1)->getDesc(), "2X Asep fire rate for short duration");
}

TEST(Magic, ACastIsReadyAgainAfterTheCooldown) {
    for (MagicType type : {MAGIC_TYPE_ICE1, MAGIC_TYPE_FIRE2, MAGIC_TYPE_HEAL}) {
        SCOPED_TRACE(type);
        engine::Ref<Magic> spell = Magic::createMagic(type, 1);
        spell->execute();
        EXPECT_FLOAT_EQ(spell->getCooldownTimer(), 15.0f);
        // 149 steps of 0.1 s make 14.9 s, so about 0.1 of the 15 s remains and the spell must
        // still refuse.
        for (int i = 0; i < 149; ++i) spell->update(0.1f);
        EXPECT_FALSE(spell->isReady());
        spell->update(0.1f);
        // Repeated subtraction of 0.1 is not exact and may leave a sliver above zero after 15 s,
        // so one more step makes sure that the timer has run out.
        spell->update(0.1f);
        EXPECT_TRUE(spell->isReady());  // slightly below 0 is ready too
        EXPECT_LE(spell->getCooldownTimer(), 0.0f);
        spell->update(0.1f);
        EXPECT_LE(spell->getCooldownTimer(), 0.0f);  // the timer rests once run down
    }
    auto guard = MagicGuard::create(1);
    guard->execute();
    guard->update(7.0f);
    // 8 s are still left at this point; the reset drops them at once and puts the timer at exactly
    // zero.
    guard->resetCooldown();
    EXPECT_TRUE(guard->isReady());
    EXPECT_FLOAT_EQ(guard->getCooldownTimer(), 0.0f);
}

TEST(Magic, AimingFollowsTheTargetUntilCastOrCancelled) {
    auto fire = MagicFire1::create(4);
    // The same spell seen through its aiming interface. The pointer does not own it, so fire has
    // to stay alive while aim is used.
    TargetedMagicDelegate* aim = fire.get();
    aim->activate();
    EXPECT_TRUE(fire->getActivated());
    aim->setTargetPosition({12.5f, 7.0f});
    EXPECT_EQ(aim->getTargetDlgt(), engine::Vec2(12.5f, 7.0f));
    EXPECT_FLOAT_EQ(aim->getRadiusDlgt(), 3.4f);
    // Cancelling ends the aiming without a cast, whereas execute below ends it and also starts the
    // cooldown.
    aim->cancel();
    EXPECT_FALSE(fire->getActivated());
    aim->activate();
    fire->execute();
    EXPECT_FALSE(fire->getActivated());
    EXPECT_FALSE(fire->isReady());
}

TEST(Magic, TheTutorialCanLengthenTheFreeze) {
    auto ice = MagicIce1::create(1);
    // The setter replaces the value taken from the level for this one spell: 2.8 s at level 1
    // becomes 2800 s.
    ice->setFreezeDuration(ice->getFreezeDuration() * 1000);
    EXPECT_FLOAT_EQ(ice->getFreezeDuration(), 2800.0f);
}

}  // namespace
