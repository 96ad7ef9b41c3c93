/*
 * Answers the base page's queries for upgrades that no day locks. An item is a position in
 * upgrades_, and convert turns it into the kind that the player state and Upgrades work with. The
 * rows are viewed, not copied, so they must outlive the page, and they are stored before initPage
 * because its reload runs the queries.
 */
#include "View/UpgradeScene/PermanentUpgradeLayer.h"

#include "Entities/Player/PlayerState.h"

bool PermanentUpgradeLayer::initWithUpgrades(UpgradePage page, std::span<const PermanentUpgrade> upgrades) {
    upgrades_ = upgrades;
    std::vector<Icon> icons;
    for (int item = 0; item < int(upgrades.size()); ++item) {
        icons.push_back({item, ResourceList::getInstance()->iconUpgrades(upgrades[item].type), upgrades[item].icon});
    }
    return initPage(UPGRADE_PAGE_LOOKS[page], icons);
}

int PermanentUpgradeLayer::getUpgradeLevel(int item) {
    engine::Ref<Upgrades> owned = PlayerState::getInstance()->getUpgrades(convert(item));
    // A null result means the upgrade is not owned, which the other queries read as level 0.
    return owned ? owned->getLevel() : 0;
}

engine::Ref<Buyable> PermanentUpgradeLayer::getObject(int item) {
    const int level = getUpgradeLevel(item);
    // Not bought, level 0, offers level 1; a maxed item keeps its owned level, so no level past
    // the highest is asked for.
    return Upgrades::createUpgrade(convert(item), isLevelMaxed(item) ? level : level + 1);
}

bool PermanentUpgradeLayer::isUnlocked(int) { return true; }

bool PermanentUpgradeLayer::isBought(int item) { return getUpgradeLevel(item) > 0; }

bool PermanentUpgradeLayer::isLevelMaxed(int item) {
    return getUpgradeLevel(item) >= Upgrades::maxLevelOf(convert(item));
}

bool PermanentUpgradeLayer::isAvailable(int item) { return !isLevelMaxed(item) && needsMet(item); }

bool PermanentUpgradeLayer::needsMet(int item) {
    for (const PermanentUpgrade::Need& need : upgrades_[item].needs) {
        // With a need of level 3, an owned level 2 blocks the item and 3 lets it through.
        if (need.item >= 0 && getUpgradeLevel(need.item) < need.level) return false;
    }
    return true;
}

std::string PermanentUpgradeLayer::getName() { return getObject(selectedItem_)->getName(); }

std::string PermanentUpgradeLayer::getDesc() { return getObject(selectedItem_)->getDesc(); }

std::string PermanentUpgradeLayer::getDescDetail() {
    const int sel = selectedItem_;
    const bool maxed = isLevelMaxed(sel);
    // With nothing locked, not maxed and not available leaves only an unmet need. A row with needs
    // must have a non-null needText, since it becomes a std::string.
    if (!maxed && !isAvailable(sel)) {
        descDetailLabel_->setColor(colours().disabledItem);
        return upgrades_[sel].needText;
    }
    // A maxed item's final value reads in the details colour too, never in the colour of a refusal.
    descDetailLabel_->setColor(colours().itemDescDetails);
    return maxed ? getObject(sel)->getMaxedDescDetail() : getObject(sel)->getDescDetail();
}

engine::SpriteFrame* PermanentUpgradeLayer::getCurrency() {
    return currencyFrame(getObject(selectedItem_)->getCurrency());
}

float PermanentUpgradeLayer::getPrice() { return colouredPrice(*getObject(selectedItem_), isAvailable(selectedItem_)); }
