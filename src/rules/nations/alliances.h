// Alliances and their ends: broken alliances, calls for help, peace with a
// nation's dependants, the lapse of war, and the small counts the
// minor-control rolls use. (Units captured in a port: port_captures.h.)
#pragma once

namespace ardensk {

struct ControlAnswers;

/// Months during which two nations whose alliance broke may not ally again.
inline constexpr int kAllianceBanMonths = 12;
/// Political points the nation that breaks an alliance loses.
inline constexpr int kBrokenAlliancePoints = 2;

/// Ends the alliance between a and b: relation 0 both ways, a 12-month ban
/// on a new alliance and temporary access (5) both ways, both marked
/// changed, a loses 2 political points, and the units either lent the
/// other go back. Writes no headline. 1 when lent units went back (their
/// text is in message_buffer), else 0; 0 and nothing done for a number
/// outside 0..99 or a == b.
int break_alliance(int a, int b);

/// The ally answers the caller's call for help against the enemy (-1 none
/// named). An allied minor becomes the caller's free state and joins all
/// its wars; an allied major goes to war with the enemy for 3 political
/// points (2 more when it was allied with the enemy). 1 when the ally
/// joined, else 0 (also for an allied major with no enemy named).
int accept_call_for_help(int caller, int ally, int enemy);

/// Peace between a and b: relation 0 both ways, and every free state or
/// dependant of a major among them makes peace with the other side too.
void make_peace_with_dependants(int a, int b);

/// Month end: the war of a major in play against a minor or creatable state
/// lapses when neither stands on the other's soil and the minor's partner
/// is not at war with the major; headline "Lapse Of War Between %s And %s".
void lapse_of_war();

/// Whether the major may roll for control of the minor: -1 not (at war with
/// it, or an ally of the major is taking the minor while a major not allied
/// to that ally wants it too), 2 with the at-war bonus, else 0. Asks the
/// other majors whether they want the minor (the take-control question)
/// once for each ally of the major that fights or declares war on it; a
/// person at this machine already asked in `answers` (may be null) is not
/// asked again.
int control_roll_eligibility(int major, int minor, ControlAnswers* answers = nullptr);

/// The number of majors with a declaration of war pending (12 or 14)
/// against the nation; `single_declarer` (may be null) gets that major when
/// there is exactly one, else -1. -1 for a major, `single_declarer` then
/// untouched; 0 for a number outside the table.
int count_pending_declarers(int nation, int* single_declarer);

}  // namespace ardensk

namespace ardensk {

/// Entries 0..6 (the majors) of the computer player's invasion points of
/// both nations become -1: what a new war between them makes stale.
void reset_invasion_bases(int a, int b);

}  // namespace ardensk
