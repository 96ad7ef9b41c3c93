// The hero drawn through the desktop's renderer from the baked assets: one row for each gun, one column for each
// of his sixteen facings, every gun firing so that its spark shows at the muzzle, and a last row of the spells'
// overlays, a hit and his death. The cells lie on a plain ground so that shadows show. With AURELVANE_PICTURES set
// to a folder, the sheet is written there for people to look at.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/scene/Director.h"
#include "Engine/scene/Scene.h"
#include "Entities/Buff/Buff.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Hero/AsepSprite.h"
#include "Entities/Items/Gun.h"
#include "Preferences/Constants.h"
#include "Tests/Desktop/PictureSheet.h"
#include "Tests/Support/BattleAssets.h"
#include "Tests/Support/HeadlessHost.h"

namespace desktop {
namespace {

using engine::Ref;

constexpr int COLUMNS = AsepSprite::DIRECTIONS;
constexpr int ROWS = GUN_TYPE_COUNT + 1;
constexpr float CELL_WIDTH = 56, CELL_HEIGHT = 72;  // points
constexpr float FEET_ABOVE_CELL = 14;               // points
constexpr int PIXELS_PER_POINT = 2;
constexpr int WIDTH = int(COLUMNS * CELL_WIDTH) * PIXELS_PER_POINT;
constexpr int HEIGHT = int(ROWS * CELL_HEIGHT) * PIXELS_PER_POINT;
constexpr engine::Color4B GROUND{96, 128, 80, 255};

class HeroPictureTest : public testing::Test {
protected:
    HeroPictureTest()
        : assets(host, GUN_TYPE_1, {}, {MAGIC_TYPE_GUARD, MAGIC_TYPE_RAPID_FIRE, MAGIC_TYPE_AMPLIFY_DAMAGE}) {
        std::vector<GunType> guns;
        for (int g = 0; g < GUN_TYPE_COUNT; ++g) guns.push_back(GunType(g));
        assets.loadGuns(guns);
        scene = engine::Scene::create();
        layer = engine::Node::create();
        scene->addChild(layer);
        host.director().runWithScene(scene);
        host.step(0);
    }
    ~HeroPictureTest() override {
        heroes.clear();
        layer = nullptr;
        scene = nullptr;
    }

    /// A hero standing in a cell, counted from the top-left, with a gun, facing a direction.
    Asep* place(int column, int row, GunType gun, int direction) {
        const float x = (float(column) + 0.5f) * CELL_WIDTH;
        const float y = float(ROWS - 1 - row) * CELL_HEIGHT + FEET_ABOVE_CELL;
        Ref<Asep> hero =
            Asep::create(&world, {x / constants::PTM_RATIO, y / (constants::PTM_RATIO * constants::HEIGHT_SCALING)});
        hero->setGun(Gun::createGun(gun));
        // Direction 0 faces down the screen, and they run clockwise.
        const float angle = -b2_pi / 2 - float(direction) * 2 * b2_pi / COLUMNS;
        hero->getPhysicBody()->SetTransform(hero->getPhysicBody()->GetPosition(), angle);
        layer->addChild(Ref<engine::Node>(hero->getSprite()), 1);
        heroes.push_back(hero);
        return hero.get();
    }
    void stepAll(float dt) {
        host.step(dt);
        for (const Ref<Asep>& hero : heroes) hero->update(dt);
    }

    engine::testing::HeadlessHost host;
    engine::testing::BattleAssets assets;
    b2World world{b2Vec2(0, 0)};
    Ref<engine::Scene> scene;
    Ref<engine::Node> layer;
    std::vector<Ref<Asep>> heroes;
};

TEST_F(HeroPictureTest, EveryGunInEveryFacingWithItsSparkOnTheMuzzleAndHisFeetOnTheShadow) {
    for (int g = 0; g < GUN_TYPE_COUNT; ++g) {
        for (int d = 0; d < COLUMNS; ++d) place(d, g, GunType(g), d);
    }
    Asep* guarded = place(0, GUN_TYPE_COUNT, GUN_TYPE_1, 0);
    Asep* rapid = place(1, GUN_TYPE_COUNT, GUN_TYPE_2, 2);
    Asep* amplified = place(2, GUN_TYPE_COUNT, GUN_TYPE_SPECIAL, 14);
    Asep* hit = place(3, GUN_TYPE_COUNT, GUN_TYPE_5, 12);
    Asep* fainted = place(4, GUN_TYPE_COUNT, GUN_TYPE_7, 4);
    Asep* healed = place(5, GUN_TYPE_COUNT, GUN_TYPE_4, 8);
    stepAll(0);
    guarded->addBuff(BuffGuard::create(10));
    rapid->addBuff(BuffRapidFire::create(10, 2));
    amplified->addBuff(BuffAmplifyDamage::create(10, 3));
    fainted->setHp(0);
    fainted->animateDie({});
    stepAll(0.4f);
    hit->applyDamage(50);
    healed->setHp(120);
    healed->restoreHealth(0);
    for (const Ref<Asep>& hero : heroes) {
        if (hero->canShoot()) hero->getSprite()->animateAttack();
    }
    stepAll(0.001f);  // the sparks' first frame

    testing_support::PictureSheet sheet({WIDTH / PIXELS_PER_POINT, HEIGHT / PIXELS_PER_POINT}, GROUND);
    ASSERT_TRUE(sheet.ready());
    {
        auto render = [&](const char* name) { sheet.render(layer.get(), name); };
        auto pixel = [&](float xPoints, float yPoints) { return sheet.pixel({xPoints, yPoints}); };

        // As the battle draws him.
        render("hero_sheet");
        for (const Ref<Asep>& hero : heroes) {
            const engine::Vec2 feet = hero->getSprite()->getPosition();
            EXPECT_NE(pixel(feet.x, feet.y + 12), GROUND) << "no figure at " << feet.x << ", " << feet.y;
        }

        // See-through, so that where his feet stand on the shadow shows.
        for (const Ref<Asep>& hero : heroes) {
            for (engine::Node* part : {static_cast<engine::Node*>(hero->getSprite()),
                                       static_cast<engine::Node*>(hero->getSprite()->getGunSprite())}) {
                part->setCascadeOpacityEnabled(true);
                part->setOpacity(90);
            }
        }
        render("hero_placement");

        // Without him: the shadow lies just under his feet and nowhere far from them.
        for (const Ref<Asep>& hero : heroes) hero->getSprite()->setVisible(false);
        render("hero_shadows");
        for (const Ref<Asep>& hero : heroes) {
            const engine::Vec2 feet = hero->getSprite()->getPosition();
            EXPECT_LT(pixel(feet.x, feet.y - 2).g, GROUND.g) << "no shadow under " << feet.x << ", " << feet.y;
            EXPECT_LT(pixel(feet.x, feet.y + 1).g, GROUND.g) << "no shadow at " << feet.x << ", " << feet.y;
            EXPECT_EQ(pixel(feet.x, feet.y + 6), GROUND) << "shadow too high at " << feet.x << ", " << feet.y;
            EXPECT_EQ(pixel(feet.x + 20, feet.y), GROUND) << "shadow too wide at " << feet.x << ", " << feet.y;
        }
    }
}

}  // namespace
}  // namespace desktop
