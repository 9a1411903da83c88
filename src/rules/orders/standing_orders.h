// A unit's standing orders: the kinds of orders a fleet, a leader, a
// garrison and the irregulars keep, the values they store, and the order
// that stores a choice of them into the unit.
#pragma once

#include "rules/orders/order_outcomes.h"

namespace ardensk {

/// Kinds of standing orders (the dialog's Tag).
enum STANDING_ORDERS_KIND : int {
    STANDING_ORDERS_FLEET = 34,     ///< interception and evasion orders of a fleet
    STANDING_ORDERS_LEADER = 38,    ///< a leader's preset chits and anti-guerrilla order
    STANDING_ORDERS_GARRISON = 56,  ///< a garrison's answer to a breach and a sortie offer
    STANDING_ORDERS_IRREGULAR = 57, ///< whether Cossacks and Freikorps stand or retreat
};

/// A garrison's orders in the order it is offered them: stand or surrender
/// at a breach, each without and with a sortie.
inline constexpr int kGarrisonStandingOrders[] = {8, 9, 7, 12};
inline constexpr int kGarrisonStandingOrderCount = 4;

/// The irregulars' two orders in the order they are offered.
inline constexpr int kIrregularsStandItem = 0;
inline constexpr int kIrregularsRetreatItem = 1;

inline constexpr int kStandingOrderStand = 8;           ///< irregulars stand
inline constexpr int kStandingOrderRetreat = 10;        ///< irregulars retreat
inline constexpr int kStandingOrderAntiGuerrilla = 11;  ///< a leader hunts guerrillas

/// Stores the choices of the kind's three lists (each an item number, -1
/// none) into the unit's standing orders and marks it changed:
///  - a fleet: its orders, its interception range, its evasion chit;
///  - a leader: its attack and defence chits (-1 none), then none (0) or
///    anti-guerrilla (1);
///  - a garrison: item 0..3 of kGarrisonStandingOrders;
///  - irregulars: stand (0) or retreat (1).
/// A garrison's or irregulars' order of -1 and a leader's third list of -1
/// keep what the unit had. kOrderDone, or 0 (nothing stored) for a unit not
/// in use or an unknown kind.
int store_unit_standing_orders(int unit, int kind, int first, int second, int third);

}  // namespace ardensk
