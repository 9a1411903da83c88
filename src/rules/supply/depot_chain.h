// A depot's position in its nation's supply network: the number of links
// between it and the nearest source (0 a source, -1 none), read from the
// tables as they were last built.
#pragma once

namespace ardensk {

/// The depot's position as the chain search finds it: -1 without a row, 0
/// for a source, 1 when a link is a source, else the best of the searches
/// that start at each of its links; -1 when none reaches a source.
int get_depot_supply_position(int depot);

/// One step of the chain search from the link in (row, column): the
/// position reached, or -1 when the branch ends without a source. The
/// search follows the first unvisited link of each row it reaches, and a
/// branch ends at position 100. `trace` is always 1 and changes nothing.
int trace_depot_chain(int position, int row, int column, int trace = 1);

/// The depot's position, improved through its links: a linked depot at
/// position p makes it p + 1 when that is lower. A depot the search gives
/// -1 stays -1.
int get_depot_chain_position(int depot);

}  // namespace ardensk
