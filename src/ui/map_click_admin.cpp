// The administrator's free move (mode 2 with the admin switch on): the
// picked-up unit is put into the clicked area without the movement rules,
// into the box its kind and the enemies there call for.
#include <cstring>

#include "games/comm_admin.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/port_blockades.h"
#include "model/queries/relation_reads.h"
#include "model/session/game_messages.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "platform/window_seam.h"
#include "rules/orders/admin_orders.h"
#include "ui/map_click_modes.h"
#include "ui/map_clicks.h"

namespace ardensk {

namespace {

// Yes gives the first box, no the second, anything else no box (-1).
int ask_box(int yes_box, int no_box, const char* question)
{
    const int answer = ask_yes_no(game_state.current_nation, question, "Yes Or No");
    return answer == ANSWER_YES ? yes_box : (answer == ANSWER_NO ? no_box : -1);
}

// The box the unit goes into in the area; -1 no move.
int admin_box(int unit, int area)
{
    const COUNTER& u = unit_info[unit];
    const AINFO& a = ainfo[area];
    if (unit_is_kind(unit, UNIT_KIND_FLEET)) {
        const bool contested = a.port == 0 ? find_enemy_fleet_at_sea(u.nation, area) != -1 ||
                                                 enemy_naval_strength(u.nation, area) > 0
                                           : at_war_either_way(a.city_controller, u.nation);
        return contested ? AREALOC_BLOCKADE : AREALOC_PORT;
    }
    const int field = sum_enemy_land_factors_in_area(u.nation, area);
    const int city = sum_enemy_city_factors(u.nation, area);
    if (field > 0 || city > 0) {
        if (field == 0 || city > 0) return ask_box(AREALOC_CITY_OPPOSING, AREALOC_FIELD_OPPOSING, "Move Unit Into City?\n\n");
        return -1;
    }
    if (std::strcmp(a.city_name, "None") != 0)
        return ask_box(AREALOC_CITY_FIRST, AREALOC_FIELD_FIRST, "Move Unit Into City?\n\n");
    return AREALOC_FIELD_FIRST;
}

}  // namespace

void click_mode_admin_move(MapClickWindow& window, int area)
{
    const int unit = unit_selected;
    if (!unit_info.used(unit)) {
        map_action_mode = MAP_MODE_SELECT;
        return;
    }
    admin_move_unit(unit, previous_edit_area, area, admin_box(unit, area));
    if (admin_land_unit_at_sea(unit) &&
        ask_yes_no(game_state.current_nation, "Zero Unit And Remove Unit From Map?\n\n", "Yes Or No") == ANSWER_YES)
        admin_remove_unit(unit, previous_edit_area, area);
    map_action_mode = MAP_MODE_SELECT;
    note_admin_edit();
    unit_selected = -1;
    window.redraw_map_overlays();
    window.refresh_map();
    window.show_area_panel(area);
    window.show_unit_panel(-1);
    window.set_map_cursor(MapCursor::normal);
}

}  // namespace ardensk
