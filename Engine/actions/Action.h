#pragma once
// Actions: timed changes of a node, combined into sequences and spawns. Free functions build them:
//     node->runAction(sequence(delay(0.25f), call([this] { finish(); })));

#include <functional>
#include <string>
#include <vector>

#include "Engine/core/Color.h"
#include "Engine/core/Geometry.h"
#include "Engine/core/Ref.h"

namespace engine {

class Node;
class Animation;

/// The base of every action. A target runs it through the action manager.
class Action : public RefCounted {
public:
    static constexpr int INVALID_TAG = -1;

    /// A fresh copy that can run on another target.
    virtual Ref<Action> clone() const = 0;
    /// The action that undoes this one, where there is one; otherwise a copy.
    virtual Ref<Action> reverse() const;
    virtual void startWithTarget(Node* target);
    virtual void stop();
    /// Advances by dt seconds.
    virtual void step(float dt) = 0;
    /// Sets the state at normalised time t in [0, 1].
    virtual void update(float t);
    virtual bool isDone() const = 0;

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTarget(Node* target) { target_ = target; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = INVALID_TAG;
};

/// An action with a length in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }

protected:
    float duration_ = 0;
};

/// An action that runs over its duration, calling update(t) with t from 0 to 1.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return elapsed_; }

protected:
    float elapsed_ = 0;
    bool firstTick_ = true;
};

/// An action that happens at once, at the next action step after it starts.
class ActionInstant : public FiniteTimeAction {
public:
    void step(float dt) override;
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;

protected:
    bool done_ = false;
};

using FiniteAction = Ref<FiniteTimeAction>;
using IntervalAction = Ref<ActionInterval>;

// ---- Combinations -----------------------------------------------------------------------------------------------
/// Runs the actions one after another; leftover time carries on, and every callback passed fires in order.
Ref<ActionInterval> sequence(std::vector<FiniteAction> actions);
template <class... A>
Ref<ActionInterval> sequence(A... actions) {
    return sequence(std::vector<FiniteAction>{FiniteAction(actions)...});
}
/// Runs the actions together; lasts as long as the longest.
Ref<ActionInterval> spawn(std::vector<FiniteAction> actions);
template <class... A>
Ref<ActionInterval> spawn(A... actions) {
    return spawn(std::vector<FiniteAction>{FiniteAction(actions)...});
}
/// Runs an action `times` times.
Ref<ActionInterval> repeat(FiniteAction action, unsigned times);
/// Runs an interval action again and again until stopped.
Ref<Action> repeatForever(IntervalAction action);
/// Runs an action at `speed` times its pace.
Ref<Action> speed(IntervalAction action, float speed);

// ---- Time and calls ---------------------------------------------------------------------------------------------
Ref<ActionInterval> delay(float seconds);
Ref<ActionInstant> call(std::function<void()> fn);
/// A call that receives the target.
Ref<ActionInstant> callWithTarget(std::function<void(Node*)> fn);
Ref<ActionInstant> show();
Ref<ActionInstant> hide();
/// Removes the target from its parent with clean-up.
Ref<ActionInstant> removeSelf();
Ref<ActionInstant> place(Vec2 position);

// ---- Motion -----------------------------------------------------------------------------------------------------
Ref<ActionInterval> moveTo(float duration, Vec2 position);
Ref<ActionInterval> moveBy(float duration, Vec2 delta);
Ref<ActionInterval> jumpTo(float duration, Vec2 position, float height, int jumps);
Ref<ActionInterval> jumpBy(float duration, Vec2 delta, float height, int jumps);
Ref<ActionInterval> scaleTo(float duration, float scale);
Ref<ActionInterval> scaleTo(float duration, float sx, float sy);
Ref<ActionInterval> scaleBy(float duration, float scale);
Ref<ActionInterval> rotateTo(float duration, float degrees);
Ref<ActionInterval> rotateBy(float duration, float degrees);

// ---- Colour -----------------------------------------------------------------------------------------------------
/// Fades start from the target's current opacity.
Ref<ActionInterval> fadeIn(float duration);
Ref<ActionInterval> fadeOut(float duration);
Ref<ActionInterval> fadeTo(float duration, uint8_t opacity);
Ref<ActionInterval> tintTo(float duration, Color3B color);
Ref<ActionInterval> tintBy(float duration, int16_t dr, int16_t dg, int16_t db);
/// Toggles visibility `blinks` times; restores the visibility it found.
Ref<ActionInterval> blink(float duration, int blinks);

// ---- Frames and following ---------------------------------------------------------------------------------------
/// Plays a frame animation on a sprite; leaves the last frame showing unless the animation restores the first.
/// A null animation does nothing and never crashes.
Ref<ActionInterval> animate(Animation* animation);
/// Keeps the target (a layer holding `followed`) placed so that `followed` stays centred on screen, and the screen
/// within `bounds` when they are not empty.
/// A node follows one target at a time.
Ref<Action> follow(Node* followed, Rect bounds = {});

// ---- Eases ------------------------------------------------------------------------------------------------------
/// Slow start, fast end: 2^(10(t - 1)) - 0.001, so it ends at 0.999 of the way, not at the end itself.
Ref<ActionInterval> easeExponentialIn(IntervalAction action);
Ref<ActionInterval> easeExponentialOut(IntervalAction action);
Ref<ActionInterval> easeExponentialInOut(IntervalAction action);
Ref<ActionInterval> easeSineIn(IntervalAction action);
Ref<ActionInterval> easeSineOut(IntervalAction action);
Ref<ActionInterval> easeSineInOut(IntervalAction action);
Ref<ActionInterval> easeBackIn(IntervalAction action);
Ref<ActionInterval> easeBackOut(IntervalAction action);
Ref<ActionInterval> easeBackInOut(IntervalAction action);
Ref<ActionInterval> easeBounceIn(IntervalAction action);
Ref<ActionInterval> easeBounceOut(IntervalAction action);
Ref<ActionInterval> easeBounceInOut(IntervalAction action);

/// Gives an action a tag and returns it, for use inside runAction.
template <class A>
Ref<A> tagged(Ref<A> action, int tag) {
    action->setTag(tag);
    return action;
}

}  // namespace engine
