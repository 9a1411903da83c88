// The route search between areas. It is greedy: from each area it steps to
// the admissible neighbour nearest the target (by centroid distance) and
// never backtracks, so it is linear in the route's length and may fail
// where a route exists. It knows land and naval moves, supply lines and
// routes to ports, the rules of entry, enemies and crossings, and with a
// unit its movement points.
#pragma once

#include "model/areas/path_buffer.h"

namespace ardensk {

/// The move type of a search.
enum PATH_TYPE : int {
    PATH_LAND = 0,           ///< land move ordered on the map; depot routes
    PATH_NAVAL = 1,          ///< naval move of fleets
    PATH_AI_LAND = 2,        ///< land move of the computer player: passes areas of no entry status
    PATH_NAVAL_TO_PORT = 3,  ///< naval route to a port
    PATH_LAND_TYPED = 4,     ///< land move handled with the land types
    PATH_SUPPLY = 5,         ///< supply line
};

/// Results of find_path besides a route length.
inline constexpr int kPathNotFound = -1;       ///< no route found
inline constexpr int kPathMinorClosed = -2;    ///< an occupied minor closes the route
inline constexpr int kPathClosedLength = 850;  ///< the length output when a minor closes the route

/// Searches a route from `from` to `to` of the move type for the nation
/// (and the unit, or -1, whose movement points bound a step next to the
/// target), appending to the path buffer (callers clear it and as a rule
/// append the start first). The route's length, start included, also in
/// `length`, when the target is reached; -1 when no route is found (the
/// steps appended so far stay in the buffer); -2 when an occupied minor
/// closes the way (then `length` is 850). Areas out of range give -1.
int find_path(int from, int to, int type, int nation, int unit, int& length);

}  // namespace ardensk
