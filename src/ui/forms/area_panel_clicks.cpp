/*
 * Turns mouse input on the panel into calls to the stack grid's rules and redraws the grid
 * afterwards. A left press leaves its position as properties on the grid, and the move handler
 * measures a drag from there; cell sizes are read from the properties that showing a grid view
 * stores.
 */
#include "ui/forms/area_panel_clicks.h"

#include <QApplication>
#include <string>

#include "platform/gui/controls.h"
#include "ui/area_panel_input.h"
#include "ui/forms/area_panel.h"
#include "ui/forms/map_click_target.h"
#include "ui/forms/map_form.h"

namespace ardensk {

namespace {

constexpr int kFirstBoxButton = 14;
constexpr int kBoxButtons = 6;

// Shows a grid the handlers changed: its caption and the cells.
void show_grid(TMap& map, const StackGridView& view)
{
    if (!view.caption.empty()) map.named<gui::Label>("Label28")->set_caption(view.caption);
    gui::PaintBox* grid = map.named<gui::PaintBox>("DrawGrid1");
    if (view.cell_width > 0) {
        grid->setProperty("cell_width", view.cell_width);
        grid->setProperty("cell_height", view.cell_height);
    }
    draw_stack_grid(map);
}

void press_grid(TMap& map, int x, int y, bool right)
{
    gui::PaintBox* grid = map.named<gui::PaintBox>("DrawGrid1");
    // A right press switches the zoom and ends here, so it neither moves the drag's start nor
    // selects a cell.
    if (right) return show_grid(map, toggle_stack_grid_zoom());
    // Where a drag over the zoomed area starts.
    grid->setProperty("press_x", x);
    // Stored before the cell size is checked, so a drag has its starting point even when no cell
    // can be selected.
    grid->setProperty("press_y", y);
    const int cell_width = grid->property("cell_width").toInt();
    const int cell_height = grid->property("cell_height").toInt();
    if (cell_width <= 0 || cell_height <= 0 || grid->height() <= 0) return;
    // The two rows of cells are drawn stretched to the grid's height.
    const double scale = static_cast<double>(grid->height()) / (cell_height * kStackGridRows);
    MapFormClicks window(map);
    // Undoes the stretch to find the cell. With cells of 30 by 20 on a grid 46 high the scale is
    // 1.15, so a press at (100,30) gives column 100 / 34.5 = 2 and row 30 / 23 = 1, both rounded
    // down.
    select_stack_grid_cell(window, static_cast<int>(x / (cell_width * scale)), static_cast<int>(y / (cell_height * scale)));
    draw_stack_grid(map);
}

}  // namespace

void connect_area_panel_clicks(TMap& map)
{
    for (int box = 0; box < kBoxButtons; ++box)
        map.named<gui::SpeedButton>("SpeedButton" + std::to_string(kFirstBoxButton + box))->on_click = [&map, box] {
            // The box number is captured by value, so each button keeps its own, counted from 0.
            show_grid(map, press_stack_grid_box(box));
        };
    map.named<gui::PaintBox>("DrawGrid1")->on_mouse_down = [&map](int x, int y, bool right) {
        press_grid(map, x, y, right);
    };
    // Dragging with the left button pans the zoomed area.
    map.named<gui::PaintBox>("DrawGrid1")->on_mouse_move = [&map](int x, int y) {
        gui::PaintBox* grid = map.named<gui::PaintBox>("DrawGrid1");
        if (area_zoom != 1 || (QApplication::mouseButtons() & Qt::LeftButton) == 0) return;
        // The offset is the whole distance from the press, not from the last move: a press at
        // (100,20) and a pointer at (130,10) give (30,-10).
        draw_stack_grid(map, x - grid->property("press_x").toInt(), y - grid->property("press_y").toInt());
    };
    map.named<gui::ListBox>("ListBox4")->on_double_click = [&map] {
        MapFormClicks window(map);
        scuttle_selected_port_ships(window);
    };
}

}  // namespace ardensk
