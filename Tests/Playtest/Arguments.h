#pragma once
// The flags of one playtest command.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace playtest {

/// A command's flags, "--name value" or a bare "--name", and its plain words (a folder, say), taken one by one by
/// the command; whatever it does not take is an error, so a misspelt flag never passes unnoticed.
class Arguments {
public:
    /// Reads argv[first..argc); false, with the reason, when something cannot be read ("--" alone).
    bool parse(int argc, char** argv, int first, std::string& error);

    /// The first plain word that is not a flag's value, removed; empty when there is none left.
    std::optional<std::string> takeWord();

    /// The value of a flag, removed; empty when the flag is absent.
    std::optional<std::string> take(const std::string& name);
    /// Whether a flag without a value was given, removed.
    bool takeSwitch(const std::string& name);
    /// An integer flag within [low, high]; `fallback` when absent; false, with the reason, when malformed.
    bool takeInt(const std::string& name, int low, int high, int fallback, int& out, std::string& error);
    /// A number of seconds above 0; `fallback` when absent.
    bool takeSeconds(const std::string& name, float fallback, float& out, std::string& error);
    /// True when every flag has been taken; otherwise false, naming the first left over.
    bool finish(std::string& error) const;

private:
    std::map<std::string, std::string> values_;
    std::vector<std::string> switches_;
    std::vector<std::string> words_;
};

}  // namespace playtest
