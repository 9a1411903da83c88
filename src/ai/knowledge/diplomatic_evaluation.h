// The computer player's reading of the diplomatic world in its diplomacy
// phase: its stance toward each major, whether its allies may make a
// separate peace with France, the months it has been at war, the nations it
// borders, its standing answers to its allies' calls to war, and the third
// party besieging an area.
#pragma once

namespace ardensk {

/// Political points from which the computer calls and answers its allies
/// to war (before 1813).
inline constexpr int kAllyCallPoints = 24;

/// Sets AI_NATION.stance of the nation toward each other major (logged)
/// and its separate-peace flags: its allies at war with France may not make
/// a separate peace with France while two or more of them fight it.
void ai_diplomatic_evaluation(int nation);

/// For a major: one more month in AI_NATION.war_months toward each nation
/// it is at war with. Nothing for another nation.
void ai_count_war_months(int nation);

/// AI_NATION.borders of the nation: 1 for each of the 100 nations it
/// borders, else 0.
void ai_update_borders(int nation);

/// The nation's standing answers toward each major ally's calls to war: 1
/// (call and answer) against each other major it is neither at war nor
/// allied with while it holds 24 political points or more before 1813,
/// else 0. Rows of nations that are not its allies keep their values.
void ai_set_ally_call_reactions(int nation);

/// The first nation (index order) other than `nation`, not at war with it
/// and not its free state, that is at war with the area's controller and
/// has a unit in the area; -1 when none.
int ai_find_besieger_nation(int nation, int area);

}  // namespace ardensk
