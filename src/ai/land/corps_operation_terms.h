// The state of one choice of corps for an operation, shared by its need,
// its passes over the corps already at the target and its searches: the
// call's terms, the factors ordered so far and the corps already looked at.
#pragma once

#include <array>

#include "model/store/store.h"

namespace ardensk {

/// Factors asked for below 0 mean "as many as can come": the need then has
/// no limit but the searches' own counts.
inline constexpr int kCorpsNeedUnlimited = 1000000;

/// One call's terms and running totals.
struct CorpsOperation {
    int nation = -1;         ///< the nation giving the orders
    int target_nation = -1;  ///< the nation written into the orders
    int target = -1;         ///< the target area
    int owner = -1;          ///< the nation the target area belongs to
    int factors = 0;         ///< the factors the caller asked for
    int goal = -1;           ///< the planner's step, written into the orders
    int need = 0;            ///< the factors really needed
    int assigned = 0;        ///< land factors ordered so far
    int count = 0;           ///< orders counted against the searches' limits
    std::array<bool, 550> taken{};  ///< units ordered, or tried for a route, in this call
    /// The target's supply source (find_supply_source_for_area), sought once
    /// a call: the search gives orders but moves no unit out of its area.
    /// kSupplySourceNotSought until then.
    mutable int supply_source = kSupplySourceNotSought;
    static constexpr int kSupplySourceNotSought = -2;
};

/// The land factors needed against what stands at the target.
int corps_operation_need(const CorpsOperation& op);

/// A call's state before its passes: its terms, the target's owner and the
/// need. The target area must be on the map.
CorpsOperation start_corps_operation(int nation, int target_nation, int target_area, int factors, int goal);

/// Writes the order (order nation, area, goal) on the unit, takes it and
/// logs "%d. %s <verb> To %s" with the goal and the area's name.
void order_corps(CorpsOperation& op, int unit, int order_nation, int area, const char* verb);

/// Clears the unit's order and gives it back to later passes of the call.
void release_corps(CorpsOperation& op, int unit);

/// True when the unit holds no part of an order.
bool corps_order_free(const COUNTER& u);

/// Current cavalry with no current infantry or militia.
bool pure_cavalry(const COUNTER& u);

/// Current guard or current artillery.
bool holds_guard_or_artillery(const COUNTER& u);

/// A guard or artillery maximum.
bool heavy_corps(const COUNTER& u);

/// The unit is France's or of a nation France controls.
bool france_side(const COUNTER& u);

/// A minor country (NATION.kind 0).
bool is_minor_country(int nation);

}  // namespace ardensk
