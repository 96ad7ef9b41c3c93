#pragma once
// Forwarding of the physics world's contact events to the battle control.

#include <box2d/box2d.h>

/// What the battle control implements to hear the physics world's contacts, in its own terms. The world is being
/// stepped while these run: record and flag what is to happen, and create or destroy nothing.
class b2ContactListenerDelegate {
public:
    /// Two fixtures started touching.
    virtual void beginContact(b2Contact* contact) = 0;
    /// Two fixtures stopped touching.
    virtual void endContact(b2Contact* contact) = 0;
    /// Before a touching pair is solved.
    virtual void preSolve(b2Contact* contact, const b2Manifold* oldManifold) = 0;
    /// After a touching pair is solved, with its impulses.
    virtual void postSolve(b2Contact* contact, const b2ContactImpulse* impulse) = 0;

protected:
    ~b2ContactListenerDelegate() = default;
};

/// The contact listener installed on a day's physics world: it hands each event unchanged to one delegate, and
/// ignores them all when there is none. It lives exactly as long as the world it serves.
class ContactListener : public b2ContactListener {
public:
    /// The delegate is not owned; null ignores every contact.
    explicit ContactListener(b2ContactListenerDelegate* delegate) : delegate_(delegate) {}

    // Box2D's four callbacks, each handed to the delegate's operation of the same place.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

private:
    b2ContactListenerDelegate* delegate_;
};
