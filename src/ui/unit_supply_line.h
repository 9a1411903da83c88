// The supply lines of the map's status line: how the selected corps is fed
// this turn (its depot or its forage) and what the current nation's supply
// costs in all.
#pragma once

#include <string>

#include "rules/supply/supply_cost.h"

namespace ardensk {

/// The supply and forage line of a unit in a land-movement phase: "[DEPOT]
/// <area> / $<cost>", "[INVASION SUPPLY]", "Supply Not Required!", "Forced
/// March!" or "[DEPOT] None", followed for a regular corps by its forage
/// chances; "Already Foraged", "Failed Forage" or "Used Enemy Depot" when
/// it has fed already. Empty for a unit that is no corps (a garrison's
/// supply is still searched), for a unit out of range and outside a
/// land-movement phase.
std::string unit_supply_line(int unit);

/// Writes the selected unit's supply line on the status line; nothing
/// when no unit is selected or the line is empty.
void show_unit_supply_status();

}  // namespace ardensk
