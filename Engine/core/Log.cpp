/*
 * Formats log lines and hands each to one replaceable sink, or to stderr when none is installed.
 * Both printf-style entry points meet in emit, and assertion failures and asset reports go through
 * logWith, so a sink sees those too. The sink, the verbose flag, the failure count and the
 * reported names share one state object.
 */
#include "Engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <set>
#include <utility>

namespace engine {
namespace {

struct LogState {
    LogSink sink;
    bool verbose = false;
    int failedAssertions = 0;
    std::set<std::string, std::less<>> missingAssets;
};

// Built on the first call, so logging also works during static initialisation.
LogState& state() {
    static LogState s;
    return s;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "D";
        case LogLevel::Info:
            return "I";
        case LogLevel::Warning:
            return "W";
        case LogLevel::Error:
            return "E";
    }
    return "?";
}

void writeDefault(LogLevel level, std::string_view tag, std::string_view line) {
    // The verbose filter applies only here; an installed sink gets Debug lines whatever the flag
    // says.
    if (level == LogLevel::Debug && !state().verbose) return;
    // The explicit precisions are needed because a string_view need not end in a NUL.
    std::fprintf(stderr, "%s/%.*s: %.*s\n", levelName(level), int(tag.size()), tag.data(), int(line.size()),
                 line.data());
}

void emit(LogLevel level, const char* tag, const char* format, va_list args) {
    char buffer[1024];
    va_list copy;
    // The first pass uses up a copy, since a long line needs args again for the second.
    va_copy(copy, args);
    int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    std::string line;
    if (length < 0) {
        line = format;
    } else if (size_t(length) < sizeof buffer) {
        line.assign(buffer, size_t(length));
    } else {
        // The returned length leaves out the terminator: 1024 characters do not fit the buffer, so
        // the line grows to 1025 and is then cut back to 1024.
        line.resize(size_t(length) + 1);
        std::vsnprintf(line.data(), line.size(), format, args);
        line.resize(size_t(length));
    }
    // Copy the sink so that a sink which replaces itself while writing stays alive for this line.
    LogSink sink = state().sink;
    if (sink) {
        sink(level, tag, line);
    } else {
        writeDefault(level, tag, line);
    }
}

}  // namespace

std::string printable(std::string_view text) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        // Plain char may be signed, and a negative value would index outside HEX.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\\') {
            shown += "\\\\";
        } else if (byte >= 0x20 && byte < 0x7f) {
            shown += c;
        } else {
            shown += "\\x";
            shown += HEX[byte >> 4];
            shown += HEX[byte & 0xf];
        }
    }
    return shown;
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(LogLevel::Info, "main", format, args);
    va_end(args);
}

void logWith(LogLevel level, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(level, tag, format, args);
    va_end(args);
}

LogSink setLogSink(LogSink sink) { return std::exchange(state().sink, std::move(sink)); }

void setVerboseLogging(bool verbose) { state().verbose = verbose; }

bool verboseLogging() { return state().verbose; }

int failedAssertionCount() { return state().failedAssertions; }

void assertionFailed(const char* message, const char* file, const char* function, int line) {
    // Counted before logging, so a sink already sees the new total.
    ++state().failedAssertions;
    // A null message must not reach %s.
    logWith(LogLevel::Error, "engine", "Assert failed: %s", message ? message : "");
    logWith(LogLevel::Error, "engine", "%s function:%s line:%d", file, function, line);
}

void reportMissingAsset(std::string_view name, std::string_view why) {
    // The name is recorded before the line is written, so a sink that reports the same asset again
    // does not recurse.
    if (!state().missingAssets.emplace(name).second) return;
    logWith(LogLevel::Error, "engine", "missing or damaged asset \"%.*s\": %.*s", int(name.size()), name.data(),
            int(why.size()), why.data());
}

int missingAssetCount() { return int(state().missingAssets.size()); }

}  // namespace engine
