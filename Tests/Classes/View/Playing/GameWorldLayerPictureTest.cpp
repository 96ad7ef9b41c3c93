// The battle view drawn on a software screen from the baked assets at the game's two screen shapes, for each map:
// the hero firing at monsters around him, with two more out of sight whose signs show at the screen's edge, and
// the same field with the camera panned away from the fortress, whose sign then shows too. With
// AURELVANE_PICTURES set to a folder, the pictures are written there for people to look at.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/graphics/Renderer.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Fortress/FortressSprite.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Hero/AsepSprite.h"
#include "Entities/World/Obstacle.h"
#include "Preferences/Constants.h"
#include "Tests/Classes/View/Playing/BattleViewStage.h"
#include "Tests/Support/ScreenPicture.h"
#include "Tests/Support/SoftwareRenderPort.h"

using engine::Ref;
using engine::Vec2;

namespace {

constexpr int PIXELS_PER_POINT = 2;

struct Shape {
    int width, height;  // pixels
};
constexpr Shape SHAPES[] = {{1136, 640}, {852, 640}};

/// Where the monsters stand from the hero, metres: three in sight, two beyond the screen's edge.
struct Placing {
    MonsterType kind;
    Vec2 offset;
    bool inSight;
};
const Placing PLACINGS[] = {
    {MONSTER_TYPE_JELLYPO, {3.5f, -2}, true},   {MONSTER_TYPE_ROCKY, {-4, -3}, true},
    {MONSTER_TYPE_TROLLY, {1.5f, -4.5f}, true}, {MONSTER_TYPE_BATSY, {16, -1}, false},
    {MONSTER_TYPE_GHOSTY, {-14, -12}, false},
};

/// The obstacles that lie low, which walkers pass in front of from their middle on.
bool lying(ObstacleType type) {
    return type == OBSTACLE_TYPE_FOREST_LOG || type == OBSTACLE_TYPE_DESERT_SMALL_ROCK ||
           type == OBSTACLE_TYPE_CAVE_ROCK_4;
}

class GameWorldLayerPictureTest : public BattleViewStage, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    WorldmapType map() const { return WorldmapType(std::get<0>(GetParam())); }
    Shape shape() const { return SHAPES[std::get<1>(GetParam())]; }

    /// The field of the picture: monsters facing the hero, and the hero firing three volleys at the first.
    void stageFight() {
        Asep* asep = world->getAsep();
        const Vec2 hero = asep->getPositionInVec2();
        for (const Placing& p : PLACINGS) {
            const Vec2 at = hero + p.offset;
            monsters.push_back(spawn(p.kind, at, std::atan2(-p.offset.y, -p.offset.x)));
        }
        // Two more by the standing obstacle nearest the hero: one just behind it, half hidden, one just before it.
        const Obstacle* nearest = nullptr;
        for (const Ref<Obstacle>& o : world->getObstacles()) {
            if (o->getZOrder() >= 2 * constants::MAX_ZORDER || lying(o->getType())) continue;
            if (!nearest || o->getPositionInVec2().distance(hero) < nearest->getPositionInVec2().distance(hero)) {
                nearest = o.get();
            }
        }
        if (nearest) {
            spawn(MONSTER_TYPE_JELLYPO, nearest->getPositionInVec2() + Vec2(0.3f, 0.6f), -1.57f);
            spawn(MONSTER_TYPE_JELLYPO, nearest->getPositionInVec2() + Vec2(-0.3f, -0.9f), -1.57f);
        }
        const Vec2 aim = PLACINGS[0].offset;
        asep->getPhysicBody()->SetTransform(asep->getPhysicBody()->GetPosition(), std::atan2(aim.y, aim.x));
        for (float flown : {0.0f, 0.08f, 0.16f}) {
            for (const Ref<Bullet>& bullet : asep->shoot(&physics)) {
                b2Body* body = bullet->getPhysicBody();
                body->SetTransform(body->GetPosition() + flown * body->GetLinearVelocity(), 0);
                bullet->update(0);
                world->getBullets().push_back(bullet);
                layer->addBulletSprite(bullet.get());
            }
        }
        world->getFortress()->getSprite()->prepareShield();
        for (int i = 0; i < 40; ++i) {
            asep->update(1 / 60.f);
            for (const Ref<Monster>& m : world->getMonsters()) m->update(1 / 60.f);
            host.step();
        }
    }

    /// Draws the scene on the screen and keeps it under a name.
    void draw(const std::string& name) {
        renderer.setPort(&screen);
        const engine::Size points = engine::Director::getInstance()->getVisibleSize();
        renderer.beginFrame(points, screen.outputSize());
        screen.clear({0, 0, 0, 255});
        scene->visit(renderer, engine::AffineTransform::identity(), true);
        renderer.endFrame();
        EXPECT_TRUE(engine::testing::keepPicture(screen, name));
    }

    /// Whether a sign shows, inside the screen.
    void expectSignOnScreen(engine::Node* sign) {
        ASSERT_TRUE(sign->isVisible());
        const Vec2 at = sign->getPosition() + layer->getPosition();
        const engine::Size points = engine::Director::getInstance()->getVisibleSize();
        const float slack = 0.01f;  // points, of rounding
        EXPECT_GE(at.x, -slack);
        EXPECT_LE(at.x, points.width + slack);
        EXPECT_GE(at.y, -slack);
        EXPECT_LE(at.y, points.height + slack);
    }

    std::string name() const {
        return "battle_view_" + std::to_string(map() + 1) + "_" + std::to_string(shape().width) + "x" +
               std::to_string(shape().height);
    }

    std::vector<Monster*> monsters;
    engine::testing::SoftwareRenderPort screen{SHAPES[std::get<1>(GetParam())].width,
                                               SHAPES[std::get<1>(GetParam())].height};
    engine::Renderer renderer;
};

TEST_P(GameWorldLayerPictureTest, TheFightAndItsSignsShowOnEveryMapAndScreen) {
    host.director().getOpenGLView()->setFrameSize({float(shape().width), float(shape().height)});
    std::vector<MonsterType> kinds;
    for (const Placing& p : PLACINGS) kinds.push_back(p.kind);
    startDay(map(), kinds);
    stageFight();
    draw(name());
    EXPECT_EQ(screen.countScreenPixels({0, 0, 0, 255}), 0) << "the camera shows beyond the world";
    for (size_t i = 0; i < monsters.size(); ++i) {
        SCOPED_TRACE(i);
        engine::Node* sign = monsters[i]->getSprite()->getSign();
        if (PLACINGS[i].inSight) {
            EXPECT_FALSE(sign->isVisible());
        } else {
            expectSignOnScreen(sign);
        }
    }

    // The camera in the corner furthest from the fortress.
    freeCamera();
    const Vec2 fortress = world->getFortress()->getPositionInVec2();
    panToCorner({fortress.x < constants::WORLD_WIDTH / 2 ? 1.0f : -1.0f,
                 fortress.y < constants::WORLD_HEIGHT / 2 ? 1.0f : -1.0f});
    draw(name() + "_panned");
    EXPECT_EQ(screen.countScreenPixels({0, 0, 0, 255}), 0) << "the camera shows beyond the world";
    expectSignOnScreen(world->getFortress()->getSprite()->getSign());
}

INSTANTIATE_TEST_SUITE_P(MapsAndScreens, GameWorldLayerPictureTest,
                         ::testing::Combine(::testing::Range(0, int(WORLDMAP_TYPE_COUNT)), ::testing::Range(0, 2)));

}  // namespace
