// How a computer-played major weighs peace and friendship with another: the
// modifier of the human majors it fears (their common enemies), and its
// offer of an informal peace to an enemy when the war goes nowhere. The
// diplomacy and peace resolutions ask both, as the computer's own play does.
#pragma once

namespace ardensk {

/// The modifier to a's attitude toward b from every human-played major x in
/// political zone 3 toward which a's "Majoralliances" value is negative:
/// for b another major (neither a nor x) +2 when a's value toward b is
/// positive and +1 when it is 0; for b = x -2, and -1 more when x leads the
/// game. 0 for numbers that are no nations.
int ai_common_enemies_mod(int a, int b);

/// The score of the nation's will to make peace with the enemy: +75 for its
/// traditional enemy, -75 for its traditional ally, -25 when neither has
/// land forces in the other's territory, +50 when France's forces stand at
/// the other's borders, +25 per major ally at war with the enemy, -10 for a
/// nation other than Great Britain below 10 percent of its land strength.
int ai_informal_peace_score(int nation, int enemy);

/// Whether the computer-played nation offers the enemy an informal peace:
/// never between France and Great Britain while option slot 10 is on, nor
/// while an ally at war with the enemy has its capital threatened, nor
/// while two or more allies fight the enemy; otherwise when 1d100 plus the
/// score less the enemy's months at war with the nation is below 30. An
/// offer sets the nation's peace request toward the enemy to 2, writes
/// "%s Attempting Informal Peace With %s!" and gives 1; else 0.
int ai_informal_peace(int nation, int enemy);

}  // namespace ardensk
