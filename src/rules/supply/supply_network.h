// The depot supply network of one nation: which of its depots are sources
// and which depots each is linked to. The tables hold the last nation built
// and are rebuilt before every use.
#pragma once

#include "rules/supply/supply_state.h"

namespace ardensk {

/// The network's tables in the game context.
SupplyNetworkState& supply_network();

/// Empties every table of the network (-1 everywhere).
void clear_supply_network();

/// Fills the tables for nation n (0..99; any other number builds nothing):
/// a row per placed depot of n (ten at most, in unit order), its sources,
/// and the links between depots a short supply route apart or joined by a
/// sea supply port. Callers clear the tables first.
void build_supply_network(int nation);

/// Clears and builds the network for the nation; while a hold is open, a
/// network already built for the nation in it is kept, or copied back when
/// another nation's was built since.
void rebuild_supply_network(int nation);

/// While one lives, nothing moves and the network of a nation needs building
/// only once: the supply checks that ask a depot's position again and again
/// open one. The first rebuild of each nation inside it always builds.
class SupplyNetworkHold {
public:
    SupplyNetworkHold();
    ~SupplyNetworkHold();
    SupplyNetworkHold(const SupplyNetworkHold&) = delete;
    SupplyNetworkHold& operator=(const SupplyNetworkHold&) = delete;
};

/// Puts the depot into the first free entry of the sources: that entry
/// 0..9, or -1 when all ten are used.
int add_supply_source(int depot);

/// 1 when the depot is a source, else -1 (also for -1).
int is_supply_source(int depot);

/// Puts `linked` into the first free link column of the depot's row: the
/// column 0..9 counted from column 1, or -1 when the depot has no row or its
/// row is full. A depot can be linked more than once.
int add_supply_link(int depot, int linked);

/// The row 0..9 whose column 0 is the depot; -1 none (also for -1).
int find_depot_row(int depot);

/// 1 when a link column of the row holds a source, else -1 (also for a row
/// out of range).
int row_links_to_source(int row);

/// 1 when the chain search has passed through the row, else -1.
int is_depot_row_visited(int row);

/// Marks the row as passed by the chain search; a row out of range is ignored.
void set_depot_row_visited(int row);

/// Resets every row to not visited.
void clear_depot_visited();

/// The number of placed depots of nation n without a position in the
/// network as it stands (not rebuilt).
int count_depots_out_of_chain(int nation);

}  // namespace ardensk
