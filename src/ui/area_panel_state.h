// The map window's state around the selected-area panel and the unit pick
// popup: the box the stack grid shows, its cells, the zoom switch, and the
// unit behind each item of the popup. Unit numbers are -1 for none.
#pragma once

namespace ardensk {

inline constexpr int kStackGridColumns = 15;
inline constexpr int kStackGridRows = 2;
inline constexpr int kUnitPickItems = 30;

struct AreaPanelState {
    int stack_grid_box = 0;  ///< the box (AREALOC) the stack grid shows; kept between selections
    int stack_grid[kStackGridColumns][kStackGridRows] = {};  ///< [column][row] the unit in each cell, -1 empty
    int area_zoom = 0;       ///< 1 while the grid shows the zoomed area instead of units
    int picked_units[kUnitPickItems] = {};  ///< the unit behind each item of the unit pick popup, -1 empty
    int picked_count = 0;    ///< items of the popup filled, 0..30
    AreaPanelState()
    {
        for (auto& column : stack_grid)
            for (int& cell : column) cell = -1;
        for (int& unit : picked_units) unit = -1;
    }
};

}  // namespace ardensk
