/*
 * Relays Box2D's contact callbacks synchronously to one optional delegate.
 */
#include "Helper/ContactListener.h"

void ContactListener::BeginContact(b2Contact* contact) {
    if (delegate_) delegate_->beginContact(contact);
}

void ContactListener::EndContact(b2Contact* contact) {
    // Also arrives outside a step, when destroying a body or fixture ends a touching contact.
    if (delegate_) delegate_->endContact(contact);
}

void ContactListener::PreSolve(b2Contact* contact, const b2Manifold* oldManifold) {
    // A delegate that disables the contact here cancels its response for this step only.
    if (delegate_) delegate_->preSolve(contact, oldManifold);
}

void ContactListener::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    if (delegate_) delegate_->postSolve(contact, impulse);
}
