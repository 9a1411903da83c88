// The map's action that fills a fleet with the ships its port has ready:
// the ships built in the selected port go aboard the selected fleet, or, for
// a minor that came under control this turn, the minor's force pool fills it.
#pragma once

#include "ui/map_click_window.h"

namespace ardensk {

/// "addtofleet": adds ships ready in the selected port to the selected
/// fleet of the current nation (or of a nation it controls), each type up
/// to the fleet's capacity. "You Must Select A Fleet!" without a fleet;
/// "Fleet MUST Be In A Port!" without a port area or away from it (in the
/// setup phase and for a newly controlled minor the fleet may lie next to
/// the port).
void add_to_fleet_action(MapClickWindow& window);

}  // namespace ardensk
