// The numbers of a round: the naval die with its loss table, and the share
// of a number of factors that a loss percentage takes.
#pragma once

namespace ardensk {

/// The factors that `percent` takes of `factors`: factors x percent / 100
/// rounded half up at the first decimal (15 % of 7 is 1, of 10 is 2, of 3 is 0).
int percent_of_factors(int factors, int percent);

/// The naval loss percentage of a modified die 0..7: 5 for 0 and 1, 10 for
/// 2, 15 for 3 and 4, 20 for 5, 25 for 6 and 7 (the die is limited first).
int naval_loss_percent(int modified_die);

/// A naval round's fresh die for the side (or the developer dialog's die),
/// plus the side's die modifier, limited to 0..7, into `modified_die`; its
/// loss percentage into `percent`, which is also returned.
int roll_combat_die(int area, int slot, int side, int& modified_die, int& percent);

}  // namespace ardensk
