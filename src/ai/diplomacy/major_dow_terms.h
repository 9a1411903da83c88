// The fixed terms of the computer's declarations of war on majors: its
// stance toward the major, the share of its land forces it means to commit,
// the terms of the year and the calls to an early war against a human
// aggressor.
#pragma once

namespace ardensk {

/// The pairs of majors that stand apart by their history: France and
/// Turkey, Great Britain and Turkey, Great Britain and Russia, Spain with
/// Prussia, Russia and Austria, Prussia and Turkey, Russia and Austria (both
/// ways).
bool ai_standoffish_pair(int nation, int target);

/// The nation's stance toward a major it weighs for war (logged): the
/// alliance table, the minors of its sphere the target holds and their
/// common enemies, taken negative, with the level's shift against a human
/// target and the fixed pair, year and strength penalties.
int ai_major_dow_stance(int nation, int target);

/// The share of its corps' land factors the nation means to commit against
/// the target, by the pair and the wars each fights (0 where none applies).
double ai_war_commitment_fraction(int nation, int target);

/// The terms of the year and of the pair's ties on the modifier of a
/// declaration (royal marriages, the ties of Prussia and Austria with each
/// other and with Russia, the plans of Turkey and Austria).
int ai_major_dow_year_terms(int nation, int target);

/// +10 for each call to fight a human aggressor early in 1805 (before
/// April), +5 against a human Turkey at war with Russia or Austria in 1812
/// and 1813.
int ai_early_war_calls(int nation, int target);

}  // namespace ardensk
