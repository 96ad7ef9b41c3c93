#pragma once
// What makes a playtest fail whatever the game does on screen.

#include <optional>
#include <string>

#include "Engine/core/Log.h"

namespace playtest {

/// Listens to the log for the whole run: a failed assertion or a missing asset is a fault. Info lines are shown
/// only when asked for; warnings and errors always go to standard error.
class Watchdog {
public:
    explicit Watchdog(bool verbose);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    /// The first fault heard, as the log wrote it; empty while there is none.
    const std::optional<std::string>& fault() const { return fault_; }

private:
    engine::LogSink previous_;
    std::optional<std::string> fault_;
    int assertions_ = 0;
    int missingAssets_ = 0;
};

}  // namespace playtest
