#pragma once
// The one place that knows the guided tours: the first day's and the shop's first visit.

#include <optional>

#include "Engine/core/Geometry.h"

namespace engine::testing {
class HeadlessHost;
}
class PlayingScene;

namespace playtest {

/// Plays along with a guided tour as a new player would, without knowing its script: whenever a tap-through
/// dialogue waits, it reads the line a moment and taps the speech box (any dialogue, a tour's or a day's); and on
/// the first day it tells the day's player what the running
/// step asks for (a walk, shots, a spell on the marked monsters, a tap on the crystal button). A tour that has ended,
/// or that ends at once, asks for nothing.
class TourGuide {
public:
    /// After each frame of dt seconds: taps a waiting dialogue of the running scene once its line has been read.
    void act(engine::testing::HeadlessHost& host, float dt);

    /// The way to walk while the tour asks for a walk (a unit direction), or none.
    std::optional<engine::Vec2> walk(PlayingScene& scene, float dt);
    /// The way to shoot while the tour asks for shots into the air (a unit direction), or none.
    std::optional<engine::Vec2> aim(PlayingScene& scene) const;
    /// The point of the world to cast the first spell at while the tour asks for a cast, or none.
    std::optional<engine::Vec2> spellTarget(PlayingScene& scene) const;
    /// Whether the tour asks for a tap on the crystal button.
    bool wantsRefill(PlayingScene& scene) const;

    /// Dialogue boxes tapped away so far.
    int taps() const { return taps_; }

private:
    int taps_ = 0;
    float reading_ = 0;    ///< seconds the open dialogue has waited for a tap
    float walkAngle_ = 0;  ///< radians
};

}  // namespace playtest
