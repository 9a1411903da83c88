// The map's information actions that open the reports, each its window,
// and the refusals of those whose work is not there yet.
#pragma once

namespace ardensk {

class TMap;

/// Gives those actions of the map their handlers.
void connect_report_actions(TMap& map);

/// The "unitreport" action: the report opens in its first mode, and a unit
/// chosen to go to (the Tag an area on an OK) centres the map on its area.
void open_unit_report(TMap& map);

}  // namespace ardensk
