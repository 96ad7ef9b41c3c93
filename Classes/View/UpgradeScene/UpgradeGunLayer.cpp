/*
 * Sells and equips the guns, treating each as an item with a single level: owning it is level 1,
 * which is also the highest. Buying runs through pay and then the same equip that the equip button
 * calls, so both ways end with the gun in hand and the game saved. After each change reload
 * redraws the page from the player state, which holds both the owned guns and the equipped one.
 */
#include "View/UpgradeScene/UpgradeGunLayer.h"

#include "Entities/Items/Gun.h"
#include "Entities/Player/PlayerState.h"
#include "Extensions/ButtonPop.h"
#include "Helper/AudioPlayer.h"

namespace {

/// By GunType, icons from the icon box's lower-left corner: the Magnums above, the AK-48s below, the special
/// gun at the end. Guns need nothing but their map.
constexpr CampaignItem GUNS[GUN_TYPE_COUNT] = {
    {{49, 199}, WORLDMAP_TYPE_FOREST, {}, nullptr},    {{49, 138}, WORLDMAP_TYPE_FOREST, {}, nullptr},
    {{109, 199}, WORLDMAP_TYPE_DESERT, {}, nullptr},   {{109, 138}, WORLDMAP_TYPE_DESERT, {}, nullptr},
    {{169, 199}, WORLDMAP_TYPE_RUIN, {}, nullptr},     {{169, 138}, WORLDMAP_TYPE_RUIN, {}, nullptr},
    {{229, 199}, WORLDMAP_TYPE_CAVE, {}, nullptr},     {{229, 138}, WORLDMAP_TYPE_CAVE, {}, nullptr},
    {{289, 199}, WORLDMAP_TYPE_MOUNTAIN, {}, nullptr}, {{289, 138}, WORLDMAP_TYPE_MOUNTAIN, {}, nullptr},
    {{351, 170}, WORLDMAP_TYPE_FOREST, {}, nullptr},
};

// The plain sequence, since GUNS is already laid out by type.
constexpr int ICON_ORDER[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

constexpr engine::Vec2 EQUIPPED_AT{42, 12};  // in the icon box
constexpr float EQUIPPED_SCALE = 0.5f, EQUIPPED_POP = 0.85f, EQUIPPED_POP_TIME = 0.35f;
constexpr engine::Color3B EQUIPPED_TINT{224, 224, 224};

}  // namespace

engine::Ref<UpgradeGunLayer> UpgradeGunLayer::create() { return engine::create<UpgradeGunLayer>(); }

bool UpgradeGunLayer::init() {
    if (!initWithItems(UPGRADE_PAGE_GUN, GUNS, ICON_ORDER, GUN_TYPE_1, nullptr, [this] { equip(); })) return false;
    equippedGunIcon_ = engine::Sprite::create();
    equippedGunIcon_->setPosition(EQUIPPED_AT);
    equippedGunIcon_->setScale(EQUIPPED_SCALE);
    equippedGunIcon_->setColor(EQUIPPED_TINT);
    getIconBox()->addChild(equippedGunIcon_);
    // Run again now that the small icon exists, to give it the equipped gun's picture.
    reload();
    return true;
}

void UpgradeGunLayer::reload() {
    // The base goes first, because the lines below override the price and buttons it has set up.
    CampaignItemLayer::reload();
    const int sel = selectedItem_;
    const GunType equipped = PlayerState::getInstance()->getGunEquipped();
    // The icon is missing until init has created it, and reload can be called before that.
    if (equippedGunIcon_) equippedGunIcon_->setSpriteFrame(iconFrame(equipped));
    // A gun has one level: an owned one is equipped, never bought again.
    const bool bought = isBought(sel);
    if (bought) priceLabel_->setString(PURCHASED_PRICE);
    buyButton_->setVisible(!bought);
    equipButton_->setVisible(bought);
    // Switches the button off for the gun already in hand; in other cases the base's choice
    // stands.
    if (sel == equipped) equipButton_->setEnabled(false);
}

void UpgradeGunLayer::buy() {
    // When pay fails, nothing is saved, popped or equipped.
    if (!pay()) return;
    reload();
    PlayerState::getInstance()->saveGame();
    popSelected();
    // The equip sound stands for the purchase.
    equip();
}

void UpgradeGunLayer::equip() {
    PlayerState* player = PlayerState::getInstance();
    player->setGunEquipped(GunType(selectedItem_));
    pop_button(equippedGunIcon_, EQUIPPED_POP, EQUIPPED_SCALE, EQUIPPED_POP_TIME);
    // Comes after setGunEquipped, so the small icon shows the new gun and the equip button goes
    // off.
    reload();
    playSound(ResourceList::getInstance()->buttonEquip());
    player->saveGame();
}

int UpgradeGunLayer::getUpgradeLevel(int item) { return PlayerState::getInstance()->getGun(GunType(item)) ? 1 : 0; }

engine::Ref<Buyable> UpgradeGunLayer::makeItem(int item, int) {
    engine::Ref<Gun> gun = Gun::createGun(GunType(item));
    // createGun's result is tested first, and a null one is passed on to the caller.
    if (gun) gun->updateAttributes(PlayerState::getInstance());
    return gun;
}

int UpgradeGunLayer::maxLevelOf(int) { return 1; }

engine::SpriteFrame* UpgradeGunLayer::iconFrame(int item) {
    return ResourceList::getInstance()->iconGun(GunType(item));
}
