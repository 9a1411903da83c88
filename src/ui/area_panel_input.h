// What the clicks on the selected-area panel do: the six box buttons pick
// the box the stack grid shows, a right press toggles its zoom, a picked
// cell selects its unit (ready to move or to take a leader), and a double
// click on the port's list scuttles the ships building there.
#pragma once

#include "ui/area_panel_view.h"
#include "ui/map_click_window.h"

namespace ardensk {

/// Box buttons 0..5 ("SpeedButton14" .. "SpeedButton19"): the grid shows
/// that box of the selected area. The grid to show.
StackGridView press_stack_grid_box(int box);

/// A right press on the grid: the zoomed area instead of the cells, or
/// back. The grid to show.
StackGridView toggle_stack_grid_zoom();

/// A cell picked on the grid (ignored in zoom and for an empty cell): its
/// unit goes on top of its box on the map and becomes the selected unit;
/// one that can move now is made ready to move, and in the attach-leader
/// mode the waiting leader is attached to it. The panels and the map are
/// shown again.
void select_stack_grid_cell(MapClickWindow& window, int column, int row);

/// A double click on the port's list of ships building: with ships
/// building in a port whose city the current nation holds (or controls),
/// the player is asked "You Are About To Scuttle ALL Ships In The Port Of
/// <area>" / "Proceed?" and on yes they are destroyed.
void scuttle_selected_port_ships(MapClickWindow& window);

}  // namespace ardensk
