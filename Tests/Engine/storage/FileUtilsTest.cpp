/*
 * Checks how a file name is turned into a full path through an ordered list of search folders
 * under an assets root, and how contents are read through the same lookup. Each test starts with a
 * small tree on disk in which one name exists in two folders, so the path returned shows which
 * folder was asked first. The tests then change the folders, the root or the files, and look
 * again.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "Engine/storage/FileUtils.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// An assets root with two search folders; "shared.txt" is in both, so order decides.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side apart. Tests within one process
        // share the name, which is why TearDown deletes the whole tree.
        root_ = fs::temp_directory_path() / ("fileutils-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "hd");
        fs::create_directories(root_ / "sd");
        std::ofstream(root_ / "hd" / "shared.txt") << "hd";
        std::ofstream(root_ / "sd" / "shared.txt") << "sd";
        // The length is given because the data starts with a zero byte, at which a plain C string
        // would end.
        std::ofstream(root_ / "sd" / "only-sd.bin") << std::string("\0\1\2", 3);
        std::ofstream(root_ / "top.txt") << "top";
        files_.setAssetsRoot(root_.string());
        files_.addSearchPath("sd");
        // Added second, but the flag puts it at the front, so the order is "hd", then "sd".
        files_.addSearchPath("hd", true);
    }
    void TearDown() override { fs::remove_all(root_); }

    FileUtils files_;
    fs::path root_;
};

TEST_F(FileUtilsTest, FirstSearchFolderThatHasTheNameWins) {
    EXPECT_EQ(files_.getSearchPaths(), (std::vector<std::string>{"hd", "sd"}));
    EXPECT_EQ(files_.fullPathForFilename("shared.txt"), (root_ / "hd" / "shared.txt").string());
    EXPECT_EQ(files_.fullPathForFilename("only-sd.bin"), (root_ / "sd" / "only-sd.bin").string());
    // The root itself is looked at last.
    EXPECT_EQ(files_.fullPathForFilename("top.txt"), (root_ / "top.txt").string());
}

// An absolute path goes round the search folders: the copy in "sd" is returned although "hd" comes
// first. It must still exist, or the answer is empty.
TEST_F(FileUtilsTest, AbsoluteAndRootedNamesAreTakenAsGiven) {
    const std::string absolute = (root_ / "sd" / "shared.txt").string();
    EXPECT_EQ(files_.fullPathForFilename(absolute), absolute);
    EXPECT_EQ(files_.fullPathForFilename((root_ / "nope.txt").string()), "");
}

// "hd" and "sd/" do exist under the root, but as folders, and a folder does not count as a file in
// any of the three calls.
TEST_F(FileUtilsTest, MissingNamesAndFoldersAreNotFound) {
    for (const char* name : {"nope.txt", "", "hd", "sd/"}) {
        EXPECT_EQ(files_.fullPathForFilename(name), "") << name;
        EXPECT_FALSE(files_.isFileExist(name)) << name;
        std::string text;
        EXPECT_FALSE(files_.getContents(name, text)) << name;
    }
}

TEST_F(FileUtilsTest, ContentsAreReadWholeAndBinarySafe) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(files_.getContents("only-sd.bin", bytes));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0, 1, 2}));
    std::string text;
    ASSERT_TRUE(files_.getContents("shared.txt", text));
    EXPECT_EQ(text, "hd");
}

// Every case looks the name up once before its change, so a remembered answer would show up as the
// old "hd" path. With the root moved to "sd", neither search folder exists beneath it, and the
// file is found in the root itself.
TEST_F(FileUtilsTest, ANameFoundIsLookedForAgainOnceTheFoldersOrTheRootChange) {
    const std::string hd = (root_ / "hd" / "shared.txt").string(), sd = (root_ / "sd" / "shared.txt").string();
    fs::create_directories(root_ / "xd");
    std::ofstream(root_ / "xd" / "shared.txt") << "xd";
    struct Case {
        const char* what;
        std::function<void()> change;
        std::string expected;
    };
    const Case cases[] = {
        {"folders set anew", [&] { files_.setSearchPaths({"sd"}); }, sd},
        {"a new folder put in front", [&] { files_.addSearchPath("xd", true); },
         (root_ / "xd" / "shared.txt").string()},
        {"another root", [&] { files_.setAssetsRoot((root_ / "sd").string()); }, sd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Changes carry over from case to case, so root and folders are put back before each one.
        files_.setAssetsRoot(root_.string());
        files_.setSearchPaths({"hd", "sd"});
        ASSERT_EQ(files_.fullPathForFilename("shared.txt"), hd);
        c.change();
        EXPECT_EQ(files_.fullPathForFilename("shared.txt"), c.expected);
    }
    // A name not found is not remembered as missing: a file that appears later is found.
    EXPECT_EQ(files_.fullPathForFilename("later.txt"), "");
    // The root is still the "sd" folder from the last case, so this file lands in the root itself.
    std::ofstream(root_ / "sd" / "later.txt") << "late";
    EXPECT_EQ(files_.fullPathForFilename("later.txt"), (root_ / "sd" / "later.txt").string());
}

// Asking for the front does not move a folder that is already known: "sd" stays second.
TEST_F(FileUtilsTest, AddingAKnownSearchFolderKeepsOneCopy) {
    files_.addSearchPath("sd", true);
    EXPECT_EQ(files_.getSearchPaths(), (std::vector<std::string>{"hd", "sd"}));
}

}  // namespace
}  // namespace engine
