/*
 * Checks the permanent upgrades: their price, currency, level range, shop texts and the values
 * they hand to the game. UPGRADES drives the factory Upgrades::createUpgrade through chosen kinds
 * and levels, while the last test calls the create(level) of the single classes to reach getters
 * the base class isn't used for. Several numbers appear both as text and as value, so a changed
 * formula has to be followed in both places.
 */
#include <gtest/gtest.h>

#include "Entities/Items/Upgrades.h"

namespace {

struct UpgradeCase {
    UpgradesType type;
    int level;
    float price;
    // Shows the total before and after buying this level, base included: HP level 1 adds 15 to a
    // base of 200, hence "200 -> 215".
    const char* detail;
    const char* maxed;
};

// The burst shot rows sit where a bullet is added and the power of each bullet drops: level 1 goes
// from one bullet at 100% to two at 50%, level 5 from two at 80% to three at 50%.
const UpgradeCase UPGRADES[] = {
    {UPGRADES_TYPE_ASEP_HP, 1, 250, "Max HP : 200 -> 215", "Max HP : 215"},
    {UPGRADES_TYPE_ASEP_HP, 50, 3925, "Max HP : 10053 -> 10906", "Max HP : 10906"},
    {UPGRADES_TYPE_ASEP_HP_REGEN, 37, 3200, "HP regen : 36 -> 38", "HP regen : 38"},
    {UPGRADES_TYPE_ASEP_MOVESPEED, 10, 16500, "Movement speed+ : 45% -> 50%", "Movement speed+ : 50%"},
    {UPGRADES_TYPE_ASEP_ATK, 1, 300, "Attack power+ : 0 -> 2", "Attack power+ : 2"},
    {UPGRADES_TYPE_ASEP_ASPD, 50, 6425, "Attack speed+ : 245% -> 250%", "Attack speed+ : 250%"},
    {UPGRADES_TYPE_ASEP_BURST_SHOOT, 1, 5000, "Bullet : 1 -> 2\nAttack power : 100% -> 50%",
     "Bullet : 2\nAttack power : 50%"},
    {UPGRADES_TYPE_ASEP_BURST_SHOOT, 5, 15000, "Bullet : 2 -> 3\nAttack power : 80% -> 50%",
     "Bullet : 3\nAttack power : 50%"},
    {UPGRADES_TYPE_FORTRESS_HP, 50, 3925, "Max HP : 50266 -> 54532", "Max HP : 54532"},
    {UPGRADES_TYPE_FORTRESS_HP_REGEN, 37, 3200, "HP regen : 180 -> 189", "HP regen : 189"},
    {UPGRADES_TYPE_EUIS_MP, 1, 5, "Max MP : 100 -> 110", "Max MP : 110"},
    {UPGRADES_TYPE_EUIS_MP_REGEN, 10, 37, "MP regen : 10 -> 11", "MP regen : 11"},
};

TEST(Upgrades, PricesAndTextsFollowTheLevel) {
    for (const UpgradeCase& c : UPGRADES) {
        SCOPED_TRACE(testing::Message() << c.type << " level " << c.level);
        engine::Ref<Upgrades> upgrade = Upgrades::createUpgrade(c.type, c.level);
        ASSERT_TRUE(upgrade);
        EXPECT_EQ(upgrade->getType(), c.type);
        EXPECT_EQ(upgrade->getGroup(), BUYABLE_GROUP_UPGRADES);
        EXPECT_EQ(upgrade->getLevel(), c.level);
        EXPECT_FLOAT_EQ(upgrade->getPrice(), c.price);
        EXPECT_EQ(upgrade->getDescDetail(), c.detail);
        EXPECT_EQ(upgrade->getMaxedDescDetail(), c.maxed);
    }
}

TEST(Upgrades, KindsHaveTheirRangeAndCurrency) {
    // Indexed by the enum value, so a kind added or moved in UpgradesType needs its entry at the
    // same place here.
    const int maxLevels[] = {50, 50, 10, 50, 50, 10, 50, 50, 10, 10};
    for (int type = 0; type < UPGRADES_TYPE_COUNT; ++type) {
        SCOPED_TRACE(type);
        const int top = maxLevels[type];
        EXPECT_EQ(Upgrades::maxLevelOf(UpgradesType(type)), top);
        engine::Ref<Upgrades> upgrade = Upgrades::createUpgrade(UpgradesType(type), top);
        ASSERT_TRUE(upgrade);
        EXPECT_EQ(upgrade->getMaxLevel(), top);
        // Relies on the enum order: the kinds from UPGRADES_TYPE_EUIS_MP to the end cost gems,
        // those before it coins.
        EXPECT_EQ(upgrade->getCurrency(), type >= UPGRADES_TYPE_EUIS_MP ? CURRENCY_GEM : CURRENCY_COIN);
        // One step past either end of the range must give null, while top itself was accepted
        // above.
        EXPECT_FALSE(Upgrades::createUpgrade(UpgradesType(type), top + 1));
        EXPECT_FALSE(Upgrades::createUpgrade(UpgradesType(type), 0));
    }
    // Ten kinds take the values 0 to 9, so 10 is the first one past the end. An unknown kind has 0
    // levels.
    EXPECT_FALSE(Upgrades::createUpgrade(UpgradesType(10), 1));
    EXPECT_FALSE(Upgrades::createUpgrade(UpgradesType(-1), 1));
    EXPECT_EQ(Upgrades::maxLevelOf(UpgradesType(10)), 0);
}

TEST(Upgrades, KindsNameTheirValues) {
    EXPECT_EQ(UpgradeAsepHP::create(1)->getHpIncrement(), 15);
    EXPECT_EQ(UpgradeAsepHpRegen::create(36)->getHpRegenPerSecond(), 36);
    // Regen doesn't grow by one a level throughout: up to here the value matches the level, then
    // 37 gives 38 and 50 gives 109.
    EXPECT_EQ(UpgradeAsepHpRegen::create(37)->getHpRegenPerSecond(), 38);
    EXPECT_EQ(UpgradeAsepHpRegen::create(50)->getHpRegenPerSecond(), 109);
    EXPECT_FLOAT_EQ(UpgradeAsepMovespeed::create(4)->getMovespeedIncrementFactor(), 0.2f);
    EXPECT_EQ(UpgradeAsepATK::create(50)->getAtkIncrement(), 100);
    EXPECT_FLOAT_EQ(UpgradeAsepASPD::create(20)->getAspdIncrementFactor(), 1.0f);
    auto burst = UpgradeAsepBurstShoot::create(10);
    EXPECT_EQ(burst->getBullet(), 3);
    EXPECT_FLOAT_EQ(burst->getDamagePerBulletFactor(), 1.0f);
    EXPECT_EQ(UpgradeFortressHP::create(1)->getHpIncrement(), 75);
    // Five times the 109 of the other regen upgrade at level 50, but not so at each level: at 37
    // the table has 189, not 5 x 38 = 190.
    EXPECT_EQ(UpgradeFortressHpRegen::create(50)->getHpRegenPerSecond(), 545);
    EXPECT_EQ(UpgradeEuisMP::create(10)->getMpIncrement(), 400);
    EXPECT_EQ(UpgradeEuisMpRegen::create(3)->getMpRegenPerSecond(), 3);
    // The temporary reference lives until the end of the full expression, so the upgrade still
    // exists while its name is compared.
    EXPECT_EQ(Upgrades::createUpgrade(UPGRADES_TYPE_ASEP_HP, 1)->getName(), "HP Upgrade");
    EXPECT_EQ(Upgrades::createUpgrade(UPGRADES_TYPE_EUIS_MP_REGEN, 1)->getDesc(), "Increase Euis MP regen");
}

}  // namespace
