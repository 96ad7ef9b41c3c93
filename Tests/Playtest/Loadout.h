#pragma once
// The saved game a playtest starts a day from.

#include "Entities/World/BattleTypes.h"

class Buyable;
class PlayerState;

namespace playtest {

/// The day a map is tested on when none is asked for: its second day, an ordinary day with no arrival dialogue.
int ordinaryDayOf(WorldmapType map);

/// Buys an item with money given for it, so that the balances stay as they were.
void giveItem(PlayerState& player, Buyable* item);

/// Makes the saved game one that reaches `day` by play: a new game with the tutorial and the maps' arrival
/// dialogues behind it, the gun, three spells and the upgrades a player would have bought by then on the day's
/// map, and a few crystals for mana refills. Saves it.
void prepareDay(PlayerState& player, int day);

/// Makes the saved game one of the campaign's end on `day`: as prepareDay, then the special gun with the last
/// day's three orbs, the spells and every upgrade at their top levels, and `crystals` more in hand. Saves it.
void prepareBestDay(PlayerState& player, int day, int crystals);

}  // namespace playtest
