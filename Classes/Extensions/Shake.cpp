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

void Shake::update(float) {
    const float dx = signedDraw() * strength_;
    const float dy = signedDraw() * strength_;
    const engine::Vec2 base = reference_ ? reference_->getPosition() : startPosition_;
    target_->setPosition(base + engine::Vec2(dx, dy));
    if (elapsed_ >= duration_) target_->setPosition(startPosition_);
}
