/*
 * Builds spells from a table of levels and runs their casts. createMagic picks the class for a
 * type, and initKind checks type and level before copying that level's entries into the object.
 * The base execute starts the cooldown and plays the sprite; the aimed version plays the circle's
 * burst first and enters the base version from the burst's callback. assignSprite has to run
 * before a cast for an effect to show, and the destructor detaches that sprite again.
 */
#include "Entities/Items/Magic.h"

#include <algorithm>
#include <array>

#include "Entities/Items/LevelTables.h"
#include "Entities/Items/MagicKinds.h"
#include "Entities/Magic/MagicSprite.h"

namespace {

// Length of each level column, not the highest level of each kind. The black hole fills 5 entries
// and leaves the rest at 0, so a level must be checked against the row's maxLevel before a column
// is read.
constexpr int LEVELS = 10;
using Ints = std::array<int, LEVELS>;
using Floats = std::array<float, LEVELS>;
using items::constant;
using items::rising;

/// How many strikes a cast makes.
enum class Strikes {
    None,
    Aimed,       // by the radius: max(3, whole metres * 3 / 2)
    ScreenWide,  // always 10
};

/// One spell kind: its texts, its shape and its level columns (manacost and price in every kind, the others
/// where the kind has them).
struct MagicRow {
    const char* name;
    const char* desc;
    const char* detail;
    int maxLevel;
    bool needTarget;
    // A row that does not name this gets the enumerator with value 0, so None has to stay first.
    Strikes strikes;
    Ints manacost;
    Ints price;
    // A column that a row does not name is filled with zeros, which is how a kind goes without a
    // stat.
    Floats radius, damage, duration, dps, slowPercentage, amount;
};

constexpr Floats STRIKE_RADIUS = {2.5f, 2.8f, 3.1f, 3.4f, 3.7f, 4.0f, 4.3f, 4.6f, 4.9f, 5.2f};
// 35 at level 1, 5 more per level, 80 at level 10.
constexpr Ints AIMED_MANACOST = rising<LEVELS>(35, 5);
constexpr Ints SCREEN_MANACOST = rising<LEVELS>(75, 5);
constexpr Ints CHEAP_PRICE = rising<LEVELS>(5, 3);
// 10 gems at level 1 up to 37 at level 10; the cheap column runs from 5 to 32.
constexpr Ints DEAR_PRICE = rising<LEVELS>(10, 3);
constexpr Floats BUFF_DURATION = {4.0f, 4.5f, 5.0f, 5.5f, 6.0f, 6.5f, 7.0f, 7.5f, 8.0f, 8.5f};
constexpr Floats SPIKE_DAMAGE = {0.25f, 0.32f, 0.41f, 0.52f, 0.66f, 0.84f, 1.07f, 1.37f, 1.75f, 2.23f};
constexpr Floats STORM_DAMAGE = {0.75f, 0.99f, 1.32f, 1.74f, 2.31f, 3.06f, 4.06f, 5.38f, 7.13f, 9.44f};
constexpr Floats SLOW = constant<LEVELS>(0.75f);
constexpr Floats BURN = constant<LEVELS>(5.0f);

// Indexed by MagicType, so the rows must keep the order of the enumeration. The designated
// initialisers must also follow the order of the fields in MagicRow, or the table does not
// compile.
const MagicRow SPELLS[MAGIC_TYPE_COUNT] = {
    {.name = "Ice Spike",
     .desc = "Damage and freeze monsters in target area. Making them unable to move or attack",
     .detail = "Upgrade : Increase radius, damage, and freeze duration",
     .maxLevel = 10,
     .needTarget = true,
     .strikes = Strikes::Aimed,
     .manacost = AIMED_MANACOST,
     .price = CHEAP_PRICE,
     .radius = STRIKE_RADIUS,
     .damage = SPIKE_DAMAGE,
     .duration = {2.8f, 3.1f, 3.4f, 3.7f, 4.0f, 4.3f, 4.6f, 4.9f, 5.2f, 5.5f}},
    {.name = "Storm of Ice",
     .desc = "Damage and freeze every monsters on screen. Making them unable to move or attack",
     .detail = "Upgrade : Increase damage and freeze duration",
     .maxLevel = 10,
     .strikes = Strikes::ScreenWide,
     .manacost = SCREEN_MANACOST,
     .price = DEAR_PRICE,
     .damage = STORM_DAMAGE,
     .duration = {4.3f, 4.6f, 4.9f, 5.2f, 5.5f, 5.8f, 6.1f, 6.4f, 6.7f, 7.0f}},
    {.name = "Fire Ball",
     .desc = "Damage and burn monsters in target area. Deal damage over time",
     .detail = "Upgrade : Increase hit and burn damage",
     .maxLevel = 10,
     .needTarget = true,
     .strikes = Strikes::Aimed,
     .manacost = AIMED_MANACOST,
     .price = CHEAP_PRICE,
     .radius = STRIKE_RADIUS,
     .damage = {0.35f, 0.45f, 0.57f, 0.73f, 0.92f, 1.18f, 1.5f, 1.92f, 2.44f, 3.12f},
     .duration = BURN,
     .dps = {0.07f, 0.088f, 0.11f, 0.136f, 0.17f, 0.214f, 0.268f, 0.334f, 0.418f, 0.522f}},
    {.name = "Rain of Fire",
     .desc = "Damage and burn every monsters on screen. Deal damage over time",
     .detail = "Upgrade : Increase hit and burn damage",
     .maxLevel = 10,
     .strikes = Strikes::ScreenWide,
     .manacost = SCREEN_MANACOST,
     .price = DEAR_PRICE,
     .damage = {1.0f, 1.33f, 1.76f, 2.33f, 3.08f, 4.08f, 5.41f, 7.17f, 9.5f, 12.59f},
     .duration = BURN,
     .dps = {0.18f, 0.226f, 0.282f, 0.352f, 0.44f, 0.55f, 0.686f, 0.858f, 1.072f, 1.342f}},
    {.name = "Thunder Strike",
     .desc = "Damage and paralyze monsters in target area. Slowing their movement speed",
     .detail = "Upgrade : Increase radius, damage, and slow duration",
     .maxLevel = 10,
     .needTarget = true,
     .strikes = Strikes::Aimed,
     .manacost = AIMED_MANACOST,
     .price = CHEAP_PRICE,
     .radius = STRIKE_RADIUS,
     .damage = SPIKE_DAMAGE,
     .duration = {4.3f, 4.6f, 4.9f, 5.2f, 5.5f, 5.8f, 6.1f, 6.4f, 6.7f, 7.0f},
     .slowPercentage = SLOW},
    {.name = "Wrath of Thunder",
     .desc = "Damage and paralyze every monsters on screen. Slowing their movement speed",
     .detail = "Upgrade : Increase damage and slow duration",
     .maxLevel = 10,
     .strikes = Strikes::ScreenWide,
     .manacost = SCREEN_MANACOST,
     .price = DEAR_PRICE,
     .damage = STORM_DAMAGE,
     .duration = {5.8f, 6.1f, 6.4f, 6.7f, 7.0f, 7.3f, 7.6f, 7.9f, 8.2f, 8.5f},
     .slowPercentage = SLOW},
    {.name = "Blackhole",
     .desc = "Drag monsters in target area to the void vortex. Instantly kill them.",
     .detail = "Upgrade : Increase radius and dragging power",
     .maxLevel = 5,
     .needTarget = true,
     .manacost = rising<LEVELS>(150, 25, 5),
     .price = rising<LEVELS>(20, 10, 5),
     .radius = {5.0f, 5.75f, 6.5f, 7.25f, 8.0f},
     .duration = {5.0f, 5.75f, 6.5f, 7.25f, 8.0f}},
    {.name = "Heal",
     .desc = "Restore Asep and Shield HP",
     .detail = "Upgrade : Increase heal ammount",
     .maxLevel = 10,
     .manacost = rising<LEVELS>(50, 5),
     .price = CHEAP_PRICE,
     .amount = {0.4f, 0.45f, 0.5f, 0.55f, 0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f}},
    {.name = "Guard",
     .desc = "Makes Asep and Shield invincible for short duration, ignoring any damage received",
     .detail = "Upgrade : Increase guard duration",
     .maxLevel = 10,
     .manacost = rising<LEVELS>(65, 5),
     .price = DEAR_PRICE,
     .duration = BUFF_DURATION},
    {.name = "Rapid Fire",
     .desc = "2X Asep fire rate for short duration",
     .detail = "Upgrade : Increase rapid fire duration",
     .maxLevel = 10,
     .manacost = rising<LEVELS>(50, 5),
     .price = CHEAP_PRICE,
     .duration = BUFF_DURATION},
    {.name = "Amplify Damage",
     .desc = "3X Asep attack power for short duration",
     .detail = "Upgrade : Increase amplify damage duration",
     .maxLevel = 10,
     .manacost = rising<LEVELS>(65, 5),
     .price = DEAR_PRICE,
     .duration = BUFF_DURATION},
};

// The enumeration has int as its underlying type, so a value cast from a number can lie outside
// the table; this is tested before SPELLS is indexed.
bool known(MagicType type) { return type >= 0 && type < MAGIC_TYPE_COUNT; }

int strikesOf(Strikes strikes, float radius) {
    switch (strikes) {
        case Strikes::Aimed:
            // The cast drops the fraction before the multiplication: radius 2.5 gives 2 * 3 / 2 =
            // 3, 3.7 gives 9 / 2 = 4, and 5.2 gives 15 / 2 = 7. The floor of 3 takes effect for
            // radii below 2 m.
            return std::max(3, static_cast<int>(radius) * 3 / 2);
        case Strikes::ScreenWide:
            return 10;
        case Strikes::None:
            break;
    }
    return 0;
}

}  // namespace

// The class is chosen here, but the numbers come from SPELLS, so a new kind needs a case here as
// well as an enumerator, a raised MAGIC_TYPE_COUNT and a row.
engine::Ref<Magic> Magic::createMagic(MagicType type, int level) {
    switch (type) {
        case MAGIC_TYPE_ICE1:
            return MagicIce1::create(level);
        case MAGIC_TYPE_ICE2:
            return MagicIce2::create(level);
        case MAGIC_TYPE_FIRE1:
            return MagicFire1::create(level);
        case MAGIC_TYPE_FIRE2:
            return MagicFire2::create(level);
        case MAGIC_TYPE_LIGHTNING1:
            return MagicLightning1::create(level);
        case MAGIC_TYPE_LIGHTNING2:
            return MagicLightning2::create(level);
        case MAGIC_TYPE_BLACKHOLE:
            return MagicBlackhole::create(level);
        case MAGIC_TYPE_HEAL:
            return MagicHeal::create(level);
        case MAGIC_TYPE_GUARD:
            return MagicGuard::create(level);
        case MAGIC_TYPE_RAPID_FIRE:
            return MagicRapidFire::create(level);
        case MAGIC_TYPE_AMPLIFY_DAMAGE:
            return MagicAmplifyDamage::create(level);
    }
    // Reached by a value that matches none of the enumerators.
    return nullptr;
}

int Magic::maxLevelOf(MagicType type) { return known(type) ? SPELLS[type].maxLevel : 0; }

Magic::Magic() = default;

Magic::~Magic() {
    // The sprite and the hit nodes it put in the battle layer point back at this spell: they leave with it, and
    // the clean-up stops any burst or effect that would still call back.
    if (!sprite_) return;
    sprite_->forgetMagic();
    sprite_->cleanup();
    sprite_->removeFromParentAndCleanup(false);
}

bool Magic::initKind(MagicType type, int level) {
    // Tested before anything is written, so a refused call leaves the object as it was. The bound
    // is the kind's own: level 6 of the black hole fails here instead of reading the zeros past
    // its fifth entry.
    if (!known(type) || level < 1 || level > SPELLS[type].maxLevel) return false;
    Buyable::init(level);
    const MagicRow& row = SPELLS[type];
    const int i = level - 1;
    type_ = type;
    needTarget_ = row.needTarget;
    manacost_ = row.manacost[i];
    describe(BUYABLE_GROUP_MAGIC, row.maxLevel, CURRENCY_GEM, static_cast<float>(row.price[i]));
    // Ice Spike at level 1 gets radius 2.5, damage 0.25, duration 2.8 and 3 hits; at level 10 the
    // radius of 5.2 raises the hits to 7. The hits are derived from the same level's radius, so a
    // change to the radius column can change them too.
    stats_ = {.radius = row.radius[i],
              .damage = row.damage[i],
              .duration = row.duration[i],
              .dps = row.dps[i],
              .slowPercentage = row.slowPercentage[i],
              .amount = row.amount[i],
              .hits = strikesOf(row.strikes, row.radius[i])};
    // No maxed text is passed, so getMaxedDescDetail falls back to the detail text at the highest
    // level.
    setTexts(row.name, row.desc, row.detail);
    return true;
}

// The sprite is given a plain pointer to this spell, while the spell holds a counted reference to
// the sprite. That is why the destructor has to break the link.
void Magic::assignSprite() { sprite_ = MagicSprite::createFor(this); }

void Magic::execute() {
    // Set whether or not there is a sprite, so a spell without one still has to wait out the
    // cooldown.
    cooldownTimer_ = MAGIC_COOLDOWN;
    if (sprite_) sprite_->animateAction();
}

void Magic::update(float dt) {
    // The timer may end slightly below 0 and then stays there; the overshoot does not shorten the
    // next cooldown, because a cast assigns the full length.
    if (cooldownTimer_ > 0) cooldownTimer_ -= dt;
}

// Aiming ends at once, but the cast itself waits for the burst. From release to the end of the
// cooldown isReady stays false, first through bursting_ and then through the timer.
void AimedMagic::execute() {
    activated_ = false;
    // With no circle to play there is no callback to wait for, so the cast happens immediately.
    if (!sprite_) return Magic::execute();
    // Set before the animation is started, so that a callback run straight away would still leave
    // the flag cleared.
    bursting_ = true;
    sprite_->animateCircle([this] {
        bursting_ = false;
        // The qualified name selects the base version; a plain execute() would dispatch back to
        // this override and start another burst. It sets the timer in the same callback that
        // clears the flag, leaving no frame between them in which the spell counts as ready.
        Magic::execute();
    });
}

void AimedMagic::activate() {
    activated_ = true;
    if (sprite_) sprite_->activate();
}

// Touches neither the cooldown nor bursting_, so giving up an aim costs no waiting time and does
// not stop a burst already playing.
void AimedMagic::cancel() {
    activated_ = false;
    if (sprite_) sprite_->deactivate();
}
