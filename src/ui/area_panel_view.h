// What the map window's selected-area panel shows for an area: the area's
// texts, its port and the ships building there, the stack grid's caption,
// cell size and units, and which nation panels stand beside it. The panel
// keeps no state of its own but the grid's box: the map window builds this
// view again whenever the selected area changes and applies it.
#pragma once

#include <string>
#include <vector>

#include "model/context/game_context.h"

namespace ardensk {

inline int& stack_grid_box = game_context.area_panel.stack_grid_box;
inline auto& stack_grid = game_context.area_panel.stack_grid;
inline int& area_zoom = game_context.area_panel.area_zoom;

// One line of the list of ships building in the port.
struct PortShipLine {
    std::string text;      ///< "%d Hvy, %s" ... or "NONE." for an empty list
    bool selected = false; ///< the ships are ready
};

// The stack grid of one box of an area.
struct StackGridView {
    bool zoom = false;          ///< the grid shows the zoomed area instead of units
    std::string caption;        ///< the grid's caption; empty keeps the one shown
    int cell_width = 0;         ///< pixels; 0 keeps the size shown
    int cell_height = 0;        ///< pixels; 0 keeps the size shown
};

struct AreaPanelView {
    bool empty = true;              ///< no area: every value empty, the value labels hidden
    bool sea = false;               ///< a sea area: only the name, the winter note and the grid
    std::string name;               ///< "Label14": the area's name, "[*]" after a capital's
    std::string winter;             ///< "Label89": "(Winter)"; empty hides it
    std::string nation;             ///< "Label15"
    std::string controller;         ///< "Label16"
    bool city = false;              ///< the city, fortification and city-control labels are shown
    std::string city_text;          ///< "Label17": "%s / %d" city and size
    std::string city_controller;    ///< "Label19"
    std::string fort;               ///< "Label85"
    std::string province;           ///< "Label30"
    std::string money_and_men;      ///< "Label18": "$%d/%d"
    std::string move_cost;          ///< "Label21"
    bool port = false;              ///< the port labels and the ships list are shown
    std::string harbor_defense;     ///< "Label87"
    std::string trade;              ///< "Label95": "%d/%d"
    std::string port_size;          ///< "Label136": "Small Port (5)" ...
    std::vector<PortShipLine> ships;  ///< "ListBox4"
    int selected_nation_panel = -1; ///< the nation "Panel4" is shown for, -1 hidden
    int free_state_panel = -1;      ///< the free state "Panel8" is shown for, -1 hidden
    StackGridView grid;
};

// The view of the area; -1 (or a number that is no area) gives the empty
// panel. Sets the grid's box to the box the current nation's units share
// there and fills the grid's cells. A city whose holder is undecided has it
// decided now, told in a headline when it changes hands.
AreaPanelView area_panel_view(int area);

// The grid of one box of the area: its caption, cell size and cells (the
// box's units that stand in the area, row 0 first). Area -1 changes nothing
// and gives an empty view.
StackGridView fill_stack_grid(int area, int box);

// The unit in a cell of the grid, -1 for an empty cell, a cell outside the
// grid, or a unit no longer standing in the selected area.
int stack_grid_unit(int column, int row);

// The map window's side panels by kind: 0 the status line, 1 the current
// nation, 2 the overview, 4 the selected area, 5 the selected nation, 6 the
// free state. Mode -1 toggles, 1 shows, 0 hides. Returns whether the panel
// is to be visible: the area panel never for a sea area; a kind without a
// panel keeps `visible`.
bool map_panel_visibility(int kind, int mode, bool visible);

}  // namespace ardensk
