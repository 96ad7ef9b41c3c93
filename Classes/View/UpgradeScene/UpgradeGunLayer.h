#pragma once
// The shop page of the guns.

#include "View/UpgradeScene/PlaceholderUpgradeLayer.h"

/// The guns' page. Placeholder: its body is being built; for now it shows its pictures and sells nothing.
class UpgradeGunLayer final : public PlaceholderUpgradeLayer, public UpgradePageColourNames<UPGRADE_PAGE_GUN> {
public:
    static engine::Ref<UpgradeGunLayer> create();
    bool init() override;
};
