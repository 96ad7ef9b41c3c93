/*
 * Links a game object to its Box2D body and changes that body later on. bindCircleBody creates the
 * body, has bindBody connect the two in both directions, then attaches the circle. The queries and
 * changes use the stored handle without a null test, so a body must be bound first. Masks and
 * freezing touch only the first fixture.
 */
#include "Entities/PhysicObject.h"

#include "Preferences/Constants.h"

bool PhysicObject::initWithWorld(b2World*, engine::Vec2) { return true; }

void PhysicObject::createBody(b2World*, engine::Vec2) {}

void PhysicObject::bindBody(b2Body* body) {
    body->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    setPhysicBody(body);
}

b2Body* PhysicObject::bindCircleBody(b2World* world, engine::Vec2 position, const CircleBody& shape) {
    b2BodyDef def;
    def.type = shape.type;
    def.position.Set(position.x, position.y);
    def.linearDamping = shape.linearDamping;
    b2Body* body = world->CreateBody(&def);
    bindBody(body);

    b2CircleShape circle;
    circle.m_radius = shape.radius;
    b2FixtureDef fixture;
    // CreateFixture clones the shape, so a local circle is enough here.
    fixture.shape = &circle;
    fixture.density = shape.density;
    fixture.friction = shape.friction;
    fixture.isSensor = shape.sensor;
    fixture.filter.categoryBits = shape.category;
    fixture.filter.maskBits = shape.mask;
    body->CreateFixture(&fixture);
    return body;
}

bool PhysicObject::isMoving() const { return physicBody_->GetLinearVelocity().Length() >= MOVING_SPEED; }

b2Vec2 PhysicObject::getPosition() const { return physicBody_->GetPosition(); }

engine::Vec2 PhysicObject::getPositionInVec2() const {
    const b2Vec2& p = physicBody_->GetPosition();
    return {p.x, p.y};
}

void PhysicObject::setFirstFixtureMask(uint16_t mask) {
    b2Fixture* fixture = physicBody_->GetFixtureList();
    b2Filter filter = fixture->GetFilterData();
    filter.maskBits = mask;
    // Setting the filter through the fixture makes Box2D reconsider contacts that already exist.
    // The mask is replaced, not combined, so the latest disable call decides.
    fixture->SetFilterData(filter);
}

void PhysicObject::disableCollision() { setFirstFixtureMask(0); }

void PhysicObject::disableBulletCollision() { setFirstFixtureMask(constants::MASK_BULLET_PASSABLE); }

void PhysicObject::freezeBody(bool frozen) {
    b2Fixture* fixture = physicBody_->GetFixtureList();
    if (frozen) {
        physicBody_->SetLinearVelocity(b2Vec2(0, 0));
        fixture->SetDensity(fixture->GetDensity() * FROZEN_DENSITY_FACTOR);
    } else {
        fixture->SetDensity(fixture->GetDensity() / FROZEN_DENSITY_FACTOR);
    }
    // SetDensity alone leaves the body's mass as it was; this call recomputes it. A density of 2
    // becomes 100 when frozen and 2 again afterwards.
    physicBody_->ResetMassData();
}
