// The map's information actions that open the reports, each its window,
// and the refusals of those whose work is not there yet.
#pragma once

namespace ardensk {

class TMap;

/// Gives those actions of the map their handlers.
void connect_report_actions(TMap& map);

}  // namespace ardensk
