// The text every message, headline, list and dialog shows for a unit, and
// finding a unit by that text or by its counter name.
#pragma once

namespace ardensk {

/// The display text of the unit, at most 254 characters: the counter name
/// less its first three characters (the nation letters and a blank) with
/// the kind's word ("%s Corps", "%s Flt", "%s Depot"; a leader, Cossack,
/// Freikorps or guerrilla bare; the word is not repeated when the name
/// already ends with it), a garrison's whole name with its nation's
/// name in parentheses, and " (%s CTRL)" with the borrower of a loaned unit.
/// The text lives in one buffer that the next call overwrites; a free slot
/// gives an empty text.
const char* get_unit_display_name(int unit);

/// The first used unit whose counter name or display text is exactly the
/// text and that belongs to the nation (its own or of a nation it controls;
/// any nation for -1); -1 none.
int find_unit_by_name(int nation, const char* text);

}  // namespace ardensk
