#include "windows/setup_steps.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "dialogs/forms/xfer_form.h"
#include "model/areas/map_hit_tests.h"
#include "model/context/game_context.h"
#include "model/session/map_selection.h"
#include "model/session/screen_layouts.h"
#include "model/store/store.h"
#include "platform/gui/controls.h"
#include "ui/forms/map_form.h"
#include "ui/map_view.h"
#include "ui/phase_buttons.h"
#include "windows/player_clicks.h"

namespace ardensk::test {

namespace {

constexpr int kMostArrowClicks = 40;

gui::SpeedButton* toolbar_button(const TMap& map, std::string_view action)
{
    for (int k = 0; k < kToolbarButtons; ++k)
        if (action == game_context.game_definition.button_defs.tool_actions[k])
            return map.component<gui::SpeedButton>(toolbar_button_name(k));
    return nullptr;
}

// The phase button slot (0..19) of the phase played now that runs the
// action; -1 when none does.
int phase_slot_of(std::string_view action)
{
    const auto& actions = game_context.game_definition.button_defs.phase_actions[game_state.phase];
    for (int slot = 0; slot < kPhaseButtonSlots; ++slot)
        if (action == actions[slot]) return slot;
    return -1;
}

bool click_phase_slot(TMap& map, int slot)
{
    auto* button = map.component<gui::SpeedButton>("phasebutton" + std::to_string(slot % kPhaseButtons + 1));
    EXPECT_NE(button, nullptr);
    return button != nullptr && click(button);
}

// The box of the open list screen that shows the unit, -1 when none does.
int control_showing(int unit)
{
    const SCREEN* s = screens.find(active_screen);
    if (s == nullptr) return -1;
    for (int c = 0; c < kScreenElements; ++c) {
        const int first = screen_control_index(s->control_name[c]);
        if (s->control_visible[c] != 0 && screen_unit_in(*s, c, first == -1 ? 0 : s->control_layer[first]) == unit)
            return c;
    }
    return -1;
}

}  // namespace

bool point_in_view(const TMap& map, int area, int& x, int& y)
{
    for (int py = 0; py < map.view_height(); py += 4)
        for (int px = 0; px < map.view_width(); px += 4)
            if (area_at_point(px + map_scroll_x, py + map_scroll_y) == area &&
                widget_at_screen_point(map.map_surface->mapToGlobal(QPoint(px, py))) == map.map_surface) {
                x = px;
                y = py;
                return true;
            }
    return false;
}

bool click_toolbar_action(TMap& map, std::string_view action)
{
    gui::SpeedButton* button = toolbar_button(map, action);
    EXPECT_NE(button, nullptr) << "the tool bar has no button for " << action;
    return button != nullptr && click(button);
}

bool click_phase_action(TMap& map, std::string_view action)
{
    const int slot = phase_slot_of(action);
    EXPECT_NE(slot, -1) << "the phase offers no button for " << action;
    if (slot == -1) return false;
    const int page = slot / kPhaseButtons;
    if (game_context.phase_buttons.phase_buttons_page != page) {
        const int turn = phase_slot_of(page == 1 ? "nextpage" : "prevpage");
        if (turn == -1 || !click_phase_slot(map, turn)) return false;
    }
    return click_phase_slot(map, slot);
}

bool click_counter(TMap& map, int unit)
{
    if (!unit_info.used(unit) || !ainfo.used(unit_info[unit].area)) return false;
    const COUNTER& u = unit_info[unit];
    AINFO& a = ainfo[u.area];
    const int box = u.slot;
    if (box < 0 || box >= AREALOC_BOX_COUNT) return false;
    for (int i = 0; i < AREALOC_BOX_CAPACITY; ++i)
        if (a.loc_units[box][i] == unit) a.loc_top[box] = i;
    map.center_map_on_area(u.area);
    QApplication::processEvents();
    // A unit still selected would be moved by the next click of a setup:
    // a right click lets it go first.
    if (unit_selected != -1) {
        int x = 0;
        int y = 0;
        if (!point_in_view(map, u.area, x, y) || !click(map.map_surface, Qt::RightButton, QPoint(x, y))) return false;
    }
    // The counter's square where the map draws it.
    const MAP_POINT anchor = a.loc_pos[box];
    if (!click(map.map_surface, Qt::LeftButton, QPoint(anchor.x + 5 - map_scroll_x, anchor.y - 5 - map_scroll_y)))
        return false;
    return unit_selected == unit;
}

bool place_from_builds_screen(TMap& map, int unit, int area, QImage& screen)
{
    if (!click_toolbar_action(map, "viewbuilds")) return false;
    const int control = control_showing(unit);
    EXPECT_NE(control, -1) << "the Builds screen does not list unit " << unit;
    if (control == -1) return false;
    const SCREEN& s = screens[active_screen];
    const QPoint centre(s.control_pos[control].x + s.control_size[control][0] / 2,
                        s.control_pos[control].y + s.control_size[control][1] / 2);
    if (!click(map.map_surface, Qt::LeftButton, centre)) return false;
    QApplication::processEvents();
    screen = map.map_surface->surface().copy();
    if (!click(map.map_surface, Qt::RightButton, centre)) return false;
    map.center_map_on_area(area);
    QApplication::processEvents();
    int x = 0;
    int y = 0;
    EXPECT_TRUE(point_in_view(map, area, x, y)) << "area " << area << " is not in view";
    if (!point_in_view(map, area, x, y) || !click(map.map_surface, Qt::LeftButton, QPoint(x, y))) return false;
    return unit_info[unit].area == area;
}

bool fill_unit_from_pool(TMap& map, int unit, QImage& dialog)
{
    if (!click_counter(map, unit)) return false;
    bool shown = false;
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
