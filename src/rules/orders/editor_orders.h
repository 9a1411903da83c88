// The record changes of the scenario editor: a province given to a nation,
// a kingdom created, a unit sent to a place, and every unit taken off the
// map when the editor opens a scenario. They edit the scenario being made,
// not a game in play.
#pragma once

#include "rules/orders/order_outcomes.h"

namespace ardensk {

/// The province goes to the nation: a creatable state becomes a free state
/// holding it, a major power takes it by cession. kOrderDone;
/// kOrderUnchanged for a minor or any other kind; 0 for a nation or
/// province not in use.
int add_province_in_editor(int nation, int province);

/// Creates the creatable state that lists the province for the nation; a
/// state that exists already is not made again. kOrderDone, or 69 when no
/// state lists it or it cannot be made.
int create_kingdom_in_editor(int nation, int province);

/// Every unit becomes unplaced and unattached, as the editor opens a
/// scenario to set it up.
void unplace_units_for_editor();

/// Sends the unit to an area or a place off the map, `location` standing
/// for both area and box, a leader by the leaders' move and any other unit
/// by the units' move.
void send_unit_in_editor(int unit, int location);

}  // namespace ardensk
