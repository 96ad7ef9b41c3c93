#include "View/UpgradeScene/UpgradeMagicLayer.h"

// Placeholder body: the spell page is being built.

namespace {
constexpr engine::Vec2 ICONS[] = {{46, 190}, {46, 130},  {106, 190}, {106, 130}, {166, 190}, {166, 130},
                                  {106, 67}, {246, 190}, {246, 130}, {306, 190}, {306, 130}};
}  // namespace

engine::Ref<UpgradeMagicLayer> UpgradeMagicLayer::create() { return engine::create<UpgradeMagicLayer>(); }

bool UpgradeMagicLayer::init() {
    return initPlaceholder(UPGRADE_PAGE_MAGIC, ICONS, MAGIC_TYPE_COUNT,
                           [](int type) { return ResourceList::getInstance()->iconMagic(MagicType(type)); });
}
