/*
 * Checks that a missing display is reported unless a display or a driver is named, and that an
 * off-screen window opens at the asked size, closes, and opens again in the same process.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Desktop/Window.h"
#include "Tests/Desktop/PinnedLibraries.h"

namespace desktop {
namespace {

TEST(Window, WithoutADisplayOnlyANamedDriverMayOpenOne) {
    EXPECT_NE(displayProblem(nullptr, nullptr, nullptr), "");
    // Empty strings count the same as null ones; an empty answer means there is no problem.
    EXPECT_NE(displayProblem("", "", ""), "");
    EXPECT_EQ(displayProblem(":0", nullptr, nullptr), "");
    EXPECT_EQ(displayProblem(nullptr, "wayland-0", nullptr), "");
    EXPECT_EQ(displayProblem(nullptr, nullptr, "offscreen"), "");
    EXPECT_NE(displayProblem(nullptr, nullptr, nullptr).find("SDL_VIDEODRIVER=offscreen"), std::string::npos);
}

TEST(Window, OpensOffScreenAtTheAskedSizeAndClosesCleanly) {
    // The final 0 keeps a driver that is already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    for (int round = 0; round < 2; ++round) {  // a second window after the first has gone
        std::string error;
        auto window = Window::open("window test", {1136, 640}, false, error);
        ASSERT_TRUE(window) << error;
        testing_support::pinLoadedLibraries();
        EXPECT_EQ(window->size(), (PixelSize{1136, 640}));
        EXPECT_EQ(window->pixelSize(), (PixelSize{1136, 640}));
        EXPECT_EQ(window->toPixels({10, 20}), engine::Vec2(10, 20));
        EXPECT_FALSE(window->isFullscreen());
        EXPECT_NE(SDL_GetWindowFlags(window->sdlWindow()) & SDL_WINDOW_RESIZABLE, 0u);
        // The window has to go before the check: closing it is what shuts SDL's video down.
        window.reset();
        EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    }
    SDL_Quit();
}

}  // namespace
}  // namespace desktop
