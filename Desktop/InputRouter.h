#pragma once
// Turns the desktop's input into a phone's: the mouse and real touches are fingers, W A S D is a finger on the
// left stick and the arrow keys one on the right stick (one mouse cannot hold two sticks), Esc is the back key.
// The stick keys reach only the sticks, never a button or a dialogue.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>

#include "Engine/core/Geometry.h"
#include "Engine/input/KeySticks.h"

namespace engine {
class EventDispatcher;
}

namespace desktop {

/// The unit direction that four held keys point, y up; (0, 0) when none or only opposite keys are held.
engine::Vec2 stickDirection(bool up, bool down, bool left, bool right);

class InputRouter {
public:
    /// Window pixels (SDL's event coordinates) to design points, y up.
    using ToDesign = std::function<engine::Vec2(engine::Vec2 windowPoint)>;

    /// Sends fingers and keys to the dispatcher (none: they are dropped) and stick keys to the sticks.
    InputRouter(engine::EventDispatcher* dispatcher, engine::KeySticks* sticks, ToDesign toDesign);

    /// Takes one event; false when it is not input this router handles.
    bool handle(const SDL_Event& event);
    /// Lifts every finger and stick key without a touch end (going to the background).
    void cancelAll();

    /// Fingers down now, the mouse's included.
    size_t heldFingerCount() const { return fingers_.size(); }

private:
    /// The pointer that a finger id was given for: the mouse, or one touch device's finger.
    struct Pointer {
        int64_t device = 0, finger = 0;
        auto operator<=>(const Pointer&) const = default;
    };
    enum class Phase { Began, Moved, Ended };
    void finger(Pointer pointer, Phase phase, engine::Vec2 windowPoint);
    bool key(const SDL_KeyboardEvent& event);
    void updateSticks();

    engine::EventDispatcher* dispatcher_;
    engine::KeySticks* sticks_;
    ToDesign toDesign_;
    std::map<Pointer, int> fingers_;  ///< held pointers and the touch ids they were given
    int nextTouchId_ = 1;
    std::map<SDL_Scancode, bool> heldKeys_;
};

}  // namespace desktop
