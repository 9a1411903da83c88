// Where the computer puts a single unit when it sets up, reinforces or
// restores one: near its main army, at the front, in a fixed port or in
// its capital.
#pragma once

namespace ardensk {

/// The area of the nation's main army: among the areas where the nation has
/// units, a friendly depot in or next to it, no enemy, and a home nation it
/// may use (a major, a valid free state, or one of the nation's own list of
/// minors), the one with most of its units (the first on ties); -1 when
/// none or for a nation outside 0..99.
int ai_main_army_area(int nation);

/// The nation's home area nearest its capital (the capital itself first)
/// that borders an area whose field box is held mostly by a nation at war
/// with it both ways; -1 when none.
int ai_front_area(int nation);

/// The area in which to place or restore the unit of the nation: a special
/// unit's home, the main army's area, an area with a depot, a fixed port
/// for a fleet, or the capital for a land unit; -1 when none.
int ai_placement_area(int nation, int unit);

}  // namespace ardensk
