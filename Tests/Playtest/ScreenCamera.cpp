#include "Tests/Playtest/ScreenCamera.h"

#include <cstdlib>
#include <filesystem>

#include "Desktop/SdlRenderPort.h"
#include "Desktop/Window.h"
#include "Engine/scene/Director.h"
#include "Tests/Desktop/PinnedLibraries.h"
#include "Tests/Support/HeadlessHost.h"

namespace playtest {

ScreenCamera::ScreenCamera(desktop::PixelSize size) {
    // Never a window on the player's desktop: the pictures are drawn off screen whatever display there is.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window_ = desktop::Window::open("gallery", size, false, error_);
    if (!window_) return;
    desktop::testing_support::pinLoadedLibraries();
    const desktop::PixelSize drawn = window_->pixelSize();
    if (drawn != size) {
        error_ = "the off-screen window came out " + std::to_string(drawn.width) + "x" + std::to_string(drawn.height) +
                 ", not the size asked for";
        return;
    }
    port_ = std::make_unique<desktop::SdlRenderPort>(window_->renderer(), size);
}

ScreenCamera::~ScreenCamera() {
    port_.reset();
    window_.reset();
}

bool ScreenCamera::keep(engine::testing::HeadlessHost& host, const std::string& path) {
    if (!port_) return false;
    std::error_code error;
    std::filesystem::remove(path, error);
    // The frame is saved as it is presented, before the window's buffer is swapped away.
    port_->requestScreenshot(path);
    host.director().setRenderPort(port_.get());
    host.step();
    host.director().setRenderPort(&host.renderPort());
    return std::filesystem::file_size(path, error) > 0 && !error;
}

}  // namespace playtest
