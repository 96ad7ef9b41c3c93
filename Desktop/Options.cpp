/*
 * Turns the command line into options and picks the data and assets folders, reporting trouble by
 * return value instead of printing or exiting. parseOptions walks the arguments once and stops at
 * the first one it cannot accept. The folder functions get the environment's values and the paths
 * as parameters, so findAssets alone looks at the disk. It takes the list that assetCandidates
 * builds, whose order decides which folder wins.
 */
#include "Desktop/Options.h"

#include <fmt/format.h>

#include <charconv>
#include <filesystem>

namespace desktop {

namespace {

constexpr int kMinSide = 200, kMaxSide = 16384;  // pixels

// The whole text must be a number: from_chars stops at the first character that does not fit, so
// "640px" fails the end check. Empty or overflowing text comes back as an error, and "-5" parses
// but falls to the range check.
std::optional<int> parseSide(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < kMinSide || value > kMaxSide) return {};
    return value;
}

// "WxH" with both sides in range.
bool parseSize(std::string_view text, Options& options) {
    // Splits at the first 'x', so "800x600x2" leaves "600x2" for the height, which parseSide
    // refuses.
    size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    auto width = parseSide(text.substr(0, x)), height = parseSide(text.substr(x + 1));
    // Both sides are checked before either is stored, so a refused size leaves the options as they
    // were.
    if (!width || !height) return false;
    options.width = *width;
    options.height = *height;
    return true;
}

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string_view>& args) {
    ParsedOptions parsed;
    Options& options = parsed.options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i], name = arg;
        std::optional<std::string_view> inlineValue;
        // Only the first "=" splits, so "--data-dir=/a=b" names the folder "/a=b". An argument
        // with a single dash is never split.
        if (size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        // The value of a flag that takes one: after "=", or the next argument.
        auto value = [&]() -> std::optional<std::string_view> {
            if (inlineValue) return inlineValue;
            // Moves the loop's own index on, so the value is not read again as a flag. Each call
            // may take another argument, so a branch calls this once.
            if (i + 1 < args.size()) return args[++i];
            return {};
        };
        auto fail = [&](std::string error) {
            // Options read before the mistake stay in the result, so ok() has to be checked before
            // they are used.
            parsed.error = std::move(error);
            return parsed;
        };

        if (name == "--fullscreen" || name == "--verbose" || name == "--help" || name == "-h") {
            if (inlineValue) return fail(fmt::format("{} takes no value", name));
            if (name == "--fullscreen")
                options.fullscreen = true;
            else if (name == "--verbose")
                options.verbose = true;
            else
                options.help = true;
        } else if (name == "--size") {
            auto size = value();
            if (!size || !parseSize(*size, options))
                return fail(fmt::format("--size needs WxH, each side from {} to {} pixels (as in --size 1136x640)",
                                        kMinSide, kMaxSide));
        } else if (name == "--data-dir" || name == "--assets") {
            auto dir = value();
            if (!dir || dir->empty()) return fail(fmt::format("{} needs a folder", name));
            (name == "--assets" ? options.assetsDir : options.dataDir) = std::string(*dir);
        } else {
            return fail(fmt::format("unknown option '{}' (see --help)", arg));
        }
    }
    return parsed;
}

std::string usageText() {
    return "Usage: aurelvane [options]\n"
           "  --size WxH      the window's first size in pixels (default 1136x640)\n"
           "  --fullscreen    start full screen (F11 or Alt+Enter switches)\n"
           "  --data-dir DIR  where progress is kept (default $XDG_DATA_HOME/aurelvane)\n"
           "  --assets DIR    the game's assets folder (the one holding images/)\n"
           "  --verbose       log more, including the messages the game sends its shell\n"
           "  --help          show this text\n"
           "Keys: W A S D move, the arrows aim and shoot, Esc goes back.\n";
}

std::string defaultDataDir(const char* xdgDataHome, const char* home) {
    // A relative XDG_DATA_HOME is to be ignored.
    if (xdgDataHome && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/aurelvane";
    // An empty HOME counts as unset; otherwise the path would start at the root folder.
    if (home && home[0]) return std::string(home) + "/.local/share/aurelvane";
    return {};
}

std::vector<std::string> assetCandidates(const std::string& given, const std::string& programPath,
                                         const std::string& sourceDir) {
    // A given folder gets no fallback, so a mistyped one is not hidden by the installed assets.
    if (!given.empty()) return {given};
    std::vector<std::string> candidates;
    if (!programPath.empty()) {
        // One step up drops the program's name, the next its folder: "/usr/bin/aurelvane" gives
        // "/usr", hence "/usr/share/aurelvane/Assets".
        std::filesystem::path prefix = std::filesystem::path(programPath).parent_path().parent_path();
        candidates.push_back((prefix / "share" / "aurelvane" / "Assets").string());
    }
    if (!sourceDir.empty()) candidates.push_back((std::filesystem::path(sourceDir) / "Assets").string());
    return candidates;
}

std::optional<std::string> findAssets(const std::vector<std::string>& candidates) {
    for (const std::string& dir : candidates) {
        std::error_code error;
        // With the error code, a folder that cannot be examined counts as missing instead of
        // throwing, and the search goes on.
        if (std::filesystem::is_directory(std::filesystem::path(dir) / "images", error)) return dir;
    }
    return {};
}

}  // namespace desktop
