/*
 * Connects a campaign page to its slot picker. The equip button leads to equip, which holds the
 * menu off and opens the picker; from then on touchEnded sends taps to the picker instead of the
 * page, and a tap on a usable slot ends in assign. What the slots hold lives in the player state,
 * reached through the member pointers of slots_, and reload redraws picker and copies from it
 * after each change.
 */
#include "View/UpgradeScene/SlottedItemLayer.h"

#include "Engine/input/Touch.h"
#include "Helper/AudioPlayer.h"
#include "View/ButtonSounds.h"

namespace {
constexpr engine::Color3B SLOT_ICON_TINT{224, 224, 224};  // the small copies, a little dimmer than the icons
}  // namespace

bool SlottedItemLayer::initWithSlots(UpgradePage page, std::span<const CampaignItem> items,
                                     std::span<const int> iconOrder, int firstItem, const char* maxedText,
                                     const SlotLook& slots, engine::Node* iconHolder, engine::Vec2 firstIcon,
                                     float spacing, float scale) {
    if (!initWithItems(page, items, iconOrder, firstItem, maxedText, [this] { equip(); })) return false;
    // Kept as a pointer, so the SlotLook passed in must outlive the layer.
    slots_ = &slots;
    // The menu comes back when the closing fade has ended, which pairs with the holdMenu(true) in
    // equip.
    picker_.build(this, art(slots.box), slots.slotDrop, [this] { holdMenu(false); });
    if (!iconHolder) iconHolder = getIconBox();
    for (int slot = 0; slot < SlotPicker::SLOTS; ++slot) {
        slotIcons_[slot] = engine::Sprite::create();
        slotIcons_[slot]->setPosition(firstIcon + engine::Vec2(spacing * slot, 0));
        slotIcons_[slot]->setScale(scale);
        slotIcons_[slot]->setColor(SLOT_ICON_TINT);
        iconHolder->addChild(slotIcons_[slot]);
    }
    reload();
    return true;
}

void SlottedItemLayer::reload() {
    CampaignItemLayer::reload();
    // Before initWithSlots has set slots_ there are no slots or copies to fill, so a reload that
    // early stops after the base part.
    if (!slots_) return;
    const PlayerState* player = PlayerState::getInstance();
    const int usable = usableSlots();
    for (int slot = 0; slot < SlotPicker::SLOTS; ++slot) {
        const int kind = (player->*slots_->equipped)(slot);
        // The lock is tested first: with two usable slots, slot 2 shows the padlock whatever kind
        // is stored in it.
        engine::SpriteFrame* picture = slot >= usable                    ? ResourceList::getInstance()->iconLocked()
                                       : kind == PlayerState::EMPTY_SLOT ? nullptr
                                                                         : iconFrame(kind);
        picker_.setSlot(slot, picture);
        // Taken back from the picker's own sprite, so the copy also matches what setSlot makes of
        // a null picture.
        slotIcons_[slot]->setSpriteFrame(picker_.getSlot(slot)->getSpriteFrame());
    }
}

void SlottedItemLayer::equip() {
    holdMenu(true);
    picker_.open();
    playClick();
    reload();
}

void SlottedItemLayer::touchEnded(engine::Touch* touch) {
    if (!picker_.isShown()) {
        CampaignItemLayer::touchEnded(touch);
        return;
    }
    const engine::Vec2 location = touch->getLocation();
    if (!picker_.contains(location)) {
        hideEquipFrame();
        return;
    }
    const int slot = picker_.slotAt(location);
    // A tap on the box between the slots gives -1 and leaves the picker open.
    if (slot >= 0) assign(slot);
}

void SlottedItemLayer::assign(int slot) {
    // A locked slot ignores the tap, and the picker stays open.
    if (slot >= usableSlots()) return;
    PlayerState* player = PlayerState::getInstance();
    (player->*slots_->setEquipped)(slot, selectedItem_);
    playSound(ResourceList::getInstance()->buttonEquip());
    reload();
    player->saveGame();
    hideEquipFrame();
}
