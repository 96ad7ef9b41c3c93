// Every monster kind drawn through the desktop's renderer from the baked assets: one row for each kind, one
// column for each of the eight facings, each monster hit once so that its health bar shows. The cells lie on a
// plain ground so that shadows show. With AURELVANE_PICTURES set to a folder, the sheets are written there for
// people to look at: as the battle draws them, see-through over their shadows, and the shadows alone.

#include <gtest/gtest.h>

#include "Tests/Classes/Entities/Monster/MonsterFixture.h"
#include "Tests/Desktop/PictureSheet.h"

namespace desktop {
namespace {

constexpr int COLUMNS = ResourceList::MONSTER_DIRECTIONS;
constexpr int ROWS = MONSTER_TYPE_COUNT;
constexpr float CELL_WIDTH = 110, CELL_HEIGHT = 110;  // points: the largest frames are 100 points wide
constexpr float FEET_ABOVE_CELL = 22;                 // points
constexpr engine::Color4B GROUND{96, 128, 80, 255};

using MonsterPictureTest = monster_testing::MonsterWorld;

TEST_F(MonsterPictureTest, EveryKindInEveryFacingStandsOnItsShadowUnderItsHealthBar) {
    for (int k = 0; k < ROWS; ++k) {
        for (int d = 0; d < COLUMNS; ++d) {
            const float x = (float(d) + 0.5f) * CELL_WIDTH;
            const float y = float(ROWS - 1 - k) * CELL_HEIGHT + FEET_ABOVE_CELL;
            // Direction 0 faces down the screen, and they run clockwise.
            const float angle = -b2_pi / 2 - float(d) * 2 * b2_pi / COLUMNS;
            Monster* m =
                spawn(MonsterType(k), 1,
                      {x / constants::PTM_RATIO, y / (constants::PTM_RATIO * constants::HEIGHT_SCALING)}, angle);
            m->applyDamage(m->getMaxHP() / 3);
            m->getSprite()->getSign()->setVisible(false);  // the battle layer shows it only off screen
        }
    }
    run(0.6f);  // the hits' red has gone, their bars still show

    testing_support::PictureSheet sheet({COLUMNS * CELL_WIDTH, ROWS * CELL_HEIGHT}, GROUND);
    ASSERT_TRUE(sheet.ready());

    // As the battle draws them: a body over the feet, a bar over the head.
    sheet.render(layer, "monster_sheet");
    for (const engine::Ref<Monster>& m : monsters) {
        SCOPED_TRACE(testing::Message() << "kind " << m->getType());
        const engine::Vec2 feet = m->getSprite()->getPosition();
        EXPECT_NE(sheet.pixel(feet + engine::Vec2(0, 12)), GROUND) << "no body at " << feet.x << ", " << feet.y;
        EXPECT_NE(sheet.pixel(feet + healthBarOf(m)->getPosition()), GROUND)
            << "no bar at " << feet.x << ", " << feet.y;
    }

    // See-through, so that where the feet stand on the shadow shows.
    for (const engine::Ref<Monster>& m : monsters) {
        bodyOf(m)->setCascadeOpacityEnabled(true);
        bodyOf(m)->setOpacity(90);
    }
    sheet.render(layer, "monster_placement");

    // Without the bodies: each shadow lies around its monster's feet, under its bar.
    for (const engine::Ref<Monster>& m : monsters) bodyOf(m)->setVisible(false);
    sheet.render(layer, "monster_shadows");
    for (const engine::Ref<Monster>& m : monsters) {
        SCOPED_TRACE(testing::Message() << "kind " << m->getType());
        const engine::Vec2 feet = m->getSprite()->getPosition();
        EXPECT_LT(sheet.pixel(feet).g, GROUND.g) << "no shadow under " << feet.x << ", " << feet.y;
        EXPECT_EQ(sheet.pixel(feet + engine::Vec2(0, 16)), GROUND) << "shadow too high at " << feet.x << ", " << feet.y;
    }
}

}  // namespace
}  // namespace desktop
