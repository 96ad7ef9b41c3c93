#pragma once
// The clock of a health or mana regeneration.

/// Counts a regeneration period down on the frame time, and reports a tick in the frame that finds the period
/// spent; that frame starts the next period, so ticks come a period and a frame apart, the first after about one
/// period. A timer that is not a number counts as spent. Used by the fortress, the hero and the mage.
class RegenClock {
public:
    /// A clock of a period in seconds, starting full.
    explicit RegenClock(float period) : period_(period), timer_(period) {}

    /// Advances by a frame's time, seconds of scaled time; true when a tick is due in this frame.
    bool tick(float dt) {
        if (!(timer_ > 0)) {
            timer_ = period_;
            return true;
        }
        timer_ -= dt;
        return false;
    }
    /// Starts a full period again.
    void restart() { timer_ = period_; }

private:
    float period_;
    float timer_;
};
