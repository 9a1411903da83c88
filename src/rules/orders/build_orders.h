// The orders of the Builds screen, on the nation's units off the map: a
// special unit raised in an area (a Freikorps in the capital), a leader
// brought out of exile for political points, and a unit bought out of the
// force pool for 1 money (or its purchase cancelled).
#pragma once

#include "rules/orders/order_outcomes.h"

namespace ardensk {

/// Whether the feudal unit may come back: off the map or in the force
/// pool, its home province its nation's with an area that admits it. False
/// for any other unit.
bool feudal_unit_may_return(int unit);

/// Places the unit in the first field box of the area at full strength,
/// marked changed. kOrderDone, or kOrderUnchanged for a unit not in use or
/// an area out of range. The caller has checked that the unit may stand
/// there.
int raise_unit_in_area(int unit, int area);

/// Whether the nation's Freikorps may be placed straight into its capital:
/// the nation holds the capital and it is not besieged.
bool freikorps_may_enter_capital(int nation);

/// Places the Freikorps unit in the nation's capital at full strength.
/// kOrderDone, or kOrderUnchanged when the capital does not admit it
/// (freikorps_may_enter_capital) or the unit is not in use.
int place_freikorps_in_capital(int unit, int nation);

/// The acting nation brings the exiled unit back off the map for `cost`
/// political points, which its own nation pays; a headline says so.
/// kOrderDone, or kOrderUnchanged for a unit not in use.
int bring_unit_out_of_exile(int unit, int nation, int cost);

/// What a click may do with the purchase of a unit on the Builds screen.
enum class CounterPurchase {
    none,    ///< neither: a special unit, a leader, no money, or a unit elsewhere
    buy,     ///< the unit may be bought out of the force pool
    cancel,  ///< the unit was bought this phase: the purchase may be cancelled
};

/// What may be done with the unit's purchase; none for a unit not in use.
CounterPurchase counter_purchase_offer(int unit);

/// The acting nation buys the unit out of the force pool (buy) or cancels
/// its purchase (cancel), the unit's nation paying 1 money or getting it
/// back. kOrderDone, or kOrderUnchanged when counter_purchase_offer does
/// not offer that.
int settle_counter_purchase(int unit, int nation, CounterPurchase purchase);

}  // namespace ardensk
