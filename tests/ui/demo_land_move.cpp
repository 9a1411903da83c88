#include "demo_land_move.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "combat/battle_lists.h"
#include "combat/phase_battles.h"
#include "demo_hot_seat.h"
#include "model/areas/reach_table.h"
#include "model/context/game_context.h"
#include "model/queries/battle_records.h"
#include "model/queries/game_clock.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/units/unit_classes.h"
#include "rules/areas/area_placement.h"
#include "rules/units/leaders.h"
#include "turns/player_phase.h"
#include "ui/forms/map_form.h"
#include "ui/map_clicks.h"
#include "ui/map_view.h"
#include "ui/phase_buttons.h"
#include "windows/player_clicks.h"

namespace ardensk::test {

bool play_to_french_phase(int phase_type)
{
    for (int i = 0; i < 60; ++i) {
        if (game_state.current_nation == kDemoFrance && current_phase_type() == phase_type) return true;
        end_player_phase();
    }
    return false;
}

bool play_to_french_land_move() { return play_to_french_phase(PHASE_LAND_MOVE); }

bool assign_french_leaders()
{
    for (int leader = find_unassigned_leader(kDemoFrance); leader != -1; leader = find_unassigned_leader(kDemoFrance)) {
        const COUNTER& l = unit_info[leader];
        bool assigned = false;
        for (int unit : ainfo[l.area].loc_units[l.slot < 0 ? 0 : l.slot % AREALOC_BOX_COUNT])
            if (unit_info.used(unit) && unit_kind(unit) == UNIT_KIND_CORPS && attach_leader(unit, leader) == 1) {
                assigned = true;
                break;
            }
        if (!assigned) return false;
    }
    return true;
}

int french_corps_in_paris()
{
    for (int unit : ainfo[kDemoParis].loc_units[AREALOC_FIELD_FIRST]) {
        if (!unit_info.used(unit)) continue;
        const COUNTER& u = unit_info[unit];
        if (u.nation == kDemoFrance && unit_kind(unit) == UNIT_KIND_CORPS && u.land_flag && u.movement_points > 0)
            return unit;
    }
    return -1;
}

bool start_french_land_move(TMap& map)
{
    if (!start_hot_seat([&map](int slot) { return map.load_scenario(slot); }, {kDemoFrance, kDemoBritain})) return false;
    if (!play_to_french_land_move() || !assign_french_leaders()) return false;
    map.show_running_game();
    map.center_map_on_area(kDemoParis);
    QApplication::processEvents();
    return true;
}

bool press_unit_on_map(TMap& map, int unit)
{
    if (!unit_info.used(unit) || !ainfo.used(unit_info[unit].area) || unit_info[unit].slot < 0) return false;
    const int area = unit_info[unit].area;
    const int box = unit_info[unit].slot % AREALOC_BOX_COUNT;
    for (int i = 0; i < AREALOC_BOX_CAPACITY; ++i)
        if (ainfo[area].loc_units[box][i] == unit) ainfo[area].loc_top[box] = i;
    const MAP_POINT anchor = ainfo[area].loc_pos[box];
    const auto counter = [&anchor] { return QPoint(anchor.x + 5 - map_scroll_x, anchor.y - 5 - map_scroll_y); };
    if (!QRect(0, 0, map.view_width(), map.view_height()).contains(counter())) {
        map.center_map_on_area(area);
        QApplication::processEvents();
    }
    // A press on the counter's square where the map shows it.
    return click(map.map_surface, Qt::LeftButton, counter());
}

int press_french_corps_in_paris(TMap& map)
{
    const int corps = french_corps_in_paris();
    return press_unit_on_map(map, corps) ? corps : -1;
}

int reachable_neighbour_of_paris()
{
    int target = -1;
    for (int n : ainfo[kDemoParis].neighbours)
        if (ainfo.used(n) && !ainfo[n].is_sea && reach_table[n] >= 0) target = n;
    return target;
}

gui::SpeedButton* phase_button_of(TMap& map, const std::string& action)
{
    const int phase = game_state.phase;
    for (int slot = 0; slot < kPhaseButtonSlots; ++slot) {
        if (action != button_defs.phase_actions[phase][slot]) continue;
        const int page = slot / kPhaseButtons;
        if (page != game_context.phase_buttons.phase_button_page) {
            gui::SpeedButton* turn = phase_button_of(map, page == 1 ? "nextpage" : "prevpage");
            if (turn == nullptr || !click(turn)) return nullptr;
        }
        return map.component<gui::SpeedButton>("phasebutton" + std::to_string(slot % kPhaseButtons + 1));
    }
    return nullptr;
}

gui::SpeedButton* toolbar_button_of(const TMap& map, const std::string& action)
{
    for (int k = 0; k < kToolbarButtons; ++k)
        if (action == button_defs.tool_actions[k]) return map.component<gui::SpeedButton>(toolbar_button_name(k));
    return nullptr;
}

bool click_on_area(TMap& map, int area)
{
    int x = 0, y = 0;
    if (!point_in_view(map, area, x, y)) {
        map.center_map_on_area(area);
        QApplication::processEvents();
        if (!point_in_view(map, area, x, y)) {
            ADD_FAILURE() << "area " << area << " shows nowhere on the map where it takes a click";
            return false;
        }
    }
    return click(map.map_surface, Qt::LeftButton, QPoint(x, y));
}

// France's land movement has left a British corps facing it in Paris, and
// the land-combat phase has begun for France.
bool british_corps_faces_paris()
{
    int british = -1;
    for (int unit : unit_info.used_indices()) {
        if (unit_info[unit].nation == kDemoBritain && unit_is_kind(unit, UNIT_KIND_CORPS) && ainfo.used(unit_info[unit].area)) {
            british = unit;
            break;
        }
    }
    if (british == -1) return false;
    if (remove_from_area(unit_info[british].area, unit_info[british].slot, british) < 0) return false;
    if (add_to_area(british, kDemoParis, AREALOC_FIELD_OPPOSING) != kPlacementDone) return false;
    nation_info[kDemoFrance].relation[kDemoBritain] = RELATION_WAR;
    nation_info[kDemoBritain].relation[kDemoFrance] = RELATION_WAR;
    clear_all_battles();
    reset_combat_state();
    mark_battle_areas(-1);
    create_phase_battles(PHASE_LAND_MOVE, -1);
    for (int i = 0; i < kPhaseCount; ++i)
        if (phase_defs[i].type == PHASE_LAND_COMBAT) game_state.phase = static_cast<std::int8_t>(i);
    game_state.current_nation = kDemoFrance;
    return battles[kDemoParis][0].in_use() && battles[kDemoParis][0].attacker == kDemoFrance && ainfo[kDemoParis].battle_pending == 1;
}

}  // namespace ardensk::test
