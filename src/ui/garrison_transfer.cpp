#include "ui/garrison_transfer.h"

#include "model/areas/area_enemy_sums.h"
#include "model/areas/box_queries.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/map_selection.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/movement/move_stacks.h"
#include "rules/nations/kingdoms.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/port_losses.h"
#include "rules/nations/provinces.h"
#include "rules/orders/map_action_checks.h"
#include "rules/questions/questions.h"
#include "rules/units/unit_entry_rules.h"
#include "rules/units/unit_factors.h"
#include "ui/garrison_actions.h"
#include "ui/map_action_common.h"
#include "ui/map_clicks.h"
#include "ui/move_actions.h"
#include "ui/xfer_actions.h"

namespace ardensk {

namespace {

constexpr int kErrorRefused = 1;
constexpr int kErrorNoCity = 12;
constexpr int kErrorNotOwned = 24;
constexpr int kErrorNotInArea = 29;
constexpr int kErrorEnemyPresent = 33;
constexpr int kErrorSpecialUnit = 71;
constexpr int kErrorNoFactors = 85;
constexpr int kCheckTransfer = 14;
constexpr int kEntryClosedCapital = -4;

int garrison_factors(int unit)
{
    const COUNTER& u = unit_info[unit];
    return u.factors[FACTOR_INFANTRY][COUNTER::factor_current] + u.factors[FACTOR_MILITIA][COUNTER::factor_current];
}

bool minor_or_creatable(int nation)
{
    return nation_info.used(nation) && nation_info[nation].kind != NATION_KIND_MAJOR;
}

// The nation whose garrison takes the factors: a loaned unit's lender,
// unless the unit belongs to one of the two fixed special nations.
int garrison_nation(const COUNTER& u)
{
    return u.lender != -1 && !is_fixed_special_nation(u.nation) ? u.lender : u.nation;
}

// The refusals before any garrison is looked at: -1, or the error line.
int unit_refusal(int unit, int area, int owner)
{
    const COUNTER& u = unit_info[unit];
    if (u.lender != -1 && !is_fixed_special_nation(u.nation) && nation_kind_of(u.nation) != NATION_KIND_CREATABLE)
        return kErrorRefused;
    for (int special : {SPECIAL_FEUDAL, SPECIAL_FREIKORPS, SPECIAL_COSSACK, SPECIAL_INSURRECTION})
        if (unit_has_special_type(unit, special)) return kErrorSpecialUnit;
    if (u.area != area) return kErrorNotInArea;
    if (ainfo[area].city_size == 0) return kErrorNoCity;
    if (sum_enemy_city_factors(owner, area) > 0) return kErrorEnemyPresent;
    return -1;
}

// The refusals of the area's nation and of the unit's field box.
int place_refusal(int unit, int area, int owner)
{
    const COUNTER& u = unit_info[unit];
    if ((u.slot == AREALOC_FIELD_FIRST || u.slot == AREALOC_FIELD_OPPOSING) && enemy_faces_box(owner, area, u.slot, 0))
        return kErrorEnemyPresent;
    const int holder = ainfo[area].nation;
    if (minor_or_creatable(holder)) {
        if (relation_of(holder, owner) == RELATION_FREE_STATE && free_state_war_stance(owner, holder) == -1)
            return kErrorRefused;
        if (controlling_power(holder) == -1) return kErrorRefused;
    }
    return -1;
}

// The new garrison of `owner` beside the unit; -1 after the refusal shown.
int create_field_garrison(int unit, int area, int owner)
{
    const int current = game_state.current_nation;
    if (check_area_entry_rules(unit, area) == kEntryClosedCapital || capital_closed_to(current, area)) {
        show_error(kErrorRefused);
        return -1;
    }
    const int garrison = make_nation_garrison(owner, area, true);
    if (garrison < 0) return -1;
    AINFO& a = ainfo[area];
    if (at_war(owner, a.nation)) {
        if (at_war(owner, a.city_controller)) reset_capital_status(area);
        a.city_controller = owner;
        destroy_ships_building(area);
        mark_area_changed(area);
    }
    return garrison;
}

// After the transfer: the corps selected again, an empty garrison taken away.
void after_transfer(MapClickWindow& window, int unit, int garrison, int area)
{
    previous_unit_selected = garrison;
    unit_selected = unit;
    if (unit_is_empty(garrison) != -1) {
        const int phase = current_phase_type();
        if (phase == PHASE_NAVAL_MOVE || phase == PHASE_LAND_MOVE) {
            map_action_mode = 0;
            window.set_map_cursor(MapCursor::normal);
            clear_move_stack();
            clear_reach_highlight();
            window.draw_area_units(area, 0);
            show_status("");
        }
        take_away_empty_garrison(window, garrison, area);
    }
    window.show_unit_panel(unit_selected);
    show_mode_status(map_action_mode);
    action_arg1 = -1;
    action_arg2 = -1;
}

}  // namespace

void transfer_unit_to_garrison(MapClickWindow& window)
{
    if (!selection_has_unit_and_area()) return;
    const int unit = unit_selected;
    const int area = Edit_Area;
    const int owner = garrison_nation(unit_info[unit]);
    if (!nation_info.used(owner) || !nation_info.used(game_state.current_nation)) return show_error(kErrorNotOwned);
    if (show_check_failure(unit_refusal(unit, area, owner))) return;
    int garrison = find_nation_garrison_in_area(owner, area);
    if (garrison == -1 && garrison_factors(unit) == 0) return show_error(kErrorNoFactors);
    if (show_check_failure(place_refusal(unit, area, owner))) return;
    if (garrison == -1) {
        // A city holds one garrison: another nation's garrison keeps it.
        if (find_nation_garrison_in_area(-1, area) != -1) return show_error(kErrorNotOwned);
        garrison = create_field_garrison(unit, area, owner);
        if (garrison < 0) return;
    }
    if (garrison_factors(unit) == 0 && garrison_factors(garrison) == 0) return show_error(kErrorNoFactors);
    previous_unit_selected = unit;
    unit_selected = garrison;
    if (show_check_failure(check_map_action(kCheckTransfer, game_state.current_nation, -1))) return;
    transfer_unit_factors_to_unit(window, game_state.current_nation, unit, garrison);
    after_transfer(window, unit, garrison, area);
    const int selected = unit_selected;
    mark_nation_changed(unit_info[selected].nation);
    mark_unit_changed(selected);
    unit_info[selected].move_flag = 1;
    unit_info[unit].move_flag = 1;
    window.redraw_map_overlays();
    window.refresh_map();
}

}  // namespace ardensk
