// Loans of units between nations. A loaned unit is held by its borrower
// (COUNTER.nation) and remembers its lender (COUNTER.lender, -1 when not
// loaned); ending a loan gives the unit back to its lender where it stands.
// Units held by nations 76 and 77 are judged by their holder alone.
#pragma once

namespace ardensk {

/// Nations 76 and 77, whose held units are judged by their holder alone:
/// the loan rules leave them out.
bool is_fixed_special_nation(int nation);

/// The first unit in the area that is hostile to the nation through its
/// lender or through enemy cargo aboard; -1 none. A loaned unit whose
/// lender's side is at war with the nation while its holder is not, in an
/// area where the nation (or a free state of it) has units of its own, is
/// handed back to its lender first.
int find_hostile_unit_in_area(int nation, int area);

/// The first unit in the area whose lender the nation is at war with; -1.
int find_unit_lent_by_enemy(int nation, int area);

/// The first unit in the area with a lender the nation is not at war with; -1.
int find_unit_lent_by_non_enemy(int nation, int area);

/// Hands every unit in the area whose lender the nation is at war with back
/// to its lender; -1.
int return_units_lent_by_enemies(int nation, int area);

/// Hands every unit in the area lent by the lender back to it; -1.
int return_units_lent_by(int lender, int area);

/// When both are major powers, hands back every unit either lent to the
/// other; message_buffer says so when any went back and is empty otherwise.
void reclaim_loans_between(int a, int b);

/// Hands back every unit lent by the nation or by a nation it controls;
/// message_buffer names the nation and the count when any went back and is
/// empty otherwise.
void reclaim_loaned_units(int nation);

/// Ends the unit's loan: its lender holds it again, and it is marked changed.
/// Nothing happens to a unit that is not loaned.
void end_loan(int unit);

}  // namespace ardensk
