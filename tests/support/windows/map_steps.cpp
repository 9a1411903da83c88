#include "windows/map_steps.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QWidgetAction>
#include <string>

#include "model/areas/geography.h"
#include "model/areas/map_hit_tests.h"
#include "model/context/game_context.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "platform/gui/controls.h"
#include "ui/area_panel_state.h"
#include "ui/forms/map_form.h"
#include "ui/forms/unit_pick_popup.h"
#include "ui/map_view.h"
#include "ui/phase_buttons.h"
#include "ui/unit_pick_list.h"
#include "windows/player_clicks.h"

namespace ardensk::test {

namespace {

// The phase button slot (0..19) of the phase played now that runs the
// action; -1 when none does.
int phase_slot_of(std::string_view action)
{
    const auto& actions = game_context.game_definition.button_defs.phase_actions[game_state.phase];
    for (int slot = 0; slot < kPhaseButtonSlots; ++slot)
        if (action == actions[slot]) return slot;
    return -1;
}

gui::SpeedButton* phase_button_in_slot(const TMap& map, int slot)
{
    return map.component<gui::SpeedButton>("phasebutton" + std::to_string(slot % kPhaseButtons + 1));
}

// Whether a click at the view point reaches the map itself.
bool map_takes_click_at(const TMap& map, QPoint point)
{
    return QRect(0, 0, map.view_width(), map.view_height()).contains(point) &&
           widget_at_screen_point(map.map_surface->mapToGlobal(point)) == map.map_surface;
}

// The player brings the area into view as he does: a press on the
// overview picture at the area's place, which centres the view there, or
// as near it as the overview shows where a panel covers that place.
bool bring_into_view(TMap& map, int area)
{
    int x = 0;
    int y = 0;
    area_centroid(area, x, y);
    const gui::ImageBox& overview = *map.overview_picture;
    const OverviewScale scale = overview_scale(overview.width(), overview.height(), map.filler_panel->height());
    const QPoint place(x / scale.x_ratio, y / scale.y_ratio);
    const QPoint reach(map.view_frame->width() / 3, map.view_frame->height() / 3);
    QPoint best(-1, -1);
    for (int dy = -reach.y(); dy <= reach.y(); dy += 2)
        for (int dx = -reach.x(); dx <= reach.x(); dx += 2) {
            const QPoint at = place + QPoint(dx, dy);
            if (!overview.rect().contains(at) || widget_at_screen_point(overview.mapToGlobal(at)) != &overview) continue;
            if (best.x() == -1 || (at - place).manhattanLength() < (best - place).manhattanLength()) best = at;
        }
    const bool pressed = click(map.overview_picture, Qt::LeftButton, best.x() == -1 ? place : best);
    QApplication::processEvents();
    return pressed;
}

// A unit under others in its box is picked as a player picks it: a click
// on the stack makes its area the one looked at, a right click lets the
// top unit it selected go, and another right click on the counter opens
// the stack's pick list, where the unit's line is clicked.
bool pick_under_the_top(TMap& map, int unit, QPoint counter)
{
    if (!click(map.map_surface, Qt::LeftButton, counter)) return false;
    if (unit_selected != -1 && !click(map.map_surface, Qt::RightButton, counter)) return false;
    if (!click(map.map_surface, Qt::RightButton, counter)) return false;
    QMenu& list = *map.unit_pick_popup->menu;
    for (int item = 0; item < kUnitPickItems; ++item) {
        if (picked_units[item] != unit) continue;
        auto* line = qobject_cast<QWidgetAction*>(list.actions().value(item));
        return line != nullptr && click(line->defaultWidget()) && unit_selected == unit;
    }
    ADD_FAILURE() << "the stack's pick list does not list unit " << unit;
    list.hide();
    return false;
}

}  // namespace

bool point_in_view(const TMap& map, int area, int& x, int& y)
{
    for (int py = 0; py < map.view_height(); py += 4)
        for (int px = 0; px < map.view_width(); px += 4)
            if (area_at_point(px + map_scroll_x, py + map_scroll_y) == area && map_takes_click_at(map, QPoint(px, py))) {
                x = px;
                y = py;
                return true;
            }
    return false;
}

bool click_on_area(TMap& map, int area, Qt::MouseButton button)
{
    int x = 0;
    int y = 0;
    if (!point_in_view(map, area, x, y)) {
        if (!bring_into_view(map, area)) return false;
        if (!point_in_view(map, area, x, y)) {
            ADD_FAILURE() << "area " << area << " shows nowhere on the map where it takes a click";
            return false;
        }
    }
    return click(map.map_surface, button, QPoint(x, y));
}

gui::SpeedButton* toolbar_button_of(const TMap& map, std::string_view action)
{
    for (int k = 0; k < kToolbarButtons; ++k)
        if (action == game_context.game_definition.button_defs.tool_actions[k])
            return map.component<gui::SpeedButton>(toolbar_button_name(k));
    return nullptr;
}

bool click_toolbar_action(TMap& map, std::string_view action)
{
    gui::SpeedButton* button = toolbar_button_of(map, action);
    EXPECT_NE(button, nullptr) << "the tool bar has no button for " << action;
    return button != nullptr && click(button);
}

gui::SpeedButton* phase_button_of(TMap& map, std::string_view action)
{
    const int slot = phase_slot_of(action);
    if (slot == -1) return nullptr;
    const int page = slot / kPhaseButtons;
    // The page the buttons show, as the player sees it.
    if (game_context.phase_buttons.phase_buttons_page != page) {
        const int turn = phase_slot_of(page == 1 ? "nextpage" : "prevpage");
        if (turn == -1 || !click(phase_button_in_slot(map, turn))) return nullptr;
    }
    return phase_button_in_slot(map, slot);
}

bool click_phase_action(TMap& map, std::string_view action)
{
    gui::SpeedButton* button = phase_button_of(map, action);
    EXPECT_NE(button, nullptr) << "the phase offers no button for " << action;
    return button != nullptr && click(button);
}

bool click_counter(TMap& map, int unit)
{
    if (!unit_info.used(unit) || !ainfo.used(unit_info[unit].area)) return false;
    const COUNTER& u = unit_info[unit];
    AINFO& a = ainfo[u.area];
    // A slot of 20 or more is a carrier's number: the unit is aboard, no
    // counter of its own on the map.
    const int box = u.slot;
    if (box < 0 || box >= AREALOC_BOX_COUNT) return false;
    // The counter's square where the map draws it.
    const MAP_POINT anchor = a.loc_pos[box];
    const auto counter = [&anchor] { return QPoint(anchor.x + 5 - map_scroll_x, anchor.y - 5 - map_scroll_y); };
    if (!map_takes_click_at(map, counter()) && !bring_into_view(map, u.area)) return false;
    // A unit still selected would be moved by the next click: a right click
    // lets it go first.
    if (unit_selected != -1 && !click_on_area(map, u.area, Qt::RightButton)) return false;
    const int top = a.loc_top[box];
    if (top >= 0 && top < AREALOC_BOX_CAPACITY && a.loc_units[box][top] != unit)
        return pick_under_the_top(map, unit, counter());
    if (!click(map.map_surface, Qt::LeftButton, counter())) return false;
    return unit_selected == unit;
}

}  // namespace ardensk::test
