#include "Tests/Playtest/Watchdog.h"

#include <cstdio>

namespace playtest {

Watchdog::Watchdog(bool verbose)
    : assertions_(engine::failedAssertionCount()), missingAssets_(engine::missingAssetCount()) {
    previous_ =
        engine::setLogSink([this, verbose](engine::LogLevel level, std::string_view tag, std::string_view line) {
            if (level >= engine::LogLevel::Warning || verbose) {
                std::fprintf(stderr, "%.*s: %.*s\n", int(tag.size()), tag.data(), int(line.size()), line.data());
            }
            // The counters move before the line is written, so the line that moved them is the one to keep.
            const bool asserted = engine::failedAssertionCount() != assertions_;
            const bool missing = engine::missingAssetCount() != missingAssets_;
            if (!fault_ && (asserted || missing)) fault_ = std::string(line);
            assertions_ = engine::failedAssertionCount();
            missingAssets_ = engine::missingAssetCount();
        });
}

Watchdog::~Watchdog() { engine::setLogSink(previous_); }

}  // namespace playtest
