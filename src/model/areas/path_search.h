// The route search between areas and its one path buffer. This is the
// least form: a breadth-first search over the neighbour lists without the
// rules of entry, enemy presence, crossing and movement points, until the
// movement rules build the full search under the same names.
#pragma once

#include "model/store/store.h"

namespace ardensk {

inline auto& path_buffer = game_context.path.path_buffer;

/// The move type of a search.
enum PATH_TYPE : int {
    PATH_LAND = 0,           ///< land move ordered on the map; depot routes
    PATH_NAVAL = 1,          ///< naval move of fleets
    PATH_AI_LAND = 2,        ///< land move of the computer player
    PATH_NAVAL_TO_PORT = 3,  ///< naval route to a port
    PATH_LAND_TYPED = 4,     ///< land move handled with the land types
    PATH_SUPPLY = 5,         ///< supply line
};

/// Empties the path buffer (every entry -1).
void path_clear();

/// A route from `from` to `to`: land types step over land areas, naval
/// types over sea areas (the target may be a port). The route, start
/// included, fills the path buffer; the result and `length` are its number
/// of entries. -1 when no route is found or an area is not an area number.
int find_path(int from, int to, int type, int nation, int unit, int& length);

}  // namespace ardensk
