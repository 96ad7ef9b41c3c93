#pragma once
// The shop page of the orbs.

#include "View/UpgradeScene/SlottedItemLayer.h"

/// The orbs' page: seven orbs of ten levels, bought with crystals, and the equipped gun's orb slots. Only as many
/// slots as the gun holds take orbs; the others show a padlock. The lightning, ice and fire orbs come with the
/// second world map, lifesteal and critical with the third, force and magical with the fourth.
class UpgradeOrbLayer final : public SlottedItemLayer, public UpgradePageColourNames<UPGRADE_PAGE_ORB> {
public:
    static engine::Ref<UpgradeOrbLayer> create();
    bool init() override;

    /// The holder of the small copies of the slots, on the decoration.
    engine::Sprite* getEquippedFlag() const { return equippedFlag_.get(); }

protected:
    int getUpgradeLevel(int item) override;
    engine::Ref<Buyable> makeItem(int item, int level) override;
    int maxLevelOf(int item) override;
    engine::SpriteFrame* iconFrame(int item) override;
    /// The equipped gun's orb slots, read afresh at every call.
    int usableSlots() override;

private:
    engine::Ref<engine::Sprite> equippedFlag_, background2Flipped_, decorationFlipped_;
};
