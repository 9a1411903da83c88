// The computer's deny-separate-peace flags: whether each of its allies may
// make a separate peace with France while they fight it together, written
// into the nation's surrender block and into the surrender window's working
// table, where the computer's surrender check reads the last nation's.
#pragma once

#include <cstdint>

namespace ardensk {

/// Majors allied to the nation and at war with France from which its allies
/// fighting France are denied a separate peace.
inline constexpr int kFightingAlliesToDeny = 2;

/// The surrender window's working table of separate-peace flags, [enemy]
/// [ally] (1 allows that ally a separate peace with the enemy, 0 denies it):
/// after a computer's diplomatic evaluation, that nation's hundred flags.
std::int32_t (&surrender_working_table())[10][10];

/// The nation's hundred deny-separate-peace flags, by nation j: 0 (deny) for
/// a major other than it, allied with it both ways, both at war with France,
/// while two or more of its allies fight France; else 1. Written in nation
/// order over NATION.separate_peace (so row 0, the enemy France, takes the
/// flags of nations 0..9 and the later rows, nations 10..99 that are never
/// majors, allow) and over the surrender working table.
void ai_deny_separate_peace_flags(int nation);

}  // namespace ardensk
