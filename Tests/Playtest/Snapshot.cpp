/*
 * Turns a player's progress into one line of fields parted by semicolons, and finds the first
 * field in which two such lines disagree. Both functions rely on that separator, so no field may
 * contain one.
 */
#include "Tests/Playtest/Snapshot.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "Entities/Player/PlayerState.h"

namespace playtest {

std::string describeProgress(const PlayerState& player) {
    std::ostringstream out;
    out << "day " << player.getCurrentDay() << "; gold " << player.getCoin() << "; crystals " << player.getGem()
        << "; items";
    std::vector<std::string> items;
    for (const engine::Ref<Buyable>& item : player.getItemBought()) {
        items.push_back(std::to_string(item->getGroup()) + ":" + std::to_string(item->getKind()) + ":" +
                        std::to_string(item->getLevel()));
    }
    // Sorted as text, so the same items bought in another order give the same line.
    std::sort(items.begin(), items.end());
    for (const std::string& item : items) out << ' ' << item;
    out << "; gun " << player.getGunEquipped() << "; spells";
    for (int slot = 0; slot < PlayerState::MAGIC_SLOTS; ++slot) out << ' ' << player.getMagicEquipped(slot);
    out << "; orbs";
    for (int slot = 0; slot < PlayerState::ORB_SLOTS; ++slot) out << ' ' << player.getOrbEquipped(slot);
    out << "; tours " << player.getTutorialPlayed() << player.getUpgradeTutorialPlayed() << "; arrivals ";
    for (int map = 0; map < WORLDMAP_TYPE_COUNT; ++map) out << player.getNewWorldChitchatPlayed(WorldmapType(map));
    return out.str();
}

std::string firstDifference(const std::string& expected, const std::string& found) {
    std::istringstream a(expected), b(found);
    std::string x, y;
    // Compares field by field: "day 3; gold 120" against "day 3; gold 90" passes the day and
    // returns "expected gold 120, found gold 90".
    while (std::getline(a, x, ';') && std::getline(b, y, ';')) {
        if (x != y) return "expected" + x + ", found" + y;
    }
    // Reached when no pair of fields differs, as when one line merely has more of them. Equal
    // lines end here too, so compare them before calling.
    return "expected " + expected + ", found " + found;
}

}  // namespace playtest
