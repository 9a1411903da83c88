// The administrator's free move (mode 2 with the admin switch on): the
// picked-up unit is put into the clicked area without the movement rules,
// into the box its kind and the enemies there call for.
#include <cstdio>
#include <cstring>

#include "games/comm_admin.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/port_blockades.h"
#include "model/headlines/headline_log.h"
#include "model/queries/relation_reads.h"
#include "model/session/map_selection.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "platform/window_seam.h"
#include "rules/areas/area_placement.h"
#include "rules/movement/reset_unit_to_pool.h"
#include "rules/movement/unit_moves.h"
#include "rules/questions/questions.h"
#include "rules/units/unit_counters.h"
#include "ui/map_clicks.h"
#include "ui/map_click_modes.h"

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

// Admin moves are told in the headlines of a game not played at one
// machine, unless a human at this machine is to play.
bool tell_admin_moves()
{
    const int current = game_state.current_nation;
    return game_state.play_mode != 0 && player_info.valid_index(current) && player_info[current].type != 0;
}

void admin_headline(const char* format, int unit, int from, int to)
{
    char text[200];
    if (std::snprintf(text, sizeof text, format, get_unit_display_name(unit), ainfo[from].name, ainfo[to].name) < 0)
        text[0] = '\0';
    add_headline(text);
}

}  // namespace

void click_mode_admin_move(MapClickWindow& window, int area)
{
    const int unit = unit_selected;
    if (!unit_info.used(unit)) {
        map_action_mode = MAP_MODE_SELECT;
        return;
    }
    forced_placement = 1;
    if (tell_admin_moves()) admin_headline("ADMIN Moved %s From %s To %s", unit, previous_edit_area, area);
    const int box = admin_box(unit, area);
    if (box != -1) move_unit(unit, area, box);
    COUNTER& u = unit_info[unit];
    const bool land_unit = unit_is_kind(unit, UNIT_KIND_CORPS) || unit_is_kind(unit, UNIT_KIND_GARRISON) ||
                           unit_is_kind(unit, UNIT_KIND_DEPOT);
    if (land_unit && ainfo.valid_index(u.area) && ainfo[u.area].is_sea &&
        ask_yes_no(game_state.current_nation, "Zero Unit And Remove Unit From Map?\n\n", "Yes Or No") == ANSWER_YES) {
        const bool garrison = unit_is_kind(unit, UNIT_KIND_GARRISON);
        remove_from_area(u.area, u.slot, unit);
        reset_unit_to_pool(unit);
        if (garrison) delete_unit_counter(unit);
        mark_unit_changed(unit);
        if (tell_admin_moves()) admin_headline("ADMIN Removed %s From %s", unit, previous_edit_area, area);
    }
    forced_placement = 0;
    map_action_mode = MAP_MODE_SELECT;
    mark_unit_changed(unit);
    note_admin_edit();
    unit_selected = -1;
    window.redraw_map_overlays();
    window.refresh_map();
    window.show_area_panel(area);
    window.show_unit_panel(-1);
    window.set_map_cursor(MapCursor::normal);
}

}  // namespace ardensk
