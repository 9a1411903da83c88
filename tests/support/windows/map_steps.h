// The map window's controls as a player finds them on the demo game: a tool
// bar or phase button by the action it runs (its page turned to first), a
// point of an area where the map takes a click, and a unit's counter
// clicked where the map draws it. Each step tells whether it came off.
#pragma once

#include <Qt>
#include <string_view>

namespace ardensk {
class TMap;
namespace gui {
class SpeedButton;
}
}  // namespace ardensk

namespace ardensk::test {

/// A point of the view inside the area's outline (and of no area before
/// it) where the map itself takes a click, no panel over it, in paint-box
/// pixels; false when none is in view.
bool point_in_view(const TMap& map, int area, int& x, int& y);

/// A click with `button` inside the area where the map takes it, the view
/// first brought there by a press on the overview picture when the area is
/// not in view; false (a test failure) when a player could not click there.
bool click_on_area(TMap& map, int area, Qt::MouseButton button = Qt::LeftButton);

/// The map window's tool bar button bound to the action by the game
/// definition, or nullptr.
gui::SpeedButton* toolbar_button_of(const TMap& map, std::string_view action);

/// Clicks the tool bar button that runs the action; false (a test failure)
/// when the tool bar has none or it cannot be clicked.
bool click_toolbar_action(TMap& map, std::string_view action);

/// The phase button of the phase played now that runs the action, its page
/// turned to with the page button when the other page shows; nullptr when
/// the phase has none or the page button could not be pressed.
gui::SpeedButton* phase_button_of(TMap& map, std::string_view action);

/// Clicks the phase button of the phase played now that runs the action,
/// on its page; false (a test failure) when the phase offers none.
bool click_phase_action(TMap& map, std::string_view action);

/// Clicks the unit's counter where the map shows it (the view brought to
/// its area by a press on the overview first when the counter is not where
/// a click reaches it, a unit still selected let go with a right click); a
/// unit under others in its box is picked from the stack's pick list that
/// a right click on the counter opens. True when it is then the selected
/// unit.
bool click_counter(TMap& map, int unit);

}  // namespace ardensk::test
