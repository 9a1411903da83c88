/*
 * Plays two setup steps through the map window by clicking and reports whether each took effect.
 * Placing a unit finds its box in the active screen's record, clicks it there and then compares
 * the unit's area with the one wanted. Filling a unit queues the dialog's clicks before pressing
 * the button that opens it. Both steps stop at the first click that fails and take their picture
 * before the screen or dialog closes.
 */
#include "windows/setup_steps.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "dialogs/forms/xfer_form.h"
#include "model/session/screen_layouts.h"
#include "model/store/store.h"
#include "platform/gui/controls.h"
#include "ui/forms/map_form.h"
#include "windows/player_clicks.h"

namespace ardensk::test {

namespace {

// Bounds the clicks on one column, so a value that changes with every click cannot keep the loop
// running.
constexpr int kMostArrowClicks = 40;

// The box of the open list screen that shows the unit, -1 when none does.
int control_showing(int unit)
{
    const SCREEN* s = screens.find(active_screen);
    if (s == nullptr) return -1;
    for (int c = 0; c < kScreenElements; ++c) {
        const int first = screen_control_index(s->control_name[c]);
        // The layer is read from the first control of the same name, or taken as 0 when that
        // lookup gives -1. Hidden controls are passed over.
        if (s->control_visible[c] != 0 && screen_unit_in(*s, c, first == -1 ? 0 : s->control_layer[first]) == unit)
            return c;
    }
    return -1;
}

}  // namespace

bool place_from_builds_screen(TMap& map, int unit, int area, QImage& screen)
{
    if (!click_toolbar_action(map, "viewbuilds")) return false;
    const int control = control_showing(unit);
    EXPECT_NE(control, -1) << "the Builds screen does not list unit " << unit;
    if (control == -1) return false;
    const SCREEN& s = screens[active_screen];
    // The stored position is the box's top left corner: at x 100 with width 60 the click goes to x
    // 130.
    const QPoint centre(s.control_pos[control].x + s.control_size[control][0] / 2,
                        s.control_pos[control].y + s.control_size[control][1] / 2);
    if (!click(map.map_surface, Qt::LeftButton, centre)) return false;
    QApplication::processEvents();
    // A copy, so that later drawing on the surface does not alter the picture.
    screen = map.map_surface->surface().copy();
    if (!click(map.map_surface, Qt::RightButton, centre)) return false;
    if (!click_on_area(map, area)) return false;
    return unit_info[unit].area == area;
}

bool fill_unit_from_pool(TMap& map, int unit, QImage& dialog)
{
    if (!click_counter(map, unit)) return false;
    bool shown = false;
    // Queued first because the phase button's click stays in the dialog's loop until OK. A failed
    // ASSERT_NE leaves only this lambda, and `shown` then stays false.
    when_modal_opens([&] {
        auto* xfer = dynamic_cast<Txfer*>(QApplication::activeModalWidget());
        ASSERT_NE(xfer, nullptr) << "the builds and transfers dialog is the modal window";
        shown = true;
        for (int k = 0; k < xfer->model().column_count; ++k) {
            gui::UpDown* arrows = xfer->UpDown[k];
            // The upper half of the up-down is its up arrow.
            const QPoint up(arrows->width() / 2, arrows->height() / 4);
            for (int i = 0; i < kMostArrowClicks; ++i) {
                const std::string before = xfer->model().columns[k].upper_value;
                // An unchanged value means the column takes no more, which is the usual way out.
                if (!click(arrows, Qt::LeftButton, up) || xfer->model().columns[k].upper_value == before) break;
            }
        }
        dialog = xfer->grab().toImage();
        EXPECT_TRUE(click(xfer->SpeedButton1));
    });
    if (!click_phase_action(map, "addtounit")) return false;
    return shown;
}

}  // namespace ardensk::test
