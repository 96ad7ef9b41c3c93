#pragma once
// The body of the pages that sell permanent upgrades.

#include <array>
#include <span>

#include "Entities/Items/Upgrades.h"
#include "View/UpgradeScene/BaseUpgradeLayer.h"

/// One upgrade of a page: its kind, its icon's place and what its next level needs.
struct PermanentUpgrade {
    /// Another item of the page at `level` or above.
    struct Need {
        int item = -1;
        int level = 0;
    };
    UpgradesType type;
    engine::Vec2 icon;
    /// Unused entries have item -1.
    std::array<Need, 2> needs;
    /// The detail line while a need is unmet.
    const char* needText;
};

/// A page of permanent stat raises (the hero's, and the shield's and mage's): every item is unlocked from the
/// first visit, levels up to its kind's highest, and may need other items of the page at some level first. The
/// page keeps no game data: every query asks the player state and builds a temporary item.
class PermanentUpgradeLayer : public BaseUpgradeLayer {
public:
    /// The item's upgrade kind.
    UpgradesType convert(int item) const { return upgrades_[item].type; }
    /// The owned level, 0 when not bought.
    int getUpgradeLevel(int item) override;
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
    /// Builds the page from its row of looks and its upgrades, the first selected.
    bool initWithUpgrades(UpgradePage page, std::span<const PermanentUpgrade> upgrades);

private:
    /// Whether every need of the item is met.
    bool needsMet(int item);

    std::span<const PermanentUpgrade> upgrades_;
};
