#pragma once
// The shop page of the orbs.

#include "View/UpgradeScene/PlaceholderUpgradeLayer.h"
#include "View/UpgradeScene/UpgradeDelegates.h"

/// The orbs' page. Placeholder: its body is being built; for now it shows its pictures and sells nothing.
class UpgradeOrbLayer final : public PlaceholderUpgradeLayer,
                              public EquipFrameDelegate,
                              public UpgradePageColourNames<UPGRADE_PAGE_ORB> {
public:
    static engine::Ref<UpgradeOrbLayer> create();
    bool init() override;

    bool isEquipFrameShown() override { return false; }
    void hideEquipFrame() override {}
};
