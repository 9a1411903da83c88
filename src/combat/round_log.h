// The battle's log: the lines kept in the combat block for the battle window
// and the report, the battle window's log list (kept here, shown by the
// form), and the line that tells each round's losses of a side.
#pragma once

#include <string>
#include <vector>

namespace ardensk {

/// Lines the combat block keeps; a further line is dropped.
inline constexpr int kBattleLogLines = 100;

/// Copies the text into the first empty line of the combat block's log;
/// nothing when all lines are used.
void append_battle_log(const std::string& text);

/// Puts the text at the top of the battle window's log list and makes it
/// the list's hint. The list keeps the newest kBattleLogLines lines: past
/// them the oldest line, at the bottom, leaves it.
void add_battle_log_line(const std::string& text);

/// Empties the log list and its hint (each time the window is shown).
void clear_battle_log_list();

/// The lines of the log list, newest first.
const std::vector<std::string>& battle_log_list();

/// The log list's hint: the line put on top last or clicked last, empty
/// when none.
const std::string& battle_log_hint();

/// A click on line `row` of the log list (0 the top) makes it the hint; a
/// row outside the list changes nothing.
void pick_battle_log_line(int row);

/// The text of the side's losses in round r (0..2; 3 the pursuit) of the
/// current day, e.g. "R1: France Lost: 2 Infantry 1 Cavalry".
std::string round_losses_text(int area, int slot, int side, int r);

/// Logs the side's losses of round r (callers pass BATTLE.round - 1; 3 for
/// the pursuit) and takes the units left without factors off the map.
void report_round_losses(int area, int slot, int side, int r);

}  // namespace ardensk
