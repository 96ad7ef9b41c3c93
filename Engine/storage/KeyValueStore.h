#pragma once
// The key-value settings store: integers and booleans by key, kept in one flat JSON object in a file.

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

/// The store of one process. A flush writes a temporary file, syncs it and renames it over the old one, keeping
/// the previous good file beside it ("progress.json.bak"), and writes a checksum of the values with them (the
/// member "#checksum", a name kept for it). A file that cannot be parsed, or whose checksum does not match its
/// values, is set aside (renamed with ".damaged"), never overwritten, and the previous good one is used. A failed
/// flush is reported (logged and returned) and the old file stays whole.
class KeyValueStore {
public:
    static KeyValueStore* getInstance();
    static void destroyInstance();

    /// The file behind the store; reading happens here. The host sets it before the game starts.
    void open(const std::string& filePath);
    const std::string& getFilePath() const { return path_; }

    /// A value of the wrong kind reads as missing.
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    void setIntegerForKey(const std::string& key, int value);
    void setBoolForKey(const std::string& key, bool value);
    void deleteValueForKey(const std::string& key);
    bool hasKey(const std::string& key) const;
    /// Writes the store out; false, with a logged reason, when it could not.
    bool flush();

private:
    using Entry = std::variant<int, bool>;
    std::string path_;
    std::map<std::string, Entry> values_;
};

}  // namespace engine
