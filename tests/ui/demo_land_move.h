// France's land movement on the demo data, as the map tests play it: the
// game played on to France's land movement phase, France's free leaders
// given corps, a French corps in Paris that can move and clicked on, and a
// British corps brought to face it.
#pragma once

#include <string>

#include "windows/map_steps.h"

namespace ardensk {
class TMap;
}

namespace ardensk::test {

inline constexpr int kDemoParis = 107;
inline constexpr int kDemoFrance = 0;
inline constexpr int kDemoBritain = 1;

// Starts a hot-seat game on the demo data with France and Great Britain
// human, plays on to France's land movement with its leaders in command,
// and shows the map window centred on Paris; false when a step fails.
bool start_french_land_move(TMap& map);

// Clicks on the counter of a French corps in Paris that can move where the
// map shows it (click_counter): the corps, or -1 when Paris holds none or
// it was not selected.
int press_french_corps_in_paris(TMap& map);

// A land neighbour of Paris that the selected unit can reach, or -1.
int reachable_neighbour_of_paris();

// Ends parts of phases until France is to play a phase of that PHASE_TYPE;
// false when that does not come within the first turn's phases.
bool play_to_french_phase(int phase_type);

// Ends parts of phases until France is to move its land units; false when
// that does not come within the first turn's phases.
bool play_to_french_land_move();

// France's player first puts every free leader in command of a corps of
// its box, as the setup phase lets him; false when one can command none.
bool assign_french_leaders();

// A French corps in Paris's field box that can move, or -1.
int french_corps_in_paris();

// After France's land movement: a British corps moved into Paris's opposing
// field box, the two at war, the battles of the movement created and
// France's part of the land-combat phase begun; false when the demo has no
// British corps on the map or no battle in Paris came of it.
bool british_corps_faces_paris();

}  // namespace ardensk::test
