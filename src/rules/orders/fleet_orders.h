// The orders of fleets: whether a fleet may take the ships its port has
// ready, the marks once they went aboard, landing a fleet's passengers on
// a coast, and a nation's choice to hear no naval warnings.
#pragma once

#include "rules/orders/order_outcomes.h"

namespace ardensk {

/// What fleet_filling_refusal returns besides -1 and an error line.
inline constexpr int kFillingNoFleet = -3;          ///< no fleet given
inline constexpr int kFillingNotCommanded = -4;     ///< the nation neither holds nor controls the fleet
inline constexpr int kFillingNoPort = -5;           ///< no area, or the fleet is not in the port
inline constexpr int kFillingOtherNationsPort = -6; ///< the port's ships belong to another nation than the fleet's builder
inline constexpr int kFillingNotNearPort = -7;      ///< the fleet is neither in nor beside the port

/// The nation whose ships a fleet takes: its lender while it is on loan
/// (but not for a creatable state), else its own nation; -1 for no fleet.
int fleet_builder(int fleet);

/// Whether the fleet's nation is a minor that came under control this turn,
/// whose force pool fills the fleet instead of a port's ready ships.
bool fleet_fills_from_force_pool(int fleet);

/// Why the nation may not add the ships ready in the port to the fleet; -1
/// when it may. In the setup phase and for a minor newly under control the
/// fleet may lie beside the port; otherwise the map's legality test of
/// adding to a fleet runs on the fleet and port, then 16 for a port area
/// without a port and 18 for a port with no ships ready.
int fleet_filling_refusal(int fleet, int nation, int port);

/// Once ships went aboard the fleet from the port (or from a force pool),
/// in play by e-mail both go into the next communication file.
void mark_fleet_filled(int fleet, int port);

/// Lands the fleet's passengers in the area for the acting nation: a siege
/// there must be lifted first (asked; the landing loses its moves), and in
/// land movement an unprotected enemy depot there is destroyed (asked
/// whether the landing forages it). kOrderDone when they landed,
/// kOrderUnchanged when the lifting was declined or the landing failed, 0
/// for a fleet not in use or no area.
int land_fleet_passengers(int fleet, int area, int nation);

/// The nation hears no naval warnings (`off`) or hears them again; marked
/// changed. Nothing for a nation not in use.
void set_naval_warnings_off(int nation, bool off);

}  // namespace ardensk
