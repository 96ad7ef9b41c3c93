#pragma once
// The base of every battle actor that has a body in the physics world.

#include <box2d/box2d.h>

#include "Engine/core/Geometry.h"
#include "Engine/core/Ref.h"

/// How an actor's one circle body is made; what is left out keeps Box2D's own default.
struct CircleBody {
    b2BodyType type = b2_staticBody;
    float radius = 0;  ///< metres
    float density = 0;
    float friction = 0.2f;
    float linearDamping = 0;
    bool sensor = false;
    uint16_t category = 0x0001, mask = 0xFFFF;
};

/// A shared game object that owns the handle of one Box2D body, whose user data points back to it, so that a
/// contact, which only knows bodies, leads straight to the two actors involved. The object does not destroy its
/// body: each actor takes its body out of the world in its own clean-up step, in the removal phase at the end of a
/// frame, and only then lets the object go. The user data is a plain pointer that neither keeps the object nor is
/// cleared by it.
class PhysicObject : public engine::RefCounted {
public:
    /// Speed from which a body counts as moving, metres per second.
    static constexpr float MOVING_SPEED = 0.25f;
    /// How much heavier a frozen body is, so that others hardly push it.
    static constexpr float FROZEN_DENSITY_FACTOR = 50.0f;

    ~PhysicObject() override = default;

    /// Sets the actor up at a position in metres. Actors call this base first, then create their body.
    virtual bool initWithWorld(b2World* world, engine::Vec2 position);
    /// Builds the actor's body at a position in metres and stores it with setPhysicBody; the base builds nothing.
    virtual void createBody(b2World* world, engine::Vec2 position);
    /// The body, or null before createBody.
    virtual b2Body* getPhysicBody() const { return physicBody_; }
    /// Replaces the body handle, and does nothing else.
    virtual void setPhysicBody(b2Body* body) { physicBody_ = body; }

    /// True when the body's speed is at least MOVING_SPEED.
    bool isMoving() const;
    /// The body's position, metres.
    b2Vec2 getPosition() const;
    /// The body's position as a scene vector, still in metres.
    engine::Vec2 getPositionInVec2() const;
    /// The body touches nothing any more; its category stays.
    void disableCollision();
    /// Bullets of both sides pass through the body; everything else still collides.
    void disableBulletCollision();
    /// Frozen: at rest and FROZEN_DENSITY_FACTOR times heavier; unfrozen: that weight taken off again. Every
    /// freeze must be matched by exactly one unfreeze.
    void freezeBody(bool frozen);

    /// The object whose body this is, read back from the body's user data; null for a body of no object.
    static PhysicObject* fromBody(b2Body* body) { return reinterpret_cast<PhysicObject*>(body->GetUserData().pointer); }

protected:
    /// Points the body's user data at this object; actors call it from createBody.
    void bindBody(b2Body* body);
    /// Makes a body of one circle at a position in metres and binds it; returns the body.
    b2Body* bindCircleBody(b2World* world, engine::Vec2 position, const CircleBody& shape);

private:
    void setFirstFixtureMask(uint16_t mask);

    b2Body* physicBody_ = nullptr;
};
