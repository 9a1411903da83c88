// The computer's declarations of war on other majors in its diplomacy
// phase: its mood and purse, the majors it may weigh, two dice against 12,
// and the invasion base it prepares a war from before it declares.
#pragma once

namespace ardensk {

/// The roll (two dice plus modifiers) a declaration on a major needs.
inline constexpr int kMajorDowNeed = 12;

/// Declarations and preparations of war a computer major makes in one
/// diplomacy phase at most.
inline constexpr int kMajorDowsPerPhase = 3;

/// The nation's declarations of war on majors this phase, and the wars it
/// prepares, each logged with its reasons: a declaration sets its relation
/// toward the major to 12 (14 toward an ally) and clears both sides'
/// invasion bases; a preparation sets AI_NATION.invasion_base toward the
/// major to the fortress it will march from, and counts toward the three a
/// phase. The number of declarations and preparations made: 0 when the
/// nation is bankrupt or its mood too low.
int ai_major_dow(int nation);

}  // namespace ardensk
