/*
 * Checks what reaches the log sink from plain lines, failed assertions and missing assets. Each
 * test swaps in a collecting sink for its own scope and reads the lines from it. The counters for
 * assertions and assets run on through the whole process, so they are compared with their value at
 * the start of the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/core/Log.h"

namespace engine {
namespace {

/// Collects every line while it lives, then puts the previous sink back.
struct CollectedLines {
    CollectedLines() {
        // Tag and text arrive as views, so they are copied into strings to outlast the call. The
        // lambda holds this object's address, which must therefore stay put while the sink is
        // installed.
        previous = setLogSink([this](LogLevel level, std::string_view tag, std::string_view line) {
            lines.push_back({level, std::string(tag), std::string(line)});
        });
    }
    ~CollectedLines() { setLogSink(std::move(previous)); }
    struct Line {
        LogLevel level;
        std::string tag, text;
    };
    std::vector<Line> lines;
    LogSink previous;
};

TEST(LogTest, LinesReachTheSinkFormattedWithTheirLevelAndTag) {
    CollectedLines log;
    // The qualification is needed because the local variable log hides the function.
    engine::log("%s: %s", "Aurelvane", "Sigil of Dawn");
    logWith(LogLevel::Warning, "engine", "%d frames", 3);
    // Long enough to overrun a modest fixed buffer; the "!" after it shows that the end arrives
    // too.
    std::string longWord(3000, 'x');
    engine::log("%s!", longWord.c_str());
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0].text, "Aurelvane: Sigil of Dawn");
    EXPECT_EQ(log.lines[0].tag, "main");
    EXPECT_EQ(log.lines[0].level, LogLevel::Info);
    EXPECT_EQ(log.lines[1].text, "3 frames");
    EXPECT_EQ(log.lines[1].level, LogLevel::Warning);
    EXPECT_EQ(log.lines[2].text, longWord + "!");
}

TEST(LogTest, AFailedAssertionIsCountedLoggedAndExecutionGoesOn) {
    CollectedLines log;
    int before = failedAssertionCount();
    bool reached = false;
    ENGINE_ASSERT(1 + 1 == 3, "arithmetic");
    ENGINE_ASSERT(true, "never logged");
    reached = true;
    EXPECT_TRUE(reached);
    EXPECT_EQ(failedAssertionCount(), before + 1);
    // The one failure writes two lines, the message and then the place, and the assertion that
    // holds writes none.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].text, "Assert failed: arithmetic");
    EXPECT_EQ(log.lines[0].level, LogLevel::Error);
    EXPECT_NE(log.lines[1].text.find("function:"), std::string::npos);
}

TEST(LogTest, AMissingAssetIsReportedOnceByName) {
    CollectedLines log;
    int before = missingAssetCount();
    reportMissingAsset("nothing_here.png", "no such file");
    reportMissingAsset("nothing_here.png", "no such file");
    // A different name is reported anew, so three calls make two reports.
    reportMissingAsset("nothing_there.png", "damaged");
    EXPECT_EQ(missingAssetCount(), before + 2);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].text.find("nothing_here.png"), std::string::npos);
}

}  // namespace
}  // namespace engine
