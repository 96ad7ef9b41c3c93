/*
 * Checks command-line parsing, the default data folder and the search for assets by calling their
 * functions directly, the parser through tables of accepted and refused arguments. Only the asset
 * test touches the disk: it grows a temporary folder tree step by step and repeats the same query,
 * so the order of its steps decides each expected answer.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Desktop/Options.h"

namespace desktop {
namespace {

struct GoodCase {
    std::vector<std::string_view> args;
    Options expected;
};

TEST(Options, ReadsEveryFlagInBothForms) {
    // Starts from default Options and applies one row's changes, so comparing all the fields below
    // also proves that flags not given leave their defaults alone.
    auto with = [](auto change) {
        Options o;
        change(o);
        return o;
    };
    // The last row shows that a later --size replaces an earlier one. Its first size must be
    // acceptable too, or parsing would fail: 200 and 16384 are within the limits, while the next
    // test has 100 and 99999 refused.
    const GoodCase cases[] = {
        {{}, Options{}},
        {{"--size", "800x600"}, with([](Options& o) { o.width = 800, o.height = 600; })},
        {{"--size=1920x1080", "--fullscreen"},
         with([](Options& o) { o.width = 1920, o.height = 1080, o.fullscreen = true; })},
        {{"--data-dir", "/tmp/a b", "--assets=rel/Assets"},
         with([](Options& o) { o.dataDir = "/tmp/a b", o.assetsDir = "rel/Assets"; })},
        {{"--verbose", "--help"}, with([](Options& o) { o.verbose = true, o.help = true; })},
        {{"-h"}, with([](Options& o) { o.help = true; })},
        {{"--size", "200x16384", "--size", "640x480"}, with([](Options& o) { o.width = 640, o.height = 480; })},
    };
    for (const GoodCase& c : cases) {
        ParsedOptions parsed = parseOptions(c.args);
        SCOPED_TRACE(c.args.empty() ? "(none)" : std::string(c.args[0]));
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        const Options& o = parsed.options;
        EXPECT_EQ(o.width, c.expected.width);
        EXPECT_EQ(o.height, c.expected.height);
        EXPECT_EQ(o.fullscreen, c.expected.fullscreen);
        EXPECT_EQ(o.dataDir, c.expected.dataDir);
        EXPECT_EQ(o.assetsDir, c.expected.assetsDir);
        EXPECT_EQ(o.verbose, c.expected.verbose);
        EXPECT_EQ(o.help, c.expected.help);
    }
}

TEST(Options, RefusesBadFlagsWithOneLine) {
    struct BadCase {
        std::vector<std::string_view> args;
        const char* mentions;
    };
    // Unknown arguments must be quoted back, and a malformed or out-of-range size must name the
    // expected form. Each row has at least one argument, which the trace below relies on when it
    // reads args[0].
    const BadCase cases[] = {
        {{"--sise", "800x600"}, "'--sise'"},
        {{"800x600"}, "'800x600'"},
        {{"-f"}, "'-f'"},
        {{"--size"}, "--size"},
        {{"--size", "800"}, "WxH"},
        {{"--size", "800x"}, "WxH"},
        {{"--size", "x600"}, "WxH"},
        {{"--size", "800x600x2"}, "WxH"},
        {{"--size", "-800x600"}, "WxH"},
        {{"--size", "100x100"}, "WxH"},
        {{"--size", "99999x600"}, "WxH"},
        {{"--size", " 800x600"}, "WxH"},
        {{"--data-dir"}, "--data-dir needs a folder"},
        {{"--assets="}, "--assets needs a folder"},
        {{"--fullscreen=yes"}, "takes no value"},
    };
    for (const BadCase& c : cases) {
        ParsedOptions parsed = parseOptions(c.args);
        SCOPED_TRACE(std::string(c.args[0]));
        ASSERT_FALSE(parsed.ok());
        EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << parsed.error;
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
    }
}

// The first folder counts only when it is an absolute path; null, empty and relative values fall
// back to the home folder. With neither, the result is an empty string.
TEST(Options, DataFolderFollowsXdgThenHome) {
    EXPECT_EQ(defaultDataDir("/x/data", "/home/p"), "/x/data/aurelvane");
    EXPECT_EQ(defaultDataDir(nullptr, "/home/p"), "/home/p/.local/share/aurelvane");
    EXPECT_EQ(defaultDataDir("", "/home/p"), "/home/p/.local/share/aurelvane");
    EXPECT_EQ(defaultDataDir("relative/data", "/home/p"), "/home/p/.local/share/aurelvane");
    EXPECT_EQ(defaultDataDir(nullptr, nullptr), "");
}

TEST(Options, AssetsAreTheGivenFolderElseInstalledElseSource) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("aurelvane-assets-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left, since a leftover images
    // folder would change the answers.
    fs::remove_all(root);
    fs::create_directories(root / "prefix/bin");
    fs::create_directories(root / "src/Assets/images");
    const std::string program = (root / "prefix/bin/aurelvane").string();
    // Reached from the program's own path: out of prefix/bin, then into prefix/share. The program
    // file itself is never created here.
    const std::string installed = (root / "prefix/share/aurelvane/Assets").string();
    const std::string source = (root / "src/Assets").string();

    EXPECT_EQ(assetCandidates("", program, (root / "src").string()), (std::vector<std::string>{installed, source}));
    // The installed folder comes first in the list but does not exist yet, so the search moves on
    // to the source folder.
    EXPECT_EQ(findAssets(assetCandidates("", program, (root / "src").string())), source);

    fs::create_directories(fs::path(installed) / "images");
    EXPECT_EQ(findAssets(assetCandidates("", program, (root / "src").string())), installed);

    // A given folder is the only one tried, and it must hold images/.
    fs::create_directories(root / "given");
    // No images folder here yet. The installed and source folders would both qualify by now, so an
    // empty result proves there is no fallback.
    EXPECT_EQ(findAssets(assetCandidates((root / "given").string(), program, source)), std::nullopt);
    std::ofstream(root / "given/images") << "not a folder";
    EXPECT_EQ(findAssets(assetCandidates((root / "given").string(), program, source)), std::nullopt);
    fs::remove_all(root);
}

}  // namespace
}  // namespace desktop
