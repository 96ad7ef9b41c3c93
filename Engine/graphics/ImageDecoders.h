#pragma once
// Decoders of the two kinds of picture file the game reads: PNG, and the zlib-wrapped PVR texture of the sheets.
// Each gives tightly packed RGBA8 pixels, top row first, or refuses with the reason in words.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Pixels decoded from a file.
struct DecodedImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  ///< width × height × 4 bytes, top row first
    bool premultiplied = false;
};

/// The largest side accepted, in pixels: far above any sheet, low enough that a damaged header cannot ask for
/// gigabytes.
inline constexpr int kMaxImageSide = 8192;
/// The most a PNG may carry beside its pixels (texts, a colour profile and such), in bytes once inflated: in one
/// chunk, and in all of them together. Far above what a painter's file holds, low enough that a few kilobytes of
/// packed text cannot ask for gigabytes.
inline constexpr size_t kMaxPngChunkBytes = size_t(4) << 20;
inline constexpr size_t kMaxPngSideDataBytes = size_t(16) << 20;

/// Whether the bytes start as a PNG file does.
bool looksLikePng(const std::vector<uint8_t>& file);
/// Whether the bytes start as a zlib-wrapped PVR texture does.
bool looksLikePvrCcz(const std::vector<uint8_t>& file);

/// Decodes a PNG of any colour type, bit depth and interlacing; false with `why` set for a damaged or cut-short
/// file, one with a side beyond kMaxImageSide, or one carrying more than the limits above beside its pixels.
bool decodePng(const std::vector<uint8_t>& file, DecodedImage& out, std::string& why);
/// Decodes a ".pvr.ccz" holding one RGBA8888 surface; false with `why` set otherwise.
bool decodePvrCcz(const std::vector<uint8_t>& file, DecodedImage& out, std::string& why);

/// Reads a picture through FileUtils by its name and decodes it by its first bytes; false, with the reason,
/// when it is missing or cannot be decoded.
bool readImage(const std::string& file, DecodedImage& out, std::string& why);

}  // namespace engine
