// Sequences, spawns, repeats and speed: actions made of actions. Each runs its parts on its own clock through
// update(t), so that an ease over a combination bends the whole of it. After every part's update the combination
// checks that it is still running: a part's callback may have stopped it.

#include <algorithm>

#include "Engine/actions/ActionTypes.h"
#include "Engine/core/Log.h"
#include "Engine/core/Scheduler.h"

namespace engine {
namespace {

// The reverse() methods below test the result for null and leave such a part out.
FiniteAction asFinite(Ref<Action> action) { return dynamicRef<FiniteTimeAction>(action); }

// The assertion reports a null and the erase then drops it, so the constructors can call into
// every part they keep without testing it again.
std::vector<FiniteAction> withoutNulls(std::vector<FiniteAction> actions) {
    ENGINE_ASSERT(std::none_of(actions.begin(), actions.end(), [](const FiniteAction& a) { return !a; }),
                  "an action in a sequence or spawn is null");
    std::erase(actions, nullptr);
    return actions;
}

// Actions hold the state of their own run, such as the target and how far they have got, so a
// copied combination needs parts of its own and can't share these.
std::vector<FiniteAction> cloned(const std::vector<FiniteAction>& actions) {
    std::vector<FiniteAction> copies;
    for (const FiniteAction& a : actions) copies.push_back(asFinite(a->clone()));
    return copies;
}

}  // namespace

// ---- Sequence -----------------------------------------------------------------------------------------------------

Sequence::Sequence(std::vector<FiniteAction> actions) {
    float start = 0;
    for (FiniteAction& a : withoutNulls(std::move(actions))) {
        float length = a->getDuration();
        // Each slot records when its part begins on the sequence's clock. Parts of 1, 0 and 2
        // seconds start at 0, 1 and 1, and the total handed on below is 3. An empty list gives a
        // duration of 0.
        slots_.push_back({std::move(a), start});
        start += length;
    }
    initWithDuration(start);
}

Ref<Action> Sequence::clone() const {
    std::vector<FiniteAction> parts;
    for (const Slot& s : slots_) parts.push_back(s.action);
    return make<Sequence>(cloned(parts));
}

// The parts are walked from last to first and each is reversed by itself. One whose reverse is
// null is left out, which makes the reversed sequence shorter by that part's time.
Ref<Action> Sequence::reverse() const {
    std::vector<FiniteAction> parts;
    for (auto s = slots_.rbegin(); s != slots_.rend(); ++s) {
        if (FiniteAction r = asFinite(s->action->reverse())) parts.push_back(std::move(r));
    }
    return make<Sequence>(std::move(parts));
}

// No part is started here. update() starts each one when its time comes, so that it reads the
// target as the parts before it have left it.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (Slot& s : slots_) s.started = s.finished = false;
}

// Only a part in mid-run needs stopping: those not yet started have nothing to end, and update()
// has stopped the finished ones. The flag is set before the call, so that a stop arriving from
// inside the part does not stop it twice.
void Sequence::stop() {
    for (Slot& s : slots_) {
        if (s.started && !s.finished) {
            s.finished = true;
            s.action->stop();
        }
    }
    ActionInterval::stop();
}

// One call can finish several parts and start the next. With parts of 1 second, a call of no
// length and 2 seconds, t = 0.5 gives now = 1.5: the first part is brought to 1 and stopped, the
// call fires, and the third starts and is given (1.5 - 1) / 2 = 0.25. A single call with t = 1
// runs all that is left, in order.
void Sequence::update(float t) {
    // A part's start and end missed only by rounding are reached, as an interval's own end is: frames that add up
    // to the time of a call in mid-sequence fire it on that frame.
    const float now = t * duration_;
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        if (s.finished) continue;
        // Starts never decrease along the list, so no later part can be due either.
        if (now + kTimeSlack < s.start) break;
        if (!s.started) {
            s.started = true;
            s.action->startWithTarget(target_);
        }
        const float length = s.action->getDuration();
        const bool last = i + 1 == slots_.size();
        // A part of no length ends on the call that starts it, which also keeps the division below
        // away from zero. The last part waits for t to reach 1 and does not end on the slack
        // alone.
        if (length <= 0 || (now + kTimeSlack >= s.start + length && (!last || t >= 1))) {
            // Marked before the part runs: if its callback stops this sequence, stop() passes over
            // the part, and the stop below remains the only one it gets.
            s.finished = true;
            s.action->update(1);
            s.action->stop();
        } else {
            // The slack can start a part slightly before its time, when now - start is still
            // negative; the max turns that into 0.
            s.action->update(std::max(0.f, (now - s.start) / length));
        }
        if (!target_) return;
    }
}

Ref<ActionInterval> sequence(std::vector<FiniteAction> actions) { return make<Sequence>(std::move(actions)); }

// ---- Spawn --------------------------------------------------------------------------------------------------------

Spawn::Spawn(std::vector<FiniteAction> actions) : actions_(withoutNulls(std::move(actions))) {
    // The spawn lasts as long as its longest part; with no parts it lasts 0.
    float longest = 0;
    for (const FiniteAction& a : actions_) longest = std::max(longest, a->getDuration());
    initWithDuration(longest);
}

Ref<Action> Spawn::clone() const { return make<Spawn>(cloned(actions_)); }

Ref<Action> Spawn::reverse() const {
    std::vector<FiniteAction> parts;
    for (const FiniteAction& a : actions_) {
        if (FiniteAction r = asFinite(a->reverse())) parts.push_back(std::move(r));
    }
    return make<Spawn>(std::move(parts));
}

// All parts start together, so each reads the target before any of them has changed it in
// update().
void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (const FiniteAction& a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        // finished_ is filled only by startWithTarget(), so the size test covers a spawn that is
        // stopped before it was ever started.
        if (i < finished_.size() && !finished_[i]) {
            finished_[i] = true;
            actions_[i]->stop();
        }
    }
    ActionInterval::stop();
}

// All parts share one clock that starts at 0. With parts of 1 and 2 seconds, t = 0.5 gives now =
// 1: the shorter part is brought to 1 and stopped, and the longer one is given 0.5.
void Spawn::update(float t) {
    const float now = t * duration_;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        const FiniteAction& a = actions_[i];
        const float length = a->getDuration();
        // The longest part ends with the spawn itself, so that an overshooting ease reaches it too.
        if (length <= 0 || (now >= length && (length < duration_ || t >= 1))) {
            finished_[i] = true;
            a->update(1);
            a->stop();
        } else {
            a->update(now / length);
        }
        if (!target_) return;
    }
}

Ref<ActionInterval> spawn(std::vector<FiniteAction> actions) { return make<Spawn>(std::move(actions)); }

// ---- Repeat -------------------------------------------------------------------------------------------------------

Repeat::Repeat(FiniteAction action, unsigned times) : inner_(std::move(action)), times_(inner_ ? times : 0) {
    initWithDuration(inner_ ? inner_->getDuration() * float(times_) : 0);
}

Ref<Action> Repeat::clone() const { return make<Repeat>(inner_ ? asFinite(inner_->clone()) : nullptr, times_); }

Ref<Action> Repeat::reverse() const { return make<Repeat>(inner_ ? asFinite(inner_->reverse()) : nullptr, times_); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    pass_ = 0;
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    // Setting pass_ to the full count marks the repeat as over before the inner action is stopped,
    // so a nested stop() or a later update() finds nothing to do.
    if (pass_ < times_) {
        pass_ = times_;
        inner_->stop();
    }
    ActionInterval::stop();
}

// With three passes of 1 second, t = 0.5 gives now = 1.5: pass 0 is finished, pass 1 is started,
// and the inner action is given 0.5. If a slow frame takes t to 0.9 instead, now = 2.7, so passes
// 0 and 1 are both finished and the third is given 0.7.
void Repeat::update(float t) {
    if (pass_ >= times_) return;
    const float length = inner_->getDuration();
    const float now = t * duration_;
    // Every pass the clock has gone beyond is finished, each before the next begins.
    while (pass_ < times_ && (length <= 0 || now >= float(pass_ + 1) * length) && (pass_ + 1 < times_ || t >= 1)) {
        // Each pass is taken to its exact end before the next one starts, so repeated relative
        // moves add up in full even when a frame skips over the end.
        inner_->update(1);
        inner_->stop();
        if (!target_) return;
        if (++pass_ < times_) inner_->startWithTarget(target_);
    }
    if (pass_ < times_) inner_->update((now - float(pass_) * length) / length);
}

Ref<ActionInterval> repeat(FiniteAction action, unsigned times) { return make<Repeat>(std::move(action), times); }

// ---- RepeatForever ------------------------------------------------------------------------------------------------

Ref<Action> RepeatForever::clone() const { return make<RepeatForever>(dynamicRef<ActionInterval>(inner_->clone())); }

Ref<Action> RepeatForever::reverse() const {
    return make<RepeatForever>(dynamicRef<ActionInterval>(inner_->reverse()));
}

// The inner action runs on its own clock here, through step() and not update(), since a loop
// without end has no duration to take a fraction of.
void RepeatForever::step(float dt) {
    inner_->step(dt);
    // A pass that has ended hands the time it overran to the next one.
    while (target_ && inner_->isDone()) {
        // For a pass of 1 second, an elapsed time of 1.05 leaves 0.05 for the next pass, so the
        // loop does not drift behind the clock. The max covers a pass that counts as done a
        // rounding error before its full time.
        const float overrun = std::max(0.f, inner_->getElapsed() - inner_->getDuration());
        inner_->stop();
        inner_->startWithTarget(target_);
        // Without this exit, a pass that uses up no time could keep the loop turning forever.
        if (inner_->getDuration() <= 0) break;  // an empty pass runs once a step
        inner_->step(overrun);
    }
}

// A null action gives a null result, since the methods of RepeatForever use inner_ without testing
// it.
Ref<Action> repeatForever(IntervalAction action) {
    ENGINE_ASSERT(action, "repeatForever: the action is null");
    if (!action) return nullptr;
    return make<RepeatForever>(std::move(action));
}

// ---- Speed --------------------------------------------------------------------------------------------------------

Ref<Action> Speed::clone() const { return make<Speed>(dynamicRef<ActionInterval>(inner_->clone()), speed_); }

Ref<Action> Speed::reverse() const { return make<Speed>(dynamicRef<ActionInterval>(inner_->reverse()), speed_); }

Ref<Action> speed(IntervalAction action, float factor) {
    ENGINE_ASSERT(action, "speed: the action is null");
    if (!action) return nullptr;
    return make<Speed>(std::move(action), factor);
}

}  // namespace engine
