#pragma once
// The shop page of the guns.

#include "View/UpgradeScene/CampaignItemLayer.h"

/// The guns' page: the hero's eleven guns, each bought once, with gold or crystals. Buying a gun equips it at
/// once; changing back to an owned gun is free. Either way the orb slots empty, since orbs sit in the gun. Each
/// world map brings a better Magnum and AK-48; the special gun is sold from the start and grows with the day.
class UpgradeGunLayer final : public CampaignItemLayer, public UpgradePageColourNames<UPGRADE_PAGE_GUN> {
public:
    /// The price label of an owned gun.
    static constexpr const char* PURCHASED_PRICE = "Purchased";

    static engine::Ref<UpgradeGunLayer> create();
    bool init() override;

    /// Refreshes the page, shows buy for a gun not owned and equip for an owned one, and the equipped gun.
    void reload() override;
    /// Pays for the selected gun when the balance covers it, then equips it.
    void buy() override;
    /// Equips the selected gun.
    void equip();

    /// The small picture of the equipped gun in the icon box.
    engine::Sprite* getEquippedGunIcon() const { return equippedGunIcon_.get(); }

protected:
    int getUpgradeLevel(int item) override;
    /// The gun of a kind; the special gun with its day's attack.
    engine::Ref<Buyable> makeItem(int item, int level) override;
    int maxLevelOf(int item) override;
    engine::SpriteFrame* iconFrame(int item) override;

private:
    engine::Ref<engine::Sprite> equippedGunIcon_;
};
