/*
 * Flies bullets through a Box2D world without gravity and checks both halves of each: the sensor
 * body that finds hits and the sprite that shows it. A test fires a bullet, steps the world, lets
 * update carry the body's place over to the view, and then explodes it or cleans it up. Exploding
 * ends contacts at once but leaves the body in the world; cleanup, given the same world, is what
 * removes it. The last test uses worlds of its own to compare collision filters by real contacts.
 */
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "Engine/graphics/SpriteFrame.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Scene.h"
#include "Entities/Bullet/Bullet.h"
#include "Entities/Bullet/BulletSprite.h"
#include "Preferences/Constants.h"
#include "Preferences/ResourceList.h"
#include "Tests/Support/BattleAssets.h"
#include "Tests/Support/HeadlessHost.h"

namespace {

using engine::Ref;

/// A battle on stage with the gun's assets, a physics world and a layer for the views.
class BulletTest : public ::testing::Test {
protected:
    BulletTest() {
        scene = engine::Scene::create();
        layer = engine::Node::create();
        scene->addChild(layer);
        // The scene has to be running before a test adds views to the layer. The step of zero
        // seconds processes a frame without advancing any action.
        host.director().runWithScene(scene);
        host.step(0);
    }

    /// A bullet of the kind flying from a point, its view in the layer.
    Ref<Bullet> fire(BulletType type, b2Vec2 at, b2Vec2 velocity = {0, 0}) {
        // The body gets its place before the view joins the layer, because the view is positioned
        // as it enters, without waiting for an update.
        Ref<Bullet> bullet = Bullet::create(type);
        bullet->createBody(&world, {at.x, at.y});
        bullet->getPhysicBody()->SetLinearVelocity(velocity);
        layer->addChild(Ref<engine::Node>(bullet->getSprite()));
        return bullet;
    }

    // Members are built in this order and destroyed in reverse. The host must come first, since
    // the assets are loaded through it and the scene runs on its director.
    engine::testing::HeadlessHost host;
    engine::testing::BattleAssets assets{
        host, GUN_TYPE_1, {MONSTER_TYPE_BATSY, MONSTER_TYPE_CYCLOPS, MONSTER_TYPE_JACKY}};
    b2World world{b2Vec2(0, 0)};
    Ref<engine::Scene> scene;
    Ref<engine::Node> layer;
};

// One row of expected values for a bullet kind. The radius is in metres, as Box2D uses it; offsetY
// is in points and raises the view above the body's projected place.
struct KindCase {
    BulletType type;
    float radius;
    float speed;
    uint16_t category;
    uint16_t mask;
    bool player;
    float offsetY;
};

// The hero's kinds share one filter and a lift of 7, the monsters' kinds a lift of 5. The boss
// slash has a filter of its own and a far larger circle.
const KindCase KINDS[] = {
    {BULLET_TYPE_GUN1, 0.15f, 18, constants::CATEGORY_BULLET_PLAYER, constants::MASK_BULLET_PLAYER, true, 7},
    {BULLET_TYPE_GUN2, 0.10f, 20, constants::CATEGORY_BULLET_PLAYER, constants::MASK_BULLET_PLAYER, true, 7},
    {BULLET_TYPE_GUN_SPECIAL, 0.15f, 20, constants::CATEGORY_BULLET_PLAYER, constants::MASK_BULLET_PLAYER, true, 7},
    {BULLET_TYPE_BATSY, 0.10f, 13, constants::CATEGORY_BULLET_MONSTER, constants::MASK_BULLET_MONSTER, false, 5},
    {BULLET_TYPE_CYCLOPS, 0.10f, 16, constants::CATEGORY_BULLET_MONSTER, constants::MASK_BULLET_MONSTER, false, 5},
    {BULLET_TYPE_BOSS_SLASH, 1.15f, 18, constants::CATEGORY_BOSS_SPECIAL_ATTACK, constants::MASK_BOSS_SPECIAL_ATTACK,
     false, 5},
};

TEST_F(BulletTest, EachKindIsASensorCircleOfItsSizeSpeedAndSide) {
    for (const KindCase& c : KINDS) {
        SCOPED_TRACE(c.type);
        Ref<Bullet> bullet = fire(c.type, {10, 20});
        EXPECT_EQ(bullet->getType(), c.type);
        EXPECT_EQ(bullet->isPlayerBullet(), c.player);
        EXPECT_FLOAT_EQ(bullet->getSpeedFactor(), c.speed);
        b2Body* body = bullet->getPhysicBody();
        EXPECT_EQ(body->GetType(), b2_dynamicBody);
        // Contact handling gets from a body back to its game object this way, so the link must be
        // in place once the body is made.
        EXPECT_EQ(PhysicObject::fromBody(body), bullet.get());
        EXPECT_FLOAT_EQ(body->GetLinearDamping(), 0);
        const b2Fixture* fixture = body->GetFixtureList();
        ASSERT_NE(fixture, nullptr);
        // A second fixture would report the same hit twice.
        EXPECT_EQ(fixture->GetNext(), nullptr);
        // A sensor reports overlaps without pushing the other body away.
        EXPECT_TRUE(fixture->IsSensor());
        EXPECT_FLOAT_EQ(fixture->GetShape()->m_radius, c.radius);
        EXPECT_EQ(fixture->GetFilterData().categoryBits, c.category);
        // The view's expected place for a body at (10, 20): x is 10 * 32 = 320 and y is 20 * 32 *
        // 0.75 = 480, plus 7 for a hero's bullet, which gives 487.
        EXPECT_EQ(fixture->GetFilterData().maskBits, c.mask);
        // Placed as it enters the layer: 20 m up is 480 points after the squash, plus the kind's lift.
        EXPECT_EQ(bullet->getSprite()->getPosition(), engine::Vec2(320, 480 + c.offsetY));
        bullet->cleanup(&world);
    }
    // Each row cleaned up after itself, so no body may be left over.
    EXPECT_EQ(world.GetBodyCount(), 0);
}

TEST_F(BulletTest, AKindOutsideTheEnumerationIsRefused) {
    EXPECT_FALSE(Bullet::create(BulletType(-1)));
    // The count is the first value past the last kind, so this and -1 test both edges of the
    // range. Refusal is an empty Ref.
    EXPECT_FALSE(Bullet::create(BulletType(BULLET_TYPE_COUNT)));
}

TEST_F(BulletTest, TheViewFollowsTheBodyAndKeepsTheShootersTurn) {
    Ref<Bullet> bullet = fire(BULLET_TYPE_GUN2, {1, 4}, {18, 0});
    bullet->getSprite()->setRotation(-30);
    // Ten steps of 0.05 s at 18 m/s cover 9 m, from x = 1 to x = 10. With no damping the speed
    // stays the same.
    for (int i = 0; i < 10; ++i) world.Step(0.05f, 8, 3);
    // Stepping the world moves just the body; the view catches up here and must not lose the turn
    // its shooter gave it.
    bullet->update(0.05f);
    EXPECT_EQ(bullet->getSprite()->getPosition(), engine::Vec2(10 * 32, 4 * 32 * 0.75f + 7));
    EXPECT_FLOAT_EQ(bullet->getSprite()->getRotation(), -30);
    bullet->cleanup(&world);
}

TEST_F(BulletTest, AMonsterBulletStopsTouchingAndIsDoneAtOnce) {
    Ref<Bullet> bullet = fire(BULLET_TYPE_BATSY, {5, 5}, {13, 0});
    // The bat's bullet flaps while it flies.
    EXPECT_EQ(bullet->getSprite()->getNumberOfRunningActions(), 1u);
    int done = 0;
    // The callback runs inside explode itself, so done is already 1 on return, without a frame in
    // between.
    bullet->explode([&] { ++done; });
    EXPECT_EQ(done, 1);
    // A mask of 0 matches no category, so the body can hit nothing more while it waits for
    // cleanup.
    EXPECT_EQ(bullet->getPhysicBody()->GetFixtureList()->GetFilterData().maskBits, 0);
    EXPECT_EQ(bullet->getPhysicBody()->GetLinearVelocity(), b2Vec2(0, 0));
    EXPECT_EQ(bullet->getSprite()->getNumberOfRunningActions(), 0u);
    bullet->cleanup(&world);
}

TEST_F(BulletTest, AHeroBulletPlaysItsExplosionAtARandomTurnThenIsDone) {
    Ref<Bullet> bullet = fire(BULLET_TYPE_GUN1, {5, 5}, {18, 0});
    engine::Animation* explosion = assets.list()->bulletExplosion(BULLET_TYPE_GUN1);
    ASSERT_NE(explosion, nullptr);
    int done = 0;
    bullet->explode([&] { ++done; });
    // The mask goes to 0 at once although the animation has yet to play, so the explosion cannot
    // strike a second target.
    EXPECT_EQ(bullet->getPhysicBody()->GetFixtureList()->GetFilterData().maskBits, 0);
    EXPECT_GE(bullet->getSprite()->getRotation(), 0);
    EXPECT_LE(bullet->getSprite()->getRotation(), 360);
    host.step(0);
    EXPECT_EQ(done, 0);
    // The extra 0.02 s carries the run past the animation's end. The sprite then still shows the
    // last frame, as cleanup is left to the caller.
    host.run(explosion->getDuration() + 0.02f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(bullet->getSprite()->isFrameDisplayed(explosion->getFrames().back().get()));
    bullet->cleanup(&world);
}

TEST_F(BulletTest, CleanupTakesTheViewAndTheBodyAwayOnce) {
    Ref<Bullet> bullet = fire(BULLET_TYPE_CYCLOPS, {5, 5});
    bullet->cleanup(&world);
    EXPECT_EQ(bullet->getSprite()->getParent(), nullptr);
    EXPECT_EQ(bullet->getPhysicBody(), nullptr);
    EXPECT_EQ(world.GetBodyCount(), 0);
    // A second call finds no body and no parent and must do nothing, so a holder may clean up
    // twice.
    bullet->cleanup(&world);
    EXPECT_EQ(world.GetBodyCount(), 0);
}

/// Which bodies each side's bullets touch, found by real contacts: a bullet laid over a body of each filter.
TEST_F(BulletTest, EachSideTouchesOnlyWhatItsFilterLetsItHit) {
    // The closing TARGETS is no target but their number; it sizes the arrays, whose columns follow
    // this order.
    enum Target { HERO, MONSTER, FORTRESS, OBSTACLE, PASSABLE, BOUNDARY, TARGETS };
    // Fortress and obstacle carry 0x0001 with mask 0xFFFF, the values Box2D gives a fixture with
    // no filter set.
    const uint16_t categories[TARGETS] = {
        constants::CATEGORY_PLAYER,          constants::CATEGORY_MONSTER,       0x0001, 0x0001,
        constants::CATEGORY_BULLET_PASSABLE, constants::CATEGORY_WORLD_BOUNDARY};
    const uint16_t masks[TARGETS] = {constants::MASK_PLAYER,          constants::MASK_MONSTER,       0xFFFF, 0xFFFF,
                                     constants::MASK_BULLET_PASSABLE, constants::MASK_WORLD_BOUNDARY};
    // Box2D lets two fixtures meet only if each one's mask accepts the other's category, so a
    // touch here needs both sides to agree.
    struct Case {
        BulletType type;
        bool touches[TARGETS];
    } cases[] = {
        {BULLET_TYPE_GUN1, {false, true, true, true, false, false}},
        {BULLET_TYPE_BATSY, {true, false, true, true, false, false}},
        {BULLET_TYPE_BOSS_SLASH, {true, true, false, false, false, false}},
    };
    struct Counter : b2ContactListener {
        int contacts = 0;
        void BeginContact(b2Contact*) override { ++contacts; }
    };
    for (const Case& c : cases) {
        for (int t = 0; t < TARGETS; ++t) {
            SCOPED_TRACE(testing::Message() << "kind " << c.type << ", target " << t);
            // A fresh world for each pair keeps contacts of one pair out of another's count.
            b2World own(b2Vec2(0, 0));
            Counter counter;
            own.SetContactListener(&counter);
            b2BodyDef def;
            def.position.Set(5, 5);
            b2Body* target = own.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = 0.5f;
            b2FixtureDef fixture;
            fixture.shape = &circle;
            fixture.filter.categoryBits = categories[t];
            fixture.filter.maskBits = masks[t];
            target->CreateFixture(&fixture);
            Ref<Bullet> bullet = Bullet::create(c.type);
            // The centres lie 0.2 m apart, inside the target's 0.5 m radius, so the shapes overlap
            // from the start and only the filter decides. The target is static, but a contact
            // needs just one dynamic body.
            bullet->createBody(&own, {5.2f, 5});
            own.Step(1 / 60.f, 8, 3);
            EXPECT_EQ(counter.contacts, c.touches[t] ? 1 : 0);
            bullet->explode({});
            // Box2D drops contacts that the new filter forbids while it steps, not when the filter
            // changes, so the list is read after stepping.
            own.Step(1 / 60.f, 8, 3);
            own.Step(1 / 60.f, 8, 3);
            int touching = 0;
            // The contact list also holds pairs whose bounding boxes merely overlap, so each has
            // to be asked whether it is touching.
            for (b2Contact* contact = own.GetContactList(); contact; contact = contact->GetNext())
                touching += contact->IsTouching();
            EXPECT_EQ(touching, 0) << "still touching after its explosion";
            bullet->cleanup(&own);
        }
    }
}

}  // namespace
