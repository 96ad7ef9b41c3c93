#include "Engine/storage/KeyValueStore.h"

#include <jansson.h>
#include <zlib.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "Engine/core/Log.h"
#include "Engine/core/Singleton.h"
#include "Engine/storage/AtomicFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTag = "storage";

using Json = std::unique_ptr<json_t, decltype(&json_decref)>;
using Entries = std::map<std::string, std::variant<int, bool>>;

std::string backupPathOf(const std::string& path) { return path + ".bak"; }

// A digest of the entries, written beside them under a name no caller uses, so that a file garbled into other valid
// JSON (a letter of a name or a digit of a value changed, a member lost) is known as damaged. It is taken over a
// text of our own, not the JSON, so that it does not hang on how the JSON is laid out. A file without one (written
// by hand) is taken as it stands.
constexpr const char* kChecksumKey = "#checksum";

int checksumOf(const Entries& entries) {
    std::string text;
    for (const auto& [key, entry] : entries) {
        if (key == kChecksumKey) continue;
        text += key;
        text += std::holds_alternative<bool>(entry) ? (std::get<bool>(entry) ? "=true\n" : "=false\n")
                                                    : "=" + std::to_string(std::get<int>(entry)) + "\n";
    }
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(text.data()), uInt(text.size()));
    return int(crc & 0x7fffffff);
}

std::optional<std::string> readFile(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

// The entries of a stored object; null when the text is not one JSON object. Members of other kinds, and
// integers outside int's range, are left out: they read as missing.
std::optional<Entries> parse(const std::string& text) {
    json_error_t error;
    Json root(json_loadb(text.data(), text.size(), 0, &error), &json_decref);
    if (!root || !json_is_object(root.get())) return std::nullopt;
    Entries entries;
    const char* key;
    json_t* value;
    json_object_foreach(root.get(), key, value) {
        if (json_is_boolean(value)) {
            entries[key] = bool(json_is_true(value));
        } else if (json_is_integer(value)) {
            const json_int_t n = json_integer_value(value);
            if (n >= INT_MIN && n <= INT_MAX) entries[key] = int(n);
        }
    }
    if (json_object_get(root.get(), kChecksumKey)) {
        const auto stored = entries.find(kChecksumKey);
        if (stored == entries.end() || !std::holds_alternative<int>(stored->second) ||
            std::get<int>(stored->second) != checksumOf(entries)) {
            return std::nullopt;
        }
        entries.erase(stored);
    }
    return entries;
}

std::string serialise(const Entries& entries) {
    Json root(json_object(), &json_decref);
    json_object_set_new(root.get(), kChecksumKey, json_integer(checksumOf(entries)));
    for (const auto& [key, entry] : entries) {
        if (key == kChecksumKey) continue;
        json_t* value = std::holds_alternative<bool>(entry) ? json_boolean(std::get<bool>(entry))
                                                            : json_integer(std::get<int>(entry));
        json_object_set_new(root.get(), key.c_str(), value);
    }
    std::unique_ptr<char, decltype(&free)> text(json_dumps(root.get(), JSON_INDENT(2)), &free);
    return std::string(text ? text.get() : "{}") + "\n";
}

// Moves a file that cannot be parsed out of the way under a name not yet taken, so nothing is ever lost.
void setAside(const std::string& path) {
    std::string target = path + ".damaged";
    std::error_code ec;
    for (int n = 1; fs::exists(target, ec); ++n) target = path + ".damaged." + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec)
        logWith(LogLevel::Error, kTag, "cannot set aside damaged %s: %s", path.c_str(), ec.message().c_str());
    else
        logWith(LogLevel::Warning, kTag, "%s could not be read and was kept as %s", path.c_str(), target.c_str());
}

// Loads the entries of one file. A missing file gives nothing; a damaged one is set aside and gives nothing.
std::optional<Entries> load(const std::string& path) {
    const auto text = readFile(path);
    if (!text) return std::nullopt;
    auto entries = parse(*text);
    if (!entries) setAside(path);
    return entries;
}

}  // namespace

KeyValueStore* KeyValueStore::getInstance() { return Singleton<KeyValueStore>::get(); }

void KeyValueStore::destroyInstance() { Singleton<KeyValueStore>::destroy(); }

void KeyValueStore::open(const std::string& filePath) {
    path_ = filePath;
    values_.clear();
    if (auto entries = load(path_)) {
        values_ = std::move(*entries);
    } else if (auto previous = load(backupPathOf(path_))) {
        logWith(LogLevel::Warning, kTag, "using the previous good copy of %s", path_.c_str());
        values_ = std::move(*previous);
    }
}

int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const bool* value = std::get_if<bool>(&it->second);
    return value ? *value : defaultValue;
}

void KeyValueStore::setIntegerForKey(const std::string& key, int value) { values_[key] = value; }

void KeyValueStore::setBoolForKey(const std::string& key, bool value) { values_[key] = value; }

void KeyValueStore::deleteValueForKey(const std::string& key) { values_.erase(key); }

bool KeyValueStore::hasKey(const std::string& key) const { return values_.count(key) != 0; }

bool KeyValueStore::flush() {
    if (path_.empty()) {
        logWith(LogLevel::Error, kTag, "cannot save: no file was opened");
        return false;
    }
    std::error_code ec;
    const fs::path folder = fs::path(path_).parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);

    std::string error;
    // The file on disk becomes the backup while it is still good; one damaged since it was read is set aside, so
    // that a bad file never replaces a good backup and is never overwritten.
    if (const auto current = readFile(path_)) {
        if (!parse(*current))
            setAside(path_);
        else if (!writeFileAtomically(backupPathOf(path_), *current, error))
            logWith(LogLevel::Warning, kTag, "cannot keep a backup: %s", error.c_str());
    }

    if (!writeFileAtomically(path_, serialise(values_), error)) {
        logWith(LogLevel::Error, kTag, "cannot save: %s", error.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
