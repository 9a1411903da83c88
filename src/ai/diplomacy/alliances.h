// The alliances a computer-played major asks for at the end of its
// diplomacy phase: the other majors ranked by its affinity toward them, and
// for each a roll of two dice against its standing stance, the ties and
// wars of the candidate and the situation of the game. A request is only
// the relation code 15; the diplomacy resolution answers it.
#pragma once

namespace ardensk {

/// Entries of the ranked candidate list.
inline constexpr int kAllianceCandidateSlots = 10;

/// The net (stance, modifiers and 2d6) an alliance request needs.
inline constexpr int kAllianceRequestNeed = 8;

/// Fills `candidates` with the majors among nations 0..9 other than the
/// nation, by its "Majoralliances" value toward them from highest to lowest
/// (an exchange sort: equal values may change places), then -1 for the
/// remaining entries.
void ai_rank_alliance_candidates(int nation, int (&candidates)[kAllianceCandidateSlots]);

/// The nation's alliance requests of this phase: for each ranked candidate
/// it may ally with, its relation toward the candidate becomes 15 when the
/// net reaches 8, else 0. It stops after more than three requests in
/// political zone 3, more than two in a lower zone. Every step goes to the
/// developer log. Nothing for a number that is no nation.
void ai_check_alliances(int nation);

}  // namespace ardensk
