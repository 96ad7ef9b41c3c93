/*
 * Tests the world model, its static physics and its ground picture. The physics tests load a map,
 * let GameWorld build edges, terrain and obstacles in a Box2D world, then push small discs
 * carrying the actors' collision filters at them and look at where they stop or which contacts
 * begin. Other tests read the generated bodies, fixtures and sprites directly, including for
 * values outside the enumerations. The last group checks which maps have water and how it fades
 * over time. A map is loaded before its obstacles or ground sprite are made, and the map type is
 * set before generation unless the default forest is wanted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/actions/Action.h"
#include "Entities/World/GameWorld.h"
#include "Entities/World/GameWorldSprite.h"
#include "Entities/World/Obstacle.h"
#include "Entities/World/WorldMaps.h"
#include "Preferences/Constants.h"
#include "Tests/Classes/Entities/World/BattleStage.h"

using engine::Ref;

namespace {

TEST(GameWorldModelTest, StartsEmptyAndKeepsTheDaysLongestCombo) {
    Ref<GameWorld> world = GameWorld::create();
    EXPECT_EQ(world->getFortress(), nullptr);
    EXPECT_EQ(world->getAsep(), nullptr);
    EXPECT_EQ(world->getEuis(), nullptr);
    EXPECT_EQ(world->getSprite(), nullptr);
    EXPECT_TRUE(world->getObstacles().empty());
    EXPECT_TRUE(world->getMonsters().empty());
    EXPECT_TRUE(world->getBullets().empty());
    EXPECT_EQ(world->getGemRequiredToRestoreMana(), 1);
    // The three counters are summed, so one check covers them all as long as none is negative.
    EXPECT_EQ(world->getMonsterKilled() + world->getCoinCollected() + world->getGemCollected(), 0);

    world->setComboCounter(5);
    // A lower value replaces the current combo but leaves the maximum at 5; only the later 7
    // raises it.
    world->setComboCounter(1);
    EXPECT_EQ(world->getComboCounter(), 1);
    EXPECT_EQ(world->getMaxCombo(), 5);
    world->setComboCounter(7);
    EXPECT_EQ(world->getMaxCombo(), 7);
}

// ---- The physics of the edge, the terrain and the obstacles ----------------------------------------------------

/// A dynamic disc of one of the actors' categories, alone in its world with one map's static geometry.
b2Body* addDisc(b2World& physics, b2Vec2 at, uint16_t category, uint16_t mask, bool sensor = false) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = at;
    def.bullet = true;
    b2Body* body = physics.CreateBody(&def);
    // CreateFixture copies the shape, so this local circle may go out of scope while the body
    // lives on.
    b2CircleShape circle;
    circle.m_radius = 0.3f;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 1;
    // A sensor still begins contacts but is never pushed back, so a bullet disc flies through what
    // it touches and only the listener notices.
    fixture.isSensor = sensor;
    // Box2D pairs two fixtures only if each one's mask contains the other's category. A refused
    // pair makes no contact at all, so neither a stop nor a BeginContact follows.
    fixture.filter.categoryBits = category;
    fixture.filter.maskBits = mask;
    body->CreateFixture(&fixture);
    return body;
}

/// Pushes a disc at a steady velocity for two seconds of battle steps.
b2Vec2 walk(b2World& physics, b2Body* body, b2Vec2 velocity) {
    for (int i = 0; i < 100; ++i) {
        // A collision takes the speed away, so it is set again before each step to keep a blocked
        // disc pressing. At 5 m/s an unhindered disc covers 10 m in the 100 steps of 0.02 s.
        body->SetLinearVelocity(velocity);
        physics.Step(0.02f, 8, 3);
    }
    return body->GetPosition();
}

/// Counts the contacts that begin, as the battle control would hear them.
class ContactCounter : public b2ContactListener {
public:
    // Box2D calls this from inside Step, while the world is locked, so bodies must not be created
    // or destroyed here.
    void BeginContact(b2Contact*) override { ++begun; }
    int begun = 0;
};

class GameWorldPhysicsTest : public BattleStage {
protected:
    // Builds into the fixture's shared physics world, so a disc added later meets both the
    // boundary and the obstacles. The map type must be set before the two generate calls, which
    // choose their geometry by it.
    Ref<GameWorld> build(WorldmapType map) {
        loadMap(map);
        Ref<GameWorld> world = GameWorld::create();
        world->setMapType(map);
        world->generatePhysicBoundary(&physics);
        world->generateObstacles(&physics);
        return world;
    }
};

TEST_F(GameWorldPhysicsTest, TheEdgeStopsOnlyTheHero) {
    Ref<GameWorld> world = build(WORLDMAP_TYPE_DESERT);
    // The edge lies one metre inside the world's nominal size. Without it the hero starting at x 3
    // would end near -7, so the limits of 1 and this value tell a stop from a pass.
    const float far = constants::WORLD_WIDTH - 1;
    struct Case {
        const char* name;
        b2Vec2 from, velocity;
        float limit;  // x or y that it must not pass
        bool alongX;
    };
    // Open stretches of desert ground beside each edge, away from obstacles and terrain.
    const Case cases[] = {
        {"hero left", {3, 8}, {-5, 0}, 1, true},
        {"hero right", {far - 2, 8}, {5, 0}, far, true},
        {"hero bottom", {8, 3}, {0, -5}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        b2Body* hero = addDisc(physics, c.from, constants::CATEGORY_PLAYER, constants::MASK_PLAYER);
        b2Vec2 end = walk(physics, hero, c.velocity);
        float reached = c.alongX ? end.x : end.y;
        // The size of the limit tells its side: 1 is a lower bound for the left and bottom edges,
        // the large value an upper bound for the right one.
        if (c.limit < 5) {
            EXPECT_GE(reached, c.limit);
        } else {
            EXPECT_LE(reached, c.limit);
        }
        // Removed before the next case, so that each disc meets only the map's static geometry.
        physics.DestroyBody(hero);
    }
    // A monster spawned outside the square walks in through the edge.
    b2Body* monster = addDisc(physics, {-1, 8}, constants::CATEGORY_MONSTER, constants::MASK_MONSTER);
    // Starting at -1, the disc has to cross the left edge to get beyond 3; if it were stopped
    // there it would stay below 1.
    EXPECT_GT(walk(physics, monster, {5, 0}).x, 3);
}

TEST_F(GameWorldPhysicsTest, TheTerrainStopsWalkersFromBothSidesAndBulletsFlyOver) {
    // A flat stretch of the mountain's outline, y' 20.712166 from x 5.4 to 19.5, crossed straight at x 10.
    Ref<GameWorld> world = build(WORLDMAP_TYPE_MOUNTAIN);
    // The outline is given in drawn height, so y is divided by the scaling to reach physics
    // metres: 20.712166 / 0.75 is about 27.62.
    const b2Vec2 onLine(10, 20.712166f / constants::HEIGHT_SCALING);
    ContactCounter contacts;
    physics.SetContactListener(&contacts);

    for (float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side < 0 ? "from inside" : "from behind");
        for (uint16_t category : {constants::CATEGORY_PLAYER, constants::CATEGORY_MONSTER}) {
            // The mask accepts every category, so only the terrain's own filter could let this
            // walker through.
            b2Body* walker = addDisc(physics, {onLine.x, onLine.y + side * 1.5f}, category, 0xFFFF);
            b2Vec2 end = walk(physics, walker, {0, -side * 5});
            // Multiplying by the side turns both directions into one check. With side -1 the
            // walker starts 1.5 m below and moves up, and must still be below at the end. The
            // bound of 0.25 leaves a little room under the disc's radius of 0.3 for solver
            // overlap.
            EXPECT_GT(side * (end.y - onLine.y), 0.25f) << "category " << category;
            physics.DestroyBody(walker);
        }
    }
    // Shows that the listener does hear the terrain, which gives the count of zero for the bullet
    // its meaning.
    EXPECT_GT(contacts.begun, 0);

    contacts.begun = 0;
    b2Body* bullet = addDisc(physics, {onLine.x, onLine.y - 1.5f}, constants::CATEGORY_BULLET_PLAYER,
                             constants::MASK_BULLET_PLAYER, true);
    // A sensor would pass the line in any case, so the position only proves that the bullet got
    // there. The contact count below is what shows that the terrain ignores it.
    EXPECT_GT(walk(physics, bullet, {0, 5}).y, onLine.y + 1);
    EXPECT_EQ(contacts.begun, 0);
    // The counter is a local while the physics world belongs to the fixture and outlives it, so
    // the pointer is taken back first.
    physics.SetContactListener(nullptr);
}

TEST_F(GameWorldPhysicsTest, SolidObstaclesReportBulletsAndPassableOnesIgnoreThem) {
    Ref<GameWorld> world = build(WORLDMAP_TYPE_FOREST);
    ContactCounter contacts;
    physics.SetContactListener(&contacts);
    struct Case {
        const char* name;
        const Obstacle* obstacle;
        bool reported;
    };
    // Index 13 is the last forest tree with a body and 39 the first log, so these cases depend on
    // the order in which the obstacles are generated.
    const Case cases[] = {
        {"tree", world->getObstacles()[13], true},
        {"log", world->getObstacles()[39], false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        contacts.begun = 0;
        b2Vec2 at = c.obstacle->getPosition();
        b2Body* bullet =
            addDisc(physics, {at.x - 2, at.y}, constants::CATEGORY_BULLET_PLAYER, constants::MASK_BULLET_PLAYER, true);
        // At 4 m/s the bullet travels 8 m, from 2 m left of the obstacle to 6 m past its middle.
        walk(physics, bullet, {4, 0});
        EXPECT_EQ(contacts.begun > 0, c.reported);
        physics.DestroyBody(bullet);

        // Both stop a walker heading straight at the middle.
        b2Body* walker = addDisc(physics, {at.x - 2, at.y}, constants::CATEGORY_MONSTER, constants::MASK_MONSTER);
        // The radii add up to 0.45 + 0.3 = 0.75 for the tree and 0.55 + 0.3 = 0.85 for the log, so
        // a stopped walker stays well outside half a metre.
        EXPECT_LT(walk(physics, walker, {4, 0}).x, at.x - 0.5f);
        physics.DestroyBody(walker);
    }
    physics.SetContactListener(nullptr);
}

TEST_F(GameWorldPhysicsTest, EachMapHasItsObstaclesInOrder) {
    const size_t counts[WORLDMAP_TYPE_COUNT] = {42, 9, 5, 11, 16};
    for (int m = 0; m < WORLDMAP_TYPE_COUNT; ++m) {
        SCOPED_TRACE(m);
        // Each map gets a fresh physics world, so bodies do not pile up. It is declared before the
        // game world and therefore destroyed after it.
        b2World own(b2Vec2(0, 0));
        loadMap(WorldmapType(m));
        Ref<GameWorld> world = GameWorld::create();
        world->setMapType(WorldmapType(m));
        world->generateObstacles(&own);
        ASSERT_EQ(world->getObstacles().size(), counts[m]);
        for (const Ref<Obstacle>& obstacle : world->getObstacles()) {
            // Every obstacle has a body that leads back to it, even the kinds that have no fixture
            // and cannot be hit.
            EXPECT_EQ(PhysicObject::fromBody(obstacle->getPhysicBody()), obstacle.get());
            EXPECT_EQ(obstacle->getPhysicBody()->GetType(), b2_staticBody);
            ASSERT_NE(obstacle->getSprite(), nullptr);
            EXPECT_NE(obstacle->getSprite()->getSpriteFrame(), nullptr) << "kind " << obstacle->getType();
        }
    }
    // The forest's 14 trees with bodies come first, then the 25 without, then the logs.
    loadMap(WORLDMAP_TYPE_FOREST);
    // The map type is left unset here, which also shows that a new world starts on the forest.
    Ref<GameWorld> forest = GameWorld::create();
    forest->generateObstacles(&physics);
    for (int i = 0; i < 42; ++i) {
        ObstacleType expected = i < 14   ? OBSTACLE_TYPE_FOREST_TREE
                                : i < 39 ? OBSTACLE_TYPE_FOREST_TREE_NO_BODY
                                         : OBSTACLE_TYPE_FOREST_LOG;
        EXPECT_EQ(forest->getObstacles()[i]->getType(), expected) << i;
    }
}

TEST_F(GameWorldPhysicsTest, KindsDifferInBodyFilterAnchorAndDepth) {
    loadMap(WORLDMAP_TYPE_CAVE);
    struct Case {
        ObstacleType type;
        float radius;  // 0: no fixture
        uint16_t category;
        engine::Vec2 anchor;
    };
    // Category 0x0001 is Box2D's default, carried by the solid kinds that bullets hit. Low kinds
    // use the passable category instead, and the purely drawn ones have no fixture and so no
    // filter.
    const Case cases[] = {
        {OBSTACLE_TYPE_FOREST_TREE, 0.45f, 0x0001, {0.525f, 0.075f}},
        {OBSTACLE_TYPE_FOREST_TREE_NO_BODY, 0, 0, {0.525f, 0.075f}},
        {OBSTACLE_TYPE_FOREST_LOG, 0.55f, constants::CATEGORY_BULLET_PASSABLE, {0.5f, 0.5f}},
        {OBSTACLE_TYPE_DESERT_SMALL_ROCK, 0.25f, constants::CATEGORY_BULLET_PASSABLE, {0.5f, 0.5f}},
        {OBSTACLE_TYPE_CAVE_ROCK_3, 0.85f, 0x0001, {0.6725f, 0.2f}},
        {OBSTACLE_TYPE_CAVE_ROCK_4, 0.35f, constants::CATEGORY_BULLET_PASSABLE, {0.5f, 0.4f}},
        {OBSTACLE_TYPE_CAVE_SHADOW_LEFT, 0, 0, {0, 0}},
        {OBSTACLE_TYPE_CAVE_SHADOW_RIGHT, 0, 0, {1, 0}},
        {OBSTACLE_TYPE_MOUNTAIN_CRYSTAL_1, 1.25f, 0x0001, {0.5f, 0.25f}},
        {OBSTACLE_TYPE_MOUNTAIN_TREE_LEFT, 0, 0, {0, 0}},
        {OBSTACLE_TYPE_MOUNTAIN_TREE_RIGHT, 0, 0, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Ref<Obstacle> obstacle = Obstacle::createObstacle(c.type, &physics, {10, 12});
        ASSERT_NE(obstacle, nullptr);
        const b2Fixture* fixture = obstacle->getPhysicBody()->GetFixtureList();
        if (c.radius == 0) {
            EXPECT_EQ(fixture, nullptr);
        } else {
            ASSERT_NE(fixture, nullptr);
            EXPECT_FLOAT_EQ(fixture->GetShape()->m_radius, c.radius);
            EXPECT_EQ(fixture->GetFilterData().categoryBits, c.category);
            EXPECT_FALSE(fixture->IsSensor());
        }
        EXPECT_FLOAT_EQ(obstacle->getSprite()->getAnchorPoint().x, c.anchor.x);
        EXPECT_FLOAT_EQ(obstacle->getSprite()->getAnchorPoint().y, c.anchor.y);
        // Positions go in as metres and come out as points: 10 * 32 = 320 across, but 12 * 32 *
        // 0.75 = 288 up, because only the height is squeezed.
        EXPECT_FLOAT_EQ(obstacle->getSprite()->getPositionX(), 320);
        EXPECT_FLOAT_EQ(obstacle->getSprite()->getPositionY(), 288);
    }

    // Depth: standing kinds by their foot, lying kinds by their middle, edge layers above every actor.
    Ref<Obstacle> rock = Obstacle::createObstacle(OBSTACLE_TYPE_CAVE_ROCK_1, &physics, {10, 12});
    EXPECT_EQ(rock->getZOrder(), constants::Constants::Z_ORDER(12));
    Ref<Obstacle> low = Obstacle::createObstacle(OBSTACLE_TYPE_CAVE_ROCK_4, &physics, {10, 12});
    // The picture's height is in points, so it is divided by PTM_RATIO before being added to the y
    // in metres. With a height of zero the lying rock would have the same depth as the standing
    // one, hence the check that it is positive.
    float halfHeight = low->getSprite()->getContentSize().height / 2;
    ASSERT_GT(halfHeight, 0);
    EXPECT_EQ(low->getZOrder(), constants::Constants::Z_ORDER(12 + halfHeight / constants::PTM_RATIO));
    // A larger y means farther back and a smaller z-order, so the lying rock is drawn behind a
    // standing one at the same position.
    EXPECT_LT(low->getZOrder(), rock->getZOrder());
    EXPECT_EQ(Obstacle::createObstacle(OBSTACLE_TYPE_CAVE_SHADOW_LEFT, &physics, {0, 0})->getZOrder(), 500);

    // Taken before the two refused kinds, to show that a null result leaves no stray body in the
    // world.
    int bodies = physics.GetBodyCount();
    EXPECT_EQ(Obstacle::createObstacle(ObstacleType(23), &physics, {1, 1}), nullptr);
    EXPECT_EQ(Obstacle::createObstacle(ObstacleType(-1), &physics, {1, 1}), nullptr);
    EXPECT_EQ(physics.GetBodyCount(), bodies);
}

TEST_F(GameWorldPhysicsTest, TerrainPointsUndoTheDrawnHeightOnlyInY) {
    Ref<GameWorld> world = build(WORLDMAP_TYPE_MOUNTAIN);
    // The boundary body holds the four edges, then one edge per pair of outline points.
    b2Body* boundary = nullptr;
    for (b2Body* b = physics.GetBodyList(); b; b = b->GetNext()) {
        // Obstacle bodies carry a pointer to their object, so the one body without user data is
        // the boundary.
        if (b->GetUserData().pointer == 0) boundary = b;
    }
    ASSERT_NE(boundary, nullptr);
    int edges = 0;
    bool foundCorner = false;
    for (b2Fixture* f = boundary->GetFixtureList(); f; f = f->GetNext()) {
        ASSERT_EQ(f->GetType(), b2Shape::e_edge);
        auto* edge = static_cast<b2EdgeShape*>(f->GetShape());
        // A one-sided edge would let walkers through from behind, so the outline has to be made of
        // two-sided ones.
        EXPECT_TRUE(edge->m_oneSided == false);
        ++edges;
        for (b2Vec2 v : {edge->m_vertex1, edge->m_vertex2}) {
            // The outline point (-2, -2) must appear as (-2, -2.667): x is kept and y is divided
            // by 0.75. Either end of an edge may hold it.
            if (std::abs(v.x + 2) < 1e-4f && std::abs(v.y + 2 / 0.75f) < 1e-4f) foundCorner = true;
        }
    }
    EXPECT_EQ(edges, 4 + 11);
    EXPECT_TRUE(foundCorner);

    // A map outside the enumeration has the four edges only, and no obstacles.
    b2World own(b2Vec2(0, 0));
    Ref<GameWorld> unknown = GameWorld::create();
    unknown->setMapType(WorldmapType(7));
    unknown->generatePhysicBoundary(&own);
    unknown->generateObstacles(&own);
    // The boundary body is created even when there is no terrain to add to it.
    EXPECT_EQ(own.GetBodyCount(), 1);
    int unknownEdges = 0;
    for (b2Fixture* f = own.GetBodyList()->GetFixtureList(); f; f = f->GetNext()) ++unknownEdges;
    EXPECT_EQ(unknownEdges, 4);
    EXPECT_TRUE(unknown->getObstacles().empty());
}

// ---- The ground picture ----------------------------------------------------------------------------------------

class GameWorldSpriteTest : public BattleStage {};

TEST_F(GameWorldSpriteTest, OnlyTheForestAndTheCaveHaveWater) {
    for (int m = 0; m < WORLDMAP_TYPE_COUNT; ++m) {
        SCOPED_TRACE(m);
        loadMap(WorldmapType(m));
        Ref<GameWorld> world = GameWorld::create();
        world->setMapType(WorldmapType(m));
        Ref<GameWorldSprite> ground = GameWorldSprite::create(world);
        ASSERT_NE(ground, nullptr);
        // The ground takes its frame from the shared resource list, so the right map has to be
        // loaded before the sprite is created.
        EXPECT_EQ(ground->getSpriteFrame(), ResourceList::getInstance()->basemap(WorldmapType(m)));
        EXPECT_EQ(ground->getAnchorPoint().x, 0);
        EXPECT_EQ(ground->getAnchorPoint().y, 0);
        EXPECT_TRUE(ground->isCascadeColorEnabled());
        bool water = m == WORLDMAP_TYPE_FOREST || m == WORLDMAP_TYPE_CAVE;
        EXPECT_EQ(ground->getChildrenCount(), water ? 1u : 0u);
        // The dry maps end here, as the checks below need a water layer.
        if (!water) continue;
        engine::Sprite* layer = ground->getWater();
        EXPECT_FLOAT_EQ(layer->getPositionX(), 1000);
        EXPECT_FLOAT_EQ(layer->getPositionY(), 750);
        // The cave's right-hand water hangs from the top layer, not from the ground.
        EXPECT_EQ(layer->getChildrenCount(), m == WORLDMAP_TYPE_CAVE ? 1u : 0u);
    }
}

TEST_F(GameWorldSpriteTest, TheWaterIsGoneForPartOfEveryCycle) {
    loadMap(WORLDMAP_TYPE_CAVE);
    Ref<GameWorld> world = GameWorld::create();
    world->setMapType(WORLDMAP_TYPE_CAVE);
    Ref<GameWorldSprite> ground = GameWorldSprite::create(world);
    scene->addChild(ground);
    engine::Sprite* right = static_cast<engine::Sprite*>(ground->getWater()->getChildren()[0].get());

    // Sampled every 10 ms over two cycles: clear between 0.75 s and 1.15 s of each 2.35 s.
    float clear = 0;
    const float dt = 0.01f;
    // 470 steps of 0.01 s make 4.7 s, exactly two cycles of 2.35 s. Each is clear for 0.4 s, so
    // about 0.8 s is expected, with five samples of tolerance for where the steps fall.
    for (int i = 0; i < 470; ++i) {
        host.step(dt);
        if (ground->getWater()->getOpacity() == 0) {
            clear += dt;
            // The right-hand water is a child of the fading layer, so it must vanish with it; the
            // displayed opacity is read because the fade runs on the parent.
            EXPECT_EQ(right->getDisplayedOpacity(), 0);
        }
    }
    EXPECT_NEAR(clear, 2 * 0.4f, 0.05f);
}

}  // namespace
