#pragma once
// The body of the pages that put their items into slots: spells and orbs.

#include "Entities/Player/PlayerState.h"
#include "View/UpgradeScene/CampaignItemLayer.h"
#include "View/UpgradeScene/SlotPicker.h"
#include "View/UpgradeScene/UpgradeDelegates.h"

/// Where a page keeps its slots in the player state, and how its picker looks.
struct SlotLook {
    UpgradePageArt::Frame box;
    /// Points the picker's slots stand below its box's middle.
    float slotDrop;
    /// The item kind in a slot, or -1; putting a kind (or -1) into a slot.
    int (PlayerState::*equipped)(int) const;
    void (PlayerState::*setEquipped)(int, int);
};

/// A campaign page whose equip button opens a slot picker: a tap on a slot puts the selected item there (out of
/// any other slot it sat in), plays the equip sound and saves; a tap beside the box closes it. While the picker
/// shows, the page's menu is held off, and it comes back only as far as the scene grants it. Small copies of the
/// slots show on the page itself.
class SlottedItemLayer : public CampaignItemLayer, public EquipFrameDelegate {
public:
    /// Refreshes the page, the picker's slots and their small copies.
    void reload() override;
    /// Opens the picker for the selected item; the base enables the button only for an owned one.
    void equip();

    bool isEquipFrameShown() override { return picker_.isShown(); }
    void hideEquipFrame() override { picker_.close(); }

    const SlotPicker& getPicker() const { return picker_; }
    /// A small copy of a slot on the page.
    engine::Sprite* getSlotIcon(int slot) const { return slotIcons_[slot].get(); }

protected:
    /// Builds the page as `initWithItems` does, then its picker and the small copies of the slots under
    /// `iconHolder`, the first at `firstIcon`, `spacing` points apart at `scale`.
    bool initWithSlots(UpgradePage page, std::span<const CampaignItem> items, std::span<const int> iconOrder,
                       int firstItem, const char* maxedText, const SlotLook& slots, engine::Node* iconHolder,
                       engine::Vec2 firstIcon, float spacing, float scale);
    /// How many slots, from the first, take items now; the others show a padlock.
    virtual int usableSlots() { return SlotPicker::SLOTS; }
    /// Selection, or the picker while it shows.
    void touchEnded(engine::Touch* touch) override;

private:
    /// A slot taken: the selected item goes in, unless the slot is locked.
    void assign(int slot);

    const SlotLook* slots_ = nullptr;
    SlotPicker picker_;
    std::array<engine::Ref<engine::Sprite>, SlotPicker::SLOTS> slotIcons_;
};
