#pragma once
// How each shop page looks: its pictures, where its pieces stand and the colours of its texts, one row a page.
// The pages build themselves from their row through BaseUpgradeLayer, so they differ here and nowhere else.

#include "Engine/core/Color.h"
#include "Engine/core/Geometry.h"
#include "Preferences/ResourceList.h"
#include "View/UpgradeScene/UpgradeTypes.h"

/// The catalogue's pictures of one page.
struct UpgradePageArt {
    using Frame = engine::SpriteFrame* (ResourceList::*)() const;
    /// A button picture by state: 0 normal, 1 pressed, 2 disabled.
    using ButtonFrame = engine::SpriteFrame* (ResourceList::*)(int) const;

    Frame background1, background2, iconBox, informationBox, decoration, iconPointer, priceCoin, priceGem;
    ButtonFrame buyButton;
    /// Null on the pages that equip nothing.
    ButtonFrame equipButton;
};

/// Where a page's pieces stand, in points.
struct UpgradePageLayout {
    engine::Vec2 iconBox;         ///< from the window's centre
    engine::Vec2 informationBox;  ///< from the window's centre
    /// The rest stand inside the information box, from its lower-left corner.
    float textWidth;                  ///< of the name, description and detail areas, which are 100 high
    engine::Vec2 name, desc, detail;  ///< the areas' top-left corners
    engine::Vec2 currency, price;
    engine::Vec2 buyButton, equipButton;
    /// An icon's x is counted from this fraction of the icon box's width.
    float iconOriginX;
    /// The level label's lower-right corner, in from the icon's; below 0 the page shows no levels.
    float levelLabelInset;
    /// Where the pointer sits on the selected icon, from the icon's centre.
    engine::Vec2 pointerOffset;
    /// Whether the pointer is drawn under the icons rather than over them.
    bool pointerUnderIcons;
};

/// The colours of a page's texts.
struct UpgradePageColours {
    engine::Color3B itemName;         ///< the item's name
    engine::Color3B itemDesc;         ///< its description
    engine::Color3B itemDescDetails;  ///< the next level's effect
    engine::Color3B itemPrice;        ///< a price that can be paid now
    engine::Color3B disabledItem;     ///< a price that cannot, an unmet need, a locked name
};

struct UpgradePageLook {
    UpgradePageArt art;
    UpgradePageLayout layout;
    UpgradePageColours colours;
};

inline constexpr UpgradePageLook UPGRADE_PAGE_LOOKS[UPGRADE_PAGE_COUNT] = {
    // The hero's upgrades: two rows of three icons over the information box, right of centre.
    {{&ResourceList::upgradeAsepBackground1, &ResourceList::upgradeAsepBackground2, &ResourceList::upgradeAsepIconBox,
      &ResourceList::upgradeAsepInformationBox, &ResourceList::upgradeAsepDecoration,
      &ResourceList::upgradeAsepIconPointer, &ResourceList::upgradeAsepPriceCoin, &ResourceList::upgradeAsepPriceGem,
      &ResourceList::upgradeAsepBuyButton, nullptr},
     {{85, 40},
      {85, -80},
      165,
      {15, 74},
      {15, 58},
      {15, 28},
      {215, 67},
      {215, 67},
      {215, 26},
      {},
      0.5f,
      5,
      {0, 2},
      false},
     {{75, 59, 46}, {143, 118, 97}, {0, 160, 0}, {0, 0, 0}, {192, 0, 0}}},
    // The shield's and the mage's upgrades: two rows of two, left of centre.
    {{&ResourceList::upgradeEuisBackground1, &ResourceList::upgradeEuisBackground2, &ResourceList::upgradeEuisIconBox,
      &ResourceList::upgradeEuisInformationBox, &ResourceList::upgradeEuisDecoration,
      &ResourceList::upgradeEuisIconPointer, &ResourceList::upgradeEuisPriceCoin, &ResourceList::upgradeEuisPriceGem,
      &ResourceList::upgradeEuisBuyButton, nullptr},
     {{-80, 45},
      {-80, -80},
      155,
      {38, 75},
      {38, 60},
      {38, 30},
      {222, 68},
      {222, 66},
      {222, 32},
      {},
      0.5f,
      5,
      {0, 2},
      false},
     {{37, 82, 55}, {80, 112, 88}, {0, 160, 0}, {0, 0, 0}, {192, 0, 0}}},
    // Spells, with the equip button under the buy button. The information box reaches 6 points lower than the
    // texts alone would need, and they stand 4 points in, so a two-line detail stays off its carved rim.
    {{&ResourceList::upgradeMagicBackground1, &ResourceList::upgradeMagicBackground2,
      &ResourceList::upgradeMagicIconBox, &ResourceList::upgradeMagicInformationBox,
      &ResourceList::upgradeMagicDecoration, &ResourceList::upgradeMagicIconPointer,
      &ResourceList::upgradeMagicPriceCoin, &ResourceList::upgradeMagicPriceGem, &ResourceList::upgradeMagicBuyButton,
      &ResourceList::upgradeMagicEquipButton},
     {{-40, 0},
      {60, -87},
      170,
      {12, 74},
      {12, 58},
      {12, 27},
      {217, 70},
      {217, 70},
      {217, 42},
      {217, 18},
      0,
      2,
      {},
      false},
     {{40, 36, 36}, {90, 78, 78}, {0, 64, 0}, {0, 0, 0}, {128, 0, 0}}},
    // Guns: buy and equip share one place, only one of them shown; no levels.
    {{&ResourceList::upgradeGunBackground1, &ResourceList::upgradeGunBackground2, &ResourceList::upgradeGunIconBox,
      &ResourceList::upgradeGunInformationBox, &ResourceList::upgradeGunDecoration,
      &ResourceList::upgradeGunIconPointer, &ResourceList::upgradeGunPriceCoin, &ResourceList::upgradeGunPriceGem,
      &ResourceList::upgradeGunBuyButton, &ResourceList::upgradeGunEquipButton},
     {{0, 0}, {0, -60}, 150, {50, 75}, {50, 60}, {50, 28}, {236, 69}, {236, 69}, {236, 30}, {236, 30}, 0, -1, {}, true},
     {{64, 43, 39}, {134, 115, 106}, {0, 160, 0}, {0, 0, 0}, {192, 0, 0}}},
    // Orbs: light texts on a dark page.
    {{&ResourceList::upgradeOrbBackground1, &ResourceList::upgradeOrbBackground2, &ResourceList::upgradeOrbIconBox,
      &ResourceList::upgradeOrbInformationBox, &ResourceList::upgradeOrbDecoration,
      &ResourceList::upgradeOrbIconPointer, &ResourceList::upgradeOrbPriceCoin, &ResourceList::upgradeOrbPriceGem,
      &ResourceList::upgradeOrbBuyButton, &ResourceList::upgradeOrbEquipButton},
     {{0, 50},
      {0, -75},
      140,
      {22, 80},
      {22, 65},
      {22, 34},
      {203, 68},
      {203, 68},
      {203, 45},
      {203, 25},
      0,
      10,
      {},
      true},
     {{229, 220, 197}, {158, 145, 125}, {0, 160, 0}, {0, 0, 0}, {192, 0, 0}}},
};

/// The five colour names of a page class, taken from its row.
template <UpgradePage Page>
struct UpgradePageColourNames {
    static constexpr engine::Color3B ITEM_NAME_COLOR = UPGRADE_PAGE_LOOKS[Page].colours.itemName;
    static constexpr engine::Color3B ITEM_DESC_COLOR = UPGRADE_PAGE_LOOKS[Page].colours.itemDesc;
    static constexpr engine::Color3B ITEM_DESC_DETAILS_COLOR = UPGRADE_PAGE_LOOKS[Page].colours.itemDescDetails;
    static constexpr engine::Color3B ITEM_PRICE_COLOR = UPGRADE_PAGE_LOOKS[Page].colours.itemPrice;
    static constexpr engine::Color3B DISABLED_ITEM_COLOR = UPGRADE_PAGE_LOOKS[Page].colours.disabledItem;
};
