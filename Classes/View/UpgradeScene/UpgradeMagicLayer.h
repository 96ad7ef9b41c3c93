#pragma once
// The shop page of the spells.

#include "View/UpgradeScene/SlottedItemLayer.h"

/// The spells' page: the mage's eleven spells, bought and raised with crystals, and her three spell slots. The
/// second spell of each element, Heal and Rapid Fire come with the second world map, Guard and Amplify Damage
/// with the third, the black hole with the fourth; a second spell needs its first at level 5, Guard needs Heal
/// and Amplify Damage Rapid Fire at 5, and the black hole needs the three second spells at level 3 each.
class UpgradeMagicLayer final : public SlottedItemLayer, public UpgradePageColourNames<UPGRADE_PAGE_MAGIC> {
public:
    static engine::Ref<UpgradeMagicLayer> create();
    bool init() override;

    /// The shop tutorial's demonstration of the picker: it opens, then closes with the equip sound, and nothing
    /// is put into a slot.
    void tutorialEquipTap() { equip(); }
    void tutorialEquipAssignTap();

protected:
    int getUpgradeLevel(int item) override;
    engine::Ref<Buyable> makeItem(int item, int level) override;
    int maxLevelOf(int item) override;
    engine::SpriteFrame* iconFrame(int item) override;
};
