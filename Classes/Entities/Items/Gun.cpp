/*
 * Turns one row of a fixed table into a gun and computes its attack in battle. init copies the
 * row, hands group, price and texts to Buyable, then builds the detail text from the copied stats.
 * In battle, update runs the cooldown down and getAtk draws the damage, while updateAttributes
 * raises the special gun's stored attack and rebuilds its text.
 */
#include "Entities/Items/Gun.h"

#include "Entities/Player/PlayerState.h"
#include "Helper/Helper.h"

namespace {

/// One gun: its texts, its price and its battle stats.
struct GunRow {
    const char* name;
    BuyableCurrency currency;
    int price;
    int atk;
    int atkNoise;
    float aspd;  // seconds between volleys
    int orbSlot;
    BulletType bullet;
};

constexpr BuyableCurrency COIN = CURRENCY_COIN;
constexpr BuyableCurrency GEM = CURRENCY_GEM;

// Indexed by GunType, so the order of the rows must follow the enumeration.
const GunRow GUNS[GUN_TYPE_COUNT] = {
    {"Magnum v1.0f", COIN, 0, 35, 5, 0.35f, 0, BULLET_TYPE_GUN1},
    {"AK-48 v1.0f", GEM, 9, 25, 3, 0.275f, 0, BULLET_TYPE_GUN2},
    {"Magnum v2.0f", COIN, 3500, 40, 5, 0.35f, 1, BULLET_TYPE_GUN1},
    {"AK-48 v2.0f", GEM, 21, 29, 3, 0.275f, 1, BULLET_TYPE_GUN2},
    {"Magnum v3.0f", COIN, 8500, 50, 5, 0.35f, 1, BULLET_TYPE_GUN1},
    {"AK-48 v3.0f", GEM, 24, 36, 3, 0.275f, 1, BULLET_TYPE_GUN2},
    {"Magnum v4.0f", COIN, 12000, 70, 5, 0.35f, 2, BULLET_TYPE_GUN1},
    {"AK-48 v4.0f", GEM, 27, 52, 3, 0.275f, 2, BULLET_TYPE_GUN2},
    {"Magnum v5.0f", COIN, 20000, 95, 5, 0.35f, 2, BULLET_TYPE_GUN1},
    {"AK-48 v5.0f", GEM, 30, 68, 3, 0.275f, 2, BULLET_TYPE_GUN2},
    {"The Zappinator", GEM, 300, 45, 5, 0.275f, 3, BULLET_TYPE_GUN_SPECIAL},
};

const char* description(GunType type) {
    if (type == GUN_TYPE_SPECIAL)
        return "Magical gun with high attack power and firing rate. It get stronger day by day.";
    return GUNS[type].bullet == BULLET_TYPE_GUN1 ? "Deal high damage but low fire rate"
                                                 : "High fire rate with reduced damage";
}

}  // namespace

engine::Ref<Gun> Gun::createGun(GunType type) { return engine::create<Gun>(type); }

bool Gun::init(GunType type) {
    if (type < 0 || type >= GUN_TYPE_COUNT) return false;
    Buyable::init(1);
    const GunRow& row = GUNS[type];
    type_ = type;
    bulletType_ = row.bullet;
    atk_ = row.atk;
    atkNoise_ = row.atkNoise;
    aspd_ = row.aspd;
    orbSlot_ = row.orbSlot;
    describe(BUYABLE_GROUP_GUN, 1, row.currency, static_cast<float>(row.price));
    setTexts(row.name, description(type), {});
    // Must come after the fields are copied, because the text is built from them; setTexts has
    // just left it empty.
    describeStats();
    return true;
}

void Gun::describeStats() {
    // ASPD is shown as volleys per ten seconds.
    const char* format =
        type_ == GUN_TYPE_SPECIAL ? "Curr ATK: %d, ASPD: %.0f\nOrb Slot: %d" : "ATK: %d, ASPD: %.0f\nOrb Slot: %d";
    // 0.35 s between volleys gives 10 / 0.35 = 28.57, shown as 29; 0.275 s is shown as 36.
    setDescDetail(formatItemText(format, atk_, double(10.0f / aspd_), orbSlot_));
}

int Gun::getAtk() const {
    const float r = Helper::random_between(0.0f, 1.0f);
    // Maps r from 0..1 to -1..1. With attack 35, noise 5 and no buff, r = 0.25 gives 35 - 2.5 =
    // 32.5, returned as 32.
    const float a = (static_cast<float>(atk_) + static_cast<float>(atkNoise_) * (2.0f * r - 1.0f)) * atkMultiplier_;
    return static_cast<int>(a);
}

void Gun::update(float dt) {
    if (cooldownTimer_ > 0) cooldownTimer_ -= dt;
}

void Gun::updateAttributes(const PlayerState* state) {
    if (type_ != GUN_TYPE_SPECIAL || !state) return;
    // Integer division: day 7 adds 3 and day 1 adds nothing. The rise goes into the stored attack,
    // so a second call adds again.
    atk_ += state->getCurrentDay() / 2;
    describeStats();
}
