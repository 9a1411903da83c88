// The passes of the computer player's planned retreats and the small steps
// they share: the state of one planning call, the order a retreating unit
// gets, the step back with its route cost, the odds modifiers.
#pragma once

#include <array>
#include <string>

#include "model/store/store.h"

namespace ardensk {

/// The state of one call of the planned retreats: the nation, the land
/// planner's strategic and operational ratios, and a mark per unit record
/// set when this call ordered the unit.
struct RetreatPlan {
    int nation = -1;
    int strategic_ratio = 0;
    int operational_ratio = 0;
    std::array<bool, kUnitCount> ordered{};
};

/// Forced retreats: the nation's corps leave the territory of every nation
/// whose access it holds forced or temporary, or voluntary in a low zone,
/// and France's and Russia's corps leave each other's lands on the fixed
/// campaign terms. Logged; a unit may be ordered once per source, the last
/// order standing.
void ai_forced_retreats(RetreatPlan& plan);

/// Special retreats: while an enemy stands in the homeland (for France
/// only from 1814), the nation's corps besieging cities just across its
/// border (and Turkey's unthreatened feudal units at home) come back one
/// or two steps. Logged.
void ai_homeland_retreats(RetreatPlan& plan);

/// Retreats by odds: every corps facing odds of 2 or more after the
/// national and seasonal modifiers goes one or two steps back toward its
/// anchor, the other corps beside it following. Runs only while the
/// strategic ratio is at most 1 (France before 1813) or 2; logged. The
/// number of units ordered, followers included; 0 when it does not run.
int ai_odds_retreats(RetreatPlan& plan);

/// The unit's odds adjusted by every row of the national and seasonal
/// modifier table that applies, in the table's order. Asks the unit's
/// supply twice, which sets its supply state.
int ai_retreat_odds_modified(const RetreatPlan& plan, int unit, int odds);

/// Where the odds send the unit from its area toward the anchor, by the
/// odds and the percentile draw (1..100), France's, Russia's and the
/// depots' rules included; -1 when it does not retreat.
int ai_odds_retreat_destination(const RetreatPlan& plan, int unit, int anchor, int odds, int percentile);

/// Orders the unit to the destination with the odds' log line, after the
/// garrison it leaves in a city of its own nation, then every other corps
/// of the nation standing with it the same way. The units ordered.
int ai_retreat_with_followers(RetreatPlan& plan, int unit, int destination, int odds);

/// Orders a unit back to the destination: it leaves the city box first
/// (when it besieges for the nation, or stands in a city box of a city
/// nobody besieges), then the line is logged, the land order of a retreat
/// written (the destination's owner, the destination, goal 3) and the
/// unit marked.
void ai_order_planned_retreat(RetreatPlan& plan, int unit, int destination, const std::string& line);

/// The log line "<tag> %s Is Retreating To %s" of the unit and destination.
std::string ai_planned_retreat_line(const char* tag, int unit, int destination);

/// One retreat step from the area counted in route cost: the anchor itself
/// when the area is the anchor, else the nation's retreat area; a step
/// adds 1, and 1 more into mountains or marsh. -1 when no step is found
/// (the cost grows by 1 all the same).
int ai_retreat_step_with_cost(int nation, int area, int anchor, int& cost);

/// True when the unit is the nation's or of a nation it controls.
bool ai_retreat_unit_of(int nation, int unit);

/// True when a depot of the nation or an ally stands in the area.
bool ai_retreat_depot_in(int nation, int area);

/// The nation's capital, or -1.
int ai_retreat_capital(int nation);

}  // namespace ardensk
