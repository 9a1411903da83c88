// The units the map window's unit pick popup lists: the units of a stack
// box, of a carrier's cargo or those a dialog marked; how each item reads;
// and what picking one does by the map's action mode. The popup holds 30
// items, as many as a box list; the form draws them and pops them up.
#pragma once

#include <string>
#include <vector>

#include "model/context/game_context.h"

namespace ardensk {

class MapClickWindow;

inline auto& picked_units = game_context.area_panel.picked_units;

/// Filters of fill_stack_pick_menu.
inline constexpr int kPickOwnUnits = 0;   ///< own units; in mode 11 those that may take the source's factors
inline constexpr int kPickAnyUnits = 1;   ///< the same (the caller's second try)
inline constexpr int kPickLeaders = 5;    ///< leaders only

/// Area of fill_stack_pick_menu for a carrier's cargo.
inline constexpr int kCargoArea = -2;

/// The caption of the entry of a garrison about to be created.
inline constexpr const char* kCreateGarrisonText = "Create Garrison";

/// Empties the popup: every item hidden, no unit behind any.
void reset_unit_pick_list();

/// Lists a stack box's units the nation may command (or, for area -2, the
/// cargo of carrier `box`), marking them in unit_marks; true when any was
/// listed. A box or area out of range lists nothing.
bool fill_stack_pick_menu(int nation, int area, int box, int filter);

/// Lists units 0..549 in number order whose unit_marks entry is 1 (units in
/// use) or 2 (the free unit slot of a garrison still to be built, offered
/// as "Build Garrison"); when any, the map's action mode becomes `mode`.
/// True when any was listed.
bool fill_unit_pick_menu(int mode);

/// The number of filled items.
int unit_pick_count();

/// The item's caption: the display name padded with blanks past 24
/// characters, or "Build Garrison" for mark 2; empty for an empty item.
std::string unit_pick_caption(int item);

/// What an item shows: the counter (mark 1), its text line and the detail
/// lines below it.
struct UnitPickRow {
    int unit = -1;                     ///< -1: an empty item, nothing drawn
    bool counter = false;              ///< the counter is drawn in front of the text
    std::string text;                  ///< name with seniority or attached leader; "Create Garrison"
    std::vector<std::string> details;  ///< ratings of a leader, factors of others
};
UnitPickRow unit_pick_row(int item);

/// What the map window must do after a pick.
struct UnitPickOutcome {
    int unit_panel = -2;      ///< the unit to show on the unit panel, -1 empties it, -2 leaves it
    bool redraw = false;      ///< full redraw of the map's overlays and a refresh
    bool refresh = false;     ///< a refresh of the view only
    int area_units = -1;      ///< the area whose counters are drawn again with the selection, -1 none
    bool drag_cursor = false; ///< the move cursor comes on
};

/// The pick of item 0..29: completes the pending action mode with the unit
/// behind it, or selects the unit. An empty item or one out of range does
/// nothing; so does the garrison still to be built outside mode 19. The
/// garrison command that goes on without a depot draws on `window`.
UnitPickOutcome on_unit_list_pick(MapClickWindow& window, int item);

}  // namespace ardensk
