/*
 * Sorts a command line into named values, bare switches and plain words, then hands them out,
 * removing each as it is taken. The order of calls matters: parse first, then the takes, and
 * finish last, since it reports whatever is still there.
 */
#include "Tests/Playtest/Arguments.h"

#include <algorithm>
#include <cstdlib>

namespace playtest {

bool Arguments::parse(int argc, char** argv, int first, std::string& error) {
    for (int i = first; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            error = "unexpected argument '" + arg + "'";
            return false;
        }
        // Only a double dash marks a flag, so "-5" is a plain word, or a value when it follows a
        // flag.
        if (arg.rfind("--", 0) != 0) {
            words_.push_back(arg);
            continue;
        }
        const std::string name = arg.substr(2);
        // A flag claims the next argument unless that starts with "--": "--count 3 out" stores
        // count = 3 and the word "out". A plain word therefore has to stand before a bare switch,
        // not right after it.
        if (i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0) {
            // The increment skips the value just used. If a flag is repeated, the last value wins.
            values_[name] = argv[++i];
        } else {
            switches_.push_back(name);
        }
    }
    return true;
}

std::optional<std::string> Arguments::take(const std::string& name) {
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    // Copied before the erase, which invalidates the iterator.
    std::string value = it->second;
    values_.erase(it);
    return value;
}

std::optional<std::string> Arguments::takeWord() {
    if (words_.empty()) return std::nullopt;
    std::string word = words_.front();
    words_.erase(words_.begin());
    return word;
}

bool Arguments::takeSwitch(const std::string& name) {
    auto it = std::find(switches_.begin(), switches_.end(), name);
    if (it == switches_.end()) return false;
    switches_.erase(it);
    return true;
}

bool Arguments::takeInt(const std::string& name, int low, int high, int fallback, int& out, std::string& error) {
    const std::optional<std::string> text = take(name);
    // A flag given without its value is stored as a switch, so it also gets the fallback here and
    // is left for finish to report.
    if (!text) {
        out = fallback;
        return true;
    }
    char* end = nullptr;
    const long value = std::strtol(text->c_str(), &end, 10);
    // An empty text leaves end at the terminator and needs its own test; "12x" stops at the x. The
    // range check comes before the cast, so the value fits an int.
    if (text->empty() || *end != '\0' || value < low || value > high) {
        error = "--" + name + " wants a whole number from " + std::to_string(low) + " to " + std::to_string(high);
        return false;
    }
    out = int(value);
    return true;
}

bool Arguments::takeSeconds(const std::string& name, float fallback, float& out, std::string& error) {
    const std::optional<std::string> text = take(name);
    if (!text) {
        out = fallback;
        return true;
    }
    char* end = nullptr;
    const float value = std::strtof(text->c_str(), &end);
    // Written as a negation so that NaN, for which every comparison is false, is refused too.
    if (text->empty() || *end != '\0' || !(value > 0)) {
        error = "--" + name + " wants a number of seconds above 0";
        return false;
    }
    out = value;
    return true;
}

bool Arguments::finish(std::string& error) const {
    if (!words_.empty()) {
        error = "unexpected argument '" + words_.front() + "'";
        return false;
    }
    if (!values_.empty()) {
        // The map is sorted, so the flag named is the first by name, not the first typed.
        error = "unknown flag --" + values_.begin()->first;
        return false;
    }
    if (!switches_.empty()) {
        error = "unknown flag, or a flag without its value: --" + switches_.front();
        return false;
    }
    return true;
}

}  // namespace playtest
