#include <gtest/gtest.h>

#include "Desktop/Layout.h"

namespace desktop {
namespace {

TEST(Layout, HeldBetweenFourThirdsAndTwentyNinths) {
    struct Case {
        PixelSize window, layout;
    };
    const Case cases[] = {
        {{1136, 640}, {1136, 640}},    // the default window keeps its own shape
        {{1024, 768}, {1024, 768}},    // exactly 4:3
        {{2400, 1080}, {2400, 1080}},  // exactly 20:9
        {{1000, 1000}, {1000, 750}},   // square: cut to 4:3 from the width
        {{640, 1136}, {640, 480}},     // portrait
        {{3000, 1000}, {2222, 1000}},  // 3:1: cut to 20:9 from the height
        {{2560, 1080}, {2400, 1080}},  // 21:9 monitor
        {{1280, 720}, {1280, 720}},    // 16:9
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height);
        EXPECT_EQ(chooseLayout(c.window), c.layout);
    }
}

TEST(Layout, LetterboxCentresTheLargestFittingPicture) {
    struct Case {
        PixelSize layout, window;
        PixelRect picture;
    };
    const Case cases[] = {
        {{1136, 640}, {1136, 640}, {0, 0, 1136, 640}},
        {{1136, 640}, {2272, 1280}, {0, 0, 2272, 1280}},   // twice as large, no bars
        {{1136, 640}, {1136, 800}, {0, 80, 1136, 640}},    // taller window: bars above and below
        {{1136, 640}, {1500, 640}, {182, 0, 1136, 640}},   // wider window: bars left and right
        {{1136, 640}, {568, 640}, {0, 160, 568, 320}},     // narrower: shrinks
        {{1000, 750}, {1000, 1000}, {0, 125, 1000, 750}},  // a square window's 4:3 layout
        {{2222, 1000}, {3000, 1000}, {389, 0, 2222, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height);
        Letterbox box = Letterbox::fit(c.layout, c.window);
        EXPECT_EQ(box.picture, c.picture);
        EXPECT_EQ(box.isIdentity(), c.picture == (PixelRect{0, 0, c.layout.width, c.layout.height}));
    }
}

TEST(Layout, WindowPointsMapIntoTheLayoutAndBack) {
    Letterbox box = Letterbox::fit({1136, 640}, {2272, 1600});  // scale 2, bars of 160 above and below
    EXPECT_EQ(box.toLayout({0, 160}), engine::Vec2(0, 0));
    EXPECT_EQ(box.toLayout({2272, 1440}), engine::Vec2(1136, 640));
    EXPECT_EQ(box.toLayout({1136, 800}), engine::Vec2(568, 320));
    EXPECT_LT(box.toLayout({10, 20}).y, 0);  // on the upper bar: outside the layout
    EXPECT_EQ(box.toWindow(box.toLayout({333, 444})), engine::Vec2(333, 444));
}

}  // namespace
}  // namespace desktop
