// The transfers of factors a player makes by hand: preparing the transfer
// state for one of its kinds, writing a factor type's result back into the
// units and pools, and the force-pool counts the map and the rules ask.
#pragma once

#include "dialogs/transfer_state.h"
#include "model/context/game_context.h"

namespace ardensk {

/// What a transfer moves (TransferState.xfer_type).
enum XFER_TYPE : int {
    XTpooltounit = 0,   ///< from the nation's force pool into a unit
    XTunittounit = 1,   ///< between two units, both ways
    XTpooltocity = 2,   ///< not offered
    XTcitytounit = 3,   ///< not offered
    XTporttofleet = 4,  ///< ships ready in a port into a fleet, and back
    XTbuildships = 5,   ///< new ships ordered in a port
    XTbuildland = 6,    ///< new land factors bought into the force pool
};

/// The limit that stands for "no limit".
inline constexpr int kXferNoLimit = 2000;

inline int& xfer_type = game_context.transfers.xfer_type;
inline int& xfer_from = game_context.transfers.xfer_from;
inline int& xfer_to = game_context.transfers.xfer_to;
inline auto& xfer_enabled = game_context.transfers.xfer_enabled;
inline auto& xfer_amount = game_context.transfers.xfer_amount;
inline auto& xfer_base = game_context.transfers.xfer_base;
inline auto& xfer_available = game_context.transfers.xfer_available;
inline auto& xfer_limit = game_context.transfers.xfer_limit;
inline auto& pool_counts = game_context.transfers.pool_counts;
inline int& reinforce_supply_state = game_context.transfers.reinforce_supply_state;

/// What one factor of a type costs to build, from the rules table.
struct FactorBuildCost {
    bool found = false;  ///< false when the table gives no cost for the type
    int money = 0;       ///< $
    int manpower = 0;
    int months = 0;      ///< build time
};

/// The build cost of one factor of type t (0..7).
FactorBuildCost factor_build_cost(int t);

/// Empties the transfer state: type 0, no source or destination, no type
/// enabled, every table 0.
void clear_xfer();

/// Prepares the transfer state for a transfer of the type: `nation` is the
/// nation whose pool and money are used; `from` and `to` are what the type
/// takes (a unit, a port area or a nation; -1 for the pool). The two types
/// not offered show their message and prepare nothing. Numbers outside
/// their tables leave the state cleared.
void setup_xfer(int nation, int type, int from, int to);

/// Enables each factor type that both units can hold (a maximum above 0)
/// and at least one of them holds now; units outside the table enable none.
void set_xfer_unit_types(int from, int to);

/// Stores the amount and base of factor type t (0..7) and writes the
/// result into the game state by the prepared type: 1 done, 0 refused
/// (a pool full, a type not offered, t out of range).
int update_xfer(int nation, int t, int base_value, int amount);

/// 1 when any factor type takes part in the prepared transfer, else 0.
int any_xfer_type_enabled();

/// The factor type of the n-th enabled type (n from 1, counting from type
/// 0); -1 when fewer are enabled.
int get_nth_xfer_type(int n);

/// Factors of the type in the nation's force pool available this turn; 0
/// for numbers outside their tables.
int get_pool_factors(int nation, int factor_type);

/// The land factors (guard to artillery) of the nation's force pool
/// available this turn.
int get_pool_land_factors(int nation);

/// Fills pool_counts for every major power in the game and for each nation
/// it holds as a free state.
void refresh_pool_counts();

}  // namespace ardensk
