// The selected-area panel of the map window ("Panel3", captioned "Selcted
// Area"): its captions, value labels, ships list and stack grid, where they
// stand, and how an area panel view is shown on them.
#pragma once

#include <vector>

#include "platform/gui/form.h"
#include "ui/area_panel_view.h"

namespace ardensk {

// The panel's rows of the map window's component table, all on "Panel3".
void add_area_panel_rows(std::vector<gui::ComponentRow>& rows);

// Places the panel's controls inside the panel and sets their captions.
void lay_out_area_panel(const gui::Form& map);

// Shows the view on the panel's controls and draws the stack grid.
void apply_area_panel_view(const gui::Form& map, const AreaPanelView& view);

// Draws the stack grid ("DrawGrid1") again: each cell's unit in the counter
// look of the grid, or the zoomed area when the grid shows it, moved by the
// pan offsets of a drag over it (pixels).
void draw_stack_grid(const gui::Form& map, int pan_x = 0, int pan_y = 0);

// Shows or hides one of the map window's side panels by kind (0 status
// line, 1 current nation, 2 overview, 4 selected area, 5 selected nation,
// 6 free state); mode -1 toggles, 1 shows, 0 hides.
void show_map_panel(const gui::Form& map, int kind, int mode);

}  // namespace ardensk
