#pragma once
// Writes RGBA8 pictures as PNG files: screenshots of the game for people and for the playtest gallery.

#include <cstdint>
#include <string>
#include <vector>

namespace desktop {

/// The PNG bytes of an 8-bit RGBA picture, top row first, tightly packed; empty for an empty picture.
std::vector<uint8_t> encodePng(int width, int height, const uint8_t* rgba);

/// Writes the picture to a PNG file; false, with a logged reason, when it could not.
bool writePng(const std::string& path, int width, int height, const uint8_t* rgba);

}  // namespace desktop
