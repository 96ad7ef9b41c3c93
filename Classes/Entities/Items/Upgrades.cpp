/*
 * Holds the level tables of the ten permanent upgrades and sets up an upgrade item from one row
 * and one level. createUpgrade chooses the class for a kind, while initKind checks the level
 * against the row, stores the level's amount and factor, passes on its price and currency, and
 * writes the shop texts. The texts compare the level below with the level reached, in one of three
 * layouts that the row selects. The base values taken from the hero, the shield and Euis go into
 * the texts only; the stored amount is the bare gain.
 */
#include "Entities/Items/Upgrades.h"

#include <array>

#include "Entities/Euis/Euis.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Items/LevelTables.h"

namespace {

using items::rising;

// Every column has this length, whatever its kind's highest level. A kind with ten levels uses the
// first ten places, so the array size says nothing about which levels exist; maxLevel does.
constexpr int LONGEST = 50;
using Ints = std::array<int, LONGEST>;
using Floats = std::array<float, LONGEST>;

/// step, 2 step, ... for the first `levels` levels.
constexpr Floats steps(int levels, float step) {
    // The braces zero the places past `levels`. With 10 levels and a step of 0.05, index 0 holds
    // 0.05, index 9 holds 0.5 and the other forty stay 0. `levels` must not exceed LONGEST, or the
    // loop would write past the end.
    Floats column{};
    for (int i = 0; i < levels; ++i) column[i] = step * static_cast<float>(i + 1);
    return column;
}

/// 1, 2, ... 36 times the step, then the steeper tail of levels 37 to 50.
constexpr Ints regenLevels(int step, std::array<int, 14> tail) {
    // The first 36 levels fill indexes 0 to 35, so the tail starts at index 36, which is level 37.
    // With a step of 5, level 36 gives 180 and level 37 takes the first tail value, 189.
    Ints column = rising<LONGEST>(step, step, 36);
    for (int i = 0; i < 14; ++i) column[36 + i] = tail[i];
    return column;
}

/// How a kind's detail text shows its values.
enum class Shows {
    Amount,   // base + amount, as whole numbers
    Percent,  // the factor as a percentage
    Burst,    // bullets, and the damage factor as a percentage; one bullet at 100% below level 1
};

/// One upgrade kind: its texts, its levels, and the actor's base value that its texts add the amount to.
struct UpgradeRow {
    const char* name;
    const char* desc;
    const char* detail;  // printf format of (below, now) or, for bullets, (bullets below, now, % below, now)
    const char* maxed;   // printf format of (now) or (bullets, %)
    // The limit that initKind enforces. Raising it needs price and amount or factor entries for
    // the new levels, since places without one are 0, and it cannot go beyond LONGEST.
    int maxLevel;
    BuyableCurrency currency;
    Ints price;
    // A row fills the amount, the factor or, for bullets, both. The one it leaves out is all
    // zeros.
    Ints amount;
    Floats factor;
    Shows shows;
    // Read only by the Amount layout; the other rows leave it at 0.
    int base;
};

// The bases are the actors' own starting values, so that the texts show the stat the player will have.
const UpgradeRow UPGRADES[UPGRADES_TYPE_COUNT] = {
    {.name = "HP Upgrade",
     .desc = "Increase Asep max HP",
     .detail = "Max HP : %d -> %d",
     .maxed = "Max HP : %d",
     .maxLevel = 50,
     .currency = CURRENCY_COIN,
     .price = rising<LONGEST>(250, 75),
     .amount = {15,   32,   50,   70,   92,   116,  141,  169,  199,  232,  267,  306,  347,  393,  442,  495,  553,
                615,  683,  757,  837,  924,  1019, 1121, 1232, 1352, 1483, 1625, 1779, 1946, 2127, 2323, 2536, 2768,
                3019, 3291, 3586, 3907, 4255, 4632, 5042, 5486, 5968, 6491, 7058, 7674, 8342, 9067, 9853, 10706},
     .shows = Shows::Amount,
     .base = Asep::ASEP_BASE_HP},
    {.name = "HP Regen",
     .desc = "Increase Asep HP regen",
     .detail = "HP regen : %d -> %d",
     .maxed = "HP regen : %d",
     .maxLevel = 50,
     .currency = CURRENCY_COIN,
     .price = rising<LONGEST>(500, 75),
     .amount = regenLevels(1, {38, 41, 44, 48, 52, 57, 62, 67, 72, 79, 85, 93, 100, 109}),
     .shows = Shows::Amount,
     .base = Asep::ASEP_BASE_HP_REGEN},
    {.name = "Movespeed",
     .desc = "Increase Asep movement speed",
     .detail = "Movement speed+ : %.0f%% -> %.0f%%",
     .maxed = "Movement speed+ : %.0f%%",
     .maxLevel = 10,
     .currency = CURRENCY_COIN,
     .price = rising<LONGEST>(3000, 1500, 10),
     .factor = steps(10, 0.05f),
     .shows = Shows::Percent},
    {.name = "Attack Power",
     .desc = "Increase Asep attack power",
     .detail = "Attack power+ : %d -> %d",
     .maxed = "Attack power+ : %d",
     .maxLevel = 50,
     .currency = CURRENCY_COIN,
     .price = rising<LONGEST>(300, 125),
     .amount = rising<LONGEST>(2, 2),
     .shows = Shows::Amount,
     .base = 0},
    {.name = "Attack Speed",
     .desc = "Increase Asep attack speed",
     .detail = "Attack speed+ : %.0f%% -> %.0f%%",
     .maxed = "Attack speed+ : %.0f%%",
     .maxLevel = 50,
     .currency = CURRENCY_COIN,
     .price = rising<LONGEST>(300, 125),
     .factor = steps(50, 0.05f),
     .shows = Shows::Percent},
    {.name = "Multi Bullets",
     .desc = "Asep shoot multiple bullets but with reduced attack power",
     .detail = "Bullet : %d -> %d\nAttack power : %.0f%% -> %.0f%%",
     .maxed = "Bullet : %d\nAttack power : %.0f%%",
     .maxLevel = 10,
     .currency = CURRENCY_COIN,
     .price = rising<LONGEST>(5000, 2500, 10),
     .amount = {2, 2, 2, 2, 3, 3, 3, 3, 3, 3},
     .factor = {0.5f, 0.6f, 0.7f, 0.8f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f},
     .shows = Shows::Burst},
    {.name = "Shield HP Upgrade",
     .desc = "Increase dome shield max HP",
     .detail = "Max HP : %d -> %d",
     .maxed = "Max HP : %d",
     .maxLevel = 50,
     .currency = CURRENCY_COIN,
     .price = rising<LONGEST>(250, 75),
     .amount = {75,    160,   252,   352,   461,   579,   706,   845,   996,   1159,  1336,  1528,  1737,
                1963,  2208,  2475,  2764,  3077,  3417,  3787,  4187,  4622,  5093,  5605,  6160,  6762,
                7415,  8124,  8893,  9728,  10633, 11616, 12682, 13838, 15093, 16455, 17932, 19535, 21274,
                23161, 25208, 27429, 29839, 32454, 35292, 38370, 41710, 45334, 49266, 53532},
     .shows = Shows::Amount,
     .base = Fortress::FORTRESS_BASE_HP},
    {.name = "Shield HP Regen",
     .desc = "Increase dome shield HP regen",
     .detail = "HP regen : %d -> %d",
     .maxed = "HP regen : %d",
     .maxLevel = 50,
     .currency = CURRENCY_COIN,
     .price = rising<LONGEST>(500, 75),
     .amount = regenLevels(5, {189, 205, 222, 241, 261, 284, 308, 334, 362, 393, 426, 463, 502, 545}),
     .shows = Shows::Amount,
     .base = Fortress::FORTRESS_BASE_HP_REGEN},
    {.name = "Euis MP Upgrade",
     .desc = "Increase Euis max MP",
     .detail = "Max MP : %d -> %d",
     .maxed = "Max MP : %d",
     .maxLevel = 10,
     .currency = CURRENCY_GEM,
     .price = rising<LONGEST>(5, 3, 10),
     .amount = {10, 30, 50, 80, 120, 160, 200, 260, 330, 400},
     .shows = Shows::Amount,
     .base = Euis::EUIS_BASE_MP},
    {.name = "Euis MP Regen",
     .desc = "Increase Euis MP regen",
     .detail = "MP regen : %d -> %d",
     .maxed = "MP regen : %d",
     .maxLevel = 10,
     .currency = CURRENCY_GEM,
     .price = rising<LONGEST>(10, 3, 10),
     .amount = rising<LONGEST>(1, 1, 10),
     .shows = Shows::Amount,
     .base = Euis::EUIS_BASE_MP_REGEN},
};

// Must be asked before UPGRADES is indexed, because an enum variable can hold a number outside the
// listed kinds.
bool known(UpgradesType type) { return type >= 0 && type < UPGRADES_TYPE_COUNT; }

}  // namespace

// Passes the level on unchecked, since the highest level differs by kind and stands in the table.
engine::Ref<Upgrades> Upgrades::createUpgrade(UpgradesType type, int level) {
    switch (type) {
        case UPGRADES_TYPE_ASEP_HP:
            return UpgradeAsepHP::create(level);
        case UPGRADES_TYPE_ASEP_HP_REGEN:
            return UpgradeAsepHpRegen::create(level);
        case UPGRADES_TYPE_ASEP_MOVESPEED:
            return UpgradeAsepMovespeed::create(level);
        case UPGRADES_TYPE_ASEP_ATK:
            return UpgradeAsepATK::create(level);
        case UPGRADES_TYPE_ASEP_ASPD:
            return UpgradeAsepASPD::create(level);
        case UPGRADES_TYPE_ASEP_BURST_SHOOT:
            return UpgradeAsepBurstShoot::create(level);
        case UPGRADES_TYPE_FORTRESS_HP:
            return UpgradeFortressHP::create(level);
        case UPGRADES_TYPE_FORTRESS_HP_REGEN:
            return UpgradeFortressHpRegen::create(level);
        case UPGRADES_TYPE_EUIS_MP:
            return UpgradeEuisMP::create(level);
        case UPGRADES_TYPE_EUIS_MP_REGEN:
            return UpgradeEuisMpRegen::create(level);
    }
    // Reached only when the value is none of the ten kinds, so callers must be ready for null.
    return nullptr;
}

// An unknown kind gives 0, which leaves no valid level, as levels start at 1.
int Upgrades::maxLevelOf(UpgradesType type) { return known(type) ? UPGRADES[type].maxLevel : 0; }

bool Upgrades::initKind(UpgradesType type, int level) {
    // known comes first so that the table lookup at the end of the test is reached only with a
    // valid index. Level 11 of Movespeed is refused here although its columns have 50 places; it
    // would otherwise read a factor of 0. A refusal changes nothing in the item.
    if (!known(type) || level < 1 || level > UPGRADES[type].maxLevel) return false;
    Buyable::init(level);
    const UpgradeRow& row = UPGRADES[type];
    // Index of this level; i - 1 is the level below and exists only from level 2 on, hence the i >
    // 0 tests further down.
    const int i = level - 1;
    type_ = type;
    // Both values are stored for every kind, so one that works by factor keeps an amount of 0 and
    // the reverse.
    amount_ = row.amount[i];
    factor_ = row.factor[i];
    describe(BUYABLE_GROUP_UPGRADES, row.maxLevel, row.currency, static_cast<float>(row.price[i]));

    // Percentages are worked out in single precision, as the shop rounds them.
    auto percent = [](float f) { return double(f * 100.0f); };
    // Each layout passes the argument types its formats expect: int for %d and double for %.0f. A
    // row whose formats do not fit its layout would misread the arguments, so the two must be
    // changed together.
    switch (row.shows) {
        case Shows::Amount: {
            // At level 1 the player still has the bare base. Attack Power, with base 0, reads "0
            // -> 2" at level 1 and "4 -> 6" at level 3.
            int below = row.base + (i > 0 ? row.amount[i - 1] : 0);
            int now = row.base + amount_;
            setTexts(row.name, row.desc, formatItemText(row.detail, below, now), formatItemText(row.maxed, now));
            break;
        }
        case Shows::Percent: {
            // The factor is a bonus on top of the normal speed, so having no upgrade counts as 0%:
            // Movespeed reads "0% -> 5%" at level 1 and "5% -> 10%" at level 2.
            double below = i > 0 ? percent(row.factor[i - 1]) : 0.0;
            setTexts(row.name, row.desc, formatItemText(row.detail, below, percent(factor_)),
                     formatItemText(row.maxed, percent(factor_)));
            break;
        }
        case Shows::Burst: {
            // Here the state before the first level is not zero: level 1 reads "Bullet : 1 -> 2"
            // and "Attack power : 100% -> 50%". The percentage can also fall later on: level 5
            // goes from 2 to 3 bullets and from 80% back to 50%.
            int bulletsBelow = i > 0 ? row.amount[i - 1] : 1;
            double damageBelow = i > 0 ? percent(row.factor[i - 1]) : 100.0;
            // The two bullet counts come before the two percentages, as the format lists them.
            setTexts(row.name, row.desc,
                     formatItemText(row.detail, bulletsBelow, amount_, damageBelow, percent(factor_)),
                     formatItemText(row.maxed, amount_, percent(factor_)));
            break;
        }
    }
    return true;
}
