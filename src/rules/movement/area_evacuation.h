// Clearing an area of the units that may no longer stay there: they go to
// a friendly place, to the force pool, or into another garrison.
#pragma once

namespace ardensk {

/// Results of evacuate_area.
inline constexpr int kEvacuationDone = 1;
inline constexpr int kEvacuationFailed = -1;  ///< stopped after an error message; units handled before stay put
/// The destination reported when no unit was taken.
inline constexpr int kEvacuationNoneTaken = -2;

/// Evacuates the area: with a nation, its units (with `with_controlled`
/// also those of the nations it controls); with -1, every unit whose side
/// is not entitled to stay (not the area's controller holding its
/// province, granted no access, at peace or suing for peace with the
/// controller). With `inside_only` only the city boxes are cleared.
/// Corps go to the nearest own city with room or own land (the city box
/// when the field box refuses, the capital when both are full), fleets to
/// the nearest friendly port, free leaders along, depots to the pool and
/// garrisons into another city or the pool. `destination` receives the
/// last destination used, kEvacuationNoneTaken when no unit was taken.
int evacuate_area(int nation, int area, int& destination, int inside_only, int with_controlled);

/// Where the units of the nation fall back to from the area: the nearest
/// own city with room, else the nearest own land; -1 when none.
int evacuation_destination(int nation, int area);

}  // namespace ardensk
