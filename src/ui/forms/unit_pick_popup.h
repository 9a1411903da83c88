// The unit pick popup of the map window ("PopupMenu1"): thirty owner-drawn
// items, each the counter of a listed unit with its name, ratings and
// factors. The map window fills the list (see unit_pick_list.h) and pops
// the menu up at the cursor; a pick is handed back as what the map must do.
#pragma once

#include <QMenu>
#include <QPoint>
#include <functional>
#include <memory>
#include <string>

#include "platform/gui/canvas.h"
#include "ui/map_click_window.h"
#include "ui/unit_pick_list.h"

namespace ardensk {

class UnitPickPopup {
public:
    // The popup over `parent`; a pick's command draws on `window`.
    UnitPickPopup(QWidget* parent, std::unique_ptr<MapClickWindow> window);

    // The component name of item 0..29 ("test01", "test1", "test21" ...).
    static std::string item_name(int item);

    // Shows the filled items only, each sized to its row, and pops the menu
    // up at the screen position. Nothing happens when no item is filled.
    void popup(QPoint screen_position);

    // Draws item 0..29 at the top left of the canvas: the counter (style 0)
    // and the text in red when selected, else in black.
    static void draw_unit_list_row(int item, gui::Canvas& canvas, bool selected);

    // The row height of the item: that of its counter, at least 65, plus 2.
    static int row_height(int item);
    static int row_width(int item);

    // Picks item 0..29 as a click on it does.
    void pick(int item);

    QMenu* menu = nullptr;  ///< "PopupMenu1"
    std::function<void(const UnitPickOutcome&)> on_pick;  ///< what the map window does after a pick

private:
    void refresh_items();
    std::unique_ptr<MapClickWindow> window_;
};

}  // namespace ardensk
