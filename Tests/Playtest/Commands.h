#pragma once
// The playtest driver's commands. Each takes its flags and returns the process's exit status.

#include "Tests/Playtest/Arguments.h"

namespace playtest {

/// Exit statuses: every check held, a check failed, the command line was wrong.
inline constexpr int EXIT_PASSED = 0;
inline constexpr int EXIT_FAILED = 1;
inline constexpr int EXIT_USAGE = 2;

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
