/*
 * Keeps a run's progress on the standard output and usage errors on the standard error, and
 * settles where a run's data goes.
 */
#include "Tests/Playtest/Commands.h"

#include <cstdio>

namespace playtest {

int usageError(const char* command, const std::string& error) {
    std::fprintf(stderr, "playtest %s: %s\n", command, error.c_str());
    return EXIT_USAGE;
}

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

bool RunFolder::take(Arguments& args, std::string& error) {
    const std::optional<std::string> dataDir = args.take("data-dir");
    verbose_ = args.takeSwitch("verbose");
    if (!args.finish(error)) return false;
    // The temporary folder is made only here, without --data-dir and after finish() has passed, so
    // a refused command line creates none.
    path_ = dataDir ? *dataDir : temporary_.emplace().path();
    return true;
}

}  // namespace playtest
