/*
 * Checks a small store of integers and booleans that is kept in one JSON file, and above all that
 * a player's values outlast damage and failed writes. Values are set in memory after open and
 * reach the disk with flush, which keeps the previous file beside the new one as ".bak". On
 * opening, a file that cannot be trusted is renamed to ".damaged" and the backup is read instead.
 * The tests write such files by hand, then look at the values, the names left in the folder and
 * the logged lines.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Engine/core/Log.h"
#include "Engine/storage/KeyValueStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A fresh data folder for each test, and the error lines logged while it runs.
class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder's name, so tests do not see each other's files.
        // Anything left behind by an earlier run is deleted before the folder is made.
        folder_ = fs::temp_directory_path() / ("kvstore-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // The sink captures this fixture, so TearDown has to put the previous one back before the
        // fixture is destroyed. Lines are copied into strings, as the view is just lent for the
        // call.
        previousSink_ = setLogSink([this](LogLevel level, std::string_view, std::string_view line) {
            if (level >= LogLevel::Warning) logged_.emplace_back(line);
        });
    }
    void TearDown() override {
        setLogSink(previousSink_);
        fs::remove_all(folder_);
    }

    std::string file() const { return (folder_ / "progress.json").string(); }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the store looks at it.
    static void write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
    static std::string read(const std::string& path) {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Names in the folder, so a test can see what was set aside.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& entry : fs::directory_iterator(folder_)) out.push_back(entry.path().filename().string());
        // Directory order is unspecified; sorting makes the list comparable.
        std::sort(out.begin(), out.end());
        return out;
    }

    KeyValueStore store_;
    fs::path folder_;
    std::vector<std::string> logged_;
    LogSink previousSink_;
};

TEST_F(KeyValueStoreTest, ValuesSurviveAFlushAndReopen) {
    store_.open(file());
    store_.setIntegerForKey("coins", 1250);
    store_.setIntegerForKey("debt", -7);
    store_.setBoolForKey("soundOn", false);
    store_.setBoolForKey("tutorialDone", true);
    store_.setIntegerForKey("gone", 3);
    // Set and deleted before the flush, so the key must not reach the file at all.
    store_.deleteValueForKey("gone");
    ASSERT_TRUE(store_.flush());

    KeyValueStore reopened;
    reopened.open(file());
    EXPECT_EQ(reopened.getIntegerForKey("coins"), 1250);
    EXPECT_EQ(reopened.getIntegerForKey("debt"), -7);
    // The default is the opposite of the stored value, so false can come from nowhere but the
    // file.
    EXPECT_FALSE(reopened.getBoolForKey("soundOn", true));
    EXPECT_TRUE(reopened.getBoolForKey("tutorialDone"));
    EXPECT_FALSE(reopened.hasKey("gone"));
    EXPECT_EQ(reopened.getIntegerForKey("gone", 42), 42);
    EXPECT_TRUE(logged_.empty());
}

TEST_F(KeyValueStoreTest, FileIsOneFlatObjectOfIntegersAndBooleans) {
    store_.open(file());
    store_.setIntegerForKey("day", 12);
    store_.setBoolForKey("music", true);
    ASSERT_TRUE(store_.flush());
    std::string text = read(file());
    // Spaces and line breaks are dropped, so the test fixes the content and not the indentation.
    // The opening {"#checksum": is 13 characters long; the number after it is skipped, since the
    // values are looked for from ",\"day\"" on.
    text.erase(std::remove_if(text.begin(), text.end(), ::isspace), text.end());
    // The values, after the checksum that vouches for them.
    const size_t values = text.find(",\"day\"");
    ASSERT_NE(values, std::string::npos) << text;
    EXPECT_EQ(text.substr(0, 13), R"({"#checksum":)");
    EXPECT_EQ(text.substr(values), R"(,"day":12,"music":true})");
}

// A file garbled into other valid JSON, which would read as different values, is known by its checksum and set
// aside like any damaged file; one without a checksum (written by hand) is taken as it stands.
TEST_F(KeyValueStoreTest, FileGarbledIntoOtherValidJsonIsSetAsideAndTheBackupUsed) {
    store_.open(file());
    store_.setIntegerForKey("day", 6);
    ASSERT_TRUE(store_.flush());
    // The second flush moves the file with day 6 to the backup and writes day 12 with music.
    // Reading 6 and no "music" key therefore proves that the backup was used.
    store_.setIntegerForKey("day", 12);
    store_.setBoolForKey("music", true);
    ASSERT_TRUE(store_.flush());
    const std::string good = read(file());
    struct Case {
        const char *from, *to;
    };
    // In turn a key renamed, a number changed, a boolean flipped, a number made a string, an entry
    // dropped and the checksum itself altered. The searched texts depend on the layout flush
    // writes, and the assertion below fails if that layout changes.
    for (const Case& c : {Case{"\"day\"", "\"dax\""}, Case{"12", "13"}, Case{"true", "false"}, Case{"12", "\"12\""},
                          Case{",\n  \"music\": true", ""}, Case{"\"#checksum\": ", "\"#checksum\": 1"}}) {
        std::string garbled = good;
        const size_t at = garbled.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        garbled.replace(at, std::string(c.from).size(), c.to);
        write(file(), garbled);
        // With an earlier ".damaged" in place the store would choose another name, and the
        // comparison below would read the old copy.
        fs::remove(file() + ".damaged");
        logged_.clear();

        KeyValueStore reopened;
        reopened.open(file());
        EXPECT_EQ(reopened.getIntegerForKey("day"), 6) << garbled;
        EXPECT_FALSE(reopened.hasKey("music")) << garbled;
        EXPECT_EQ(read(file() + ".damaged"), garbled);
        EXPECT_FALSE(logged_.empty());
        fs::rename(file() + ".damaged", file());
    }
    // The backup still says 6, so 13 shows that a file without a checksum was itself accepted.
    write(file(), R"({"day": 13})");
    KeyValueStore handWritten;
    handWritten.open(file());
    EXPECT_EQ(handWritten.getIntegerForKey("day"), 13);
}

// Kinds are not converted into each other: a boolean read as an integer gives the default, and so
// does an integer read as a boolean. 9999999999 is beyond a 32-bit int (at most 2147483647) and is
// treated as missing rather than cut short. Such entries do not spoil the file, as "count" still
// reads 3.
TEST_F(KeyValueStoreTest, ValueOfTheWrongKindReadsAsMissing) {
    write(file(), R"({"flag": true, "count": 3, "ratio": 0.5, "name": "x", "list": [1], "huge": 9999999999})");
    store_.open(file());
    EXPECT_EQ(store_.getIntegerForKey("flag", -1), -1);
    EXPECT_TRUE(store_.getBoolForKey("count", true));
    for (const char* key : {"ratio", "name", "list", "huge"}) {
        EXPECT_EQ(store_.getIntegerForKey(key, -1), -1) << key;
        EXPECT_TRUE(store_.getBoolForKey(key, true)) << key;
    }
    EXPECT_EQ(store_.getIntegerForKey("count"), 3);
}

// A first start is a normal case: no warning is logged, and opening alone creates no file.
TEST_F(KeyValueStoreTest, MissingFileStartsEmptyAndQuietly) {
    store_.open(file());
    EXPECT_FALSE(store_.hasKey("coins"));
    EXPECT_EQ(store_.getIntegerForKey("coins", 5), 5);
    EXPECT_TRUE(logged_.empty());
    EXPECT_TRUE(names().empty());
}

TEST_F(KeyValueStoreTest, EachFlushKeepsThePreviousFileAsBackup) {
    store_.open(file());
    store_.setIntegerForKey("day", 1);
    ASSERT_TRUE(store_.flush());
    store_.setIntegerForKey("day", 2);
    ASSERT_TRUE(store_.flush());

    KeyValueStore backup;
    backup.open(file() + ".bak");
    EXPECT_EQ(backup.getIntegerForKey("day"), 1);
    // Nothing else may be left in the folder, temporary files included.
    EXPECT_EQ(names(), (std::vector<std::string>{"progress.json", "progress.json.bak"}));
}

// Each unreadable form is set aside under a new name and the previous good file is used in its place.
TEST_F(KeyValueStoreTest, DamagedFileIsSetAsideAndTheBackupUsed) {
    const std::vector<std::string> damaged = {
        R"({"day": 7, "coins": 1)",  // truncated mid-write
        "\x01\x02garbage\xff",       // not text at all
        "",                          // emptied
        "[1, 2, 3]",                 // valid JSON but not an object
    };
    for (const auto& text : damaged) {
        // Starts every form from an empty folder, so the set-aside copy gets the plain ".damaged"
        // name each time.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        write(file() + ".bak", R"({"day": 6})");
        write(file(), text);

        KeyValueStore store;
        store.open(file());
        EXPECT_EQ(store.getIntegerForKey("day"), 6) << text;
        EXPECT_EQ(read(file() + ".damaged"), text);
        // The damaged file was moved and not copied, so its old place is free. The flush below
        // then has no current file to turn into a backup, and the one with day 6 stays.
        EXPECT_FALSE(fs::exists(file()));
        EXPECT_FALSE(logged_.empty());

        // The next save writes afresh and leaves both the damaged copy and the good backup alone.
        store.setIntegerForKey("day", 8);
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(read(file() + ".damaged"), text);
        EXPECT_EQ(read(file() + ".bak"), R"({"day": 6})");
    }
}

TEST_F(KeyValueStoreTest, FileDamagedWhileOpenIsSetAsideAtTheNextFlush) {
    store_.open(file());
    store_.setIntegerForKey("day", 1);
    ASSERT_TRUE(store_.flush());
    // The second flush puts day 1 into the backup as well, so there is a good copy to lose when
    // the main file is damaged next.
    ASSERT_TRUE(store_.flush());
    write(file(), "{\"day\": ");
    store_.setIntegerForKey("day", 2);
    // Flush has to look at the file it is about to replace. Moving it to ".bak" unseen would
    // overwrite the last good copy with a broken one.
    ASSERT_TRUE(store_.flush());
    EXPECT_EQ(read(file() + ".damaged"), "{\"day\": ");
    KeyValueStore backup;
    backup.open(file() + ".bak");
    EXPECT_EQ(backup.getIntegerForKey("day"), 1) << "the good backup is kept";
}

// When ".damaged" is taken, a number is added to the name, so the first copy keeps its text.
TEST_F(KeyValueStoreTest, SettingAsideNeverOverwritesAnEarlierDamagedFile) {
    write(file() + ".damaged", "first");
    write(file(), "second");
    store_.open(file());
    EXPECT_EQ(read(file() + ".damaged"), "first");
    EXPECT_EQ(read(file() + ".damaged.1"), "second");
}

// Both files are set aside under their own names and the store goes on empty; nothing is deleted.
TEST_F(KeyValueStoreTest, DamagedFileAndDamagedBackupStartEmpty) {
    write(file(), "{");
    write(file() + ".bak", "{\"day\":");
    store_.open(file());
    EXPECT_FALSE(store_.hasKey("day"));
    EXPECT_EQ(names(), (std::vector<std::string>{"progress.json.bak.damaged", "progress.json.damaged"}));
}

// The main file is gone but its backup is there, so the values come from the backup instead of
// starting empty.
TEST_F(KeyValueStoreTest, MissingFileFallsBackToBackup) {
    write(file() + ".bak", R"({"coins": 30})");
    store_.open(file());
    EXPECT_EQ(store_.getIntegerForKey("coins"), 30);
}

TEST_F(KeyValueStoreTest, FailedFlushIsReportedAndLeavesTheOldFileWhole) {
    write(file(), R"({"day": 3})");
    store_.open(file());
    store_.setIntegerForKey("day", 4);
    // A folder where the temporary file must go makes the write fail at its first step.
    fs::create_directory(file() + ".tmp");
    EXPECT_FALSE(store_.flush());
    EXPECT_FALSE(logged_.empty());
    EXPECT_EQ(read(file()), R"({"day": 3})");

    // With the obstacle gone the same store flushes day 4, so the failed attempt did not lose the
    // values held in memory.
    fs::remove(file() + ".tmp");
    EXPECT_TRUE(store_.flush());
    KeyValueStore reopened;
    reopened.open(file());
    EXPECT_EQ(reopened.getIntegerForKey("day"), 4);
}

TEST_F(KeyValueStoreTest, FlushPastTheFileSizeLimitFailsAndTheProcessGoesOn) {
    write(file(), R"({"day": 3})");
    store_.open(file());
    // Twenty entries of more than ten bytes each come to well over the 64 bytes allowed below,
    // while the old file has just 10.
    for (int i = 0; i < 20; ++i) store_.setIntegerForKey("counter" + std::to_string(i), i);
    // Room for the old file and its backup, not for the new one; past the limit a write would raise a signal
    // that ends the process.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // The soft limit alone is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and the limit restored before anything is checked, since it applies to
    // every file the process writes, a test report among them.
    const bool flushed = store_.flush();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_FALSE(flushed);
    ASSERT_FALSE(logged_.empty());
    EXPECT_NE(logged_.back().find("File too large"), std::string::npos) << logged_.back();
    EXPECT_EQ(read(file()), R"({"day": 3})");
    // The backup had already been made when the write failed, and the unfinished new file was
    // cleared away.
    EXPECT_EQ(names(), (std::vector<std::string>{"progress.json", "progress.json.bak"}));
}

TEST_F(KeyValueStoreTest, FlushIntoAnUnwritableFolderFails) {
    // A plain file stands where the folder should be: nothing can be created under it, whoever runs the test.
    write((folder_ / "blocked").string(), "");
    store_.open((folder_ / "blocked" / "progress.json").string());
    store_.setIntegerForKey("day", 1);
    EXPECT_FALSE(store_.flush());
    EXPECT_FALSE(logged_.empty());
}

// Neither "a" nor "b" exists, so more than one level has to be made.
TEST_F(KeyValueStoreTest, FlushCreatesAMissingDataFolder) {
    const std::string nested = (folder_ / "a" / "b" / "progress.json").string();
    store_.open(nested);
    store_.setBoolForKey("x", true);
    EXPECT_TRUE(store_.flush());
    EXPECT_TRUE(fs::exists(nested));
}

// No path has been given yet, so there is nowhere to write.
TEST_F(KeyValueStoreTest, FlushBeforeOpenFails) { EXPECT_FALSE(store_.flush()); }

}  // namespace
}  // namespace engine
