// The province queries of the rules: provinces handed back to their owners
// when a game is loaded, the manpower a nation draws from its provinces,
// units standing on a nation's provinces, the capital status reset, and
// provinces found by name.
#pragma once

namespace ardensk {

/// Gives every province of a major power that a nation other than a major
/// holds back to that major, with the headline "Returning %s To %s
/// Control!"; a major whose capital province comes back is in play again
/// (status 0). Provinces held by majors stay as they are. Nothing is marked
/// changed: it runs on a freshly loaded game.
void return_provinces_to_owners();

/// Sum of the manpower of the provinces the nation owns; with
/// `only_with_capital` 1, only those whose capital city the nation holds.
int sum_province_manpower(int nation, int only_with_capital);

/// The first corps of the nation (or of a nation it controls) standing on
/// soil of `owner` in a province `owner` still controls; -1 when none.
int unit_in_own_province(int nation, int owner);

/// Where a foreign unit stands on soil of the nation (or of a nation it
/// controls) in a province the nation controls: with `other` -1 any unit not
/// of the nation; otherwise a unit of `other`, lent by it or of a nation it
/// controls, outside the blockade box. The first such unit's area, -1 none.
int area_of_province_held(int nation, int other);

/// The nation itself when it owns at least one province, else -1.
int nation_owns_province(int nation);

/// The area of the first unit of the nation (or of a nation it controls)
/// standing in the province; -1 when none.
int unit_area_in_province(int nation, int province);

/// When the area is its owner's capital and the capital was falling (status
/// 4 or 5), the owner is back in play: a major at status 0, a minor or
/// creatable state at 3.
void reset_capital_status(int area);

/// The first province whose name equals `name` exactly, or -1.
int find_province(const char* name);

}  // namespace ardensk
