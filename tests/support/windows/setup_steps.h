// The window steps of a human's setup, as a player takes them on the demo
// game: a tool bar or phase button clicked by its action, a counter clicked
// on the map, the "Builds" screen opened and a unit placed from it, and a
// unit filled from the force pool in the builds and transfers dialog. Each
// step clicks where the control is drawn and tells whether it came off.
#pragma once

#include <QImage>
#include <string_view>

namespace ardensk {
class TMap;
}

namespace ardensk::test {

/// A point of the view inside the area's outline (and of no area before
/// it) where the map itself takes a click, no panel over it, in paint-box
/// pixels; false when none is in view.
bool point_in_view(const TMap& map, int area, int& x, int& y);

/// Clicks the tool bar button that runs the action; false (a test failure)
/// when the tool bar has none or it cannot be clicked.
bool click_toolbar_action(TMap& map, std::string_view action);

/// Clicks the phase button of the phase played now that runs the action,
/// turning to its page first with the page button; false when the phase
/// offers none.
bool click_phase_action(TMap& map, std::string_view action);

/// Brings the unit to the top of its box and clicks its counter where the
/// map shows it (the map centred on its area first, a unit still selected
/// let go with a right click); true when it is then the selected unit.
bool click_counter(TMap& map, int unit);

/// Opens the "Builds" screen with the tool bar, clicks the unit's box on
/// it, closes the screen with a right click and clicks the area on the
/// map: true when the unit then stands in the area. `screen` receives the
/// view with the screen open and the unit marked.
bool place_from_builds_screen(TMap& map, int unit, int area, QImage& screen);

/// Selects the unit by its counter and clicks the "addtounit" phase button;
/// in the builds and transfers dialog every column's up arrow is clicked
/// until it takes no more, and OK. True when the dialog came and closed
/// with OK; `dialog` receives its picture before OK.
bool fill_unit_from_pool(TMap& map, int unit, QImage& dialog);

}  // namespace ardensk::test
