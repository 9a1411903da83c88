/*
 * Writes the standing orders chosen for a unit into its record. The kind decides what the three
 * values mean, so the same argument may be an order, an interception mode or a chit. An unused
 * unit or unknown kind returns 0 and changes nothing.
 */
#include "rules/orders/standing_orders.h"

#include <cstdint>

#include "model/store/change_marks.h"
#include "model/store/store.h"

namespace ardensk {

namespace {

constexpr int kNoChit = 255;

// Any negative choice is stored as 255: -1 becomes 255, while 3 stays 3.
std::uint8_t chit_byte(int selected) { return static_cast<std::uint8_t>(selected < 0 ? kNoChit : selected); }

}  // namespace

int store_unit_standing_orders(int unit, int kind, int first, int second, int third)
{
    COUNTER* u = unit_info.find(unit);
    if (u == nullptr) return 0;
    switch (kind) {
    case STANDING_ORDERS_FLEET:
        u->standing_orders = static_cast<std::int8_t>(first);
        u->intercept_mode = second;
        u->defense_chit = chit_byte(third);
        break;
    case STANDING_ORDERS_LEADER:
        u->attack_chit = chit_byte(first);
        u->defense_chit = chit_byte(second);
        // A third value other than 0 or 1 keeps the leader's present order, though both chits are
        // still replaced.
        if (third == 0) u->standing_orders = 0;
        if (third == 1) u->standing_orders = kStandingOrderAntiGuerrilla;
        break;
    case STANDING_ORDERS_GARRISON:
        // The range test guards the table lookup. An item outside it keeps the old order, but the
        // unit is still marked and the call reports done.
        if (first >= 0 && first < kGarrisonStandingOrderCount)
            u->standing_orders = static_cast<std::int8_t>(kGarrisonStandingOrders[first]);
        break;
    case STANDING_ORDERS_IRREGULAR:
        // Here -1 keeps the present order, and any item other than the stand item means retreat.
        if (first != -1)
            u->standing_orders = static_cast<std::int8_t>(first == kIrregularsStandItem ? kStandingOrderStand : kStandingOrderRetreat);
        break;
    default:
        return 0;
    }
    mark_unit_changed(unit);
    return kOrderDone;
}

}  // namespace ardensk
