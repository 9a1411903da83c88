// The computer's naval move phase for one nation: its log header and land
// position, the coalition flag, leaders and privateers, the balance of
// naval strength, and the sequence of steps that balance picks.
#pragma once

namespace ardensk {

/// Plays the naval moves of the phase for a computer-played nation (0..99;
/// nothing for a number outside the table): logs the header and the land
/// situation, attaches leaders to fleets and plays the privateers, and stops
/// with "No Naval Forces Available, Aborting" when the nation has no naval
/// strength of its own. Otherwise weighs its naval strength against its
/// enemies', fills the per-area tables and runs the steps of a weaker navy
/// (enemy stronger) or of a navy at least as strong, then the closing steps.
void ai_play_naval_moves(int nation);

}  // namespace ardensk
