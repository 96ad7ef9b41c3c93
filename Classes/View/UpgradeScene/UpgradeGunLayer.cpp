#include "View/UpgradeScene/UpgradeGunLayer.h"

// Placeholder body: the gun page is being built.

namespace {
constexpr engine::Vec2 ICONS[] = {{49, 199},  {49, 138},  {109, 199}, {109, 138}, {169, 199}, {169, 138},
                                  {229, 199}, {229, 138}, {289, 199}, {289, 138}, {351, 170}};
}  // namespace

engine::Ref<UpgradeGunLayer> UpgradeGunLayer::create() { return engine::create<UpgradeGunLayer>(); }

bool UpgradeGunLayer::init() {
    return initPlaceholder(UPGRADE_PAGE_GUN, ICONS, GUN_TYPE_COUNT,
                           [](int type) { return ResourceList::getInstance()->iconGun(GunType(type)); });
}
