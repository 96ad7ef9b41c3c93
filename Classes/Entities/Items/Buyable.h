#pragma once

#include <string>

#include "Engine/core/Ref.h"
#include "Entities/Items/ItemTypes.h"

/// One kind of shop item at one level: what the shop shows of it and what the player pays for it. Spells, guns,
/// orbs and upgrades derive from it, and the player state keeps the owned ones. A kind is named by its group and
/// its type within the group; the player state saves an item as those two and its level. The texts are made when
/// the item is initialised and live as long as the item.
class Buyable : public engine::RefCounted {
public:
    /// The item's family (a BuyableGroup).
    int getGroup() const { return group_; }
    /// The kind within its family: a MagicType, GunType, OrbType or UpgradesType.
    virtual int getKind() const = 0;
    /// The 1-based level.
    int getLevel() const { return levelIndex_ + 1; }
    /// The highest level of this kind.
    int getMaxLevel() const { return maxLevel_; }
    /// What the price is paid in (a BuyableCurrency).
    int getCurrency() const { return currency_; }
    /// The price of this level, in the currency.
    float getPrice() const { return price_; }
    /// Display name.
    const std::string& getName() const { return name_; }
    /// One-line description.
    const std::string& getDesc() const { return desc_; }
    /// This level's value against the level below, as the shop shows it before buying.
    const std::string& getDescDetail() const { return descDetail_; }
    /// The text shown once the kind is at its highest level; the detail text where a kind has no other.
    const std::string& getMaxedDescDetail() const { return maxedDescDetail_.empty() ? descDetail_ : maxedDescDetail_; }

protected:
    /// Stores the 1-based level; a kind's initialiser calls this first and then describes itself.
    bool init(int level);
    /// Sets what the shop shows and charges for this item.
    void describe(BuyableGroup group, int maxLevel, BuyableCurrency currency, float price);
    /// Sets the name, the description and the two detail texts (an empty maxed text means the detail text).
    void setTexts(std::string name, std::string desc, std::string descDetail, std::string maxedDescDetail = {});
    /// Replaces the detail text, for an item whose values change after it is made.
    void setDescDetail(std::string descDetail) { descDetail_ = std::move(descDetail); }

private:
    int group_ = 0;
    int levelIndex_ = 0;
    int maxLevel_ = 1;
    int currency_ = CURRENCY_COIN;
    float price_ = 0;
    std::string name_;
    std::string desc_;
    std::string descDetail_;
    std::string maxedDescDetail_;
};

/// printf-style formatting of an item's detail texts, whose formats are kept in the kinds' tables. Surplus
/// arguments are ignored, as in printf, so a table may hold a fixed text in place of a format.
std::string formatItemText(const char* format, ...);
