// The computer's chit for a side of a field battle at the start of a day:
// a preset chit, or chits drawn until one suits the forces, a bounded number
// of times before the safe default is taken.
#pragma once

#include <functional>
#include <string>

namespace ardensk {

/// Draws of a chit: (side's nation, out name) -> chit index, -1 none.
using ChitDraw = std::function<int(int nation, std::string& name)>;

/// Draws of a chit that are tried before the default is taken.
inline constexpr int kMostChitDraws = 50;

/// The chit taken when no draw suits: "Assault" for the attacker, "Defend" for the defender.
int default_computer_chit(int side);

/// Whether a drawn chit is refused for the side with `count` units and
/// the ratio of attacking to defending land factors.
bool computer_chit_refused(int side, const std::string& name, int count, int ratio);

/// Picks the side's chit of the current day for the computer and records it
/// as the day's chit (COMBAT_BLOCK.attack_chit or defense_chit and
/// day_chit); `draw` replaces the computer's chance draw. The chit.
int computer_pick_chit(int area, int slot, int side, const ChitDraw& draw = {});

}  // namespace ardensk
