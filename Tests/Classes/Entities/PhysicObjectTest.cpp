/*
 * Exercises the body handling of PhysicObject and the event forwarding of ContactListener on a
 * real Box2D world without gravity. makeBall puts discs into the fixture's world; a test then
 * calls the object or steps the world, and reads the outcome from the body, from its fixture's
 * filter and density, or from the counters of CountingDelegate. A listener has to be set on the
 * world before the step that is to report to it, because a contact begins only inside a step.
 */
#include <gtest/gtest.h>

#include "Entities/PhysicObject.h"
#include "Helper/ContactListener.h"
#include "Preferences/Constants.h"

namespace {

// The smallest actor: a dynamic disc of radius 0.5 m and density 1, a monster by its filter.
class Ball : public PhysicObject {
public:
    void createBody(b2World* world, engine::Vec2 position) override {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(position.x, position.y);
        b2Body* body = world->CreateBody(&def);
        b2CircleShape shape;
        shape.m_radius = 0.5f;
        b2FixtureDef fixture;
        fixture.shape = &shape;
        // Density 1 gives the body its mass and is the base of the freeze test, which expects 50
        // after a freeze and 1 again after the unfreeze.
        fixture.density = 1;
        fixture.filter.categoryBits = constants::CATEGORY_MONSTER;
        fixture.filter.maskBits = constants::MASK_MONSTER;
        body->CreateFixture(&fixture);
        bindBody(body);
    }
    bool initWithWorld(b2World* world, engine::Vec2 position) override {
        // The base goes first, and its failure returns before createBody, so a refused object adds
        // no ball to the world.
        if (!PhysicObject::initWithWorld(world, position)) return false;
        createBody(world, position);
        return true;
    }
};

engine::Ref<Ball> makeBall(b2World& world, engine::Vec2 at) {
    engine::Ref<Ball> ball = engine::make<Ball>();
    ball->initWithWorld(&world, at);
    return ball;
}

class CountingDelegate : public b2ContactListenerDelegate {
public:
    int begun = 0, ended = 0, preSolved = 0, postSolved = 0;
    void beginContact(b2Contact*) override { ++begun; }
    void endContact(b2Contact*) override { ++ended; }
    void preSolve(b2Contact*, const b2Manifold*) override { ++preSolved; }
    void postSolve(b2Contact*, const b2ContactImpulse*) override { ++postSolved; }
};

class PhysicObjectTest : public testing::Test {
protected:
    b2World world{b2Vec2(0, 0)};
};

TEST_F(PhysicObjectTest, BodyLeadsBackToItsObjectAndReportsItsPlace) {
    engine::Ref<Ball> ball = makeBall(world, {3, 4});
    EXPECT_EQ(PhysicObject::fromBody(ball->getPhysicBody()), ball.get());
    EXPECT_EQ(ball->getPosition(), b2Vec2(3, 4));
    EXPECT_EQ(ball->getPositionInVec2(), engine::Vec2(3, 4));
}

TEST_F(PhysicObjectTest, MovingFromAQuarterMetrePerSecond) {
    engine::Ref<Ball> ball = makeBall(world, {0, 0});
    struct Case {
        b2Vec2 velocity;
        bool moving;
    };
    // A speed right at the limit counts as moving: 0.25 passes, 0.2499 downwards does not, and
    // (0.3, 0.4) is a speed of 0.5. As 0.25 is exact in binary, the first case sits on the limit
    // itself.
    for (const Case& c :
         {Case{{0.25f, 0}, true}, Case{{0, -0.2499f}, false}, Case{{0.3f, 0.4f}, true}, Case{{0, 0}, false}}) {
        ball->getPhysicBody()->SetLinearVelocity(c.velocity);
        EXPECT_EQ(ball->isMoving(), c.moving) << c.velocity.x << ", " << c.velocity.y;
    }
}

TEST_F(PhysicObjectTest, DisabledCollisionKeepsTheCategoryAndTouchesNothing) {
    CountingDelegate delegate;
    ContactListener listener(&delegate);
    world.SetContactListener(&listener);
    engine::Ref<Ball> a = makeBall(world, {0, 0});
    // Centres 0.5 apart with radii of 0.5 overlap, so a contact would begin in the step below if
    // the filters let it.
    engine::Ref<Ball> b = makeBall(world, {0.5f, 0});
    // One empty mask is enough: Box2D needs each fixture's mask to accept the other's category, so
    // b keeps its own filter.
    a->disableCollision();
    world.Step(0.02f, 8, 3);
    EXPECT_EQ(delegate.begun, 0);
    const b2Filter filter = a->getPhysicBody()->GetFixtureList()->GetFilterData();
    EXPECT_EQ(filter.categoryBits, constants::CATEGORY_MONSTER);
    EXPECT_EQ(filter.maskBits, 0);
}

TEST_F(PhysicObjectTest, BulletsPassADyingBodyButOthersStillCollide) {
    engine::Ref<Ball> ball = makeBall(world, {0, 0});
    ball->disableBulletCollision();
    const b2Filter filter = ball->getPhysicBody()->GetFixtureList()->GetFilterData();
    EXPECT_EQ(filter.categoryBits, constants::CATEGORY_MONSTER);
    EXPECT_EQ(filter.maskBits, constants::MASK_BULLET_PASSABLE);
    EXPECT_EQ(filter.maskBits & (constants::CATEGORY_BULLET_PLAYER | constants::CATEGORY_BULLET_MONSTER), 0);
    EXPECT_NE(filter.maskBits & constants::CATEGORY_PLAYER, 0);
}

TEST_F(PhysicObjectTest, FreezingStopsTheBodyAndEachUnfreezeUndoesOneFreeze) {
    engine::Ref<Ball> ball = makeBall(world, {0, 0});
    b2Body* body = ball->getPhysicBody();
    const float mass = body->GetMass();
    body->SetLinearVelocity(b2Vec2(2, 1));

    ball->freezeBody(true);
    EXPECT_EQ(body->GetLinearVelocity(), b2Vec2(0, 0));
    // Mass is density times area, so a density raised fifty times shows here as fifty times the
    // mass.
    EXPECT_FLOAT_EQ(body->GetMass(), mass * 50);
    ball->freezeBody(false);
    EXPECT_FLOAT_EQ(body->GetMass(), mass);
    EXPECT_FLOAT_EQ(body->GetFixtureList()->GetDensity(), 1);

    // Freezes add up, so calls must be paired: two freezes and one unfreeze leave the density at
    // 50, the state of a single freeze.
    ball->freezeBody(true);
    ball->freezeBody(true);
    ball->freezeBody(false);
    EXPECT_FLOAT_EQ(body->GetFixtureList()->GetDensity(), 50);
}

TEST_F(PhysicObjectTest, ListenerForwardsEveryEventAndIgnoresThemWithoutADelegate) {
    CountingDelegate delegate;
    ContactListener listener(&delegate);
    world.SetContactListener(&listener);
    engine::Ref<Ball> a = makeBall(world, {0, 0});
    engine::Ref<Ball> b = makeBall(world, {0.9f, 0});
    world.Step(0.02f, 8, 3);
    EXPECT_EQ(delegate.begun, 1);
    // The solver may report one contact more than once, so these two are only checked for being
    // above zero, unlike the single begin.
    EXPECT_GT(delegate.preSolved, 0);
    EXPECT_GT(delegate.postSolved, 0);
    // The jump to x = 10 parts the discs, but the end is reported only when the next step updates
    // the contact.
    b->getPhysicBody()->SetTransform(b2Vec2(10, 0), 0);
    world.Step(0.02f, 8, 3);
    EXPECT_EQ(delegate.ended, 1);

    // With no delegate behind the new listener, the renewed touch at 0.9 is dropped and the old
    // count stays at 1.
    ContactListener silent(nullptr);
    world.SetContactListener(&silent);
    b->getPhysicBody()->SetTransform(b2Vec2(0.9f, 0), 0);
    world.Step(0.02f, 8, 3);
    EXPECT_EQ(delegate.begun, 1);
}

}  // namespace
