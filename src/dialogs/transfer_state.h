// The transfer state: the one record through which a player's movement of
// factors by hand (pool to unit, unit to unit, port to fleet, builds) is
// prepared, bounded by the builds and transfers dialog and written back.
#pragma once

#include <cstdint>

namespace ardensk {

/// Factor types a transfer knows (the eight of FACTOR_TYPE).
inline constexpr int kXferTypes = 8;
/// Nations the pool table keeps a row for.
inline constexpr int kXferPoolNations = 100;

struct TransferState {
    int xfer_type = 0;                              ///< XFER_TYPE being prepared or shown
    int xfer_from = -1;                             ///< source unit or area; -1 none
    int xfer_to = -1;                               ///< destination unit, area or nation; -1 none
    std::uint8_t xfer_enabled[kXferTypes] = {};     ///< [factor type] 1 when the type takes part (has a column)
    int xfer_amount[kXferTypes] = {};               ///< [factor type] the destination's value
    int xfer_base[kXferTypes] = {};                 ///< [factor type] the source's value (builds: money cost of one factor)
    int xfer_available[kXferTypes] = {};            ///< [factor type] most the source may get back (builds: factors ordered by arrow)
    int xfer_limit[kXferTypes] = {};                ///< [factor type] upper bound of the amount; 2000 = none
    int pool_counts[kXferPoolNations][kXferTypes] = {};  ///< [nation][factor type] force pool available now, last refresh
    int reinforce_supply_state = 0;                 ///< supply test of the unit the map reinforces (0..3 in supply)
    int xfer_tag = -1;                              ///< the nation the open builds and transfers dialog works for
    int xfer_money = 0;                             ///< the dialog's builds budget: money still free, $
    int xfer_manpower = 0;                          ///< the dialog's builds budget: manpower still free
};

}  // namespace ardensk
