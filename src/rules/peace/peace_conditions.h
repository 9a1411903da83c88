// Peace conditions: what each term of the "Surrender" table does to a loser
// when a winner imposes it, read from the winner's prepared lists for that
// loser (the surrender block of its nation record).
#pragma once

namespace ardensk {

/// Applies the one condition whose key is the row key of `row` ("B1".."B7"
/// in either kind of surrender, "C1".."C9" only while the winner demands an
/// unconditional surrender of the loser), reading the winner's lists for
/// the loser and writing headlines. Nothing for another key, a row outside
/// the table, or a winner or loser outside 0..9.
void apply_surrender_condition(int winner, int loser, int row);

}  // namespace ardensk
