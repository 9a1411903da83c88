// The depot that supplies an area: one a short land route away.
#pragma once

namespace ardensk {

/// The area of a depot of the nation, in the supply network, that a land
/// route of one or two areas links to the area, or that links to such a
/// depot; depots bought this turn count only in a setup phase; -1 none.
int find_supplying_depot_area(int nation, int area);

}  // namespace ardensk
