#pragma once
// The shop page of the hero upgrades.

#include "View/UpgradeScene/PermanentUpgradeLayer.h"

/// The hero's page: his HP and its regeneration, move speed, attack power, attack speed and multiple bullets. Move
/// speed needs HP and its regeneration at level 5 each, multiple bullets attack power and speed at level 15 each.
class UpgradeAsepLayer final : public PermanentUpgradeLayer, public UpgradePageColourNames<UPGRADE_PAGE_ASEP> {
public:
    static engine::Ref<UpgradeAsepLayer> create();
    bool init() override;
};
