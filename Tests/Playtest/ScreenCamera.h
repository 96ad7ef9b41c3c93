#pragma once
// The desktop's renderer, on a window that nobody sees, as a camera for the headless game: one frame of the running
// scene drawn exactly as a player's screen would show it, kept as a PNG.

#include <memory>
#include <string>

#include "Desktop/Layout.h"

namespace desktop {
class SdlRenderPort;
class Window;
}  // namespace desktop
namespace engine::testing {
class HeadlessHost;
}

namespace playtest {

class ScreenCamera {
public:
    /// Opens an off-screen window of `size` pixels; check ready() for whether it could.
    explicit ScreenCamera(desktop::PixelSize size);
    ~ScreenCamera();
    ScreenCamera(const ScreenCamera&) = delete;
    ScreenCamera& operator=(const ScreenCamera&) = delete;

    /// Whether the window and its renderer are there; when not, error() says why.
    bool ready() const { return port_ != nullptr; }
    const std::string& error() const { return error_; }

    /// Runs one frame of the host (1/60 s) drawn on the camera's screen, and writes it to `path`. The host's own
    /// port draws the frames before and after. False when the picture could not be read back or written.
    bool keep(engine::testing::HeadlessHost& host, const std::string& path);

private:
    std::unique_ptr<desktop::Window> window_;
    std::unique_ptr<desktop::SdlRenderPort> port_;
    std::string error_;
};

}  // namespace playtest
