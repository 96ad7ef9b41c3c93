#pragma once
// The one place that knows the guided tours: the first day's and the shop's first visit.

#include <optional>

#include "Engine/core/Geometry.h"

namespace engine::testing {
class HeadlessHost;
}
class PlayingScene;

namespace playtest {

/// A way off the first day's straight road that a new player may take.
enum class Detour {
    NONE,
    BEHIND_FORTRESS,  ///< walks behind the fortress and shoots from there, so the walk back to the post is held up
    MISS,             ///< drops the first guided casts beside the marked monsters
};

/// Plays along with a guided tour as a new player would, without knowing its script: whenever a tap-through
/// dialogue waits, it reads the line a moment and taps the speech box (any dialogue, a tour's or a day's); and on
/// the first day it tells the day's player what the running step asks for (a walk, shots, a spell on the marked
/// monsters, a tap on the crystal button), and watches what the detour it was given should bring about. A tour
/// that has ended, or that ends at once, asks for nothing.
class TourGuide {
public:
    /// After each frame of dt seconds: taps a waiting dialogue of the running scene once its line has been read.
    void act(engine::testing::HeadlessHost& host, float dt);

    /// The way to walk while the tour asks for a walk, or holds the hero behind the fortress (a unit direction,
    /// zero to stand), or none.
    std::optional<engine::Vec2> walk(PlayingScene& scene, float dt);
    /// The way to shoot while the tour asks for shots into the air (a unit direction, zero to hold fire), or none.
    std::optional<engine::Vec2> aim(PlayingScene& scene) const;
    /// The point of the world to cast the first spell at while the tour asks for a cast, or none.
    std::optional<engine::Vec2> spellTarget(PlayingScene& scene) const;
    /// Whether the tour asks for a tap on the crystal button.
    bool wantsRefill(PlayingScene& scene) const;

    /// The detour to take on the first day.
    void setDetour(Detour detour) { detour_ = detour; }
    /// Dialogue boxes tapped away so far.
    int taps() const { return taps_; }
    /// The first day's first scripted walk, back to the hero's post after the shooting, once it has ended.
    struct WalkBack {
        float seconds;
        bool putThere;  ///< it ended with the hero put at his post, a jump no walk makes in a frame
    };
    std::optional<WalkBack> walkBack() const { return walkBack_; }
    /// Guided casts refused for landing beside the mark.
    int refusedCasts() const { return refusedCasts_; }

private:
    /// Watches the scripted walk and the refusals of the first day's tour.
    void watch(PlayingScene& scene, float dt);

    Detour detour_ = Detour::NONE;
    int taps_ = 0;
    float reading_ = 0;    ///< seconds the open dialogue has waited for a tap
    float walkAngle_ = 0;  ///< radians
    int waypoint_ = 0;     ///< of the way behind the fortress
    bool behind_ = false;  ///< the hero stands behind the fortress
    float castWait_ = 0;   ///< seconds the tour has asked for its cast
    bool walking_ = false;
    float walkSeconds_ = 0;
    engine::Vec2 heroWas_;
    std::optional<WalkBack> walkBack_;
    bool refusalShown_ = false;
    int refusedCasts_ = 0;
};

}  // namespace playtest
