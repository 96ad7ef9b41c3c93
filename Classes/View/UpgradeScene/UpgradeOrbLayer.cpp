#include "View/UpgradeScene/UpgradeOrbLayer.h"

// Placeholder body: the orb page is being built.

namespace {
constexpr engine::Vec2 ICONS[] = {{49, 45}, {113, 45}, {80, 108}, {144, 108}, {208, 108}, {178, 46}, {242, 46}};
}  // namespace

engine::Ref<UpgradeOrbLayer> UpgradeOrbLayer::create() { return engine::create<UpgradeOrbLayer>(); }

bool UpgradeOrbLayer::init() {
    return initPlaceholder(UPGRADE_PAGE_ORB, ICONS, ORB_TYPE_COUNT,
                           [](int type) { return ResourceList::getInstance()->iconOrb(OrbType(type)); });
}
