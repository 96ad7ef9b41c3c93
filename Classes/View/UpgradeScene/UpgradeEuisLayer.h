#pragma once
// The shop page of the shield and mage upgrades.

#include "View/UpgradeScene/PermanentUpgradeLayer.h"

/// The page of the fortress's dome shield and the mage: the shield's HP and its regeneration (for gold), the mage's
/// MP and its regeneration (for crystals). Nothing needs anything else first.
class UpgradeEuisLayer final : public PermanentUpgradeLayer, public UpgradePageColourNames<UPGRADE_PAGE_EUIS> {
public:
    static engine::Ref<UpgradeEuisLayer> create();
    bool init() override;
};
