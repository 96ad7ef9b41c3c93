/*
 * Keeps time for actions and builds the simplest ones. An interval adds up seconds in step and
 * hands update the share of its length that has passed; an instant calls update(1) and is done.
 * startWithTarget resets that state, so it must come before the first step of each run. The call,
 * show, hide, place and removeSelf factories all wrap a function in an Instant.
 */
#include "Engine/actions/Action.h"

#include <algorithm>

#include "Engine/actions/ActionTypes.h"
#include "Engine/core/Scheduler.h"
#include "Engine/scene/Node.h"

namespace engine {

// ---- Bases --------------------------------------------------------------------------------------------------------

Ref<Action> Action::reverse() const { return clone(); }

void Action::startWithTarget(Node* target) { originalTarget_ = target_ = target; }

void Action::stop() { target_ = nullptr; }

void Action::update(float) {}

bool ActionInterval::initWithDuration(float duration) {
    duration_ = std::max(0.f, duration);
    elapsed_ = 0;
    firstTick_ = true;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
}

void ActionInterval::step(float dt) {
    firstTick_ = false;
    elapsed_ += dt;
    // An end missed only by rounding is reached exactly, so that subclasses comparing times see it too.
    if (elapsed_ < duration_ && elapsed_ + kTimeSlack >= duration_) elapsed_ = duration_;
    // A zero length gives 1 at once instead of dividing by zero. Over 2 seconds, steps of 0.5 give
    // 0.25, 0.5, 0.75 and 1.
    update(elapsed_ >= duration_ ? 1 : elapsed_ / duration_);
}

// A zero-length action has elapsed_ equal to duration_ from the start; firstTick_ keeps it from
// counting as done before its one step.
bool ActionInterval::isDone() const { return !firstTick_ && elapsed_ >= duration_; }

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    done_ = true;
    update(1);
}

// ---- Time and calls -----------------------------------------------------------------------------------------------

Ref<Action> Delay::clone() const { return delay(duration_); }

Ref<Action> Instant::clone() const { return make<Instant>(fn_); }

void Instant::update(float) {
    // The functions built below use the node unchecked, so a null target must stop here.
    if (fn_ && target_) fn_(target_);
}

Ref<ActionInterval> delay(float seconds) {
    Ref<Delay> d = make<Delay>();
    d->initWithDuration(seconds);
    return d;
}

Ref<ActionInstant> callWithTarget(std::function<void(Node*)> fn) { return make<Instant>(std::move(fn)); }

Ref<ActionInstant> call(std::function<void()> fn) {
    return callWithTarget([fn = std::move(fn)](Node*) {
        if (fn) fn();
    });
}

Ref<ActionInstant> show() {
    return callWithTarget([](Node* n) { n->setVisible(true); });
}

Ref<ActionInstant> hide() {
    return callWithTarget([](Node* n) { n->setVisible(false); });
}

Ref<ActionInstant> removeSelf() {
    // Under ActionManager::update the node is held by a reference while its actions step, so it
    // outlives this call.
    return callWithTarget([](Node* n) { n->removeFromParentAndCleanup(true); });
}

Ref<ActionInstant> place(Vec2 position) {
    return callWithTarget([position](Node* n) { n->setPosition(position); });
}

}  // namespace engine
