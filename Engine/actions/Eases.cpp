// Eases: each family is a row of three curves (in, out, in-out) over one easing action.

#include <cmath>
#include <numbers>

#include "Engine/actions/ActionTypes.h"
#include "Engine/core/Log.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

// The ease-in is offset down by a thousandth so that it starts from nearly nothing; it ends at 0.999, not 1,
// which is what a fade-in of the music is tuned to.
float exponentialIn(float t) { return t <= 0 ? 0 : std::pow(2.f, 10 * (t - 1)) - 0.001f; }
// The formula reaches only 1 - 1/1024 at t = 1, so the end is returned as exactly 1.
float exponentialOut(float t) { return t >= 1 ? 1 : 1 - std::pow(2.f, -10 * t); }
float exponentialInOut(float t) {
    // The formulas miss both ends by about 0.0005, so the ends are given exactly. The two halves
    // below meet at 0.5.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return t < 0.5f ? std::pow(2.f, 10 * (2 * t - 1)) / 2 : 1 - std::pow(2.f, -10 * (2 * t - 1)) / 2;
}

float sineIn(float t) { return 1 - std::cos(t * kPi / 2); }
float sineOut(float t) { return std::sin(t * kPi / 2); }
float sineInOut(float t) { return (1 - std::cos(t * kPi)) / 2; }

float backIn(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }
// The in curve turned about its centre; bounceIn is made from bounceOut in the same way.
float backOut(float t) { return 1 - backIn(1 - t); }
// Two half-size back curves joined at t = 0.5. There u is 1 and becomes -1 after the shift by 2,
// and both formulas give 0.5, so there is no jump.
float backInOut(float t) {
    constexpr float s = kBackOvershoot * 1.525f;
    float u = 2 * t;
    if (u < 1) return u * u * ((s + 1) * u - s) / 2;
    u -= 2;
    return u * u * ((s + 1) * u + s) / 2 + 1;
}

// Four parabolas that meet at the value 1, where the bounces hit. Their low points after the first
// are 0.75, 0.9375 and 0.984375, so each rebound is a quarter as deep as the one before. The
// offsets and limits belong together: changing one alone opens a jump in the curve.
float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
float bounceIn(float t) { return 1 - bounceOut(1 - t); }
float bounceInOut(float t) { return t < 0.5f ? bounceIn(2 * t) / 2 : 0.5f + bounceOut(2 * t - 1) / 2; }

struct EaseFamily {
    Ease::Curve in, out, inOut;
};
constexpr EaseFamily kExponential{exponentialIn, exponentialOut, exponentialInOut};
constexpr EaseFamily kSine{sineIn, sineOut, sineInOut};
constexpr EaseFamily kBack{backIn, backOut, backInOut};
constexpr EaseFamily kBounce{bounceIn, bounceOut, bounceInOut};

enum class Side { In, Out, InOut };

// Pairs the chosen curve with the one its reverse needs. An in curve played backwards is the out
// curve: sineIn(0.75) is about 0.617, which is 1 - sineOut(0.25). An in-out curve mirrors itself
// and serves for both.
Ref<ActionInterval> ease(IntervalAction action, const EaseFamily& family, Side side) {
    ENGINE_ASSERT(action, "an eased action is null");
    if (!action) return nullptr;
    switch (side) {
        case Side::In:
            return make<Ease>(std::move(action), family.in, family.out);
        case Side::Out:
            return make<Ease>(std::move(action), family.out, family.in);
        case Side::InOut:
            break;
    }
    return make<Ease>(std::move(action), family.inOut, family.inOut);
}

}  // namespace

// The ease keeps the clock and the inner action only receives update(), so the duration is copied
// from it. The inner action must not be null; ease() turns nulls away first.
Ease::Ease(IntervalAction action, Curve curve, Curve reverseCurve)
    : Wrapper(std::move(action)), curve_(curve), reverseCurve_(reverseCurve) {
    initWithDuration(inner_->getDuration());
}

Ref<Action> Ease::clone() const {
    return make<Ease>(dynamicRef<ActionInterval>(inner_->clone()), curve_, reverseCurve_);
}

Ref<Action> Ease::reverse() const {
    IntervalAction undone = dynamicRef<ActionInterval>(inner_->reverse());
    // An inner action that can't be reversed makes the whole ease irreversible, and the null lets
    // an enclosing sequence or spawn leave it out.
    if (!undone) return nullptr;
    // The curves change places, so reversing twice restores the first one.
    return make<Ease>(std::move(undone), reverseCurve_, curve_);
}

// The back curves pass on values below 0 and above 1, so an inner action can't count on t staying
// in that range.
void Ease::update(float t) { inner_->update(curve_(t)); }

Ref<ActionInterval> easeExponentialIn(IntervalAction a) { return ease(std::move(a), kExponential, Side::In); }
Ref<ActionInterval> easeExponentialOut(IntervalAction a) { return ease(std::move(a), kExponential, Side::Out); }
Ref<ActionInterval> easeExponentialInOut(IntervalAction a) { return ease(std::move(a), kExponential, Side::InOut); }
Ref<ActionInterval> easeSineIn(IntervalAction a) { return ease(std::move(a), kSine, Side::In); }
Ref<ActionInterval> easeSineOut(IntervalAction a) { return ease(std::move(a), kSine, Side::Out); }
Ref<ActionInterval> easeSineInOut(IntervalAction a) { return ease(std::move(a), kSine, Side::InOut); }
Ref<ActionInterval> easeBackIn(IntervalAction a) { return ease(std::move(a), kBack, Side::In); }
Ref<ActionInterval> easeBackOut(IntervalAction a) { return ease(std::move(a), kBack, Side::Out); }
Ref<ActionInterval> easeBackInOut(IntervalAction a) { return ease(std::move(a), kBack, Side::InOut); }
Ref<ActionInterval> easeBounceIn(IntervalAction a) { return ease(std::move(a), kBounce, Side::In); }
Ref<ActionInterval> easeBounceOut(IntervalAction a) { return ease(std::move(a), kBounce, Side::Out); }
Ref<ActionInterval> easeBounceInOut(IntervalAction a) { return ease(std::move(a), kBounce, Side::InOut); }

}  // namespace engine
