/*
 * Moves the simulated game forward and puts fingers on it. Waits and drags advance through step(),
 * which keeps the clock, the log check and the tour guide in pace with each frame; tap() and
 * pressBack() do not call it, so the caller runs the frames that follow.
 */
#include "Tests/Playtest/Driver.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Tests/Playtest/Watchdog.h"
#include "Tests/Support/HeadlessHost.h"

namespace playtest {

namespace {
/// The finger of taps and drags; the day's sticks and spells use others.
constexpr int TAP_FINGER = 4;
}  // namespace

engine::Director& Driver::director() const { return host_->director(); }

void Driver::step() {
    host_->step(FRAME);
    clock_ += FRAME;
    if (watchdog_->fault()) throw Failure{"the log reported: " + *watchdog_->fault()};
    tour_.act(*host_, FRAME);
}

void Driver::wait(float seconds) {
    for (float t = 0; t < seconds; t += FRAME) step();
}

// A condition that already holds costs no frame, and one that comes true on the last frame still
// passes, since `done` is asked before the limit.
void Driver::waitUntil(const std::function<bool()>& done, float limit, const std::string& failure) {
    for (float t = 0; !done(); t += FRAME) {
        if (t >= limit) throw Failure{failure};
        step();
    }
}

engine::Vec2 Driver::centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

// A null node counts as shown, so tap() rules out null first.
bool Driver::shows(const engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

void Driver::tap(const engine::Node* node, const std::string& what) {
    if (!node) throw Failure{what + " is missing"};
    if (!shows(node)) throw Failure{what + " is not on the screen"};
    host_->tap(centreOf(node), TAP_FINGER);
}

void Driver::drag(engine::Vec2 from, engine::Vec2 to, float seconds) {
    host_->touchDown(TAP_FINGER, from);
    // At least one frame: 0.01 s divides to 0 and is raised to 1, which keeps the division below
    // from being by zero.
    const int frames = std::max(1, int(seconds / FRAME));
    for (int i = 1; i <= frames; ++i) {
        step();
        host_->touchMove(TAP_FINGER, from + (to - from) * (float(i) / float(frames)));
    }
    host_->touchUp(TAP_FINGER, to);
}

void Driver::pressBack() { host_->pressBack(); }

}  // namespace playtest
