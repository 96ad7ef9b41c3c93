#pragma once
// The concrete actions behind the factory functions of Action.h. Game code builds actions through those
// functions and derives its own from ActionInterval; these classes are the layer's own.

#include <array>
#include <functional>
#include <vector>

#include "Engine/actions/Action.h"
#include "Engine/scene/Node.h"

namespace engine {

/// Does nothing for a while.
class Delay : public ActionInterval {
public:
    Ref<Action> clone() const override;
    Ref<Action> reverse() const override { return clone(); }
};

/// Runs a function on the target once.
class Instant : public ActionInstant {
public:
    explicit Instant(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
    Ref<Action> clone() const override;
    void update(float t) override;

private:
    std::function<void(Node*)> fn_;
};

/// Actions one after another, on one shared clock: a long step finishes every action it passes, in order.
class Sequence : public ActionInterval {
public:
    explicit Sequence(std::vector<FiniteAction> actions);
    Ref<Action> clone() const override;
    Ref<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    struct Slot {
        FiniteAction action;
        float start = 0;
        bool started = false, finished = false;
    };
    std::vector<Slot> slots_;
};

/// Actions together; each finishes at its own length.
class Spawn : public ActionInterval {
public:
    explicit Spawn(std::vector<FiniteAction> actions);
    Ref<Action> clone() const override;
    Ref<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<FiniteAction> actions_;
    std::vector<bool> finished_;
};

/// One action a number of times, each pass finished before the next starts.
class Repeat : public ActionInterval {
public:
    Repeat(FiniteAction action, unsigned times);
    Ref<Action> clone() const override;
    Ref<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    FiniteAction inner_;
    unsigned times_;
    unsigned pass_ = 0;
};

/// An action around one interval action, which starts and stops with it.
template <class Base>
class Wrapper : public Base {
public:
    explicit Wrapper(IntervalAction inner) : inner_(std::move(inner)) {}
    void startWithTarget(Node* target) override {
        Base::startWithTarget(target);
        inner_->startWithTarget(target);
    }
    void stop() override {
        inner_->stop();
        Base::stop();
    }

protected:
    IntervalAction inner_;
};

/// One interval action again and again, the time left over from one pass starting the next.
class RepeatForever : public Wrapper<Action> {
public:
    using Wrapper::Wrapper;
    Ref<Action> clone() const override;
    Ref<Action> reverse() const override;
    void step(float dt) override;
    bool isDone() const override { return false; }
};

/// An action on a faster or slower clock.
class Speed : public Wrapper<Action> {
public:
    Speed(IntervalAction action, float speed) : Wrapper(std::move(action)), speed_(speed) {}
    Ref<Action> clone() const override;
    Ref<Action> reverse() const override;
    void step(float dt) override { inner_->step(dt * speed_); }
    bool isDone() const override { return inner_->isDone(); }

private:
    float speed_;
};

/// A property of a node that tweens can drive: up to three numbers read and written together.
struct TweenChannel {
    int count;
    void (*read)(const Node&, float* values);
    void (*write)(Node&, const float* values);
    /// Whether steps add their change to the current value, so that two moves at once add up.
    bool additive;
};

/// Moves a property of the target from where it is at the start to an end given as a value, a change or a factor.
/// Position tweens can also hop: `jumps` arcs of `height` points on the way.
class Tween : public ActionInterval {
public:
    enum class Mode { To, By, Times, ToAngle };
    Tween(const TweenChannel& channel, Mode mode, float duration, std::array<float, 3> argument);
    Ref<Action> clone() const override;
    Ref<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void setHop(float height, int jumps) {
        hopHeight_ = height;
        jumps_ = jumps;
    }

private:
    const TweenChannel& channel_;
    Mode mode_;
    std::array<float, 3> argument_;
    std::array<float, 3> from_{}, to_{}, last_{};
    float hopHeight_ = 0;
    int jumps_ = 0;
};

/// Turns visibility on and off; hands back the visibility it found when it stops.
class Blink : public ActionInterval {
public:
    explicit Blink(int blinks) : blinks_(blinks > 0 ? blinks : 1) {}
    Ref<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    int blinks_;
    bool wasVisible_ = true;
};

/// An interval action whose clock is bent by an easing curve.
class Ease : public Wrapper<ActionInterval> {
public:
    using Curve = float (*)(float);
    Ease(IntervalAction action, Curve curve, Curve reverseCurve);
    Ref<Action> clone() const override;
    Ref<Action> reverse() const override;
    void update(float t) override;

private:
    Curve curve_, reverseCurve_;
};

/// Keeps the target (a layer) placed so that the followed node is centred on screen, within bounds.
class Follow : public Action {
public:
    Follow(Node* followed, Rect bounds);
    Ref<Action> clone() const override;
    void step(float dt) override;
    bool isDone() const override;

private:
    Ref<Node> followed_;
    Rect bounds_;
};

}  // namespace engine
