// The desktop program: reads the command line, finds the assets and the data folder, and plays the game.

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "App/EntryHook.h"
#include "Desktop/Host.h"
#include "Desktop/Options.h"

namespace {

// Exit status for what the user can put right on the command line or in the environment: bad
// options, no assets found, no place for data. A data folder that cannot be made ends with 1
// instead.
constexpr int kUsageError = 2;

int fail(int status, const std::string& message) {
    fmt::print(stderr, "aurelvane: {}\n", message);
    return status;
}

// Reads the link Linux keeps to the running executable. The error_code overload does not throw, so
// an unreadable link gives an empty string.
std::string programPath() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).string();
}

}  // namespace

int main(int argc, char** argv) {
    // Skips the program name. With argc 0 there is none, and starting at argv + 1 would put the
    // start of the range past its end.
    std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    desktop::ParsedOptions parsed = desktop::parseOptions(args);
    if (!parsed.ok()) return fail(kUsageError, parsed.error);
    const desktop::Options& options = parsed.options;
    if (options.help) {
        fmt::print("{}", desktop::usageText());
        return 0;
    }

    auto candidates = desktop::assetCandidates(options.assetsDir, programPath(), AURELVANE_SOURCE_DIR);
    auto assets = desktop::findAssets(candidates);
    if (!assets) {
        return fail(kUsageError, fmt::format("no game assets (a folder holding images/) in {}; give --assets DIR",
                                             fmt::join(candidates, " or ")));
    }

    std::string data = options.dataDir.empty()
                           ? desktop::defaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))
                           : options.dataDir;
    if (data.empty()) return fail(kUsageError, "no data folder: set HOME or give --data-dir DIR");
    std::error_code error;
    std::filesystem::create_directories(data, error);
    // create_directories also returns false for a folder that already exists, so the error code
    // and the path itself decide, not its result.
    if (error || !std::filesystem::is_directory(data, error)) {
        return fail(1, fmt::format("cannot make the data folder {}: {}", data, error.message()));
    }

    // Whole paths, so that nothing the game opens depends on where it was started from.
    desktop::HostFolders folders{std::filesystem::absolute(*assets, error).string(),
                                 std::filesystem::absolute(data, error).string()};
    desktop::Host host(options, folders, [] { aurelvane_native_init(nullptr, nullptr); });
    return host.run();
}
