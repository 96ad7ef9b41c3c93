#pragma once
// The headless host: the director set up as the game would see it on a 1136×640 screen (568×320 points at two
// pixels a point), frames run by hand, fingers and the back key delivered as a host would deliver them, and
// drawing, sound and shell messages recorded instead of shown, played and sent. One host lives for one test; its
// end tears the director and every cache down, so the next test starts clean.

#include <string>

#include "Engine/core/Geometry.h"
#include "Engine/input/Touch.h"
#include "Tests/Support/RecordingAudioPort.h"
#include "Tests/Support/RecordingRenderPort.h"
#include "Tests/Support/RecordingShellPort.h"

namespace engine {
class Director;
class EventDispatcher;
}  // namespace engine

namespace engine::testing {

class HeadlessHost {
public:
    /// A screen of the given pixel size; the design is 320 points high and as wide as the screen's aspect allows.
    explicit HeadlessHost(Size screenPixels = {1136, 640});
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    Director& director() const;
    EventDispatcher& input() const;
    RecordingRenderPort& renderPort() { return renderPort_; }

    /// Runs one frame of dt real seconds.
    void step(float dt = 1 / 60.f);
    /// Runs frames of dt until `seconds` have passed; the last frame is shorter when dt does not divide them.
    void run(float seconds, float dt = 1 / 60.f);

    /// Fingers, in design points, delivered before the next frame as the host delivers them.
    void touchDown(int id, Vec2 points);
    void touchMove(int id, Vec2 points);
    void touchUp(int id, Vec2 points);
    /// A finger down and up at one place, with no frame in between.
    void tap(Vec2 points, int id = 0);
    /// The back key pressed and released.
    void pressBack();

    /// The repository's baked assets folder.
    static std::string repoAssetsDir();
    /// Points the file search at the repository's assets (the game's own search paths still have to be added).
    void useRepoAssets();

    /// What the game played, and what it sent to the shell; installed on Audio and Bridge for the host's life.
    RecordingAudioPort& audioPort() { return audioPort_; }
    RecordingShellPort& shellPort() { return shellPort_; }

private:
    RecordingRenderPort renderPort_;
    RecordingAudioPort audioPort_;
    RecordingShellPort shellPort_;
};

}  // namespace engine::testing
