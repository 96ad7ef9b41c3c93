#pragma once
// The shop page of the spells.

#include "View/UpgradeScene/PlaceholderUpgradeLayer.h"
#include "View/UpgradeScene/UpgradeDelegates.h"

/// The spells' page. Placeholder: its body is being built; for now it shows its pictures and sells nothing.
class UpgradeMagicLayer final : public PlaceholderUpgradeLayer,
                                public EquipFrameDelegate,
                                public UpgradePageColourNames<UPGRADE_PAGE_MAGIC> {
public:
    static engine::Ref<UpgradeMagicLayer> create();
    bool init() override;

    bool isEquipFrameShown() override { return false; }
    void hideEquipFrame() override {}
    /// The shop tutorial's demonstration of the picker.
    void tutorialEquipTap() {}
    void tutorialEquipAssignTap() {}
};
