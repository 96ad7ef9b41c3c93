#include "Engine/input/KeySticks.h"

#include <memory>
#include <utility>

namespace engine {

namespace {

std::unique_ptr<KeySticks>& instance() {
    static std::unique_ptr<KeySticks> sticks;
    return sticks;
}

// Runs a receiver from a copy, so that the receiver may detach itself (and so destroy the receiver that was called)
// while it runs.
void tell(const KeyStickReceiver& receiver, Vec2 direction) {
    if (auto onDirection = receiver.onDirection) onDirection(direction);
}

}  // namespace

KeySticks* KeySticks::getInstance() {
    auto& sticks = instance();
    if (!sticks) sticks = std::make_unique<KeySticks>();
    return sticks.get();
}

void KeySticks::destroyInstance() { instance().reset(); }

void KeySticks::setDirection(StickSide side, Vec2 direction) {
    Vec2& held = directions_[int(side)];
    if (held == direction) return;
    held = direction;
    const Slot& slot = slots_[int(side)];
    if (slot.token != 0) tell(slot.receiver, direction);
}

int KeySticks::attach(StickSide side, KeyStickReceiver receiver) {
    Slot& slot = slots_[int(side)];
    Vec2 held = directions_[int(side)];
    // A stick that takes the side from another lifts the keys' finger from the one it replaces.
    Slot replaced = std::exchange(slot, Slot{nextToken_++, std::move(receiver)});
    if (replaced.token != 0 && held != Vec2{}) tell(replaced.receiver, Vec2{});
    int token = slot.token;
    if (held != Vec2{}) tell(slot.receiver, held);
    return token;
}

void KeySticks::detach(int token) {
    if (token == 0) return;
    for (Slot& slot : slots_) {
        if (slot.token == token) slot = Slot{};
    }
}

}  // namespace engine
