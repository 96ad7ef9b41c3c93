/*
 * Tests the gun as an item and as a weapon: its table of prices, slots and texts, the random
 * spread and multipliers of its attack, its cooldown, and the growth of the special gun with the
 * day. Most tests need only a gun from createGun. The growth test also uses the shared PlayerState
 * and destroys it at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "Entities/Items/Gun.h"
#include "Entities/Player/PlayerState.h"

namespace {

struct GunCase {
    GunType type;
    const char* name;
    BuyableCurrency currency;
    float price;
    int orbSlots;
    BulletType bullet;
    // The text shows the fire rate as a rounded number where higher is faster: the 29 of
    // GUN_TYPE_1 matches 10 / 0.35 = 28.6.
    const char* detail;
};

const GunCase GUNS[] = {
    {GUN_TYPE_1, "Magnum v1.0f", CURRENCY_COIN, 0, 0, BULLET_TYPE_GUN1, "ATK: 35, ASPD: 29\nOrb Slot: 0"},
    {GUN_TYPE_2, "AK-48 v1.0f", CURRENCY_GEM, 9, 0, BULLET_TYPE_GUN2, "ATK: 25, ASPD: 36\nOrb Slot: 0"},
    {GUN_TYPE_3, "Magnum v2.0f", CURRENCY_COIN, 3500, 1, BULLET_TYPE_GUN1, "ATK: 40, ASPD: 29\nOrb Slot: 1"},
    {GUN_TYPE_8, "AK-48 v4.0f", CURRENCY_GEM, 27, 2, BULLET_TYPE_GUN2, "ATK: 52, ASPD: 36\nOrb Slot: 2"},
    {GUN_TYPE_9, "Magnum v5.0f", CURRENCY_COIN, 20000, 2, BULLET_TYPE_GUN1, "ATK: 95, ASPD: 29\nOrb Slot: 2"},
    {GUN_TYPE_SPECIAL, "The Zappinator", CURRENCY_GEM, 300, 3, BULLET_TYPE_GUN_SPECIAL,
     "Curr ATK: 45, ASPD: 36\nOrb Slot: 3"},
};

TEST(Gun, EachTypeIsItsRowOfTheTable) {
    for (const GunCase& c : GUNS) {
        SCOPED_TRACE(c.name);
        engine::Ref<Gun> gun = Gun::createGun(c.type);
        ASSERT_TRUE(gun);
        EXPECT_EQ(gun->getType(), c.type);
        EXPECT_EQ(gun->getGroup(), BUYABLE_GROUP_GUN);
        EXPECT_EQ(gun->getLevel(), 1);
        EXPECT_EQ(gun->getMaxLevel(), 1);
        EXPECT_EQ(gun->getName(), c.name);
        EXPECT_EQ(gun->getCurrency(), c.currency);
        EXPECT_FLOAT_EQ(gun->getPrice(), c.price);
        EXPECT_EQ(gun->getOrbSlot(), c.orbSlots);
        EXPECT_EQ(gun->getBulletType(), c.bullet);
        EXPECT_EQ(gun->getDescDetail(), c.detail);
        EXPECT_EQ(gun->getBullet(), 1);
        EXPECT_TRUE(gun->getOrbs().empty());
    }
    EXPECT_EQ(Gun::createGun(GUN_TYPE_1)->getDesc(), "Deal high damage but low fire rate");
    EXPECT_EQ(Gun::createGun(GUN_TYPE_10)->getDesc(), "High fire rate with reduced damage");
    // Values on either side of the valid range yield an empty reference, so a caller with an
    // unchecked type has to test the result.
    EXPECT_FALSE(Gun::createGun(GunType(11)));
    EXPECT_FALSE(Gun::createGun(GunType(-1)));
}

TEST(Gun, EveryBulletDrawsItsAttackWithinTheSpread) {
    // A fixed seed makes the draws repeat from run to run, so the exact extremes below can be
    // expected.
    srand48(11);
    const struct {
        GunType type;
        int low, high;
    } spreads[] = {{GUN_TYPE_1, 30, 39}, {GUN_TYPE_2, 22, 27}};
    for (const auto& s : spreads) {
        engine::Ref<Gun> gun = Gun::createGun(s.type);
        // Both start outside the possible range, so the first draw replaces them.
        int low = 1000, high = 0;
        for (int i = 0; i < 1000; ++i) {
            const int atk = gun->getAtk();
            low = std::min(low, atk);
            high = std::max(high, atk);
        }
        // A thousand draws reach both ends of the spread: a base of 35 gives 30 to 39, and a base
        // of 25 gives 22 to 27. The base itself stays unchanged by drawing.
        EXPECT_EQ(low, s.low);
        EXPECT_EQ(high, s.high);
        EXPECT_EQ(gun->getBaseAtk(), s.type == GUN_TYPE_1 ? 35 : 25);
    }
}

TEST(Gun, AmplifyDamageMultipliesTheAttackBeforeTruncating) {
    engine::Ref<Gun> gun = Gun::createGun(GUN_TYPE_1);
    gun->setAtkNoise(0);
    gun->setAtkMultiplier(3.0f);
    EXPECT_EQ(gun->getAtk(), 105);
    gun->setAtk(33);
    gun->setAtkMultiplier(1.5f);
    EXPECT_EQ(gun->getAtk(), 49);  // 49.5 truncated
}

TEST(Gun, CooldownHoldsTheNextVolleyForTheTimeBetweenVolleys) {
    for (float rapidFire : {1.0f, 0.5f}) {
        SCOPED_TRACE(rapidFire);
        engine::Ref<Gun> gun = Gun::createGun(GUN_TYPE_1);
        // Set before the cooldown starts, so that the wait already uses the shortened time.
        gun->setAspdMultiplier(rapidFire);
        EXPECT_TRUE(gun->isReady());  // a new gun fires at once
        EXPECT_FLOAT_EQ(gun->getAspd(), 0.35f * rapidFire);
        gun->startCooldown();
        int frames = 0;
        while (!gun->isReady()) {
            gun->update(0.01f);
            ++frames;
        }
        // Steps of 0.01 s need 35 updates for 0.35 s. At half the time the count is 17.5, which no
        // whole number meets, so one frame either way is allowed.
        EXPECT_NEAR(frames, 35 * rapidFire, 1);
    }
}

TEST(Gun, TheSpecialGunGrowsByHalfTheDay) {
    // The special gun adds the day halved in whole numbers to 45: day 1 adds 0, day 101 adds 50,
    // and day 365 adds 182 for 227.
    const struct { int day, atk; } days[] = {{0, 45}, {1, 45}, {101, 95}, {365, 227}};
    PlayerState* state = PlayerState::getInstance();
    for (const auto& d : days) {
        state->setCurrentDay(d.day);
        engine::Ref<Gun> special = Gun::createGun(GUN_TYPE_SPECIAL);
        // The growth is applied by this call and not by createGun, so a special gun needs it
        // before its attack is read.
        special->updateAttributes(state);
        EXPECT_EQ(special->getBaseAtk(), d.atk) << d.day;
        engine::Ref<Gun> magnum = Gun::createGun(GUN_TYPE_1);
        magnum->updateAttributes(state);
        EXPECT_EQ(magnum->getBaseAtk(), 35);
    }
    engine::Ref<Gun> special = Gun::createGun(GUN_TYPE_SPECIAL);
    // The state still holds day 365 from the last pass of the loop.
    special->updateAttributes(state);
    EXPECT_EQ(special->getDescDetail(), "Curr ATK: 227, ASPD: 36\nOrb Slot: 3");
    // The state is a shared instance; destroying it keeps day 365 from reaching later tests.
    PlayerState::destroyInstance();
}

}  // namespace
