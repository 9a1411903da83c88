// The depot supply network's work tables, rebuilt for one nation at a time
// and never saved, and the developer dialog's forage switch.
#pragma once

namespace ardensk {

inline constexpr int kSupplyRows = 10;      ///< depots of one nation that take part in the network
inline constexpr int kSupplyColumns = 11;   ///< a row: column 0 the depot, 1..10 the depots it links to
inline constexpr int kSupplySources = 10;   ///< sources the network holds
inline constexpr int kSupplyNations = 100;  ///< nations a network can be built for

// One nation's network as built inside a hold, so that asking for it again
// in the same hold copies it back instead of searching every route anew.
struct KeptSupplyNetwork {
    int supply_sources[kSupplySources];            ///< as SupplyNetworkState's
    int depot_links[kSupplyRows][kSupplyColumns];  ///< as SupplyNetworkState's
    unsigned hold = 0;                             ///< the hold it was built in; 0 none
};

struct SupplyNetworkState {
    int supply_sources[kSupplySources];                ///< depots (unit numbers) that are sources; -1 free
    int depot_links[kSupplyRows][kSupplyColumns];      ///< per row: the depot, then its links in the order added; -1 free
    int depot_links_spare[kSupplyRows][kSupplyColumns];///< cleared with the others, never used
    int depot_row_visited[kSupplyRows];                ///< 1 when the chain search has passed through the row, else -1
    int nation = -1;                                   ///< nation the tables were last built for; -1 none
    int hold_depth = 0;                                ///< open holds: while above 0 a rebuild for the same nation is skipped
    unsigned hold_count = 0;                           ///< names the outermost hold open (never 0 once one opened)
    KeptSupplyNetwork kept[kSupplyNations];            ///< per nation, the network built in a hold

    // The tables start empty (-1), as the supply rules clear them.
    SupplyNetworkState()
    {
        for (int& source : supply_sources) source = -1;
        for (auto& row : depot_links)
            for (int& link : row) link = -1;
        for (auto& row : depot_links_spare)
            for (int& link : row) link = -1;
        for (int& row : depot_row_visited) row = -1;
    }
};

// The developer dialog opens only in "DEV" builds; in every other build the
// switch keeps its initial state, off, and the forage rule never reads it.
struct DeveloperForageSwitch {
    bool always_forage = false;  ///< "Always Forage": every forage roll is 0
};

struct SupplyState {
    SupplyNetworkState network;          ///< the last network built
    DeveloperForageSwitch developer;     ///< the developer dialog's forage switch
};

}  // namespace ardensk
