#pragma once
// The log and the assertion form. Failures are not exceptions: an assertion logs and execution continues.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// Writes one printf-formatted line at Info level.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// Writes one printf-formatted line at the given level and tag ("main", "engine", ...).
void logWith(LogLevel level, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));

/// The text with every byte outside printable ASCII written as \xNN, and the backslash as \\, so that text from
/// outside (a garbled message, a name from a file) cannot break or garble a line of the log.
std::string printable(std::string_view text);

/// Receives every line; the default sink writes Info and above to stderr. Tests and the playtest driver replace
/// it to collect lines and fail on assertions.
using LogSink = std::function<void(LogLevel, std::string_view tag, std::string_view line)>;
/// Installs a sink and returns the previous one; an empty sink restores the default.
LogSink setLogSink(LogSink sink);
/// Whether Debug lines are written by the default sink (the host's --verbose).
void setVerboseLogging(bool verbose);
bool verboseLogging();

/// Number of assertions that have failed in this process.
int failedAssertionCount();

/// Logs "Assert failed: <message>" and then "<file> function:<function> line:<line>" at Error level.
void assertionFailed(const char* message, const char* file, const char* function, int line);

/// Logs the named asset as missing or damaged once per process; later reports of the same name are silent.
void reportMissingAsset(std::string_view name, std::string_view why);
/// Number of distinct assets reported so far.
int missingAssetCount();

}  // namespace engine

/// The assertion form: logs and continues when the condition is false.
#define ENGINE_ASSERT(condition, message)                                                     \
    do {                                                                                      \
        if (!(condition)) ::engine::assertionFailed((message), __FILE__, __func__, __LINE__); \
    } while (0)
