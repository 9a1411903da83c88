// Searches for the nearest port of a nation, measured by the length of a
// naval route from the start area (not by straight distance): a friendly
// port, a home port and a controlled port, each with its own test.
#pragma once

namespace ardensk {

/// The friendly port nearest by naval route: a port other than the start
/// area on the nation's soil, a free state's or conquered soil, or soil
/// into which it holds access; controlled by the nation or a nation it
/// controls; neither blockaded nor besieged, without enemy land or city
/// factors, and whose holder is decided and not at war with the nation.
/// An undecided holder shows "Invalid Owner In
/// AREA_FIND_CLOSEST_FRIENDLY_PORT" and the port is passed over. -1 when
/// none is reachable.
int AREA_FIND_CLOSEST_FRIENDLY_PORT(int nation, int start_area);

/// The nearest port by naval route that the nation both owns and controls,
/// neither blockaded nor besieged; a computer-played nation never gets one
/// of seven remote ports. -1 when none is reachable.
int find_nearest_home_port(int nation, int start_area);

/// The nearest port by naval route that the nation controls, neither
/// blockaded nor besieged; with start area -1 the first such port. A port
/// it cannot reach counts as 800 away, so it is still found when no port
/// is reachable nearer. -1 when the nation controls no such port.
int find_nearest_controlled_port(int nation, int start_area);

}  // namespace ardensk
