/*
 * Checks two sets of values in the constants class that are easy to break without a build error.
 * The first test feeds heights to Z_ORDER and compares the integer depths it returns. The second
 * rebuilds the category and mask pairs as small filters and runs the two-way contact rule over a
 * table of named pairs. No world, scene or asset is needed.
 */
#include <gtest/gtest.h>

#include "Preferences/Constants.h"

namespace {

TEST(Constants, DepthRunsFromTheBottomEdgeToTheTopAndIsNotClamped) {
    struct Case {
        float y;
        int depth;
    };
    // The expected values fall by 8 per unit of y from 250: 0.1 gives 249.2 and so 249, and 32
    // gives -6. At 31.3 the result is about -0.4 and must become 0, so flooring to -1 would fail.
    for (const Case& c :
         {Case{0.0f, 250}, Case{31.25f, 0}, Case{0.1f, 249}, Case{31.3f, 0}, Case{32.0f, -6}, Case{-1.0f, 258}}) {
        EXPECT_EQ(constants::Constants::Z_ORDER(c.y), c.depth) << "y = " << c.y;
    }
}

// Each pair that the world relies on: a fixture pair touches when each mask holds the other's category.
TEST(Constants, CollisionFiltersLetExactlyTheIntendedPairsTouch) {
    using namespace constants;
    struct Filter {
        uint16_t category, mask;
    };
    const Filter fortress{0x0001, 0xFFFF}, hero{CATEGORY_PLAYER, MASK_PLAYER}, monster{CATEGORY_MONSTER, MASK_MONSTER},
        heroBullet{CATEGORY_BULLET_PLAYER, MASK_BULLET_PLAYER},
        monsterBullet{CATEGORY_BULLET_MONSTER, MASK_BULLET_MONSTER}, edge{CATEGORY_WORLD_BOUNDARY, MASK_WORLD_BOUNDARY},
        passable{CATEGORY_BULLET_PASSABLE, MASK_BULLET_PASSABLE},
        slash{CATEGORY_BOSS_SPECIAL_ATTACK, MASK_BOSS_SPECIAL_ATTACK};
    // Both directions must agree. The fortress mask accepts every category, so slash-fortress
    // stays apart only because the slash mask lacks bit 0x0001.
    auto touch = [](Filter a, Filter b) { return (a.mask & b.category) != 0 && (b.mask & a.category) != 0; };
    struct Case {
        const char* what;
        Filter a, b;
        bool touches;
    };
    const Case cases[] = {
        {"hero-monster", hero, monster, true},
        {"hero-monster bullet", hero, monsterBullet, true},
        {"hero-edge", hero, edge, true},
        {"hero-passable", hero, passable, true},
        {"hero-slash", hero, slash, true},
        {"hero-fortress", hero, fortress, true},
        {"hero-hero bullet", hero, heroBullet, false},
        {"monster-hero bullet", monster, heroBullet, true},
        {"monster-passable", monster, passable, true},
        {"monster-slash", monster, slash, true},
        {"monster-fortress", monster, fortress, true},
        {"monster-edge", monster, edge, false},
        {"monster-monster bullet", monster, monsterBullet, false},
        {"hero bullet-fortress", heroBullet, fortress, true},
        {"monster bullet-fortress", monsterBullet, fortress, true},
        {"bullet-bullet", heroBullet, monsterBullet, false},
        {"hero bullet-hero bullet", heroBullet, heroBullet, false},
        {"bullet-edge", heroBullet, edge, false},
        {"bullet-passable", monsterBullet, passable, false},
        {"slash-fortress", slash, fortress, false},
        {"slash-bullet", slash, heroBullet, false},
    };
    for (const Case& c : cases) EXPECT_EQ(touch(c.a, c.b), c.touches) << c.what;
}

}  // namespace
