#pragma once
// Keys as a finger on an on-screen stick. A host without a second mouse turns key sets (W A S D, the arrows) into
// a direction for the left or right stick; the stick that has claimed that side receives it as its own finger, so
// those keys never press a button or advance a dialogue.

#include <functional>

#include "Engine/core/Geometry.h"

namespace engine {

enum class StickSide { Left = 0, Right = 1 };

/// The receiver of one side's key direction: a stick registers while it is on stage.
struct KeyStickReceiver {
    /// The key direction changed: (0, 0) when no key is held, otherwise a unit-length vector.
    std::function<void(Vec2 direction)> onDirection;
};

/// The process's table of key-driven sticks.
class KeySticks {
public:
    static KeySticks* getInstance();
    static void destroyInstance();

    /// The host: the direction the keys of a side give now, (0, 0) for none.
    void setDirection(StickSide side, Vec2 direction);
    Vec2 getDirection(StickSide side) const { return directions_[int(side)]; }

    /// A stick claims a side; a held direction reaches it at once. Returns a token for release.
    int attach(StickSide side, KeyStickReceiver receiver);
    void detach(int token);

private:
    struct Slot {
        int token = 0;
        KeyStickReceiver receiver;
    };
    Vec2 directions_[2];
    Slot slots_[2];
    int nextToken_ = 1;
};

}  // namespace engine
