/*
 * Describes the spells to the slotted page: a table of icon places, maps and requirements, the
 * order of the icons, and the accessors for levels, pictures and equipped slots. Picker, assigning
 * and saving come from the base. Requirements name spells by MagicType, and the table is indexed
 * by it too, so its rows must keep the enum's order.
 */
#include "View/UpgradeScene/UpgradeMagicLayer.h"

#include "Entities/Items/Magic.h"
#include "Helper/AudioPlayer.h"

namespace {

/// By MagicType, icons from the icon box's lower-left corner.
constexpr CampaignItem SPELLS[MAGIC_TYPE_COUNT] = {
    {{46, 190}, WORLDMAP_TYPE_FOREST, {}, nullptr},
    {{46, 130}, WORLDMAP_TYPE_DESERT, {{{MAGIC_TYPE_ICE1, 5}}}, "Need : Ice Spike (5)"},
    {{106, 190}, WORLDMAP_TYPE_FOREST, {}, nullptr},
    {{106, 130}, WORLDMAP_TYPE_DESERT, {{{MAGIC_TYPE_FIRE1, 5}}}, "Need : Fire Ball (5)"},
    {{166, 190}, WORLDMAP_TYPE_FOREST, {}, nullptr},
    {{166, 130}, WORLDMAP_TYPE_DESERT, {{{MAGIC_TYPE_LIGHTNING1, 5}}}, "Need : Thunder Strike (5)"},
    {{106, 67},
     WORLDMAP_TYPE_CAVE,
     {{{MAGIC_TYPE_ICE2, 3}, {MAGIC_TYPE_FIRE2, 3}, {MAGIC_TYPE_LIGHTNING2, 3}}},
     "Need : Storm of Ice (3), Rain of Fire (3), Wrath of Thunder (3)"},
    {{246, 190}, WORLDMAP_TYPE_DESERT, {}, nullptr},
    {{246, 130}, WORLDMAP_TYPE_RUIN, {{{MAGIC_TYPE_HEAL, 5}}}, "Need : Heal (5)"},
    {{306, 190}, WORLDMAP_TYPE_DESERT, {}, nullptr},
    {{306, 130}, WORLDMAP_TYPE_RUIN, {{{MAGIC_TYPE_RAPID_FIRE, 5}}}, "Need : Rapid Fire (5)"},
};

/// The first spells of the three elements, then their second ones, then the support spells, the black hole last.
constexpr int ICON_ORDER[] = {0, 2, 4, 1, 3, 5, 7, 8, 9, 10, 6};

// The picker's box picture, its slots 4 points below the middle, and the player state's getter and
// setter for spell slots.
constexpr SlotLook SLOTS = {&ResourceList::upgradeMagicEquipBox, 4, &PlayerState::getMagicEquipped,
                            &PlayerState::setMagicEquipped};

}  // namespace

engine::Ref<UpgradeMagicLayer> UpgradeMagicLayer::create() { return engine::create<UpgradeMagicLayer>(); }

// The null holder stands for the icon box, where the half-size copies sit at x 32, 62 and 92.
bool UpgradeMagicLayer::init() {
    // The small copies of the slots line the bottom of the icon box.
    return initWithSlots(UPGRADE_PAGE_MAGIC, SPELLS, ICON_ORDER, MAGIC_TYPE_ICE1, "Max Level", SLOTS, nullptr, {32, 14},
                         30, 0.5f);
}

// Closes the picker with the equip sound but puts no spell into a slot and saves nothing.
void UpgradeMagicLayer::tutorialEquipAssignTap() {
    hideEquipFrame();
    playSound(ResourceList::getInstance()->buttonEquip());
}

int UpgradeMagicLayer::getUpgradeLevel(int item) {
    engine::Ref<Magic> owned = PlayerState::getInstance()->getMagic(MagicType(item));
    // A spell the player does not have counts as level 0.
    return owned ? owned->getLevel() : 0;
}

engine::Ref<Buyable> UpgradeMagicLayer::makeItem(int item, int level) {
    return Magic::createMagic(MagicType(item), level);
}

// The limit is asked for per spell, unlike the guns' fixed 1.
int UpgradeMagicLayer::maxLevelOf(int item) { return Magic::maxLevelOf(MagicType(item)); }

engine::SpriteFrame* UpgradeMagicLayer::iconFrame(int item) {
    return ResourceList::getInstance()->iconMagic(MagicType(item));
}
