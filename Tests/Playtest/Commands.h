#pragma once
// The playtest driver's commands. Each takes its flags and returns the process's exit status.

#include <optional>
#include <string>

#include "Tests/Playtest/Arguments.h"
#include "Tests/Support/ImageFiles.h"

namespace playtest {

/// Exit statuses: every check held, a check failed, the command line was wrong.
inline constexpr int EXIT_PASSED = 0;
inline constexpr int EXIT_FAILED = 1;
inline constexpr int EXIT_USAGE = 2;

/// Says on the standard error what is wrong with a command's line, as "playtest COMMAND: ERROR"; EXIT_USAGE.
int usageError(const char* command, const std::string& error);

/// Prints a line of a run at once, so that a run stopped midway shows how far it got.
void say(const std::string& line);

/// The data folder and the switch that a command playing from a launch takes last: `--data-dir DIR`, or a new
/// temporary folder (never the player's own) that lives as long as this; and `--verbose`.
class RunFolder {
public:
    /// Takes both, then checks that no flag is left over; false, with the reason, otherwise.
    bool take(Arguments& args, std::string& error);
    const std::string& path() const { return path_; }
    bool verbose() const { return verbose_; }

private:
    std::optional<engine::testing::TemporaryFolder> temporary_;
    std::string path_;
    bool verbose_ = false;
};

/// Plays one day from a prepared saved game (DayCommand.cpp).
int runDay(Arguments& args);
/// The way between days by touch, a restart and a reset (LoopCommand.cpp).
int runLoop(Arguments& args);
/// The first day of a new game, its tutorial followed straight or by a detour (TutorialCommand.cpp).
int runTutorial(Arguments& args);
/// Days played one after another from a new game, shopping with what they pay (CampaignCommand.cpp).
int runCampaign(Arguments& args);

/// Fingers, keys, the life cycle and frame times at random; then the game must answer and its save load
/// (MonkeyCommand.cpp).
int runMonkey(Arguments& args);

/// Keeps a picture of every screen, panel, shop page, map, spell and boss (GalleryCommand.cpp).
int runGallery(Arguments& args);

/// Measures the game's speed and memory and prints each figure (BenchCommand.cpp).
int runBench(Arguments& args);

}  // namespace playtest
