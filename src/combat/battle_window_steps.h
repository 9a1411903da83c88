// The steps around the battle window that the rules call: preparing the
// window for a battle, applying a finished battle and the retreats after it.
#pragma once

namespace ardensk {

/// Prepares the battle window for the battle record (captions, unit lists,
/// tallies).
void setup_battle_screen(int area, int slot);

/// Applies a finished battle to the game state; keeps a copy in last_battle
/// before the slot may be cleared.
void conclude_battle(int area, int slot);

/// Side 0 (attacker) or 1 (defender) of the battle battles[area][slot]
/// retreats when it still has forces, or surrenders when it has nowhere to
/// go; nothing for a battle that is none.
void post_battle_retreats(int area, int slot, int side);

}  // namespace ardensk
