/*
 * Holds the level table of the seven orb kinds and turns one row and one level of it into a ready
 * orb. createOrb picks the class for a kind, and that class's create and init lead to initKind,
 * which checks the range, copies the level's numbers into the orb and builds its shop texts. Which
 * numbers a text shows is itself table data: a row names up to two of its columns, and show reads
 * them for the level below and the level reached. At a hit, triggered draws against the chance
 * copied here.
 */
#include "Entities/Items/Orb.h"

#include <array>

#include "Entities/Items/LevelTables.h"
#include "Helper/Helper.h"

namespace {

using Levels = std::array<float, Orb::MAX_LEVEL>;

// Gems per level, the same for every kind.
constexpr std::array<int, Orb::MAX_LEVEL> PRICE = items::rising<Orb::MAX_LEVEL>(5, 5);
// Chance of the lifesteal and critical orbs.
constexpr Levels STRIKE_CHANCE = {0.05f, 0.07f, 0.09f, 0.11f, 0.13f, 0.15f, 0.17f, 0.18f, 0.19f, 0.20f};
// Chance of the slow, freeze and burn orbs.
constexpr Levels EFFECT_CHANCE = {0.05f, 0.06f, 0.07f, 0.08f, 0.08f, 0.09f, 0.09f, 0.10f, 0.10f, 0.10f};

// Shown points at members of OrbRow while OrbRow holds Shown by value, so the name has to be
// declared before either type is defined.
struct OrbRow;

/// A value that a detail text shows: a level column, scaled (100 for a percentage), or its complement scaled.
struct Shown {
    // Null means there is nothing to show, and show then gives 0. The Force Orb leaves both of its
    // values this way because its texts contain no numbers.
    const Levels OrbRow::*column = nullptr;
    float scale = 1;
    // Shows 1 - v instead of v. The Magical Orb stores the factor left on the defence but shows
    // the reduction: 0.45 at level 2 reads as 55%.
    bool complement = false;
};

/// One orb kind: its texts, its level columns, and the one or two values its detail text compares.
struct OrbRow {
    const char* name;
    const char* desc;
    const char* detail;  // printf format of (first below, first, second below, second)
    const char* maxed;   // printf format of (first, second)
    // A column that a row leaves out is zero-filled by aggregate initialisation, which is what
    // makes the values a kind lacks 0.
    Levels chance, multiplier, duration, percentage, dps, impulse, defenseMultiplier;
    Shown first, second;

    /// The shown value at a level index; the value below level 1 shows as 0, whatever it stands for.
    double show(const Shown& what, int index) const {
        // The index test also keeps level 1, whose level below is index -1, from reading in front
        // of the column. It comes before the complement, so the Magical Orb starts from 0% and not
        // from 100%.
        if (!what.column || index < 0) return 0;
        float v = (this->*what.column)[index];
        // In single precision, as the shop rounds it: 0.725 shows as 72%.
        return (what.complement ? 1.0f - v : v) * what.scale;
    }
};

constexpr Shown CHANCE_PERCENT = {&OrbRow::chance, 100};

// Rows are found by the numeric value of OrbType, so their order must match the enumeration; a row
// out of place would give one kind another's texts and numbers.
const OrbRow ORBS[ORB_TYPE_COUNT] = {
    {.name = "Lifesteal Orb",
     .desc = "Add small chance to restore Asep's HP when attacking monsters",
     .detail = "Chance : %.0f%% -> %.0f%%",
     .maxed = "Chance : %.0f%%",
     .chance = STRIKE_CHANCE,
     .first = CHANCE_PERCENT},
    {.name = "Critical Orb",
     .desc = "Add small chance to perform critical attack",
     .detail = "Chance : %.0f%% -> %.0f%%\nDamage : %.1fx -> %.1fx",
     .maxed = "Chance : %.0f%%\nDamage : %.1fx",
     .chance = STRIKE_CHANCE,
     .multiplier = items::constant<Orb::MAX_LEVEL>(2.5f),
     .first = CHANCE_PERCENT,
     .second = {&OrbRow::multiplier}},
    {.name = "Lightning Orb",
     .desc = "Add small chance to paralyze monsters in every attack",
     .detail = "Chance : %.0f%% -> %.0f%%\nSlow : %.0f%% -> %.0f%%",
     .maxed = "Chance : %.0f%%\nSlow : %.0f%%",
     .chance = EFFECT_CHANCE,
     .duration = items::constant<Orb::MAX_LEVEL>(5.0f),
     .percentage = {0.525f, 0.55f, 0.575f, 0.60f, 0.625f, 0.65f, 0.675f, 0.70f, 0.725f, 0.75f},
     .first = CHANCE_PERCENT,
     .second = {&OrbRow::percentage, 100}},
    {.name = "Ice Orb",
     .desc = "Add small chance to freeze monsters in every attack",
     .detail = "Chance : %.0f%% -> %.0f%%\nDuration : %.2fs -> %.2fs",
     .maxed = "Chance : %.0f%%\nDuration : %.2fs",
     .chance = EFFECT_CHANCE,
     .duration = {1.75f, 2.0f, 2.25f, 2.5f, 2.75f, 3.0f, 3.25f, 3.5f, 3.75f, 4.0f},
     .first = CHANCE_PERCENT,
     .second = {&OrbRow::duration}},
    {.name = "Fire Orb",
     .desc = "Add small chance to burn monsters in every attack",
     .detail = "Chance : %.0f%% -> %.0f%%\nDPS : %.0f%% -> %.0f%%",
     .maxed = "Chance : %.0f%%\nDPS : %.0f%%",
     .chance = EFFECT_CHANCE,
     .duration = items::constant<Orb::MAX_LEVEL>(5.0f),
     .dps = {0.55f, 0.60f, 0.65f, 0.70f, 0.75f, 0.80f, 0.85f, 0.90f, 0.95f, 1.00f},
     .first = CHANCE_PERCENT,
     .second = {&OrbRow::dps, 100}},
    {.name = "Force Orb",
     .desc = "Add force to the bullets, knockback monsters",
     .detail = "Knockback power increased every upgrade",
     .maxed = "Max Level",
     .impulse = {2.75f, 3.0f, 3.25f, 3.5f, 3.75f, 4.0f, 4.25f, 4.5f, 4.75f, 5.0f}},
    {.name = "Magical Orb",
     .desc = "Grant true strike (never miss and reduce monsters defense)",
     .detail = "Def reduction : %.0f%% -> %.0f%%",
     .maxed = "Def reduction : %.0f%%",
     .defenseMultiplier = {0.50f, 0.45f, 0.40f, 0.35f, 0.30f, 0.25f, 0.20f, 0.15f, 0.10f, 0.05f},
     .first = {&OrbRow::defenseMultiplier, 100, true}},
};

}  // namespace

// The level is not checked here; initKind does that for each kind.
engine::Ref<Orb> Orb::createOrb(OrbType type, int level) {
    switch (type) {
        case ORB_TYPE_LIFESTEAL:
            return OrbLifesteal::create(level);
        case ORB_TYPE_CRITICAL:
            return OrbCritical::create(level);
        case ORB_TYPE_SLOW:
            return OrbSlow::create(level);
        case ORB_TYPE_FREEZE:
            return OrbFreeze::create(level);
        case ORB_TYPE_BURN:
            return OrbBurn::create(level);
        case ORB_TYPE_PULLBACK:
            return OrbPullback::create(level);
        case ORB_TYPE_MAGICAL:
            return OrbMagical::create(level);
    }
    // Reached only by a value that matches none of the kinds above.
    return nullptr;
}

int Orb::maxLevelOf(OrbType type) { return type >= 0 && type < ORB_TYPE_COUNT ? MAX_LEVEL : 0; }

// The checks come before any change, so a refused kind or level leaves the orb as it was.
bool Orb::initKind(OrbType type, int level) {
    if (type < 0 || type >= ORB_TYPE_COUNT || level < 1 || level > MAX_LEVEL) return false;
    Buyable::init(level);
    const OrbRow& row = ORBS[type];
    // Levels count from 1 and columns from 0: level 10 reads index 9, the last one.
    const int i = level - 1;
    type_ = type;
    describe(BUYABLE_GROUP_ORB, MAX_LEVEL, CURRENCY_GEM, static_cast<float>(PRICE[i]));
    // These are copies, so the setters of a kind change this one orb and leave the table alone.
    values_ = {.chance = row.chance[i],
               .multiplier = row.multiplier[i],
               .duration = row.duration[i],
               .percentage = row.percentage[i],
               .dps = row.dps[i],
               .impulse = row.impulse[i],
               .defenseMultiplier = row.defenseMultiplier[i]};

    // The detail format gets four values even when it uses two or none, since printf formatting
    // ignores surplus arguments; the order must stay first pair, then second pair. A level 2 Ice
    // Orb gives "Chance : 5% -> 6%" and "Duration : 1.75s -> 2.00s". The maxed text is built at
    // every level, not just the last.
    setTexts(row.name, row.desc,
             formatItemText(row.detail, row.show(row.first, i - 1), row.show(row.first, i), row.show(row.second, i - 1),
                            row.show(row.second, i)),
             formatItemText(row.maxed, row.show(row.first, i), row.show(row.second, i)));
    return true;
}

// The result is not remembered: a second call for the same hit is a new draw and may differ.
bool Orb::triggered() const { return Helper::activate_with_chance(values_.chance); }
