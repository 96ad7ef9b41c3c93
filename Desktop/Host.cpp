#include "Desktop/Host.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "Desktop/DesktopShell.h"
#include "Desktop/InputRouter.h"
#include "Desktop/MixerAudioPort.h"
#include "Desktop/SdlRenderPort.h"
#include "Desktop/Window.h"
#include "Engine/audio/Audio.h"
#include "Engine/bridge/Bridge.h"
#include "Engine/core/Log.h"
#include "Engine/graphics/SpriteFrame.h"
#include "Engine/graphics/Texture.h"
#include "Engine/input/KeySticks.h"
#include "Engine/scene/Application.h"
#include "Engine/scene/Director.h"
#include "Engine/storage/FileUtils.h"
#include "Engine/storage/KeyValueStore.h"
#include "Engine/text/Font.h"

namespace desktop {

namespace {

constexpr const char* kWindowIcon = "icons/aurelvane_64.png";
constexpr float kLongestFrame = 0.1f;   // seconds a frame may count for, however long it took
constexpr int kBackgroundWakeMs = 100;  // how often the sleeping loop looks for a stop request

using Clock = std::chrono::steady_clock;

void logError(const std::string& what) { engine::logWith(engine::LogLevel::Error, "desktop", "%s", what.c_str()); }

/// With --verbose, every ten seconds of frames: how many ran, and the mean and worst time one took from its
/// input to its drawing handed over (the wait for the next frame's time left out).
class FrameTimes {
public:
    void add(Clock::duration work) {
        if (!engine::verboseLogging()) return;
        const double ms = std::chrono::duration<double, std::milli>(work).count();
        const Clock::time_point now = Clock::now();
        if (frames_ == 0) since_ = now;
        ++frames_;
        total_ += ms;
        worst_ = std::max(worst_, ms);
        const double seconds = std::chrono::duration<double>(now - since_).count();
        if (seconds < kReportSeconds) return;
        engine::logWith(engine::LogLevel::Debug, "desktop", "%d frames in %.1f s: %.2f ms a frame, worst %.2f ms",
                        frames_, seconds, total_ / frames_, worst_);
        frames_ = 0;
        total_ = worst_ = 0;
    }

private:
    static constexpr double kReportSeconds = 10.0;
    int frames_ = 0;
    double total_ = 0, worst_ = 0;
    Clock::time_point since_;
};

/// The phone's two life-cycle states, from the window's focus and visibility.
class LifeCycle {
public:
    /// Takes a window or application event.
    void handle(const SDL_Event& event) {
        if (event.type == SDL_APP_DIDENTERBACKGROUND) appHidden_ = true;
        if (event.type == SDL_APP_DIDENTERFOREGROUND) appHidden_ = false;
        if (event.type != SDL_WINDOWEVENT) return;
        switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
                focused_ = false;
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                focused_ = true;
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                minimised_ = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                minimised_ = false;
                break;
            default:
                break;
        }
    }
    /// Whether the game should be in the background now.
    bool inBackground() const { return !focused_ || minimised_ || appHidden_; }

private:
    // A window starts in the foreground; drivers without focus events (off screen) never leave it.
    bool focused_ = true, minimised_ = false, appHidden_ = false;
};

/// Everything one run of the game holds, made in order and taken down in the reverse order.
class Session {
public:
    Session(const Options& options, const HostFolders& folders, std::unique_ptr<Window> window)
        : window_(std::move(window)),
          renderPort_(window_->renderer(), chooseLayout(window_->pixelSize())),
          router_(engine::Director::getInstance()->getEventDispatcher(), engine::KeySticks::getInstance(),
                  [this](engine::Vec2 point) { return toDesign(point); }) {
        engine::setVerboseLogging(options.verbose);
        engine::FileUtils::getInstance()->setAssetsRoot(folders.assets);
        showIcon();
        engine::KeyValueStore::getInstance()->open(folders.data + "/progress.json");
        engine::Audio::getInstance()->setPort(&audioPort_);
        engine::Bridge::getInstance()->setShellPort(&shell_);
        engine::Director* director = engine::Director::getInstance();
        const PixelSize layout = renderPort_.letterbox().layout;
        director->setOpenGLView(engine::View::create(kGameTitle, {float(layout.width), float(layout.height)}));
        director->setRenderPort(&renderPort_);
        engine::logWith(engine::LogLevel::Debug, "desktop", "Layout %dx%d in a %dx%d window", layout.width,
                        layout.height, window_->pixelSize().width, window_->pixelSize().height);
    }

    ~Session() {
        // The game and the layer's objects let go of textures and sounds while their ports still live.
        delete engine::Application::getInstance();
        engine::Director::destroyInstance();
        engine::AnimationCache::destroyInstance();
        engine::SpriteFrameCache::destroyInstance();
        engine::Font::purgeCache();
        engine::TextureCache::destroyInstance();
        engine::Audio::destroyInstance();
        engine::Bridge::destroyInstance();
        engine::KeySticks::destroyInstance();
        engine::KeyValueStore::destroyInstance();
        engine::FileUtils::destroyInstance();
    }

    /// Runs frames until a stop; the game has been made and started.
    void play(engine::Application& app) {
        engine::Director* director = engine::Director::getInstance();
        last_ = nextFrame_ = Clock::now();
        while (!quit_ && !director->isEnding()) {
            pumpEvents();
            if (quit_) break;
            if (lifeCycle_.inBackground() != background_) switchLifeCycle(app);
            if (!background_) runFrame();
        }
    }

private:
    // The game's icon on the window, from the assets; without it the window goes plain.
    void showIcon() {
        engine::DecodedImage icon;
        std::string why;
        if (engine::readImage(kWindowIcon, icon, why)) {
            window_->setIcon(icon);
        } else {
            engine::reportMissingAsset(kWindowIcon, why);
        }
    }

    // Every waiting event; in the background the loop sleeps here, since no frames run.
    void pumpEvents() {
        SDL_Event event;
        if (background_ ? SDL_WaitEventTimeout(&event, kBackgroundWakeMs) : SDL_PollEvent(&event)) {
            do handle(event);
            while (SDL_PollEvent(&event));
        }
    }

    void switchLifeCycle(engine::Application& app) {
        background_ = !background_;
        if (background_) {
            engine::logWith(engine::LogLevel::Debug, "desktop", "To the background");
            router_.cancelAll();
            app.applicationDidEnterBackground();
        } else {
            engine::logWith(engine::LogLevel::Debug, "desktop", "Back to the foreground");
            app.applicationWillEnterForeground();
            last_ = nextFrame_ = Clock::now();  // the time away is no frame's time
        }
    }

    // The shell's answers, one frame of the director, then the wait for the next frame's time.
    void runFrame() {
        engine::Director* director = engine::Director::getInstance();
        shell_.deliverReplies();
        Clock::time_point now = Clock::now();
        float dt = std::min(std::chrono::duration<float>(now - last_).count(), kLongestFrame);
        last_ = now;
        if (director->isAnimationRunning()) {
            director->mainLoop(dt);
            frameTimes_.add(Clock::now() - now);
        }
        if (!window_->pacedByDisplay() || !director->isAnimationRunning()) nextFrame_ = keepTime(nextFrame_);
    }

    void handle(const SDL_Event& event) {
        lifeCycle_.handle(event);
        if (event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
            quit_ = true;
        } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            renderPort_.refit();
        } else if ((event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && isFullscreenKey(event.key)) {
            if (event.type == SDL_KEYDOWN && !event.key.repeat) window_->toggleFullscreen();
        } else {
            router_.handle(event);
        }
    }

    static bool isFullscreenKey(const SDL_KeyboardEvent& key) {
        SDL_Keycode sym = key.keysym.sym;
        return sym == SDLK_F11 || ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT));
    }

    // Window points to design points: through the letterbox into layout pixels, then the view's scale, y up.
    engine::Vec2 toDesign(engine::Vec2 windowPoint) const {
        engine::Vec2 layout = renderPort_.letterbox().toLayout(window_->toPixels(windowPoint));
        const engine::View* view = engine::Director::getInstance()->getOpenGLView();
        float height = float(renderPort_.letterbox().layout.height);
        return {layout.x / view->getScaleX(), (height - layout.y) / view->getScaleY()};
    }

    // Sleeps until the next frame is due, at the director's frame interval.
    Clock::time_point keepTime(Clock::time_point nextFrame) const {
        auto interval = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(engine::Director::getInstance()->getAnimationInterval()));
        nextFrame += interval;
        Clock::time_point now = Clock::now();
        // Far behind (a slow frame, a debugger): start counting afresh rather than rushing frames out.
        if (nextFrame + interval < now) return now;
        std::this_thread::sleep_until(nextFrame);
        return nextFrame;
    }

    std::unique_ptr<Window> window_;
    SdlRenderPort renderPort_;
    MixerAudioPort audioPort_;
    DesktopShell shell_;
    InputRouter router_;
    LifeCycle lifeCycle_;
    FrameTimes frameTimes_;
    bool background_ = false;
    bool quit_ = false;
    Clock::time_point last_, nextFrame_;  ///< the last frame's start, and when the next one is due
};

}  // namespace

Host::Host(Options options, HostFolders folders, MakeApplication makeApplication)
    : options_(std::move(options)), folders_(std::move(folders)), makeApplication_(std::move(makeApplication)) {}

int Host::run() {
    if (std::string problem =
            displayProblem(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("SDL_VIDEODRIVER"));
        !problem.empty()) {
        logError(problem);
        return 1;
    }
    std::string error;
    auto window = Window::open(kGameTitle, {options_.width, options_.height}, options_.fullscreen, error);
    if (!window) {
        logError(error);
        SDL_Quit();
        return 1;
    }
    int status = 0;
    {
        Session session(options_, folders_, std::move(window));
        makeApplication_();
        engine::Application* app = engine::Application::getInstance();
        if (!app) {
            logError("the game did not start: no application was made");
            status = 1;
        } else if (!app->run()) {
            logError("the game did not start: its launch failed");
            status = 1;
        } else {
            session.play(*app);
        }
    }
    SDL_Quit();
    return status;
}

}  // namespace desktop
