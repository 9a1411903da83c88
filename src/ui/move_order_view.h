// The order-of-moves dialog without its window (Tselectmove): the order of
// play of a phase's group, one major power per row, and the two arrows with
// which the holder of the choice moves itself one place at a time.
#pragma once

#include <string>
#include <vector>

namespace ardensk {

/// The dialog's contents.
struct MoveOrderDialog {
    int index = -1;                 ///< the phase index 0..9 (the form's Tag)
    int holder = -1;                ///< the nation holding the choice; -1: the dialog closes at once
    std::string holder_line;        ///< Label1: "%s %s", the holder and label line 103
    std::string phase_name;         ///< Label2: the phase's name
    std::vector<std::string> rows;  ///< ListBox1: the nation at each place, place 0 first
    int selected = -1;              ///< the row selected: the holder's after every fill
};

/// The dialog as it opens for phase index `index`: holder -1 and no rows when
/// nobody holds the choice (a combat phase, an index outside 0..9).
MoveOrderDialog open_move_order(int index);

/// An arrow (-1 up, +1 down) with row `selected` selected: up moves the
/// holder one place earlier unless the first row is selected, down one
/// place later unless the last is (round from the first place to the last
/// and back); then the rows are filled again with the holder's selected.
/// False when the dialog has no holder (it closes) .
bool press_move_order_arrow(MoveOrderDialog& dialog, int step);

}  // namespace ardensk
