#pragma once
// The slot picker of the spell and orb pages.

#include <array>
#include <functional>

#include "Engine/graphics/Sprite.h"

/// A box of three slots that opens over a whole page, dimming it, so the player can put the selected item into
/// one of the slots. It pops open at once and closes with a short fade; until the fade has ended it still counts
/// as shown and its slots still take taps. The page decides what a slot shows and what a tap on it does.
class SlotPicker {
public:
    static constexpr int SLOTS = 3;

    /// Builds the picker, closed, at the middle of `page` and above all of it. `slotDrop` lowers the slots from
    /// the box's middle, in points; `closed` runs once each closing fade has ended.
    void build(engine::Node* page, engine::SpriteFrame* box, float slotDrop, std::function<void()> closed);

    /// Whether the box shows, its closing fade included.
    bool isShown() const { return frame_ && frame_->isVisible(); }
    /// Shows the box at full opacity with a pop; a closing fade still running is called off.
    void open();
    /// Fades the box out and hides it, when it shows.
    void close();

    /// Shows a picture in a slot; null leaves the slot empty but still a 50 × 50 target for taps.
    void setSlot(int slot, engine::SpriteFrame* picture);
    /// Whether a point of the screen falls on the box.
    bool contains(engine::Vec2 location) const;
    /// The slot under a point of the screen, or -1.
    int slotAt(engine::Vec2 location) const;

    engine::Sprite* getSlot(int slot) const { return slots_[slot].get(); }

private:
    engine::Ref<engine::Sprite> frame_;
    std::array<engine::Ref<engine::Sprite>, SLOTS> slots_;
    std::function<void()> closed_;
};
