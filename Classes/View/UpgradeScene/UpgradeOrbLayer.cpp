#include "View/UpgradeScene/UpgradeOrbLayer.h"

#include "Entities/Items/Gun.h"
#include "Entities/Items/Orb.h"

namespace {

/// By OrbType, icons from the icon box's lower-left corner. Orbs need nothing but their map.
constexpr CampaignItem ORBS[ORB_TYPE_COUNT] = {
    {{49, 45}, WORLDMAP_TYPE_RUIN, {}, nullptr},     {{113, 45}, WORLDMAP_TYPE_RUIN, {}, nullptr},
    {{80, 108}, WORLDMAP_TYPE_DESERT, {}, nullptr},  {{144, 108}, WORLDMAP_TYPE_DESERT, {}, nullptr},
    {{208, 108}, WORLDMAP_TYPE_DESERT, {}, nullptr}, {{178, 46}, WORLDMAP_TYPE_CAVE, {}, nullptr},
    {{242, 46}, WORLDMAP_TYPE_CAVE, {}, nullptr},
};

/// The top row first.
constexpr int ICON_ORDER[] = {2, 3, 4, 0, 1, 5, 6};

constexpr SlotLook SLOTS = {&ResourceList::upgradeOrbEquipBox, 1, &PlayerState::getOrbEquipped,
                            &PlayerState::setOrbEquipped};

// The mirrored copies move with the pictures they mirror.
constexpr int NEAR_DEPTH = 1, DECORATION_DEPTH = 3;
constexpr float NEAR_RATIO = 0.1f, DECORATION_RATIO = 0.2f;

constexpr engine::Vec2 FLAG_AT{130, 80};  // in the decoration
constexpr float FLAG_SCALE = 1.5f;

}  // namespace

engine::Ref<UpgradeOrbLayer> UpgradeOrbLayer::create() { return engine::create<UpgradeOrbLayer>(); }

bool UpgradeOrbLayer::init() {
    // The flag that holds the small copies of the slots hangs on the decoration, which the base builds.
    equippedFlag_ = engine::Sprite::createWithSpriteFrame(ResourceList::getInstance()->upgradeOrbFlagPlaceholder());
    equippedFlag_->setPosition(FLAG_AT);
    equippedFlag_->setScale(FLAG_SCALE);
    const bool built = initWithSlots(UPGRADE_PAGE_ORB, ORBS, ICON_ORDER, ORB_TYPE_SLOW, nullptr, SLOTS,
                                     equippedFlag_.get(), {7, 7}, 14, 0.25f);
    if (!built) return false;
    decoration_->addChild(equippedFlag_);

    // A mirrored copy of the near background and of the decoration makes each picture symmetric.
    const auto mirror = [this](engine::Sprite* original, int depth, float ratio) {
        engine::Ref<engine::Sprite> copy = engine::Sprite::createWithSpriteFrame(original->getSpriteFrame());
        copy->setPosition(original->getPosition());
        copy->setFlippedX(true);
        parallaxNode_->addChild(copy, depth, {ratio, 0}, copy->getPosition());
        return copy;
    };
    background2Flipped_ = mirror(background2_.get(), NEAR_DEPTH, NEAR_RATIO);
    decorationFlipped_ = mirror(decoration_.get(), DECORATION_DEPTH, DECORATION_RATIO);
    return true;
}

int UpgradeOrbLayer::getUpgradeLevel(int item) {
    engine::Ref<Orb> owned = PlayerState::getInstance()->getOrb(OrbType(item));
    return owned ? owned->getLevel() : 0;
}

engine::Ref<Buyable> UpgradeOrbLayer::makeItem(int item, int level) { return Orb::createOrb(OrbType(item), level); }

int UpgradeOrbLayer::maxLevelOf(int item) { return Orb::maxLevelOf(OrbType(item)); }

engine::SpriteFrame* UpgradeOrbLayer::iconFrame(int item) {
    return ResourceList::getInstance()->iconOrb(OrbType(item));
}

int UpgradeOrbLayer::usableSlots() {
    engine::Ref<Gun> gun = Gun::createGun(PlayerState::getInstance()->getGunEquipped());
    return gun ? gun->getOrbSlot() : 0;
}
