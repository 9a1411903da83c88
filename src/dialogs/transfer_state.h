// The placement of the units a player marked on a list screen, beside the
// transfer state of the builds and transfers dialog.
#pragma once

namespace ardensk {

/// Places the units marked on the screen (its control marks) into the
/// area's box after the placement rules: -1 when all were placed; 1 when a
/// unit may not go there or its placement failed; else the refusal code of
/// the special units' areas. Least form: nothing placed, 1.
int place_listed_units_in_area(int screen, int area, int box);

}  // namespace ardensk
