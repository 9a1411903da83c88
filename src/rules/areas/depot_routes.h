// The nearest depot a nation's forces in an area can trace a land route
// to, as supply and the computer player ask it. The route search fills the
// path buffer; the last search tried is left there.
#pragma once

namespace ardensk {

/// The shortest land route (path entries) from the area to a placed depot
/// (not in skip_area) of the nation, or of an ally that grants the nation
/// access; a minor asks for its controlling power. 0 for a depot in the
/// area itself. The depot's area goes to depot_area; -1 and -1 when none.
int nearest_depot_route(int nation, int area, int skip_area, int& depot_area);

/// The same over the nation's own depots only.
int nearest_own_depot_route(int nation, int area, int skip_area, int& depot_area);

}  // namespace ardensk
