#pragma once
// The application object that a host drives: launch, background and foreground.

namespace engine {

/// The game derives from this once. The host calls run() after creating it, then the life-cycle hooks.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The one application, or null before the game's entry hook has made it.
    static Application* getInstance();

    /// Starts the game; returns the launch result.
    bool run() { return applicationDidFinishLaunching(); }
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
