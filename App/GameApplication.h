#pragma once
// The library's application object.

#include "Engine/scene/Application.h"

/// What the engine calls when the application has finished launching, goes to the background and comes back.
/// Its start-up fixes what every scene relies on: a 480 x 320 design space drawn with double-density art, the
/// search paths through which every asset is found, the seed behind all of the game's random draws, the first
/// messages to the ads bridge, and the first scene. One exists for the life of the process.
class GameApplication : public engine::Application {
public:
    /// Design space, points; the height always fills the screen.
    static constexpr float DESIGN_WIDTH = 480, DESIGN_HEIGHT = 320;
    /// Art exists only at two pixels a point.
    static constexpr float CONTENT_SCALE = 2.0f;

    /// Adds the folders where every asset is looked up, in their order, after those already searched.
    static void addSearchPaths();

    /// The start-up sequence; always true.
    bool applicationDidFinishLaunching() override;
    /// Stops the frame loop, then pauses the music and the looping effects.
    void applicationDidEnterBackground() override;
    /// Restarts the frame loop, then resumes the music, and the looping effects unless a paused day holds them.
    void applicationWillEnterForeground() override;
};
