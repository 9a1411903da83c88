// The steps that close every naval move phase of the computer.
#pragma once

#include "ai/naval/naval_plan.h"

namespace ardensk {

/// The strength Great Britain's fleets at the Strait of Gibraltar (729) are
/// short of the enemy's that can reach it, counting 20 less of its own
/// while more than 5 of its infantry and militia factors hold Gibraltar
/// (80); 0 when none or when its free home strength at London (122, less 20
/// for such troops there) is gone.
int ai_gibraltar_shortfall();

/// The home port to which the nation's free fleet at sea sails in the
/// closing steps; -1 when it stays: it is another nation's, in a port area
/// or off the map, has an order, or lies beside a fleet of its nation that
/// carries units, or no home port is found.
int ai_free_fleet_home_port(int nation, int fleet);

/// The fixed station steps, free fleets home, the fleet missions and the
/// map's redraw.
void ai_naval_closing_steps(AiNavalPlan& plan);

}  // namespace ardensk
