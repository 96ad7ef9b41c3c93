#include "View/UpgradeScene/UpgradeEuisLayer.h"

namespace {

/// Two rows of two, their x from the icon box's centre: the shield above, the mage below.
constexpr PermanentUpgrade UPGRADES[] = {
    {UPGRADES_TYPE_FORTRESS_HP, {-32, 105}, {}, nullptr},
    {UPGRADES_TYPE_FORTRESS_HP_REGEN, {32, 105}, {}, nullptr},
    {UPGRADES_TYPE_EUIS_MP, {-32, 45}, {}, nullptr},
    {UPGRADES_TYPE_EUIS_MP_REGEN, {32, 45}, {}, nullptr},
};

}  // namespace

engine::Ref<UpgradeEuisLayer> UpgradeEuisLayer::create() { return engine::create<UpgradeEuisLayer>(); }

bool UpgradeEuisLayer::init() { return initWithUpgrades(UPGRADE_PAGE_EUIS, UPGRADES); }
