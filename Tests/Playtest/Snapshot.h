#pragma once
// What a saved game holds, as one line of text, so that two can be compared.

#include <string>

class PlayerState;

namespace playtest {

/// The day, the balances, every item owned with its level, what is equipped, and the tours and arrival
/// dialogues played: all a restart must find again, and a reset must take away.
std::string describeProgress(const PlayerState& player);

/// The first place where two descriptions differ, for a failure's line.
std::string firstDifference(const std::string& expected, const std::string& found);

}  // namespace playtest
