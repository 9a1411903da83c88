// Alliances and their ends: broken alliances, calls for help, peace with a
// nation's dependants, the lapse of war, units captured in an area, and the
// small counts the minor-control rolls use.
#pragma once

namespace ardensk {

/// Ends the alliance between a and b; answers what reclaiming the loans
/// between them answers. Least form: 0.
int break_alliance(int a, int b);

/// 1 when the ally joins the caller's war against the enemy (-1 any), else 0.
/// Least form: 0.
int accept_call_for_help(int caller, int ally, int enemy);

/// Peace between a and b spreads to their dependants. Least form: nothing.
void make_peace_with_dependants(int a, int b);

/// Wars without contact lapse. Least form: nothing.
void lapse_of_war();

/// Whether the major may roll for control of the minor: -1 not (it is at
/// war with the minor, or an ally of it at war with or declaring on the
/// minor has its claim contested by a major outside that alliance that
/// wants the minor: every other major is asked, question 53); 2 when it is
/// at war with a major at war with or declaring on the minor (the at-war
/// bonus); else 0. -1 for nations outside the table.
int control_roll_eligibility(int major, int minor);

/// Number of majors with a declaration of war pending (12 or 14) against
/// the nation; `single_declarer` (may be null) gets that major when there is
/// exactly one, else -1. -1 for a major (`single_declarer` untouched).
int count_pending_declarers(int nation, int* single_declarer);

}  // namespace ardensk
