#pragma once
// The jitter of a node around its place.

#include "Engine/actions/Action.h"

/// An interval action that puts its target at a random offset of up to `strength` points on each axis every
/// step, around its own start position or around a reference node's current position, and back at its start
/// position when it stops, whether it ran to its end, inside a sequence or an ease, or was taken off early. Used for
/// fortress hits, the bomber's blast and the camera.
class Shake : public engine::ActionInterval {
public:
    /// A shake of `duration` seconds and `strength` points around the target's start position.
    static engine::Ref<Shake> create(float duration, float strength);
    /// The same around `reference`'s current position (not retained); it still ends at the target's start.
    static engine::Ref<Shake> create(float duration, float strength, engine::Node* reference);
    /// The initialisers of the two factories.
    bool initWithDuration(float duration, float strength);
    bool initWithDuration(float duration, float strength, engine::Node* reference);

    engine::Ref<engine::Action> clone() const override;
    /// A shake is its own reverse: a new shake of the same values.
    engine::Ref<engine::Action> reverse() const override;
    /// Remembers the target's position as the start position.
    void startWithTarget(engine::Node* target) override;
    /// Jitters the target around its base; at time 1, puts it back at its start position.
    void update(float t) override;
    /// Puts the target back at its start position, however the shake ended.
    void stop() override;

private:
    engine::Vec2 startPosition_;
    float strength_ = 0;
    engine::Node* reference_ = nullptr;
};
