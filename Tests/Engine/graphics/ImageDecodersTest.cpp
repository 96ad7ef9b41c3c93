/*
 * Builds PNG and PVR CCZ files in memory, decodes them and compares the result with the pixels
 * they were made from. For PNG, a table pairs the samples a file stores with the RGBA colour they
 * must read as, and one loop encodes, decodes and compares each layout. The refusal tests start
 * from a good file, damage a copy at a known offset and expect both a failure and a reason. The
 * pixel values come from fixed formulas, so the stored and the expected side can be computed
 * separately and still agree.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Engine/graphics/ImageDecoders.h"
#include "Tests/Support/ImageFiles.h"

namespace engine {
namespace {

using testing::encodePng;
using testing::encodePvrCcz;
using testing::PngLayout;

// Pixels that differ from their neighbours in every channel, so that a misplaced or mixed-up one shows.
std::vector<uint8_t> pattern(int width, int height, int channels) {
    std::vector<uint8_t> pixels(size_t(width) * height * channels);
    // The steps wrap at 256: byte 7 is 7 * 37 + 11 = 270, stored as 14. The terms in i / 7 and i
    // >> 3 keep the values from running on evenly.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t((i * 37 + (i / 7) * 11) ^ (i >> 3));
    return pixels;
}

// A repeatable sample for one channel of one pixel, wrapped to a byte: level(9, 1) is 261 + 71 +
// 13 = 345, so 89.
uint8_t level(int pixel, int channel) { return uint8_t(pixel * 29 + channel * 71 + (pixel / 9) * 13); }

// Sixteen entries, so that a 4-bit file can use them all; some clear and some half clear.
std::vector<Color4B> palette() {
    std::vector<Color4B> entries;
    // Entries 0, 5, 10 and 15 are clear; the others have alpha 255 - k, from 254 down to 241, so
    // an entry read with its neighbour's alpha shows too.
    for (int k = 0; k < 16; ++k) entries.emplace_back(level(k, 0), level(k, 1), level(k, 2), k % 5 == 0 ? 0 : 255 - k);
    return entries;
}

TEST(PngDecoder, DecodesEveryLayoutToStraightRgba) {
    // A pixel as the file stores it, and the colour it must read as.
    struct Pixel {
        // One element per sample in file order, whatever the bit depth: one for grey or a palette
        // index, two for grey and alpha, four for RGBA.
        std::vector<uint16_t> stored;
        Color4B read;
    };
    auto rgba = [](int i) {
        const uint8_t r = level(i, 0), g = level(i, 1), b = level(i, 2), a = level(i, 3);
        return Pixel{{r, g, b, a}, {r, g, b, a}};
    };
    auto deepRgba = [&](int i) {  // the same at 16 bits: v × 257 reads back as v
        Pixel p = rgba(i);
        // Multiplying by 257 puts the same byte in both halves: 200 becomes 51400, which is
        // 0xC8C8, and its high byte is 200 again.
        for (uint16_t& v : p.stored) v = uint16_t(v * 257);
        return p;
    };
    // The remainder keeps the index within the palette and within the four bits of the smallest
    // indexed layout.
    auto indexed = [](int i) { return Pixel{{uint16_t(i % 16)}, palette()[size_t(i % 16)]}; };
    // The layouts list colour type, bits per sample, interlacing, palette and clear colour, in
    // that order. The colour types are those of PNG: 0 grey, 2 RGB, 3 palette, 4 grey with alpha,
    // 6 RGBA.
    const struct {
        const char* name;
        PngLayout layout;
        std::function<Pixel(int)> pixel;
    } cases[] = {
        {"RGBA", {6, 8}, rgba},
        {"RGB",
         {2, 8},
         [](int i) {
             return Pixel{{level(i, 0), level(i, 1), level(i, 2)}, {level(i, 0), level(i, 1), level(i, 2), 255}};
         }},
        {"grey",
         {0, 8},
         [](int i) {
             return Pixel{{level(i, 0)}, {level(i, 0), level(i, 0), level(i, 0), 255}};
         }},
        {"grey, 1 bit",
         {0, 1},
         [](int i) {
             const uint8_t v = i % 3 == 0 ? 255 : 0;
             // A 1-bit sample is 0 or 1, and 255 & 1 is 1, so the set bit must read back as full
             // white.
             return Pixel{{uint16_t(v & 1)}, {v, v, v, 255}};
         }},
        {"grey and alpha",
         {4, 8},
         [](int i) {
             return Pixel{{level(i, 0), level(i, 3)}, {level(i, 0), level(i, 0), level(i, 0), level(i, 3)}};
         }},
        {"grey, 16 bits",
         {0, 16},
         [](int i) {
             return Pixel{{uint16_t(level(i, 0) * 257)}, {level(i, 0), level(i, 0), level(i, 0), 255}};
         }},
        {"RGBA, 16 bits", {6, 16}, deepRgba},
        {"grey with a clear level",
         {0, 8, false, {}, {76}},
         [](int i) {
             // Every fourth pixel is the clear level; the others are odd, so never it.
             const uint8_t v = i % 4 == 0 ? 76 : level(i, 0) | 1;
             return Pixel{{v}, {v, v, v, uint8_t(i % 4 == 0 ? 0 : 255)}};
         }},
        {"RGB, 16 bits, with a clear colour",
         {2, 16, false, {}, {10 * 257, 20 * 257, 30 * 257}},
         [](int i) {
             const bool clear = i % 4 == 0;
             // Blue is made odd in the ordinary pixels, so it can't be 30 and none of them matches
             // the clear colour by chance.
             const uint8_t r = clear ? 10 : level(i, 0), g = clear ? 20 : level(i, 1), b = clear ? 30 : level(i, 2) | 1;
             return Pixel{{uint16_t(r * 257), uint16_t(g * 257), uint16_t(b * 257)},
                          {r, g, b, uint8_t(clear ? 0 : 255)}};
         }},
        {"palette with transparency", {3, 8, false, palette()}, indexed},
        {"palette, 4 bits, interlaced", {3, 4, true, palette()}, indexed},
        {"RGBA, interlaced", {6, 8, true}, rgba},
        {"RGBA, 16 bits, interlaced", {6, 16, true}, deepRgba},
    };
    // 9 by 10 pixels: every pass of an interlaced file holds some, and rows end inside a byte at 1 and 4 bits.
    const int width = 9, height = 10;
    for (const auto& c : cases) {
        std::vector<uint16_t> stored;
        std::vector<uint8_t> expected;
        for (int i = 0; i < width * height; ++i) {
            const Pixel p = c.pixel(i);
            stored.insert(stored.end(), p.stored.begin(), p.stored.end());
            expected.insert(expected.end(), {p.read.r, p.read.g, p.read.b, p.read.a});
        }
        DecodedImage image;
        std::string why;
        // An assertion, since after a failed decode there would be no pixels worth comparing.
        ASSERT_TRUE(decodePng(encodePng(width, height, c.layout, stored), image, why)) << c.name << ": " << why;
        EXPECT_EQ(image.width, width) << c.name;
        EXPECT_EQ(image.height, height) << c.name;
        EXPECT_FALSE(image.premultiplied) << c.name;
        EXPECT_EQ(image.rgba, expected) << c.name;
    }
}

TEST(PngDecoder, RefusesDamagedCutShortOrOversizedFilesWithAReason) {
    const std::vector<uint8_t> good = encodePng(4, 4, 4, pattern(4, 4, 4));
    auto changed = [&](size_t at) {
        std::vector<uint8_t> file = good;
        // XOR with a nonzero value changes the byte whatever it held, so the damage can't turn out
        // to be no change.
        file[at] ^= 0x5a;
        return file;
    };
    auto cut = [&](size_t bytes) { return std::vector<uint8_t>(good.begin(), good.end() - std::ptrdiff_t(bytes)); };
    const size_t pixelsEnd = good.size() - 12 - 4;  // before the end marker and the pixel chunk's checksum
    // The same pixels carrying texts, each packed small: a long run of one letter.
    auto withNotes = [](std::vector<std::string> notes) {
        const std::vector<uint8_t> pixels = pattern(4, 4, 4);
        // The iterator pair widens the bytes to the 16-bit samples this overload takes; the
        // layout's other fields keep their defaults.
        return encodePng(4, 4, PngLayout{.notes = std::move(notes)}, {pixels.begin(), pixels.end()});
    };
    // Offsets follow the PNG layout. After the 8-byte signature come 8 bytes of chunk length and
    // type, so 8 + 8 + 3 is the low byte of the width. The header chunk takes 4 + 4 + 13 + 4 = 25
    // bytes, so the first 33 bytes hold signature and header alone. The five texts are each one
    // byte under the limit, so it is their sum that must be refused.
    const struct {
        const char* name;
        std::vector<uint8_t> file;
    } cases[] = {
        {"header checksum", changed(8 + 8 + 3)},  // a byte of the width
        {"pixel data", changed(pixelsEnd - 6)},
        {"end marker lost", cut(12)},
        {"cut in the pixels", cut(20)},
        {"only the header", std::vector<uint8_t>(good.begin(), good.begin() + 33)},
        {"too wide", encodePng(kMaxImageSide + 1, 1, 4, pattern(kMaxImageSide + 1, 1, 4))},
        {"too tall", encodePng(1, kMaxImageSide + 1, 4, pattern(1, kMaxImageSide + 1, 4))},
        {"a text past the limit", withNotes({std::string(kMaxPngChunkBytes + 1, 'a')})},
        {"texts past the limit together",
         withNotes(std::vector<std::string>(5, std::string(kMaxPngChunkBytes - 1, 'a')))},
        {"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 0, 0}},
        {"empty", {}},
    };
    DecodedImage image;
    std::string why;
    // The undamaged file, and one with texts within the limits, must decode first; otherwise the
    // refusals below could come from the encoder's output and not from the damage.
    ASSERT_TRUE(decodePng(good, image, why)) << why;
    ASSERT_TRUE(decodePng(withNotes({"painted at dawn", std::string(kMaxPngChunkBytes / 2, 'a')}), image, why)) << why;
    for (const auto& c : cases) {
        // The string is shared by the cases, so an earlier reason would hide a refusal that gives
        // none.
        why.clear();
        EXPECT_FALSE(decodePng(c.file, image, why)) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
    }
}

TEST(PvrCczDecoder, DecodesStraightRgbaTopRowFirst) {
    // Width and height differ, so swapped sides show, and two unlike rows reveal a picture turned
    // upside down.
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
    // Bytes 12 to 15 hold the length with the high byte first, so this makes it at least
    // 0x7f000000. Byte 15, changed in the table below, is its low byte.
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
        // The reason must contain the case's own words, so a file refused for some other fault
        // doesn't pass.
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
    }
}

}  // namespace
}  // namespace engine
