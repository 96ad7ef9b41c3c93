/*
 * Drives the shop through simulated taps and drags, then reads the page and PlayerState to judge
 * whether each touch did its work. A wrong outcome is thrown as a Failure that names the page.
 * Item numbers refer to whichever page is on the screen, so goToPage() has to come before
 * select(), buy() or equip(). Buying and equipping select the item first when needed, and compare
 * the player's state from before and after the tap or check where the item landed.
 */
#include "Tests/Playtest/Shop.h"

#include <cmath>

#include "Engine/widgets/PagedScrollLayer.h"
#include "Entities/Items/Buyable.h"
#include "Entities/Player/PlayerState.h"
#include "Tests/Playtest/Driver.h"
#include "View/UpgradeScene/SlottedItemLayer.h"
#include "View/UpgradeScene/UpgradeContainerLayer.h"
#include "View/UpgradeScene/UpgradeScene.h"

namespace playtest {

namespace {

/// Seconds the pager takes to settle on a page (its elastic move), and a picker to fade away.
constexpr float PAGE_SETTLE = 1.0f;
constexpr float PICKER_WAIT = 1.5f;
/// Points a drag of the pillars covers: well past what turns a page.
constexpr float PAGE_DRAG = 200.0f;

// Indexed by page id, so the order here must follow the ids.
const char* const PAGE_NAMES[UPGRADE_PAGE_COUNT] = {"hero", "mage", "spell", "gun", "orb"};

/// The balance of a currency.
int balance(int currency) {
    // Any currency other than CURRENCY_GEM is counted as coins.
    const PlayerState& player = *PlayerState::getInstance();
    return currency == CURRENCY_GEM ? player.getGem() : player.getCoin();
}

}  // namespace

// There is no range check: `page` must lie from 0 to UPGRADE_PAGE_COUNT - 1.
const char* Shopper::pageName(int page) { return PAGE_NAMES[page]; }

// Looked up afresh on each call, so a reference kept across a page turn would still mean the old
// page.
BaseUpgradeLayer& Shopper::page() const { return *shop_.getCurrentLayer(); }

int Shopper::currentPage() const { return shop_.getCurrentMenuId(); }

void Shopper::goToPage(int page, bool dragged) {
    const std::string name = std::string("the ") + pageName(page) + " page";
    if (dragged) {
        // A finger across the middle of the screen, right to left for a page on, left to right for one back.
        const engine::Size screen = driver_.director().getVisibleSize();
        // The direction is worked out again on each pass, and a drag that leaves the page
        // unchanged throws, so a stuck pager cannot loop here forever.
        while (currentPage() != page) {
            const int from = currentPage();
            const float way = page > from ? -1.0f : 1.0f;
            // The drag is centred on the screen. For a later page `way` is -1: on a screen 800
            // wide the finger starts at 400 + 100 = 500 and ends at 300.
            const engine::Vec2 start{screen.width / 2 - way * PAGE_DRAG / 2, screen.height / 2};
            driver_.drag(start, start + engine::Vec2{way * PAGE_DRAG, 0}, 0.3f);
            driver_.wait(PAGE_SETTLE);
            if (currentPage() == from) throw Failure{"a drag of the pillars did not turn to " + name};
        }
    } else if (currentPage() != page) {
        driver_.tap(shop_.getContainerLayer()->getShortcut(page), "the shortcut to " + name);
        driver_.wait(PAGE_SETTLE);
    }
    if (currentPage() != page) throw Failure{"the shop did not turn to " + name};
    // Having arrived is not enough: with its menu off, the page would fail the taps that follow.
    if (!this->page().isMenuEnabled()) throw Failure{name + " does not take taps"};
}

void Shopper::select(int item) {
    driver_.tap(page().getIcon(item), std::string("an icon of the ") + pageName(currentPage()) + " page");
    driver_.step();
    if (page().getSelectedItem() != item) {
        throw Failure{std::string("a tap on an icon did not select it, on the ") + pageName(currentPage()) + " page"};
    }
}

float Shopper::price(int item) const { return page().getObject(item)->getPrice(); }

bool Shopper::paidInCrystals(int item) const { return page().getObject(item)->getCurrency() == CURRENCY_GEM; }

std::string Shopper::itemName(int item) const { return page().getObject(item)->getName(); }

// For an owned item that can still rise, the page's object is the next level on offer, one above
// what is held: an offer of level 3 means level 2 is owned. At the maximum there is no next level,
// so the object's own level is the answer.
int Shopper::ownedLevel(int item) const {
    BaseUpgradeLayer& p = page();
    if (!p.isBought(item)) return 0;
    const engine::Ref<Buyable> object = p.getObject(item);
    return p.isLevelMaxed(item) ? object->getLevel() : object->getLevel() - 1;
}

bool Shopper::affordable(int item) const {
    BaseUpgradeLayer& p = page();
    return p.isAvailable(item) && PlayerState::getInstance()->canBuyItem(p.getObject(item).get());
}

bool Shopper::buy(int item) {
    if (page().getSelectedItem() != item) select(item);
    // Judged before the tap, since a purchase changes both the balance and the item's level.
    const bool expected = affordable(item);
    // Held through the purchase, so that the price and name checked below are those of what was
    // offered, even if the page then shows the next level.
    const engine::Ref<Buyable> offer = page().getObject(item);
    const int currency = offer->getCurrency();
    const int before = balance(currency), levelBefore = ownedLevel(item);
    driver_.tap(page().getBuyButton(), std::string("the buy button of the ") + pageName(currentPage()) + " page");
    driver_.step();
    const int paid = before - balance(currency);
    const int levelAfter = ownedLevel(item);
    const std::string what = offer->getName() + " on the " + pageName(currentPage()) + " page";
    if (!expected) {
        if (paid != 0 || levelAfter != levelBefore)
            throw Failure{"a tap on buy took " + what + " when it was not for sale"};
        return false;
    }
    // The price is a float and the balance a whole number, so the price is rounded first. With 500
    // before and 350 after, `paid` is 150, which matches a price of 150.0.
    if (paid != int(std::lround(offer->getPrice()))) {
        throw Failure{"buying " + what + " took " + std::to_string(paid) + ", not its price " +
                      std::to_string(int(std::lround(offer->getPrice())))};
    }
    if (levelAfter != levelBefore + 1) throw Failure{"buying " + what + " did not raise its level"};
    return true;
}

bool Shopper::equipped(int item) const {
    const PlayerState& player = *PlayerState::getInstance();
    // Pages other than the gun, magic and orb ones have nothing to equip, so the answer there is
    // false.
    switch (currentPage()) {
        case UPGRADE_PAGE_GUN:
            return player.getGunEquipped() == item;
        case UPGRADE_PAGE_MAGIC:
        case UPGRADE_PAGE_ORB:
            for (int slot = 0; slot < PlayerState::MAGIC_SLOTS; ++slot) {
                const int in =
                    currentPage() == UPGRADE_PAGE_MAGIC ? player.getMagicEquipped(slot) : player.getOrbEquipped(slot);
                if (in == item) return true;
            }
            return false;
        default:
            return false;
    }
}

void Shopper::equip(int item, int slot) {
    if (page().getSelectedItem() != item) select(item);
    const std::string where = std::string("the ") + pageName(currentPage()) + " page";
    driver_.tap(page().getEquipButton(), "the equip button of " + where);
    driver_.step();
    // A page with slots opens a picker; one without equips at once, and `slot` is then ignored.
    auto* slotted = dynamic_cast<SlottedItemLayer*>(&page());
    if (slotted) {
        if (!slotted->isEquipFrameShown()) throw Failure{"the equip button did not open the picker on " + where};
        driver_.wait(0.3f);
        driver_.tap(slotted->getPicker().getSlot(slot), "a slot of the picker on " + where);
        // The picker must be gone before the menu is checked below.
        driver_.waitUntil([&] { return !slotted->isEquipFrameShown(); }, PICKER_WAIT,
                          "the picker did not close after a slot was chosen on " + where);
        const PlayerState& player = *PlayerState::getInstance();
        const int in =
            currentPage() == UPGRADE_PAGE_MAGIC ? player.getMagicEquipped(slot) : player.getOrbEquipped(slot);
        // Stricter than equipped(), which would accept the item in another slot.
        if (in != item) throw Failure{"the chosen slot does not hold the item on " + where};
        if (!page().isMenuEnabled()) throw Failure{"the menu of " + where + " stayed off after the picker"};
    } else if (!equipped(item)) {
        throw Failure{"the equip button did not equip the item on " + where};
    }
}

// Only taps: whether the next day really comes is left to the caller to check.
void Shopper::startDay() { driver_.tap(shop_.getContainerLayer()->getStartButton(), "the shop's start button"); }

void Shopper::leave() { driver_.tap(shop_.getContainerLayer()->getExitButton(), "the shop's exit button"); }

}  // namespace playtest
