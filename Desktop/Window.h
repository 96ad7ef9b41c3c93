#pragma once
// The game's window and the renderer that draws into it. The window is resizable and can switch between a
// window and the full screen; the frame rate is kept by the display's vertical sync when the display runs at
// 60 Hz, and by the host's own clock otherwise.

#include <SDL.h>

#include <memory>
#include <string>

#include "Desktop/Layout.h"
#include "Engine/graphics/ImageDecoders.h"

namespace desktop {

/// Why no window can be opened here: no display to show it on, unless a video driver was named
/// (SDL_VIDEODRIVER=offscreen draws without one). Empty when a window can be tried.
std::string displayProblem(const char* x11Display, const char* waylandDisplay, const char* videoDriver);

class Window {
public:
    /// Opens a window of the given size, or full screen; null, with the reason in `error`, when it cannot.
    static std::unique_ptr<Window> open(const std::string& title, PixelSize size, bool fullscreen, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The window and its renderer, both owned.
    SDL_Window* sdlWindow() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    /// The size in the units of mouse events.
    PixelSize size() const;
    /// The size in drawn pixels (larger than size() on a high-density screen).
    PixelSize pixelSize() const;
    /// A point of a mouse event in drawn pixels.
    engine::Vec2 toPixels(engine::Vec2 windowPoint) const;

    /// The picture the window carries in its title bar and the desktop's task list.
    void setIcon(const engine::DecodedImage& icon);

    /// Switches between the window and the whole screen (at the desktop's resolution, not a mode change).
    void toggleFullscreen();
    bool isFullscreen() const;
    /// True when presenting waits for a 60 Hz display, so the host need not keep time itself.
    bool pacedByDisplay() const { return pacedByDisplay_; }

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool pacedByDisplay_ = false;
};

}  // namespace desktop
