// Relations between nations changed as a whole: a war or a peace spreading
// to the dependants that hold land, minors put under a major or released,
// a minor's relation set by the editor, and the month-end resets of the
// nations in play.
#pragma once

namespace ardensk {

/// A dependant of x: a nation whose entry toward x is 3 (free state), 4
/// (dependant) or 5 (conquered).
bool is_dependant_of(int nation, int x);

/// a's entry toward b and b's toward a := code; nothing when either is not
/// a nation number 0..99. Nothing is marked.
void set_pair_relation(int a, int b, int code);

/// Sets the relation between a and b both ways to `code`. A war (6) or a
/// peace (0) also reaches every dependant of either side that owns an area:
/// it takes the same code toward the other side and toward that side's free
/// states and dependants. Other codes touch only the pair. Nation numbers
/// outside 0..99 change nothing.
void set_relation(int a, int b, int code);

/// Every dependant of a takes `code` toward every dependant of b, both ways;
/// the pairs that differed are marked changed.
void set_dependants_relation(int a, int b, int code);

/// Puts the minor under the major: 0 releases it, 1 influences, 2 allies,
/// 3 makes it the major's free state. Its ties to other nations are cut
/// (wars stay unless it was held conquered; a non-major holding it
/// conquered keeps it). Released or made a free state, it gets its own
/// areas and provinces back and its sieges are lifted; a free state taken
/// from another major moves one political point from that major to this
/// one, and a former ally or conquered minor joins the major's wars.
void change_control(int major, int minor, int code);

/// The editor's and setup's setting of a minor's relation to the major
/// (codes 0, 1, 2, 3, 5, 6, 12): earlier ties cut, the code set, a free
/// state or conquered minor put at war with the major's enemies, a pending
/// declaration (12) taking effect at once. Returns the code.
int set_minor_relation(int minor, int code, int major);

/// The first nation at war with the nation (its entry toward it is 6):
/// `enemy` and its political points `enemy_pp`; both -1 when none.
void first_enemy_of(int nation, int& enemy, int& enemy_pp);

/// Every month end: majors in play lose their manpower (unless special rule
/// 2), free states their manpower and treasury, a December kingdom pays its
/// treasury to its creator (special rule 9), and the pool entries available
/// by now are emptied.
void month_end_nation_reset();

}  // namespace ardensk
