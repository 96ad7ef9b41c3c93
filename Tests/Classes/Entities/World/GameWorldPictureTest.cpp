// The day's world laid out as the battle view lays it out, drawn on a software screen from the baked assets: the
// ground at the bottom, obstacles, the fortress and the hero by their depth, the mage on the fortress, the edge layers
// on top. With AURELVANE_PICTURES set to a folder, each map's pictures are also written there for people to look at:
// standing, with the physics geometry drawn over it, and fallen.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "Engine/graphics/DrawNode.h"
#include "Engine/graphics/Renderer.h"
#include "Entities/Euis/Euis.h"
#include "Entities/Euis/EuisSprite.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Fortress/FortressSprite.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Hero/AsepSprite.h"
#include "Entities/World/GameWorld.h"
#include "Entities/World/GameWorldSprite.h"
#include "Entities/World/Obstacle.h"
#include "Preferences/Constants.h"
#include "Tests/Classes/Entities/World/BattleStage.h"
#include "Tests/Support/ScreenPicture.h"
#include "Tests/Support/SoftwareRenderPort.h"

using engine::Ref;

namespace {

constexpr float WIDTH = constants::WORLD_WIDTH * constants::PTM_RATIO;                                // points
constexpr float HEIGHT = constants::WORLD_HEIGHT * constants::PTM_RATIO * constants::HEIGHT_SCALING;  // points

/// Pixels a point: the game's two when people look at the pictures, one otherwise, which is quicker to draw.
int pixelsPerPoint() { return engine::testing::picturesFolder() ? 2 : 1; }

class GameWorldPictureTest : public BattleStage {
protected:
    /// The world's sprites in one layer, ordered as the battle view orders them.
    Ref<engine::Node> layOut(GameWorld* world) {
        Ref<engine::Node> layer = engine::Node::create();
        layer->addChild(world->getSprite(), 0);
        for (const Ref<Obstacle>& obstacle : world->getObstacles()) {
            layer->addChild(obstacle->getSprite(), obstacle->getZOrder());
        }
        FortressSprite* fortress = world->getFortress()->getSprite();
        layer->addChild(fortress, constants::Constants::Z_ORDER(world->getFortress()->getPosition().y));
        layer->addChild(world->getEuis()->getSprite());
        fortress->attachEuisSprite(world->getEuis()->getSprite());
        Asep* asep = world->getAsep();
        layer->addChild(asep->getSprite(), constants::Constants::Z_ORDER(asep->getPosition().y));
        return layer;
    }

    /// The physics geometry drawn over the world, for people to hold against the art: the edge in yellow, the
    /// terrain in red, solid circles in white and passable ones in cyan. Drawn in metres under the world's scale.
    static Ref<engine::DrawNode> geometryOf(b2World& physics) {
        Ref<engine::DrawNode> lines = engine::DrawNode::create();
        lines->setScale(constants::PTM_RATIO, constants::PTM_RATIO * constants::HEIGHT_SCALING);
        const float width = 0.06f;  // metres
        for (b2Body* body = physics.GetBodyList(); body; body = body->GetNext()) {
            for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
                bool passable = fixture->GetFilterData().categoryBits == constants::CATEGORY_BULLET_PASSABLE;
                if (fixture->GetType() == b2Shape::e_edge) {
                    auto* edge = static_cast<b2EdgeShape*>(fixture->GetShape());
                    engine::Color4F colour = passable ? engine::Color4F{1, 0, 0, 1} : engine::Color4F{1, 1, 0, 1};
                    lines->drawSegment({edge->m_vertex1.x, edge->m_vertex1.y}, {edge->m_vertex2.x, edge->m_vertex2.y},
                                       width, colour);
                } else if (fixture->GetType() == b2Shape::e_circle) {
                    b2Vec2 c = body->GetPosition();
                    float r = fixture->GetShape()->m_radius;
                    engine::Color4F colour = passable ? engine::Color4F{0, 1, 1, 1} : engine::Color4F{1, 1, 1, 1};
                    const int sides = 24;
                    for (int i = 0; i < sides; ++i) {
                        float a = 6.2831853f * float(i) / sides, b = 6.2831853f * float(i + 1) / sides;
                        lines->drawSegment({c.x + r * std::cos(a), c.y + r * std::sin(a)},
                                           {c.x + r * std::cos(b), c.y + r * std::sin(b)}, width, colour);
                    }
                }
            }
        }
        return lines;
    }

    /// Draws the layer on a screen the size of the world.
    void draw(engine::Node* layer) {
        renderer.setPort(&screen);
        renderer.beginFrame({WIDTH, HEIGHT}, screen.outputSize());
        screen.clear({0, 0, 0, 255});
        layer->visit(renderer, engine::AffineTransform::identity(), true);
        renderer.endFrame();
    }

    void keep(const std::string& name) { EXPECT_TRUE(engine::testing::keepPicture(screen, name)); }

    const int scale = pixelsPerPoint();
    engine::testing::SoftwareRenderPort screen{int(WIDTH) * scale, int(HEIGHT) * scale};
    engine::Renderer renderer;
};

TEST_F(GameWorldPictureTest, EveryMapDrawsItsGroundFortressMageAndObstacles) {
    for (int m = 0; m < WORLDMAP_TYPE_COUNT; ++m) {
        SCOPED_TRACE(m);
        loadMap(WorldmapType(m));
        b2World own(b2Vec2(0, 0));
        Ref<GameWorld> world = GameWorld::create();
        world->loadPlayerState(PlayerState::getInstance(), &own);
        Ref<engine::Node> layer = layOut(world);
        scene->addChild(layer);
        world->getFortress()->getSprite()->prepareShield();
        host.run(1.9f);  // the dome grown, the water at full
        world->getAsep()->update(1 / 60.f);
        draw(layer);
        keep("world_" + std::to_string(m + 1));
        if (engine::testing::picturesFolder()) {
            Ref<engine::DrawNode> geometry = geometryOf(own);
            layer->addChild(geometry, 1000);
            draw(layer);
            keep("world_" + std::to_string(m + 1) + "_geometry");
            geometry->removeFromParent();
            draw(layer);
        }
        EXPECT_EQ(screen.countScreenPixels({0, 0, 0, 255}), 0) << "the ground leaves a gap";

        // After the fall the dome is gone, and the building and the mage on it show.
        world->getFortress()->getSprite()->destroy();
        host.run(0.6f);
        draw(layer);
        keep("world_" + std::to_string(m + 1) + "_fallen");
        layer->removeFromParent();
    }
}

}  // namespace
