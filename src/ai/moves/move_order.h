// The computer player's choice of its place in the order of moves of the
// phases whose order it holds: last in the naval move to see the others
// first, first where it hopes to strike before its enemies move.
#pragma once

namespace ardensk {

/// For each phase whose order of moves the nation chooses, moves it to the
/// last or the first position by its rules, with a log line and a headline
/// for each change.
void ai_change_move_order(int nation);

}  // namespace ardensk
