#pragma once
// Writers of small picture files in the formats the bake produces, so tests can make the exact bytes they need.

#include <cstdint>
#include <string>
#include <vector>

namespace engine::testing {

/// A PNG of 8-bit RGB (3 channels) or RGBA (4); row y is predicted with filter rowFilters[y % size] (0 to 4).
std::vector<uint8_t> encodePng(int width, int height, int channels, const std::vector<uint8_t>& pixels,
                               const std::vector<int>& rowFilters = {0});
/// One chunk of a PNG file, with its length and checksum.
std::vector<uint8_t> pngChunk(const std::string& type, const std::vector<uint8_t>& data);
/// A ".pvr.ccz" of RGBA8 pixels, top row first.
std::vector<uint8_t> encodePvrCcz(int width, int height, const std::vector<uint8_t>& rgba);

/// Writes bytes (or text) to a file, making its folders.
void writeFile(const std::string& path, const std::vector<uint8_t>& bytes);
void writeFile(const std::string& path, const std::string& text);

/// A fresh folder under the system's temporary folder, removed with the object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace engine::testing
