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

/// -1, 0 or 2: whether the major may roll for control of the minor.
/// Least form: -1.
int control_roll_eligibility(int major, int minor);

/// Number of majors with a declaration of war pending against the nation,
/// the only one written to `single_declarer` (may be null); -1 for a major.
/// Least form: 0.
int count_pending_declarers(int nation, int* single_declarer);

}  // namespace ardensk
