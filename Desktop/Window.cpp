/*
 * Opens the game's window with its renderer and settles whether the display's refresh can pace the
 * frames. open() reports failure as null plus a message, and the destructor undoes however much
 * had been set up by then. Sizes come in two units, the window's own and the renderer's pixels,
 * which differ on high-density displays; toPixels converts between them.
 */
#include "Desktop/Window.h"

#include <fmt/format.h>

namespace desktop {

namespace {

// A variable that is set but empty counts as unset.
bool isSet(const char* variable) { return variable && variable[0]; }

// Vertical sync keeps 60 frames a second only on a display that refreshes at about that rate.
bool displayRunsAt60(SDL_Window* window) {
    SDL_DisplayMode mode;
    // SDL gives the rate as a whole number, so 59.94 Hz may arrive as 59 or 60. An unknown rate is
    // 0 and fails the test.
    return SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate >= 59 && mode.refresh_rate <= 61;
}

}  // namespace

std::string displayProblem(const char* x11Display, const char* waylandDisplay, const char* videoDriver) {
    // With nothing to show on, SDL would quietly draw off screen; a player is better told.
    if (isSet(x11Display) || isSet(waylandDisplay) || isSet(videoDriver)) return {};
    return "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); "
           "set SDL_VIDEODRIVER=offscreen to run without one";
}

std::unique_ptr<Window> Window::open(const std::string& title, PixelSize size, bool fullscreen, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = fmt::format("cannot start video: {}", SDL_GetError());
        return nullptr;
    }
    // Made only once video has started, because its destructor shuts video down again. From here
    // each early return cleans up through it.
    std::unique_ptr<Window> window(new Window);
    Uint32 flags = SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (!window->window_) {
        error = fmt::format("cannot open a window: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window->window_, 320, 240);
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The second try asks for nothing special, so SDL may pick any renderer that works, a software
    // one included.
    if (!window->renderer_) window->renderer_ = SDL_CreateRenderer(window->window_, -1, 0);
    if (!window->renderer_) {
        error = fmt::format("cannot draw in the window: {}", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    // Asks the renderer what it got, since vertical sync may be refused and the second try does
    // not request it.
    bool vsync = SDL_GetRendererInfo(window->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    window->pacedByDisplay_ = vsync && displayRunsAt60(window->window_);
    // At 144 Hz vertical sync would let through 144 frames a second, so it is turned off.
    if (vsync && !window->pacedByDisplay_) SDL_RenderSetVSync(window->renderer_, 0);
    return window;
}

Window::~Window() {
    // The renderer draws into the window, so it goes first, and the video system last.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize Window::size() const {
    PixelSize size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

PixelSize Window::pixelSize() const {
    PixelSize size;
    if (SDL_GetRendererOutputSize(renderer_, &size.width, &size.height) != 0) return this->size();
    return size;
}

engine::Vec2 Window::toPixels(engine::Vec2 windowPoint) const {
    PixelSize points = size(), pixels = pixelSize();
    // Avoids dividing by zero. With a window 800 wide and 1600 pixels across, x = 100 becomes 200.
    if (points.width <= 0 || points.height <= 0) return windowPoint;
    return {windowPoint.x * float(pixels.width) / float(points.width),
            windowPoint.y * float(pixels.height) / float(points.height)};
}

void Window::setIcon(const engine::DecodedImage& icon) {
    // The surface only lends SDL the pixels, which it copies.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.rgba.data()), icon.width,
                                                              icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void Window::toggleFullscreen() {
    SDL_SetWindowFullscreen(window_, isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// SDL's desktop flag includes the plain fullscreen bit, so either kind of full screen counts.
bool Window::isFullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

}  // namespace desktop
