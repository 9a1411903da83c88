// The economic orders of a nation: ship and land builds sent out, trade
// agreements made and ended, fleets sent off the map on piracy missions,
// depots placed and removed, money given to a free state, and the
// guerrilla checks ordered out of turn. Each takes
// its nations, units and areas as inputs and marks what it changes.
#pragma once

#include "rules/orders/order_outcomes.h"

namespace ardensk {

/// Whether what `holder` holds is the nation's: the nation itself or a
/// nation it controls (a holder of -1 holds nothing).
bool is_held_by(int holder, int nation);

/// Most ships a port may have building, by PORT_SIZE 1..3; 0 for no port.
int port_build_capacity(int port_size);

/// Whether the local nation may order ships in the port `area` of the
/// nation `target`: -1 when it may, else the error line: 11 a minor without
/// ships of any class, 37 a city the local nation (or the power controlling
/// its holder) does not hold, or a minor it does not control; 55 a port
/// with more ships building than its size allows.
int ship_build_refusal(int local, int target, int area);

/// The nation that builds ships in the allowed port `area` of `target`:
/// the area's controller for a major's port, a free state of the acting
/// nation for itself, the local nation otherwise.
int ship_builder(int local, int acting, int target, int area);

/// The ship orders placed in the port go out: the area and both nations
/// are marked changed.
void ship_builds_ordered(int area, int target, int local);

/// The nation that buys land factors for the selected nation `target`:
/// the local major itself, a free state of the local nation, or the local
/// nation for a minor it conquered; -1 for none.
int land_builds_buyer(int local, int target);

/// The land builds bought for `target` go out: it is marked changed.
void land_builds_ordered(int target);

/// The last nation in nation order whose no-trade peace term binds the
/// nation; -1 for none.
int last_no_trade_imposer(int nation);

/// Makes (`trading`) or ends the trade agreement between the two nations,
/// both entries alike, and marks both.
void set_trade_agreement(int nation, int target, bool trading);

/// Whether the fleet may go off the map on a mission now: -1 when it may,
/// 64 in a winter zone from December to February; -1 too for a fleet
/// outside the map, which the caller refuses.
int mission_refusal(int fleet);

/// Sends the fleet off the map on a piracy (`piracy`) or anti-piracy
/// mission from the box it stands in: it remembers where it started and
/// is marked changed. False when its record could not be taken out of its
/// box (nothing else changed but its start).
bool send_fleet_on_mission(int fleet, bool piracy);

/// Removes the nation's depot `unit` (or the depot its fleet carries) to
/// the force pool; `disband_garrison` first zeroes the depot's garrison
/// factors. The depot is marked changed. Returns the depot removed.
int remove_depot(int unit, bool disband_garrison);

/// What a depot costs outside the setup phase, in $.
inline constexpr int kDepotPrice = 1;

/// Places a depot of the nation in the area, aboard `fleet` in a sea area
/// (rules of place_depot), and, unless `free` (the setup phase), takes its
/// price from the treasury. kOrderDone when placed, else place_depot's
/// refusal.
int place_bought_depot(int nation, int area, bool free, int fleet);

/// The giver hands `amount` of its treasury to the receiver; both marked.
void give_money(int giver, int receiver, int amount);

/// Nation `nation` (0..99) orders its guerrilla check, followed by the
/// check against guerrillas when no province was rolled for. 77 (the error
/// line) when the nation has checked this turn already, nothing changed;
/// kOrderDone when the checks ran.
int order_guerrilla_checks(int nation);

}  // namespace ardensk
