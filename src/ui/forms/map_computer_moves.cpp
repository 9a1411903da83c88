// The map window as the host of a computer move: each step shown for a
// moment with the map centred on it, and the counters drawn again around
// the battles the move starts.
#include "platform/gui/form.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/map_form.h"

namespace ardensk {

namespace {

// Long enough to follow a stack area by area, short enough that a
// computer's turn of many moves does not drag.
constexpr int kComputerMovePauseMs = 250;

}  // namespace

// The counters are drawn disguised while the move is shown: the logic
// holds the flag for the length of the call, the pause included.
void TMap::MapHost::show_computer_move(int area)
{
    if (area >= 0) map_.center_map_on_area(area);
    ardensk::redraw_map_overlays();
    map_.refresh_map();
    gui::pause_with_events(kComputerMovePauseMs);
}

void TMap::MapHost::redraw_area_counters(int area)
{
    if (area < 0) return;
    ardensk::redraw_area_counters(area);
    ardensk::draw_area_units(area);
    map_.refresh_map();
}

void TMap::MapHost::redraw_map()
{
    ardensk::redraw_map_overlays();
    map_.refresh_map();
}

}  // namespace ardensk
