// The battle report: the course of a finished battle in short lines (the
// sides and their forces, the dice, percentages and morale losses of every
// round, the casualties, guard commitments, the pursuit and the result),
// written to the headline log and sent to every major power.
#pragma once

#include <string>
#include <vector>

namespace ardensk {

/// The lines of a battle's report.
struct BattleReport {
    std::vector<std::string> lines;  ///< in the order written
    int result = 1;                  ///< 1, or 0 when a siege report stops under fog of war
};

/// The report of the battle [area][slot] without writing it anywhere. When
/// both sides are computer players and option slot 19 is on, only the
/// headings, the force lines and the result are given. A naval battle ended
/// before any round reports one round (its BATTLE.round becomes 1).
BattleReport compose_battle_report(int area, int slot);

/// Writes the report: each line to the headline log and as a text command
/// to every major power. 1, or 0 when a siege report stops under fog of war
/// (also for a battle outside). The sender is not used.
int write_battle_report(int sender, int area, int slot);

}  // namespace ardensk
