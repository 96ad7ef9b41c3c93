/*
 * Runs a day of the battle view on a simulated host and checks the layer's camera, edge signs,
 * drawing order, tints and short-lived effects. Each test starts a day, moves bodies or calls the
 * layer, lets frames pass and then reads sprite positions, because the layer brings camera, signs
 * and depths up to date during a frame. Two spaces are in play: world metres for bodies and areas,
 * and layer points for sprites and the camera. The helpers at the top compute the expected camera
 * centre and sign angle independently of the layer, so the tests do not compare its results with
 * themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Engine/graphics/ParticleSystem.h"
#include "Entities/Euis/Euis.h"
#include "Entities/Euis/EuisSprite.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Fortress/FortressSprite.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Hero/AsepSprite.h"
#include "Entities/Items/Magic.h"
#include "Entities/Magic/MagicSprite.h"
#include "Entities/World/GameWorldSprite.h"
#include "Entities/World/Obstacle.h"
#include "Preferences/Constants.h"
#include "Tests/Classes/View/Playing/BattleViewStage.h"

using constants::Constants;
using engine::Node;
using engine::Ref;
using engine::Vec2;

namespace {

// The size of the world in layer points. Heights carry an extra factor because the field is drawn
// squeezed: the tests below reckon 32 points to a metre across and 24 up.
constexpr float WORLD_POINTS_WIDTH = constants::WORLD_WIDTH * constants::PTM_RATIO;
constexpr float WORLD_POINTS_HEIGHT = constants::WORLD_HEIGHT * constants::PTM_RATIO * constants::HEIGHT_SCALING;

engine::Size screenSize() { return engine::Director::getInstance()->getVisibleSize(); }

/// Where the camera centres a point, in layer points: on it, unless the screen would show beyond the world.
Vec2 cameraCentreFor(Vec2 target) {
    // Half a screen is kept between the centre and each edge of the world. On a screen 480 points
    // wide, a target at x = 100 gives a centre at 240. std::clamp needs its low bound to be no
    // greater than its high one, so the world must be at least as large as the screen.
    const engine::Size s = screenSize();
    return {std::clamp(target.x, s.width / 2, WORLD_POINTS_WIDTH - s.width / 2),
            std::clamp(target.y, s.height / 2, WORLD_POINTS_HEIGHT - s.height / 2)};
}

/// The engine rotation of a sign pointing from one world point to another.
float signRotation(Vec2 from, Vec2 to) { return -std::atan2(to.y - from.y, to.x - from.x) * 57.29578f; }

// Reads the camera back from the layer, which moves against it: with the layer at x = -100 on a
// screen 480 points wide, the centre is 240 + 100 = 340 in layer points.
class GameWorldLayerTest : public BattleViewStage {
protected:
    /// The centre of the screen in layer points.
    Vec2 cameraCentre() const { return screenSize().asVec2() / 2 - layer->getPosition(); }
    /// The drawn place of the hero's feet plus the camera's look up, in layer points.
    Vec2 heroLook() const { return world->getAsep()->getSprite()->getPosition() + Vec2(0, 30); }
};

TEST_F(GameWorldLayerTest, EveryMapIsLaidOutWithTheCameraOnTheHero) {
    for (int m = 0; m < WORLDMAP_TYPE_COUNT; ++m) {
        SCOPED_TRACE(m);
        // The stage holds one day at a time, so from the second map on the previous day is taken
        // down by hand. The last day is left to the framework's own TearDown after the test.
        if (layer) TearDown();
        startDay(WorldmapType(m));
        GameWorldSprite* ground = world->getSprite();
        ASSERT_EQ(ground->getParent(), layer.get());
        EXPECT_EQ(ground->getLocalZOrder(), 0);
        for (const Ref<Obstacle>& obstacle : world->getObstacles()) {
            ASSERT_EQ(obstacle->getSprite()->getParent(), layer.get());
            // Obstacles bring their own depth, which need not follow from their y as the
            // fortress's does below.
            EXPECT_EQ(obstacle->getSprite()->getLocalZOrder(), obstacle->getZOrder());
        }
        FortressSprite* fortress = world->getFortress()->getSprite();
        ASSERT_EQ(fortress->getParent(), layer.get());
        EXPECT_EQ(fortress->getLocalZOrder(), Constants::Z_ORDER(world->getFortress()->getPosition().y));
        // As a child of the fortress sprite, this one moves with it and is drawn at its depth.
        EXPECT_EQ(world->getEuis()->getSprite()->getParent(), fortress);
        // The sign hangs on the layer and not on the fortress, since it has to stay at the
        // screen's edge while the fortress is out of sight.
        EXPECT_EQ(fortress->getSign()->getParent(), layer.get());
        for (int slot = 0; slot < Euis::SKILL_SLOTS; ++slot) {
            Magic* spell = world->getEuis()->getSkill(slot);
            // A slot may be empty, and a spell may have no sprite; neither has anything to lay
            // out.
            if (!spell || !spell->getSprite()) continue;
            EXPECT_EQ(spell->getSprite()->getParent(), layer.get());
            EXPECT_EQ(spell->getSprite()->getLocalZOrder(), 0);
        }
        ASSERT_EQ(world->getAsep()->getSprite()->getParent(), layer.get());

        // Nothing beyond the world shows, and the camera is on the hero as far as the world's edge lets it be.
        const Vec2 centre = cameraCentre();
        EXPECT_NEAR(centre.x, cameraCentreFor(heroLook()).x, 1e-3f);
        EXPECT_NEAR(centre.y, cameraCentreFor(heroLook()).y, 1e-3f);
        // Walking takes the camera along, a frame behind.
        moveBody(world->getAsep(), world->getAsep()->getPositionInVec2() + Vec2(-1.5f, -1));
        // An update of zero seconds carries the body's new place over to the sprite without
        // letting game time pass. Two frames follow because the camera lags by one.
        world->getAsep()->update(0);
        host.run(2 / 60.f);
        EXPECT_NEAR(cameraCentre().x, cameraCentreFor(heroLook()).x, 1e-3f);
        EXPECT_NEAR(cameraCentre().y, cameraCentreFor(heroLook()).y, 1e-3f);
        // The fortress stands in sight at the start of every day.
        EXPECT_FALSE(fortress->getSign()->isVisible());
    }
}

TEST_F(GameWorldLayerTest, TheVisibleAreaAndTheConversionsAgree) {
    startDay(WORLDMAP_TYPE_FOREST);
    const engine::Size s = screenSize();
    const engine::Rect area = layer->getScreenAreaWithOffset(0);
    // 320 points of height at 24 points to a metre give 13.3333 m.
    EXPECT_NEAR(area.size.height, 13.3333f, 1e-3f);
    EXPECT_NEAR(area.size.width, s.width / 32, 1e-4f);
    // The offset is in metres and is added on each side, so an offset of 2 moves the left edge 2 m
    // left and the top edge 2 m up.
    const engine::Rect grown = layer->getScreenAreaWithOffset(2);
    EXPECT_NEAR(grown.minX(), area.minX() - 2, 1e-4f);
    EXPECT_NEAR(grown.maxY(), area.maxY() + 2, 1e-4f);

    const Vec2 centre = layer->getCenterPoint();
    EXPECT_NEAR(centre.x, area.midX(), 1e-4f);
    EXPECT_NEAR(centre.y, area.midY(), 1e-4f);
    const Vec2 onScreen = layer->convertToScreenCoordinate(centre);
    EXPECT_NEAR(onScreen.x, s.width / 2, 1e-3f);
    EXPECT_NEAR(onScreen.y, s.height / 2, 1e-3f);
    // Screen coordinates start at the lower left, so (0, 0) maps to the smallest x and y of the
    // visible area.
    const Vec2 corner = layer->convertToWorldCoordinate({0, 0});
    EXPECT_NEAR(corner.x, area.minX(), 1e-4f);
    EXPECT_NEAR(corner.y, area.minY(), 1e-4f);
    // A round trip from an arbitrary point that is neither corner nor centre catches a scale or
    // shift applied in one direction only.
    const Vec2 back = layer->convertToScreenCoordinate(layer->convertToWorldCoordinate({123, 45}));
    EXPECT_NEAR(back.x, 123, 1e-3f);
    EXPECT_NEAR(back.y, 45, 1e-3f);
}

// The ids run clockwise from the middle of the lower edge: 0 below, 1 lower left, 2 left, 3 upper
// left, 4 above, 5 upper right, 6 right and 7 lower right. The middle of the screen shares id 4
// with the upper edge.
TEST_F(GameWorldLayerTest, PositionIdsGoRoundTheScreensEdge) {
    startDay(WORLDMAP_TYPE_FOREST);
    freeCamera();
    panToCorner({-1, -1});  // the visible area then starts at the world's origin, so the eighths are exact
    const engine::Rect area = layer->getScreenAreaWithOffset(0);
    // The cases below are multiplied by the size alone, without adding the origin, which is right
    // only while the origin is zero.
    ASSERT_EQ(area.origin, Vec2(0, 0));
    struct Case {
        float x, y;  // fractions of the visible area
        int id;
    };
    // The outer bands are an eighth of the area wide, and points beyond the screen count to the
    // nearest band: (1.2, 0.5) gives 6. Exactly 0.125 still belongs to the left or lower band,
    // while 0.875 on both axes gives 4 like the middle. The last case lies just right of the left
    // band and just inside the lower one, so it gives 0 and not 1.
    const Case cases[] = {
        {0.5f, 0.5f, 4},   {-0.2f, -0.2f, 1},   {0.5f, 0.05f, 0},  {0.05f, 0.05f, 1}, {0.05f, 0.5f, 2},
        {0.05f, 0.95f, 3}, {0.5f, 0.95f, 4},    {0.95f, 0.95f, 5}, {0.95f, 0.5f, 6},  {0.95f, 0.05f, 7},
        {0.125f, 0.5f, 2}, {0.875f, 0.875f, 4}, {0.5f, 0.125f, 0}, {1.2f, 0.5f, 6},   {0.126f, 0.124f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(layer->getPositionId({c.x * area.size.width, c.y * area.size.height}), c.id);
    }
}

TEST_F(GameWorldLayerTest, SignsShowBeyondTheMarginOnTheEdgeAndPointAway) {
    startDay(WORLDMAP_TYPE_FOREST, {MONSTER_TYPE_JELLYPO, MONSTER_TYPE_ROCKY});
    const Vec2 hero = world->getAsep()->getPositionInVec2();
    // Two rectangles matter: the visible area grown by the margin decides whether a sign shows,
    // and the plain visible area decides where it stands. A monster exactly on the grown border
    // still has no sign.
    const engine::Rect border = layer->getScreenAreaWithOffset(GameWorldLayer::SIGN_MARGIN);
    const engine::Rect edge = layer->getScreenAreaWithOffset(0);
    struct Case {
        const char* where;
        Vec2 at;
        bool shown;
    };
    const Case cases[] = {
        {"on the right border", {border.maxX(), hero.y}, false},
        {"on the lower border", {hero.x, border.minY()}, false},
        {"just right of it", {border.maxX() + 0.01f, hero.y}, true},
        {"just above it", {hero.x, border.maxY() + 0.01f}, true},
        {"far to the lower left", {border.minX() - 3, border.minY() - 2}, true},
        {"inside the screen", {hero.x + 1, hero.y - 1}, false},
    };
    std::vector<Monster*> monsters;
    // Spawned in the order of the cases, so that monsters[i] belongs to cases[i] in the checks
    // below.
    for (const Case& c : cases) monsters.push_back(spawn(MONSTER_TYPE_JELLYPO, c.at));
    host.step();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.where);
        engine::Sprite* sign = monsters[i]->getSprite()->getSign();
        ASSERT_EQ(sign->getParent(), layer.get());
        EXPECT_EQ(sign->isVisible(), c.shown);
        if (!c.shown) continue;
        // The monster's place is clamped to the visible area in metres and then scaled to points.
        // For the monster just right of the border, x becomes the screen's right edge and y stays
        // at the hero's height.
        const Vec2 expected = {std::clamp(c.at.x, edge.minX(), edge.maxX()) * 32,
                               std::clamp(c.at.y, edge.minY(), edge.maxY()) * 24};
        EXPECT_NEAR(sign->getPositionX(), expected.x, 1e-3f);
        EXPECT_NEAR(sign->getPositionY(), expected.y, 1e-3f);
        // The angle is taken between places in metres, before heights are squeezed. A monster 3 m
        // right and 3 m up gives -45 degrees, though on screen it lies 96 points across and 72 up.
        EXPECT_NEAR(sign->getRotation(), signRotation(hero, c.at), 1e-3f);
        // The icon turns back by as much as its sign turns, which keeps the picture upright at any
        // angle.
        EXPECT_NEAR(sign->getChildByTag(MonsterSprite::TAG_SIGN_ICON)->getRotation(), -sign->getRotation(), 1e-3f);
    }
    // Right points straight along the plate, up turns it a quarter anticlockwise, the lower left down the left.
    EXPECT_NEAR(monsters[2]->getSprite()->getSign()->getRotation(), 0, 1e-3f);
    // Engine rotation grows clockwise while atan2 grows anticlockwise, hence the negation:
    // straight up is 90 degrees for atan2 and -90 here. The lower left lies between -180 and -90
    // for atan2, so between 90 and 180 here.
    EXPECT_NEAR(monsters[3]->getSprite()->getSign()->getRotation(), -90, 1e-3f);
    EXPECT_GT(monsters[4]->getSprite()->getSign()->getRotation(), 90);
    EXPECT_LT(monsters[4]->getSprite()->getSign()->getRotation(), 180);

    // A sign hides again when its monster comes into sight.
    moveBody(monsters[2], hero);
    host.step();
    EXPECT_FALSE(monsters[2]->getSprite()->getSign()->isVisible());
}

TEST_F(GameWorldLayerTest, OnceTheHeroIsDeadSignsPointFromTheScreensCentre) {
    startDay(WORLDMAP_TYPE_FOREST);
    const engine::Rect border = layer->getScreenAreaWithOffset(GameWorldLayer::SIGN_MARGIN);
    const Vec2 hero = world->getAsep()->getPositionInVec2();
    // Off the screen on both axes, so that the directions from the hero and from the screen's
    // centre can differ.
    const Vec2 at{border.maxX() + 2, border.minY() - 1};
    Monster* monster = spawn(MONSTER_TYPE_JELLYPO, at);
    host.step();
    EXPECT_NEAR(monster->getSprite()->getSign()->getRotation(), signRotation(hero, at), 1e-3f);

    world->getAsep()->setHp(0);
    host.step();
    const Vec2 centre = layer->getCenterPoint();
    // The camera looks 30 points above the hero's feet, about 1.25 m, so the two angles should
    // differ. If they came within a degree of each other, the last check could pass with the wrong
    // starting point, and the test stops here instead.
    ASSERT_GT(std::abs(signRotation(centre, at) - signRotation(hero, at)), 1) << "the two would not tell apart";
    EXPECT_NEAR(monster->getSprite()->getSign()->getRotation(), signRotation(centre, at), 1e-3f);
}

TEST_F(GameWorldLayerTest, TheFortressSignShowsOnceThePanTakesTheFortressOutOfSight) {
    startDay(WORLDMAP_TYPE_FOREST);
    freeCamera();
    engine::Sprite* sign = world->getFortress()->getSprite()->getSign();
    EXPECT_FALSE(sign->isVisible());
    panToCorner({1, -1});
    host.step();
    ASSERT_TRUE(sign->isVisible());
    const Vec2 fortress = world->getFortress()->getPositionInVec2();
    // The hero is alive, so the sign still points from him even though the camera has been panned
    // away.
    EXPECT_NEAR(sign->getRotation(), signRotation(world->getAsep()->getPositionInVec2(), fortress), 1e-3f);
    // The pan went to the lower right, which leaves the fortress to the left and its sign on the
    // left edge.
    EXPECT_NEAR(sign->getPositionX(), layer->getScreenAreaWithOffset(0).minX() * 32, 1e-3f);
    EXPECT_NEAR(sign->getChildByTag(0)->getRotation(), -sign->getRotation(), 1e-3f);
}

TEST_F(GameWorldLayerTest, ActorsAreSortedByTheirFeetEveryFrame) {
    startDay(WORLDMAP_TYPE_FOREST, {MONSTER_TYPE_JELLYPO, MONSTER_TYPE_TROLLY});
    Asep* asep = world->getAsep();
    Monster* small = spawn(MONSTER_TYPE_JELLYPO, {12, 14});
    Monster* big = spawn(MONSTER_TYPE_TROLLY, {13, 14});
    const size_t children = layer->getChildrenCount();
    // An empty volley is allowed and must leave the layer's children as they were.
    layer->addBulletsSprite({});
    EXPECT_EQ(layer->getChildrenCount(), children);
    std::vector<Ref<Bullet>> volley = {makeBullet({12.5f, 16}), makeBullet({12.7f, 16.4f})};
    layer->addBulletsSprite(volley);
    EXPECT_EQ(volley[0]->getSprite()->getParent(), layer.get());
    EXPECT_EQ(volley[1]->getSprite()->getParent(), layer.get());

    moveBody(asep, {11, 15.5f});
    moveBody(volley[0], {12.5f, 12.25f});
    // The bodies moved after their sprites were added, so the depths below can only be right if
    // the frame sorts them anew.
    host.step();
    EXPECT_EQ(asep->getSprite()->getLocalZOrder(), Constants::Z_ORDER(15.5f));
    // A monster's position is its centre, so its feet are half its size lower; the hero's and a
    // bullet's y are used as they are. Both monsters stand at y = 14, yet the bigger one reaches
    // further down and is drawn in front.
    EXPECT_EQ(small->getSprite()->getLocalZOrder(), Constants::Z_ORDER(14 - small->getMonsterSize() / 2));
    EXPECT_EQ(big->getSprite()->getLocalZOrder(), Constants::Z_ORDER(14 - big->getMonsterSize() / 2));
    EXPECT_GT(big->getSprite()->getLocalZOrder(), small->getSprite()->getLocalZOrder()) << "feet lower, in front";
    EXPECT_EQ(volley[0]->getSprite()->getLocalZOrder(), Constants::Z_ORDER(12.25f));
    // This bullet was not moved, so its depth still comes from the height it was made at.
    EXPECT_EQ(volley[1]->getSprite()->getLocalZOrder(), Constants::Z_ORDER(16.4f));
}

TEST_F(GameWorldLayerTest, MovingToTheFortressTwiceKeepsTheMoveAndRunsBothFollowUps) {
    startDay(WORLDMAP_TYPE_FOREST);
    std::vector<std::pair<int, float>> ran;  // which follow-up, and when
    float now = 0;
    // The number is captured by value because the parameter is gone once this lambda returns. The
    // list and the clock are captured by reference, so the time noted is the one at which the
    // action runs.
    auto followUp = [&](int which) { return engine::call([&, which] { ran.emplace_back(which, now); }); };
    auto run = [&](float seconds) {
        // Rounded to whole frames, so that a product a hair below a whole number does not lose
        // one. The clock advances after each step, so a follow-up notes the time before its own
        // frame; the checks below allow one and a half frames for that.
        for (int i = 0; i < int(std::lround(seconds * 60)); ++i) {
            host.step(1 / 60.f);
            now += 1 / 60.f;
        }
    };
    layer->moveCameraToFortress(followUp(1));
    EXPECT_FALSE(layer->isFollowingHero());
    run(0.6f);
    layer->moveCameraToFortress(followUp(2));
    run(0.7f);  // 1.3 s after the first call: the first move has ended where a restarted one would be halfway
    const Vec2 fortress = world->getFortress()->getSprite()->getPosition();
    EXPECT_NEAR(layer->getCameraTarget()->getPositionX(), fortress.x, 1);
    EXPECT_NEAR(layer->getCameraTarget()->getPositionY(), fortress.y, 1);
    run(0.6f);
    // Each call's follow-up comes 1.25 s after that call: the first at 1.25 s, the second at 0.6 +
    // 1.25 = 1.85 s. The second call neither cancels nor delays the first one's.
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran[0].first, 1);
    EXPECT_NEAR(ran[0].second, 1.25f, 1.5f / 60);
    EXPECT_EQ(ran[1].first, 2);
    EXPECT_NEAR(ran[1].second, 1.85f, 1.5f / 60);

    // The camera stays with the fortress, wherever the hero walks.
    moveBody(world->getAsep(), {3, 3});
    world->getAsep()->update(0);
    run(0.1f);
    EXPECT_NEAR(layer->getCameraTarget()->getPositionX(), fortress.x, 1);
    // The target sits on the fortress itself, but the centre of the screen may be held back by the
    // world's edge, so it is compared with the clamped place.
    EXPECT_NEAR(cameraCentre().x, cameraCentreFor(fortress).x, 1);
}

TEST_F(GameWorldLayerTest, ThePanStopsAtTheWorldsEdgeAndStandsStillInSlowMotion) {
    startDay(WORLDMAP_TYPE_FOREST);
    const engine::Size s = screenSize();
    // While the camera tracks the hero, the next frame takes back what the stick did.
    const Vec2 tracked = layer->getCameraTarget()->getPosition();
    layer->moveCameraWithX(1, 0);
    host.step();
    EXPECT_EQ(layer->getCameraTarget()->getPosition(), tracked);

    freeCamera();
    panToCorner({-1, -1});
    const Vec2 start = layer->getCameraTarget()->getPosition();
    layer->moveCameraWithX(1, 0.5f);
    // A full push moves the target 5 points per call, and each axis scales with the stick: (1,
    // 0.5) gives (5, 2.5).
    EXPECT_EQ(layer->getCameraTarget()->getPosition(), start + Vec2(5, 2.5f));

    struct Case {
        Vec2 stick, target;
    };
    // The target itself stops half a screen from the world's edge. If it ran on beyond, the stick
    // would first have to undo the surplus before the picture moved back.
    const Case corners[] = {{{1, 1}, {WORLD_POINTS_WIDTH - s.width / 2, WORLD_POINTS_HEIGHT - s.height / 2}},
                            {{-1, -1}, {s.width / 2, s.height / 2}}};
    for (const Case& c : corners) {
        panToCorner(c.stick);
        EXPECT_EQ(layer->getCameraTarget()->getPosition(), c.target);
        // The layer sits at half the screen minus the target, so in the lower left corner, where
        // the target is half a screen from both edges, its position is zero.
        EXPECT_NEAR(layer->getPosition().x, s.width / 2 - c.target.x, 1e-3f);
        EXPECT_NEAR(layer->getPosition().y, s.height / 2 - c.target.y, 1e-3f);
    }

    scheduler()->setTimeScale(constants::SLOW_MOTION_FACTOR);
    const Vec2 before = layer->getCameraTarget()->getPosition();
    layer->moveCameraWithX(1, 1);
    EXPECT_EQ(layer->getCameraTarget()->getPosition(), before);
    scheduler()->setTimeScale(1);
}

TEST_F(GameWorldLayerTest, TheEndOfAnyShakeEndsTheShaking) {
    startDay(WORLDMAP_TYPE_FOREST);
    const Vec2 still = layer->getPosition();
    layer->shakeCamera(0.5f);
    // Largest sideways offset seen. The limits in the loop would also hold for a camera that never
    // moved, so this is checked afterwards to prove that it did.
    float furthest = 0;
    for (int i = 0; i < 12; ++i) {
        host.step();
        const Vec2 off = layer->getPosition() - still;
        EXPECT_LE(std::abs(off.x), GameWorldLayer::SHAKE_STRENGTH);
        EXPECT_LE(std::abs(off.y), GameWorldLayer::SHAKE_STRENGTH);
        furthest = std::max(furthest, std::abs(off.x));
    }
    EXPECT_GT(furthest, 0.1f) << "the camera did not shake";
    layer->shakeCamera(2.0f);  // a second shake starts while the first still runs
    // At 60 frames a second the twelve steps above took 0.2 s. With these 0.4 s the first shake,
    // 0.5 s long, is over, while the second has run for 0.4 of its 2 s.
    host.run(0.4f);
    // The first has ended: the camera is still, though the second one still runs.
    for (int i = 0; i < 10; ++i) {
        host.step();
        EXPECT_EQ(layer->getPosition(), still);
    }
    // Lets the second shake run out too, whose end must not move the resting camera.
    host.run(2);
    EXPECT_EQ(layer->getPosition(), still);
}

TEST_F(GameWorldLayerTest, DarkeningTintsOnlyTheBackgroundInRealTime) {
    startDay(WORLDMAP_TYPE_CAVE);
    // The ground and the obstacles make up the background; the hero and the fortress are checked
    // separately for keeping their own colour.
    std::vector<Node*> background{world->getSprite()};
    for (const Ref<Obstacle>& obstacle : world->getObstacles()) background.push_back(obstacle->getSprite());
    for (float scale : {1.0f, constants::SLOW_MOTION_FACTOR}) {
        SCOPED_TRACE(scale);
        scheduler()->setTimeScale(scale);
        layer->darkenBackground(true);
        // Shorter than the 0.125 s the change takes, so the switches below meet a tint that is
        // still on its way.
        host.run(0.07f);
        layer->darkenBackground(false);  // an early switch back stops the darkening on its way
        layer->darkenBackground(true);
        // Counted from the latest switch, 0.14 s is just enough for a full change. A tint that
        // followed the slowed clock would not have reached its final colour by then.
        host.run(0.14f);  // 0.125 s of real time, whatever the scale
        for (Node* node : background) EXPECT_EQ(node->getColor(), engine::Color3B(96, 96, 96));
        EXPECT_EQ(world->getAsep()->getSprite()->getColor(), engine::Color3B(255, 255, 255));
        EXPECT_EQ(world->getFortress()->getSprite()->getColor(), engine::Color3B(255, 255, 255));
        layer->darkenBackground(false);
        host.run(0.14f);
        for (Node* node : background) EXPECT_EQ(node->getColor(), engine::Color3B(255, 255, 255));
    }
    scheduler()->setTimeScale(1);
}

TEST_F(GameWorldLayerTest, AKillLeavesACrystalAndAPuffThatGo) {
    startDay(WORLDMAP_TYPE_FOREST);
    Monster* monster = spawn(MONSTER_TYPE_JELLYPO, {14, 15});
    host.step();
    // Counted with the monster's sprite and sign already in place, so the difference comes from
    // the two effects alone.
    const size_t before = layer->getChildrenCount();
    layer->viewGemFromMonster(monster);
    layer->viewSmokeFromMonster(monster);
    ASSERT_EQ(layer->getChildrenCount(), before + 2);
    engine::Sprite* gem = nullptr;
    engine::ParticleSystem* puff = nullptr;
    // The calls hand nothing back, so the effects are picked out of the layer's children: the
    // crystal by its picture, the puff by its type.
    for (const Ref<Node>& child : layer->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
        if (sprite && sprite->getSpriteFrame() == ResourceList::getInstance()->currencyGem()) gem = sprite;
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child.get())) puff = particles;
    }
    ASSERT_NE(gem, nullptr);
    ASSERT_NE(puff, nullptr);
    const Vec2 at = monster->getSprite()->getPosition();
    // Both effects take the monster's depth and so appear among the actors at its place in the
    // drawing order.
    const int depth = monster->getSprite()->getLocalZOrder();
    EXPECT_EQ(gem->getPosition(), at + Vec2(0, 30));
    EXPECT_FLOAT_EQ(gem->getScale(), 0.75f);
    EXPECT_EQ(gem->getLocalZOrder(), depth);
    EXPECT_EQ(puff->getPosition(), at);
    EXPECT_EQ(puff->getLocalZOrder(), depth);
    EXPECT_EQ(puff->getTotalParticles(), 6);

    host.run(0.6f);
    // The crystal starts 30 points above the monster and rises another 30 in 1.25 s, so after 0.6
    // s it has climbed 14.4 points. It is already fading by then.
    EXPECT_NEAR(gem->getPositionY(), at.y + 30 + 30 * 0.6f / 1.25f, 0.5f);
    EXPECT_LT(gem->getOpacity(), 255);
    host.run(1.0f);  // the crystal is gone after 1.25 s, the last smoke after 0.3 + 1.0 s
    EXPECT_EQ(layer->getChildrenCount(), before);
}

}  // namespace
