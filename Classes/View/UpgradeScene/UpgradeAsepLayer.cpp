/*
 * Builds the hero page from one table that init hands to the base. A requirement pairs a row's
 * position in the table with a level, so {3, 15} means attack power at 15; moving rows means
 * renumbering these pairs.
 */
#include "View/UpgradeScene/UpgradeAsepLayer.h"

namespace {

/// Two rows of three, their x from the icon box's centre.
constexpr PermanentUpgrade UPGRADES[] = {
    {UPGRADES_TYPE_ASEP_HP, {-70, 105}, {}, nullptr},
    {UPGRADES_TYPE_ASEP_HP_REGEN, {0, 105}, {}, nullptr},
    {UPGRADES_TYPE_ASEP_MOVESPEED, {70, 105}, {{{0, 5}, {1, 5}}}, "Need : HP Upgrade (5), HP Regen (5)"},
    {UPGRADES_TYPE_ASEP_ATK, {-70, 42}, {}, nullptr},
    {UPGRADES_TYPE_ASEP_ASPD, {0, 42}, {}, nullptr},
    {UPGRADES_TYPE_ASEP_BURST_SHOOT, {70, 42}, {{{3, 15}, {4, 15}}}, "Need : Attack Power (15), Attack Speed (15)"},
};

}  // namespace

engine::Ref<UpgradeAsepLayer> UpgradeAsepLayer::create() { return engine::create<UpgradeAsepLayer>(); }

bool UpgradeAsepLayer::init() { return initWithUpgrades(UPGRADE_PAGE_ASEP, UPGRADES); }
