#pragma once
// A stand-in body for the shop pages still being built: the spells, the guns and the orbs.

#include "View/UpgradeScene/BaseUpgradeLayer.h"

/// Shows a page's pictures and icons and sells nothing: every item reads unlocked, not bought and not available.
/// The spell, gun and orb pages stand on it until their own bodies replace it.
class PlaceholderUpgradeLayer : public BaseUpgradeLayer {
public:
    bool isUnlocked(int) override { return true; }
    bool isBought(int) override { return false; }
    bool isLevelMaxed(int) override { return false; }
    bool isAvailable(int) override { return false; }
    std::string getName() override { return ""; }
    std::string getDesc() override { return ""; }
    std::string getDescDetail() override { return ""; }
    engine::SpriteFrame* getCurrency() override { return currencyFrame(CURRENCY_GEM); }
    float getPrice() override { return 0; }
    int getUpgradeLevel(int) override { return 0; }
    engine::Ref<Buyable> getObject(int) override { return nullptr; }

protected:
    /// The page's row, with `count` icons from `frameOf` at `positions`.
    template <class FrameOf>
    bool initPlaceholder(UpgradePage page, const engine::Vec2* positions, int count, FrameOf frameOf) {
        std::vector<Icon> icons;
        for (int item = 0; item < count; ++item) icons.push_back({item, frameOf(item), positions[item]});
        return initPage(UPGRADE_PAGE_LOOKS[page], icons, 0, [] {});
    }
};
