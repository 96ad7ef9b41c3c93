/*
 * Answers the base page's queries for items that unlock by day. Bought, maxed, available and the
 * object on offer are worked out on each call from the owned level and the table in items_, so no
 * copy can go stale after a purchase. items_ is only a view: the table must outlive the page, and
 * it is set before initPage, whose reload already runs these queries.
 */
#include "View/UpgradeScene/CampaignItemLayer.h"

#include <fmt/format.h>

#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"

bool CampaignItemLayer::initWithItems(UpgradePage page, std::span<const CampaignItem> items,
                                      std::span<const int> iconOrder, int firstItem, const char* maxedText,
                                      std::function<void()> equip) {
    items_ = items;
    maxedText_ = maxedText;
    std::vector<Icon> icons;
    // The order decides only when an icon is added; each entry must be a valid index into items.
    for (const int item : iconOrder) icons.push_back({item, iconFrame(item), items[item].icon});
    return initPage(UPGRADE_PAGE_LOOKS[page], icons, firstItem, std::move(equip));
}

engine::Ref<Buyable> CampaignItemLayer::getObject(int item) {
    const int level = getUpgradeLevel(item);
    // Owned level 2 of 5 offers level 3; owned level 5 stays 5, as there is no level 6 to build.
    return makeItem(item, isLevelMaxed(item) ? level : level + 1);
}

bool CampaignItemLayer::isUnlocked(int item) {
    return PlayerState::getInstance()->getCurrentDay() >= GameWorld::getFirstDay(items_[item].unlockMap);
}

bool CampaignItemLayer::isBought(int item) { return getUpgradeLevel(item) > 0; }

bool CampaignItemLayer::isLevelMaxed(int item) { return getUpgradeLevel(item) >= maxLevelOf(item); }

bool CampaignItemLayer::isAvailable(int item) { return isUnlocked(item) && !isLevelMaxed(item) && needsMet(item); }

bool CampaignItemLayer::needsMet(int item) {
    for (const CampaignItem::Need& need : items_[item].needs) {
        // An item not bought counts as level 0, so a need of level 1 means owning it.
        if (need.item >= 0 && getUpgradeLevel(need.item) < need.level) return false;
    }
    return true;
}

std::string CampaignItemLayer::getName() {
    if (!isUnlocked(selectedItem_)) {
        nameLabel_->setColor(colours().disabledItem);
        return LOCKED_NAME;
    }
    nameLabel_->setColor(colours().itemName);
    return getObject(selectedItem_)->getName();
}

std::string CampaignItemLayer::getDesc() {
    const int sel = selectedItem_;
    if (!isUnlocked(sel)) return fmt::format("Unlocked in day {}", GameWorld::getFirstDay(items_[sel].unlockMap));
    return getObject(sel)->getDesc();
}

std::string CampaignItemLayer::getDescDetail() {
    const int sel = selectedItem_;
    if (!isUnlocked(sel)) {
        // Visibility stays on the label between selections, so both paths must set it.
        descDetailLabel_->setVisible(false);
        return "";
    }
    descDetailLabel_->setVisible(true);
    const bool maxed = isLevelMaxed(sel);
    // Locked items have returned already, so only an unmet need gets here. A null needText falls
    // through to the ordinary detail line.
    if (!maxed && !isAvailable(sel) && items_[sel].needText) {
        descDetailLabel_->setColor(colours().disabledItem);
        return items_[sel].needText;
    }
    // A maxed item's line reads in the details colour too, never in the colour of a refusal.
    descDetailLabel_->setColor(colours().itemDescDetails);
    if (!maxed) return getObject(sel)->getDescDetail();
    return maxedText_ ? maxedText_ : getObject(sel)->getMaxedDescDetail();
}

engine::SpriteFrame* CampaignItemLayer::getCurrency() { return currencyFrame(getObject(selectedItem_)->getCurrency()); }

float CampaignItemLayer::getPrice() { return colouredPrice(*getObject(selectedItem_), isAvailable(selectedItem_)); }
