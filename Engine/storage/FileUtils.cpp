/*
 * Turns file names into paths under the assets root and reads whole files through them. Lookups
 * that succeed in the search are cached by name, and changing the root or the folder list empties
 * that cache.
 */
#include "Engine/storage/FileUtils.h"

#include <filesystem>
#include <fstream>

#include "Engine/core/Singleton.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The error_code overload makes a path that cannot be examined count as not a file instead of
// throwing.
bool isRegularFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// Opening at the end lets tellg give the size before the seek back to the start. An empty path, as
// a failed lookup returns, gives false; an empty file gives true with `out` emptied. After a short
// read `out` is already resized, so use it only on true.
template <class Container>
bool readWhole(const std::string& path, Container& out) {
    if (path.empty()) return false;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    out.resize(size_t(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(out.data()), size);
    return in.gcount() == size;
}

}  // namespace

FileUtils* FileUtils::getInstance() { return Singleton<FileUtils>::get(); }

void FileUtils::destroyInstance() { Singleton<FileUtils>::destroy(); }

void FileUtils::setAssetsRoot(std::string root) {
    root_ = root.empty() ? "." : std::move(root);
    found_.clear();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    // A folder already listed keeps its place, even when `front` is set.
    for (const auto& known : searchPaths_)
        if (known == path) return;
    searchPaths_.insert(front ? searchPaths_.begin() : searchPaths_.end(), path);
    found_.clear();
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    searchPaths_ = std::move(paths);
    found_.clear();
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    const fs::path asGiven(name);
    // An absolute name, or one that already starts from the root, needs no search.
    const bool rooted = root_ != "." && name.starts_with(root_ + "/");
    if (asGiven.is_absolute() || rooted) return isRegularFile(asGiven) ? name : std::string();
    // A cached path is returned without looking at the disk again. Misses are not stored, so a
    // file created later can still be found.
    if (auto known = found_.find(name); known != found_.end()) return known->second;
    for (const auto& folder : searchPaths_) {
        const fs::path candidate = fs::path(root_) / folder / asGiven;
        // Normalising drops the "." of the default root: "./img/a.png" is stored and returned as
        // "img/a.png".
        if (isRegularFile(candidate)) return found_[name] = candidate.lexically_normal().string();
    }
    // The root itself is always the last place looked.
    const fs::path atRoot = fs::path(root_) / asGiven;
    if (!isRegularFile(atRoot)) return {};
    return found_[name] = atRoot.lexically_normal().string();
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

bool FileUtils::getContents(const std::string& name, std::vector<uint8_t>& out) const {
    return readWhole(fullPathForFilename(name), out);
}

bool FileUtils::getContents(const std::string& name, std::string& out) const {
    return readWhole(fullPathForFilename(name), out);
}

}  // namespace engine
