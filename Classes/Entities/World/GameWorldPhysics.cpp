// The world's static geometry: its edge, the map's terrain and the map's obstacles.

#include <box2d/box2d.h>

#include "Entities/World/GameWorld.h"
#include "Entities/World/Obstacle.h"
#include "Entities/World/WorldMaps.h"
#include "Preferences/Constants.h"

namespace {

/// One two-sided edge fixture with the filter.
void addEdge(b2Body* body, b2Vec2 from, b2Vec2 to, uint16_t category, uint16_t mask) {
    b2EdgeShape edge;
    edge.SetTwoSided(from, to);
    b2FixtureDef fixture;
    fixture.shape = &edge;
    fixture.filter.categoryBits = category;
    fixture.filter.maskBits = mask;
    body->CreateFixture(&fixture);
}

}  // namespace

void GameWorld::generatePhysicBoundary(b2World* world) {
    b2BodyDef def;
    b2Body* body = world->CreateBody(&def);

    // The edge stands 1 m inside the square; only the hero's category is in its mask, so monsters that enter
    // from outside walk through it.
    const float w = constants::WORLD_WIDTH, h = constants::WORLD_HEIGHT;
    const b2Vec2 corners[] = {{1, 1}, {1, h - 1}, {w - 1, h - 1}, {w - 1, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        addEdge(body, corners[i], corners[i + 1], constants::CATEGORY_WORLD_BOUNDARY, constants::MASK_WORLD_BOUNDARY);
    }

    // The terrain is laid as separate two-sided edges rather than one chain, which a body can cross from
    // behind: walkers must not get across from either side.
    const WorldMap* layout = WorldMap::of(mapType_);
    if (!layout) return;
    for (const std::vector<engine::Vec2>& outline : layout->terrain) {
        for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
            engine::Vec2 from = WorldMap::toBody(outline[i]), to = WorldMap::toBody(outline[i + 1]);
            addEdge(body, {from.x, from.y}, {to.x, to.y}, constants::CATEGORY_BULLET_PASSABLE,
                    constants::MASK_BULLET_PASSABLE);
        }
    }
}

void GameWorld::generateObstacles(b2World* world) {
    obstacles_.clear();
    const WorldMap* layout = WorldMap::of(mapType_);
    if (!layout) return;
    for (const WorldMap::ObstacleRow& row : layout->obstacles) {
        for (engine::Vec2 at : row.at)
            obstacles_.push_back(Obstacle::createObstacle(row.type, world, WorldMap::toBody(at)));
    }
}
