#pragma once
// Writers of small picture files in the formats the layer reads, so tests can make the exact files they need.

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/core/Color.h"

namespace engine::testing {

/// How a PNG stores its pixels.
struct PngLayout {
    int colourType = 6;  ///< 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
    int bitDepth = 8;    ///< 1, 2, 4, 8 or 16 bits a sample, as the colour type allows
    bool interlaced = false;
    std::vector<Color4B> palette;    ///< a palette file's entries; their alpha goes into its transparency chunk
    std::vector<uint16_t> clearKey;  ///< a grey or RGB file's one clear colour, as its samples; none when empty
    std::vector<std::string> notes;  ///< texts the file carries beside its pixels, each packed in its own chunk
};

/// A PNG of that layout. `samples` holds each pixel's values in the file's order (a palette index; grey; grey
/// and alpha; RGB; RGBA), top row first, each below 2 to the bit depth.
std::vector<uint8_t> encodePng(int width, int height, const PngLayout& layout, const std::vector<uint16_t>& samples);
/// A PNG of 8-bit RGB (3 channels) or RGBA (4), top row first.
std::vector<uint8_t> encodePng(int width, int height, int channels, const std::vector<uint8_t>& pixels);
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
