// The computer winner's peace terms: when a loser surrenders to a
// computer-played major power, the winner fills its surrender block for
// that loser with a random order of the terms that make sense against it,
// and with every corps, leader, fleet and province it may take.
#pragma once

namespace ardensk {

/// Fills the winner's terms, unit lists and province list for the loser,
/// all ticked, after the winner's surrender mode toward the loser is
/// settled. Draws the loser's conditional offer into the working copy
/// (`surrender_edit`) when the loser is computer-played and the winner
/// grants a conditional surrender. Nothing for a winner or loser outside
/// 0..9.
void ai_choose_surrender_terms(int winner, int loser);

}  // namespace ardensk
