// What a computer-played major does with minors in its diplomacy phase: it
// spends part of its treasury manipulating the minors tied to its
// traditional enemy, downgrades idle free states to conquered ones, and
// frees conquered minors as free states when its dice and strength allow.
#pragma once

namespace ardensk {

/// The share of its treasury in percent a computer-played nation starts
/// with for manipulating minors in one phase.
inline constexpr int kStartingMinorDiplomacyPercent = 10;

/// The next minor the nation should manipulate: over nations 0..99 but 32,
/// the first minor that is not one of its two manipulation targets and that
/// its traditional enemy influences or is allied with, or that is free (no
/// controlling power, neither conquered nor a free state) and borders that
/// enemy; -1 when none, or when the nation has no traditional enemy.
int ai_find_minor_against_enemy(int nation);

/// Up to `attempts` manipulation attempts from the share of the treasury
/// set by AI_NATION.minor_diplomacy_percent: each commits a random amount
/// below what is left of that share to the next strategic minor (in the
/// first free manipulation slot, else the second) and takes it from the
/// treasury. An attempt with no minor found, or a minor that cannot be
/// manipulated, stores nothing. Every step goes to the developer log.
void ai_minor_diplomacy(int nation, int attempts);

/// Every free state of the major that has only garrisons, nothing
/// threatening it and no forces in its capital becomes conquered again
/// ("%s Downgraded %s To CONQUERED").
void ai_downgrade_free_states(int major);

/// After 1805, in political zone 2 or more and with enough strength left
/// (land, for Great Britain naval, 25 percent; Great Britain 10), each
/// conquered minor of the major that has units is freed as a free state
/// when its diplomacy modifier and 1d100 beat 100 less the strength. The
/// major pays a political point per province of the new free state, never
/// below 0. A refusal of the legality check ends the step.
void ai_create_free_states(int major);

}  // namespace ardensk
