#include <gtest/gtest.h>

#include "Engine/graphics/ImageDecoders.h"
#include "Tests/Support/ImageFiles.h"

namespace engine {
namespace {

using testing::encodePng;
using testing::encodePvrCcz;
using testing::pngChunk;

// Pixels that differ from their left, upper and upper-left neighbours, so every filter predicts something.
std::vector<uint8_t> pattern(int width, int height, int channels) {
    std::vector<uint8_t> pixels(size_t(width) * height * channels);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t((i * 37 + (i / 7) * 11) ^ (i >> 3));
    return pixels;
}

std::vector<uint8_t> withAlpha(const std::vector<uint8_t>& rgb) {
    std::vector<uint8_t> rgba;
    for (size_t i = 0; i < rgb.size(); i += 3) rgba.insert(rgba.end(), {rgb[i], rgb[i + 1], rgb[i + 2], 255});
    return rgba;
}

TEST(PngDecoder, DecodesRgbaAndRgbThroughEveryFilter) {
    const std::vector<std::vector<int>> filterings = {{0}, {1}, {2}, {3}, {4}, {4, 3, 2, 1, 0}};
    for (int channels : {4, 3}) {
        for (const auto& filters : filterings) {
            const std::vector<uint8_t> pixels = pattern(7, 5, channels);
            DecodedImage image;
            std::string why;
            ASSERT_TRUE(decodePng(encodePng(7, 5, channels, pixels, filters), image, why)) << why;
            EXPECT_EQ(image.width, 7);
            EXPECT_EQ(image.height, 5);
            EXPECT_FALSE(image.premultiplied);
            EXPECT_EQ(image.rgba, channels == 4 ? pixels : withAlpha(pixels))
                << channels << " channels, first filter " << filters[0];
        }
    }
}

// A valid 2×2 RGBA file whose header chunk is replaced by one with these fields.
std::vector<uint8_t> withHeader(uint8_t bitDepth, uint8_t colourType, uint8_t interlace, uint32_t width = 2,
                                uint32_t height = 2) {
    std::vector<uint8_t> file = encodePng(2, 2, 4, pattern(2, 2, 4));
    std::vector<uint8_t> header = {uint8_t(width >> 24),
                                   uint8_t(width >> 16),
                                   uint8_t(width >> 8),
                                   uint8_t(width),
                                   uint8_t(height >> 24),
                                   uint8_t(height >> 16),
                                   uint8_t(height >> 8),
                                   uint8_t(height),
                                   bitDepth,
                                   colourType,
                                   0,
                                   0,
                                   interlace};
    std::vector<uint8_t> chunk = pngChunk("IHDR", header);
    std::copy(chunk.begin(), chunk.end(), file.begin() + 8);
    return file;
}

std::vector<uint8_t> withSize(uint32_t width, uint32_t height) { return withHeader(8, 6, 0, width, height); }

TEST(PngDecoder, RefusesWhatItDoesNotReadWithAReason) {
    std::vector<uint8_t> good = encodePng(4, 4, 4, pattern(4, 4, 4));
    std::vector<uint8_t> badCrc = good;
    badCrc[8 + 8 + 3] ^= 1;  // a byte of the header's width
    std::vector<uint8_t> cut(good.begin(), good.end() - 20);
    std::vector<uint8_t> badFilter = encodePng(4, 4, 4, pattern(4, 4, 4), {7});
    std::vector<uint8_t> tooFewRows = encodePng(4, 3, 4, pattern(4, 3, 4));
    std::copy_n(pngChunk("IHDR", {0, 0, 0, 4, 0, 0, 0, 4, 8, 6, 0, 0, 0}).begin(), 25, tooFewRows.begin() + 8);
    const struct {
        const char* name;
        std::vector<uint8_t> file;
        const char* reason;
    } cases[] = {
        {"16-bit", withHeader(16, 6, 0), "bit depth"},
        {"palette", withHeader(8, 3, 0), "colour type"},
        {"grey", withHeader(8, 0, 0), "colour type"},
        {"interlaced", withHeader(8, 6, 1), "interlaced"},
        {"checksum", badCrc, "checksum"},
        {"cut short", cut, "cut short"},
        {"unknown row filter", badFilter, "filter"},
        {"rows missing", tooFewRows, "pixel data"},
        {"zero width", withSize(0, 2), "out of range"},
        {"huge", withSize(100000, 2), "out of range"},
        {"not a PNG", {'G', 'I', 'F', '8'}, "not a PNG"},
    };
    for (const auto& c : cases) {
        DecodedImage image;
        std::string why;
        EXPECT_FALSE(decodePng(c.file, image, why)) << c.name;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
    }
}

TEST(PvrCczDecoder, DecodesStraightRgbaTopRowFirst) {
    const std::vector<uint8_t> pixels = pattern(3, 2, 4);
    DecodedImage image;
    std::string why;
    ASSERT_TRUE(decodePvrCcz(encodePvrCcz(3, 2, pixels), image, why)) << why;
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.rgba, pixels);
    EXPECT_FALSE(image.premultiplied);
}

TEST(PvrCczDecoder, RefusesWhatItDoesNotReadWithAReason) {
    const std::vector<uint8_t> good = encodePvrCcz(2, 2, pattern(2, 2, 4));
    auto changed = [&](size_t at, uint8_t value) {
        auto file = good;
        file[at] = value;
        return file;
    };
    std::vector<uint8_t> cut(good.begin(), good.end() - 8);
    std::vector<uint8_t> huge = good;
    huge[12] = 0x7f;  // unpacked length of about two gigabytes

    const struct {
        const char* name;
        std::vector<uint8_t> file;
        const char* reason;
    } cases[] = {
        {"other method", changed(5, 1), "method"},
        {"cut short", cut, "cut-short"},
        {"unpacked length wrong", changed(15, uint8_t(good[15] + 4)), "texture data"},
        {"unpacked length huge", huge, "out of range"},
        {"not CCZ", {'P', 'V', 'R', 3}, "not a CCZ"},
    };
    for (const auto& c : cases) {
        DecodedImage image;
        std::string why;
        EXPECT_FALSE(decodePvrCcz(c.file, image, why)) << c.name;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
    }
}

}  // namespace
}  // namespace engine
