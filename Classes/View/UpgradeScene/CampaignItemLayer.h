#pragma once
// The body of the pages whose items the campaign unlocks day by day: spells, guns and orbs.

#include <array>
#include <span>

#include "Entities/World/BattleTypes.h"
#include "View/UpgradeScene/BaseUpgradeLayer.h"

/// One item of a campaign page: its icon's place, the world map from whose first day it may be bought and what
/// its next level needs. On these pages an item's index is its kind.
struct CampaignItem {
    /// Another item of the page at `level` or above.
    struct Need {
        int item = -1;
        int level = 0;
    };
    engine::Vec2 icon;
    /// The world map from whose first day the item is sold; the forest for an item sold from the start.
    WorldmapType unlockMap;
    /// Unused entries have item -1.
    std::array<Need, 3> needs;
    /// The detail line while a need is unmet.
    const char* needText;
};

/// A page of items that the days unlock: a locked item reads "LOCKED" and the day that brings it, and shows
/// neither a detail line nor a price. The page keeps no game data: every query asks the player state and builds
/// a temporary item through the family's three answers (its owned level, a new item, its highest level).
class CampaignItemLayer : public BaseUpgradeLayer {
public:
    /// The name shown for a locked item.
    static constexpr const char* LOCKED_NAME = "LOCKED";

    /// The next level to buy, or the owned level once maxed.
    engine::Ref<Buyable> getObject(int item) override;

    bool isUnlocked(int item) override;
    bool isBought(int item) override;
    bool isLevelMaxed(int item) override;
    bool isAvailable(int item) override;
    std::string getName() override;
    std::string getDesc() override;
    std::string getDescDetail() override;
    engine::SpriteFrame* getCurrency() override;
    float getPrice() override;

protected:
    /// Builds the page from its row of looks and its items, indexed by kind, adding the icons in `iconOrder`.
    /// `maxedText` replaces the item's own detail line once it is maxed, where the family has none.
    bool initWithItems(UpgradePage page, std::span<const CampaignItem> items, std::span<const int> iconOrder,
                       int firstItem, const char* maxedText = nullptr, std::function<void()> equip = {});

    // The family's answers.
    /// A new item of a kind at a 1-based level.
    virtual engine::Ref<Buyable> makeItem(int item, int level) = 0;
    /// The highest level of a kind, read without making an item.
    virtual int maxLevelOf(int item) = 0;
    /// The icon of a kind.
    virtual engine::SpriteFrame* iconFrame(int item) = 0;

private:
    /// Whether every need of the item is met.
    bool needsMet(int item);

    std::span<const CampaignItem> items_;
    const char* maxedText_ = nullptr;
};
