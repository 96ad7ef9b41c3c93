#include "Extensions/Shake.h"

#include <cstdlib>

#include "Engine/scene/Node.h"

namespace {

// A draw in [-1, 1) from the game's one generator. The top 24 of its 31 bits are exact in single precision, so
// the draw never rounds up to 1 and an offset never reaches the strength.
float signedDraw() {
    const float u = static_cast<float>(lrand48() >> 7) / 16777216.0f;
    return 2 * u - 1;
}

}  // namespace

engine::Ref<Shake> Shake::create(float duration, float strength) { return create(duration, strength, nullptr); }

engine::Ref<Shake> Shake::create(float duration, float strength, engine::Node* reference) {
    engine::Ref<Shake> shake = engine::make<Shake>();
    shake->initWithDuration(duration, strength, reference);
    return shake;
}

bool Shake::initWithDuration(float duration, float strength) { return initWithDuration(duration, strength, nullptr); }

bool Shake::initWithDuration(float duration, float strength, engine::Node* reference) {
    if (!engine::ActionInterval::initWithDuration(duration)) return false;
    strength_ = strength;
    reference_ = reference;
    return true;
}

engine::Ref<engine::Action> Shake::clone() const { return create(duration_, strength_, reference_); }

engine::Ref<engine::Action> Shake::reverse() const { return clone(); }

void Shake::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    startPosition_ = target->getPosition();
}

// The end is told by the time given, not by the shake's own clock: a sequence, a spawn or an ease drives its parts
// through update alone.
void Shake::update(float t) {
    const float dx = signedDraw() * strength_;
    const float dy = signedDraw() * strength_;
    const engine::Vec2 base = reference_ ? reference_->getPosition() : startPosition_;
    target_->setPosition(t >= 1 ? startPosition_ : base + engine::Vec2(dx, dy));
}

// An ease may end short of time 1, and a shake may be taken off half way; either way the node goes home.
void Shake::stop() {
    if (target_) target_->setPosition(startPosition_);
    engine::ActionInterval::stop();
}
