#pragma once
// A player's hands in the shop: pages, icons, the buy and equip buttons and the slot pickers, by touch only.

#include <string>

#include "View/UpgradeScene/UpgradeTypes.h"

class BaseUpgradeLayer;
class UpgradeScene;

namespace playtest {

class Driver;

/// The shop on the screen, worked by touch. Every step waits for what a player would wait for (the pager to
/// arrive, the picker to fade) and fails when the shop does not answer as it should: a page that does not come,
/// an icon that does not select, a purchase that takes the wrong price or leaves the level as it was, an item
/// that does not land in its slot.
class Shopper {
public:
    Shopper(Driver& driver, UpgradeScene& shop) : driver_(driver), shop_(shop) {}

    /// The page names the lines use, by page id.
    static const char* pageName(int page);

    /// To a page by its shortcut; `dragged` goes there by dragging the pillars instead, one page at a time.
    void goToPage(int page, bool dragged = false);
    /// The page on the screen.
    BaseUpgradeLayer& page() const;
    int currentPage() const;
    /// Taps an item's icon; it must become the selected item.
    void select(int item);
    /// Taps buy on an item (selecting it first). True when it was paid for: the balance fell by its price and it
    /// rose a level. When it was not to be had (locked, maxed or not affordable), the tap must change nothing.
    bool buy(int item);
    /// Whether an item of the current page may be bought now with what the player holds.
    bool affordable(int item) const;
    /// Its price and currency, as the information box shows them.
    float price(int item) const;
    bool paidInCrystals(int item) const;
    /// The owned level of an item of the current page, 0 when not bought.
    int ownedLevel(int item) const;
    /// Equips an owned item: a gun by the equip button; a spell or an orb by the equip button, then the slot
    /// in the picker, which must then hold it.
    void equip(int item, int slot = 0);
    /// Whether an item of the current page is equipped (in any slot).
    bool equipped(int item) const;
    /// The item's name, as the information box shows it.
    std::string itemName(int item) const;

    /// On to the next day, or back to the title menu.
    void startDay();
    void leave();

private:
    Driver& driver_;
    UpgradeScene& shop_;
};

}  // namespace playtest
