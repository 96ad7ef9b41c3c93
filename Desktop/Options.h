#pragma once
// The command line of the desktop program, and the folders it settles on: where the assets are read from and
// where the game keeps its progress.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

/// What the command line asked for.
struct Options {
    int width = 1136, height = 640;  ///< the window's first size, pixels
    bool fullscreen = false;
    std::string dataDir;    ///< empty: the default data folder
    std::string assetsDir;  ///< empty: searched for
    bool verbose = false;
    bool help = false;
};

/// The options, or the one line that says what is wrong with the command line.
struct ParsedOptions {
    Options options;
    std::string error;
    bool ok() const { return error.empty(); }
};

/// Reads the arguments after the program name. Flags take their value as the next argument or after "=".
ParsedOptions parseOptions(const std::vector<std::string_view>& args);

/// The text --help prints.
std::string usageText();

/// $XDG_DATA_HOME/aurelvane when that is an absolute path, otherwise ~/.local/share/aurelvane; empty when neither
/// variable helps.
std::string defaultDataDir(const char* xdgDataHome, const char* home);

/// Where assets are looked for, in order: the --assets folder alone when given; otherwise the folder installed
/// beside the program (<prefix>/share/aurelvane/Assets for <prefix>/bin/aurelvane), then the source tree's.
std::vector<std::string> assetCandidates(const std::string& given, const std::string& programPath,
                                         const std::string& sourceDir);

/// The first candidate that holds an images/ folder.
std::optional<std::string> findAssets(const std::vector<std::string>& candidates);

}  // namespace desktop
