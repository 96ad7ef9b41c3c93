// Tweens: motion, scale, rotation, opacity and tint are rows of one table, driven by one action. Blink lives here
// too, as the one change of a node that is not a number.

#include <algorithm>
#include <cmath>

#include "Engine/actions/ActionTypes.h"

namespace engine {
namespace {

// The clamp comes before the narrowing: an ease that overshoots may ask for 280, which would
// otherwise wrap round to 24.
uint8_t toByte(float v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); }

// A row holds the number of values, how to read them, how to write them, and whether changes are
// added to the node's current value. Position alone is additive; for the other rows the last tween
// to write in a frame wins.
const TweenChannel kPosition{2,
                             [](const Node& n, float* v) {
                                 v[0] = n.getPositionX();
                                 v[1] = n.getPositionY();
                             },
                             [](Node& n, const float* v) { n.setPosition(v[0], v[1]); }, true};
const TweenChannel kScale{2,
                          [](const Node& n, float* v) {
                              v[0] = n.getScaleX();
                              v[1] = n.getScaleY();
                          },
                          [](Node& n, const float* v) { n.setScale(v[0], v[1]); }, false};
const TweenChannel kRotation{1, [](const Node& n, float* v) { v[0] = n.getRotation(); },
                             [](Node& n, const float* v) { n.setRotation(v[0]); }, false};
const TweenChannel kOpacity{1, [](const Node& n, float* v) { v[0] = n.getOpacity(); },
                            [](Node& n, const float* v) { n.setOpacity(toByte(v[0])); }, false};
const TweenChannel kTint{3,
                         [](const Node& n, float* v) {
                             const Color3B& c = n.getColor();
                             v[0] = c.r;
                             v[1] = c.g;
                             v[2] = c.b;
                         },
                         [](Node& n, const float* v) {
                             n.setColor({toByte(v[0]), toByte(v[1]), toByte(v[2])});
                         },
                         false};

Ref<Tween> tween(const TweenChannel& channel, Tween::Mode mode, float duration, std::array<float, 3> argument) {
    return make<Tween>(channel, mode, duration, argument);
}

}  // namespace

Tween::Tween(const TweenChannel& channel, Mode mode, float duration, std::array<float, 3> argument)
    : channel_(channel), mode_(mode), argument_(argument) {
    initWithDuration(duration);
}

// The hop is not a constructor argument and has to be carried over separately, or the copy of a
// jump would slide in a straight line.
Ref<Action> Tween::clone() const {
    Ref<Tween> copy = tween(channel_, mode_, duration_, argument_);
    copy->setHop(hopHeight_, jumps_);
    return copy;
}

// A relative change is undone by its negative, a factor by its inverse. The absolute modes know
// their starting value only once they run, so they have nothing to go back to and return a plain
// copy.
Ref<Action> Tween::reverse() const {
    std::array<float, 3> undo = argument_;
    switch (mode_) {
        case Mode::By:
            for (float& v : undo) v = -v;
            break;
        case Mode::Times:
            // A factor of 2 becomes 0.5. Zero has no inverse and stays 0, which also covers the
            // unused third entry that scaleBy() fills with 0.
            for (float& v : undo) v = v != 0 ? 1 / v : 0;
            break;
        case Mode::To:
        case Mode::ToAngle:
            return clone();
    }
    Ref<Tween> r = tween(channel_, mode_, duration_, undo);
    r->setHop(hopHeight_, jumps_);
    return r;
}

// Whatever the mode, the result is a pair of start and end values, so update() needs no knowledge
// of modes. The start is read now and not at construction, because earlier actions may have
// changed the node in between.
void Tween::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    channel_.read(*target, from_.data());
    // The first additive update measures its change from here; a stale value would make the node
    // jump.
    last_ = from_;
    for (int i = 0; i < channel_.count; ++i) {
        switch (mode_) {
            case Mode::To:
                to_[i] = argument_[i];
                break;
            case Mode::By:
                to_[i] = from_[i] + argument_[i];
                break;
            case Mode::Times:
                to_[i] = from_[i] * argument_[i];
                break;
            case Mode::ToAngle: {
                // The short way round.
                from_[i] = std::fmod(from_[i], 360.f);
                // From 350 to 10 the difference is -340, which becomes a turn of 20 and an end of
                // 370. From 10 to 350 it is 340, which becomes -20 and an end of -10. The end may
                // therefore lie outside 0 to 360, but the turn never exceeds 180 either way.
                float turn = std::fmod(argument_[i] - from_[i], 360.f);
                if (turn > 180) turn -= 360;
                if (turn < -180) turn += 360;
                to_[i] = from_[i] + turn;
                break;
            }
        }
    }
}

void Tween::update(float t) {
    if (!target_) return;
    std::array<float, 3> value{};
    for (int i = 0; i < channel_.count; ++i) value[i] = from_[i] + (to_[i] - from_[i]) * t;
    if (jumps_ > 0) {
        // Each jump is a parabola that is 0 at both ends and reaches the full height halfway. With
        // two jumps, t = 0.25 gives phase 0.5 and 4 * 0.5 * 0.5 = 1 times the height; at t = 1 the
        // phase is 0 again, so the node lands on its end point.
        float phase = std::fmod(t * float(jumps_), 1.f);
        // Index 1 is y, so a hop makes sense only on the position row, the one the jump factories
        // use.
        value[1] += hopHeight_ * 4 * phase * (1 - phase);
    }
    if (channel_.additive) {
        // Add this step's change to the value as it stands, so that moves running together add up.
        std::array<float, 3> now{};
        channel_.read(*target_, now.data());
        // If this tween goes from 10 to 14 while something else has put the node at 50, the node
        // is written as 54. A move to a fixed place therefore ends there only if nothing else has
        // moved the node meanwhile.
        for (int i = 0; i < channel_.count; ++i) now[i] += value[i] - last_[i];
        // The tween's own value is kept and not the node's, otherwise the motion of others would
        // be taken for its own in the next step.
        last_ = value;
        channel_.write(*target_, now.data());
    } else {
        channel_.write(*target_, value.data());
    }
}

// ---- Factories ----------------------------------------------------------------------------------------------------

Ref<ActionInterval> moveTo(float duration, Vec2 position) {
    return tween(kPosition, Tween::Mode::To, duration, {position.x, position.y, 0});
}

Ref<ActionInterval> moveBy(float duration, Vec2 delta) {
    return tween(kPosition, Tween::Mode::By, duration, {delta.x, delta.y, 0});
}

Ref<ActionInterval> jumpTo(float duration, Vec2 position, float height, int jumps) {
    Ref<Tween> t = tween(kPosition, Tween::Mode::To, duration, {position.x, position.y, 0});
    t->setHop(height, jumps);
    return t;
}

Ref<ActionInterval> jumpBy(float duration, Vec2 delta, float height, int jumps) {
    Ref<Tween> t = tween(kPosition, Tween::Mode::By, duration, {delta.x, delta.y, 0});
    t->setHop(height, jumps);
    return t;
}

Ref<ActionInterval> scaleTo(float duration, float scale) { return scaleTo(duration, scale, scale); }

Ref<ActionInterval> scaleTo(float duration, float sx, float sy) {
    return tween(kScale, Tween::Mode::To, duration, {sx, sy, 0});
}

// The factor applies to the scale found at the start: a node at 1.5 scaled by 2 ends at 3.
Ref<ActionInterval> scaleBy(float duration, float scale) {
    return tween(kScale, Tween::Mode::Times, duration, {scale, scale, 0});
}

Ref<ActionInterval> rotateTo(float duration, float degrees) {
    return tween(kRotation, Tween::Mode::ToAngle, duration, {degrees, 0, 0});
}

Ref<ActionInterval> rotateBy(float duration, float degrees) {
    return tween(kRotation, Tween::Mode::By, duration, {degrees, 0, 0});
}

Ref<ActionInterval> fadeIn(float duration) { return fadeTo(duration, 255); }

Ref<ActionInterval> fadeOut(float duration) { return fadeTo(duration, 0); }

Ref<ActionInterval> fadeTo(float duration, uint8_t opacity) {
    return tween(kOpacity, Tween::Mode::To, duration, {float(opacity), 0, 0});
}

Ref<ActionInterval> tintTo(float duration, Color3B color) {
    return tween(kTint, Tween::Mode::To, duration, {float(color.r), float(color.g), float(color.b)});
}

// The deltas are signed so that a tint can darken. Sums outside a byte are cut off when written:
// 200 + 100 shows as 255.
Ref<ActionInterval> tintBy(float duration, int16_t dr, int16_t dg, int16_t db) {
    return tween(kTint, Tween::Mode::By, duration, {float(dr), float(dg), float(db)});
}

// ---- Blink --------------------------------------------------------------------------------------------------------

Ref<Action> Blink::clone() const { return blink(duration_, blinks_); }

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    wasVisible_ = target->isVisible();
}

// Visibility is put back before the base class stops, while target_ can still be used. This
// matters on a normal end too, since the last update leaves the node hidden.
void Blink::stop() {
    if (target_) target_->setVisible(wasVisible_);
    ActionInterval::stop();
}

void Blink::update(float t) {
    if (!target_) return;
    // Each blink is a hidden half followed by a shown half.
    float phase = std::fmod(t * float(blinks_), 1.f);
    target_->setVisible(phase >= 0.5f);
}

Ref<ActionInterval> blink(float duration, int blinks) {
    Ref<Blink> b = make<Blink>(blinks);
    b->initWithDuration(duration);
    return b;
}

}  // namespace engine
