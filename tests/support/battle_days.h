// Fights a battle from code as the battle window drives it: a day of up to
// three rounds with "Assault" against "Defend", each side removing what it
// owes after the round as the computer does.
#pragma once

namespace ardensk {

// The dice of a day: the same combat die for each round of a side, the
// bombardment dice 3.
void set_day_dice(int attacker_die, int defender_die);

// One day of the battle in (area, slot) with the dice already in
// battle_dice.
void fight_battle_day(int area, int slot);

// Day after day, each with freshly rolled battle dice, until the battle is
// decided or its sixth day is over; the days fought.
int fight_battle_to_its_end(int area, int slot);

}  // namespace ardensk
