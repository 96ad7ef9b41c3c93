#pragma once
// Files by name through the search paths, under one assets root.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils* getInstance();
    static void destroyInstance();

    /// The folder that search paths are relative to (the host's --assets).
    void setAssetsRoot(std::string root);
    const std::string& getAssetsRoot() const { return root_; }
    /// Appends a search folder, relative to the assets root; the search list keeps its order.
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    void setSearchPaths(std::vector<std::string> paths);
    /// The full path of a name found in the first search folder that has it (an absolute or rooted name is
    /// taken as it is); empty when no folder has it. A name found is remembered until the root or the folders
    /// change, so that a sound played every few frames does not search the disk each time.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    /// The whole file; false when it cannot be read.
    bool getContents(const std::string& name, std::vector<uint8_t>& out) const;
    bool getContents(const std::string& name, std::string& out) const;

private:
    std::string root_ = ".";
    std::vector<std::string> searchPaths_;
    mutable std::unordered_map<std::string, std::string> found_;
};

}  // namespace engine
