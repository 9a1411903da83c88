// France's land movement on the demo data, as the map tests play it: the
// game played on to France's land movement phase, France's free leaders
// given corps, a French corps in Paris that can move, and a point of the
// view inside an area to click on.
#pragma once

#include <string>

#include "windows/setup_steps.h"

namespace ardensk {
class TMap;
namespace gui {
class SpeedButton;
}
}

namespace ardensk::test {

inline constexpr int kDemoParis = 107;
inline constexpr int kDemoFrance = 0;
inline constexpr int kDemoBritain = 1;

// Starts a hot-seat game on the demo data with France and Great Britain
// human, plays on to France's land movement with its leaders in command,
// and shows the map window centred on Paris; false when a step fails.
bool start_french_land_move(TMap& map);

// Brings a French corps in Paris that can move to the top of its box and
// clicks on its counter where the map shows it: the corps, or -1 when Paris
// holds none or a player could not click there.
int press_french_corps_in_paris(TMap& map);

// Brings the unit to the top of its box and clicks on its counter where the
// map shows it, the map centred on its area first when the counter is not
// in view; false when the unit stands in no box or a player could not click
// there.
bool press_unit_on_map(TMap& map, int unit);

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

// The phase button of the current phase bound to `action` on the map
// window shown, its page turned to with the page button when the other page
// shows; nullptr when the phase has none or the page button could not be
// pressed.
gui::SpeedButton* phase_button_of(TMap& map, const std::string& action);

// The map window's tool bar button bound to the action by the game
// definition, or nullptr.
gui::SpeedButton* toolbar_button_of(const TMap& map, const std::string& action);

// A left click inside the area where the map takes it, the map first
// centred on the area when it is not in view; false (a test failure) when
// a player could not click there.
bool click_on_area(TMap& map, int area);

// After France's land movement: a British corps moved into Paris's opposing
// field box, the two at war, the battles of the movement created and
// France's part of the land-combat phase begun; false when the demo has no
// British corps on the map or no battle in Paris came of it.
bool british_corps_faces_paris();

}  // namespace ardensk::test
