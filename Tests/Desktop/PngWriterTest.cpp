#include <gtest/gtest.h>

#include "Desktop/PngWriter.h"
#include "Engine/graphics/ImageDecoders.h"

namespace desktop {
namespace {

TEST(PngWriter, WhatItWritesDecodesToTheSamePixels) {
    // Rows that differ from the ones above in every channel, with clear and half-clear pixels among them.
    const int width = 7, height = 5;
    std::vector<uint8_t> rgba;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            rgba.insert(rgba.end(), {uint8_t(x * 37 + y * 11), uint8_t(255 - y * 50), uint8_t(x * y * 9),
                                     uint8_t((x + y) % 3 == 0 ? 0 : 128 + y)});
        }
    }
    std::vector<uint8_t> png = encodePng(width, height, rgba.data());
    engine::DecodedImage image;
    std::string why;
    ASSERT_TRUE(engine::decodePng(png, image, why)) << why;
    EXPECT_EQ(image.width, width);
    EXPECT_EQ(image.height, height);
    EXPECT_EQ(image.rgba, rgba);
    EXPECT_TRUE(encodePng(0, 5, rgba.data()).empty());
}

}  // namespace
}  // namespace desktop
