#pragma once
// The clock and the fingers of one playtest run: frames, waits with a limit, and taps on what the player sees.

#include <functional>
#include <string>

#include "Engine/core/Geometry.h"
#include "Engine/scene/Director.h"
#include "Tests/Playtest/Tour.h"

namespace engine {
class Node;
namespace testing {
class HeadlessHost;
}
}  // namespace engine

namespace playtest {

class Watchdog;

/// The length of every frame a playtest runs, seconds.
inline constexpr float FRAME = 1 / 60.f;

/// A check that did not hold, or a step that could not be done: the reason, which the run prints last.
struct Failure {
    std::string reason;
};

/// Runs the game frame by frame for one command. Every frame checks the log for faults and lets the tour guide
/// tap through a guided tour that is running, so no step has to know about the tours. Every wait has a limit,
/// past which it fails with the step's reason.
class Driver {
public:
    Driver(engine::testing::HeadlessHost& host, const Watchdog& watchdog) : host_(&host), watchdog_(&watchdog) {}

    engine::testing::HeadlessHost& host() const { return *host_; }
    engine::Director& director() const;
    TourGuide& tour() { return tour_; }

    /// One frame.
    void step();
    /// Frames for `seconds`.
    void wait(float seconds);
    /// Frames until `done` holds, checked before each; fails with `failure` once `limit` seconds have passed.
    void waitUntil(const std::function<bool()>& done, float limit, const std::string& failure);
    /// Frames until a scene of type S has the screen and no scene change is under way.
    template <class S>
    S& awaitScene(float limit, const std::string& failure) {
        S* scene = nullptr;
        waitUntil(
            [&] {
                scene = dynamic_cast<S*>(director().getRunningScene());
                return scene && !director().isSceneChanging();
            },
            limit, failure);
        return *scene;
    }

    /// A finger down and up on the middle of a node that shows; fails, naming `what`, when it is missing or hidden.
    void tap(const engine::Node* node, const std::string& what);
    /// A finger pressed at `from`, moved to `to` over `seconds` of frames, and lifted there.
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds);
    /// The back key.
    void pressBack();

    /// Simulated seconds since the driver began.
    double clock() const { return clock_; }

    /// The middle of a node, in screen points.
    static engine::Vec2 centreOf(const engine::Node* node);
    /// Whether a node and all its ancestors are visible.
    static bool shows(const engine::Node* node);

private:
    engine::testing::HeadlessHost* host_;
    const Watchdog* watchdog_;
    TourGuide tour_;
    double clock_ = 0;
};

}  // namespace playtest
