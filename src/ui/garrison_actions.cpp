#include "ui/garrison_actions.h"

#include <algorithm>
#include <array>

#include "dialogs/transfers.h"
#include "model/areas/area_boxes.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/box_queries.h"
#include "model/areas/depot_queries.h"
#include "model/areas/force_pools.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/play_mode_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/map_selection.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "rules/areas/area_placement.h"
#include "rules/movement/move_stacks.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/provinces.h"
#include "rules/nations/rules_library.h"
#include "rules/orders/map_action_checks.h"
#include "rules/questions/questions.h"
#include "rules/supply/unit_in_supply.h"
#include "rules/units/unit_counters.h"
#include "rules/units/unit_factors.h"
#include "rules/units/unit_marks.h"
#include "ui/garrison_transfer.h"
#include "ui/map_action_common.h"
#include "ui/map_clicks.h"
#include "ui/map_pointer.h"
#include "ui/unit_pick_list.h"
#include "ui/xfer_actions.h"

namespace ardensk {

namespace {
constexpr int kErrorNoUnit = 0;
constexpr int kErrorRefused = 1;
constexpr int kErrorNoCity = 12;
constexpr int kErrorNotControlled = 15;
constexpr int kErrorEnemyPresent = 33;
constexpr int kErrorNotThisUnit = 46;
constexpr int kErrorOutOfSupply = 53;
constexpr int kErrorNoPoolFactors = 85;
constexpr int kCheckGarrison = 4;
constexpr int kCheckReinforce = 3;
constexpr int kErrorNoController = 13;
constexpr int kNoMilitiaRule = 5;
constexpr int kGarrisonPerCitySize = 5;

constexpr int kFrench1812Nation = 69;
constexpr std::array<int, 9> kFrench1812Provinces = {0, 1, 2, 3, 4, 5, 7, 72, 77};
constexpr int kFrench1812Area = kPillau;
constexpr std::array<int, 9> kFrench1813Areas = {42, 45, 47, 51, 146, 151, 154, 158, 716};
constexpr std::array<int, 2> kBritishAreas = {33, 37};

template <std::size_t N>
bool listed(const std::array<int, N>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool is_minor_or_creatable(int nation)
{
    return nation_info.used(nation) && nation_info[nation].kind != NATION_KIND_MAJOR;
}

bool free_state_of(int nation, int current) { return relation_of(nation, current) == RELATION_FREE_STATE; }

int pool_garrison_factors(int nation)
{
    return force_pool_count(nation, game_state.turn, FACTOR_INFANTRY) +
           force_pool_count(nation, game_state.turn, FACTOR_MILITIA);
}

// The reason a new garrison of the area's nation may not be made (error 1).
bool creation_refused(int current, int area, bool exception)
{
    const AINFO& a = ainfo[area];
    const int owner = a.nation;
    if (is_minor_or_creatable(owner) && !free_state_of(owner, current)) {
        if (current_phase_type() == PHASE_SETUP || editor_mode) return false;
        int partner = -1;
        int code = 0;
        political_status(owner, partner, code);
        const int toward = relation_of(partner, current);
        return !(toward == RELATION_CONQUERED || (toward == RELATION_FREE_STATE && a.city_size > 0));
    }
    if (exception || (current == MAJOR_GREAT_BRITAIN && listed(kBritishAreas, area))) return false;
    if (a.city_size == 0) return true;
    return owner != current && !editor_mode && relation_of(owner, current) != RELATION_FREE_STATE;
}


// A new garrison for the area; its number, or -1 after the refusal shown.
int create_area_garrison(int current, int area, int exception_owner)
{
    AINFO& a = ainfo[area];
    mark_area_changed(area);
    if (creation_refused(current, area, exception_owner != -1)) {
        show_error(kErrorRefused);
        return -1;
    }
    int owner = exception_owner != -1 ? exception_owner : (editor_mode ? current : a.nation);
    if (pool_garrison_factors(owner) == 0 && !is_major_power(owner)) {
        owner = controlling_power(owner);
        if (!nation_info.used(owner) || pool_garrison_factors(owner) == 0) {
            show_error(kErrorNoPoolFactors);
            return -1;
        }
    }
    const bool militia = is_major_power(owner) && nation_special_rule(owner, kNoMilitiaRule) == 0;
    const int garrison = make_nation_garrison(owner, area, militia);
    if (garrison < 0) return -1;
    a.city_controller = owner;
    a.siege = 0;
    reset_capital_status(area);
    return garrison;
}

// In land movement a major power's unit standing with one of its depots
// chooses in the unit pick popup whether the garrison or the depot takes
// its factors (mode 19). False when there is no such choice.
bool offer_garrison_pick(MapClickWindow& window, int current)
{
    const int unit = unit_selected;
    if (current_phase_type() != PHASE_LAND_MOVE || !ainfo.valid_index(Edit_Area) ||
        unit_info[unit].nation != current || !is_major_power(current))
        return false;
    int garrison = -1;
    int depot = -1;
    if (find_depot_at(current, unit, Edit_Area, garrison, depot) == -1) return false;
    map_action_mode = MAP_MODE_ADD_GARRISON;
    action_arg1 = garrison;
    action_arg2 = depot;
    previous_unit_selected = unit;
    unit_selected = -1;
    reset_unit_pick_list();
    mark_selected_units();
    if (fill_unit_pick_menu(MAP_MODE_ADD_GARRISON)) window.pop_up_unit_pick();
    return true;
}

}  // namespace

void take_away_empty_garrison(MapClickWindow& window, int garrison, int area)
{
    remove_from_area(area, unit_info[garrison].slot, garrison);
    delete_unit_counter(garrison);
    window.draw_area_units(area, 0);
    window.redraw_map_overlays();
    window.refresh_map();
}

int make_nation_garrison(int owner, int area, bool militia)
{
    const int class_index = find_garrison_class(owner);
    if (class_index == -1) {
        show_game_message(-1, "GARRISON NOT CREATED", false);
        return -1;
    }
    const int size = kGarrisonPerCitySize * ainfo[area].city_size;
    const int garrison = create_garrison(class_index, owner, area, size, militia ? size : 0);
    if (garrison == -1) {
        show_game_message(get_local_nation(), "Could Not Create This Garrison!", true);
        return -1;
    }
    if (garrison == -2) {
        show_game_message(get_local_nation(), "Maximum Number Of Units Reached!\nTry Reducing Number Of Garrisons.", true);
        return -1;
    }
    return garrison;
}

int setup_exception_owner(int current, int year, int area)
{
    if (!ainfo.valid_index(area)) return -1;
    if (current == MAJOR_GREAT_BRITAIN && (year == 1812 || year == 1813)) return listed(kBritishAreas, area) ? MAJOR_GREAT_BRITAIN : -1;
    if (current != MAJOR_FRANCE) return -1;
    if (year == 1812) {
        if (!ainfo.used(area)) return area == kFrench1812Area ? MAJOR_FRANCE : -1;
        const AINFO& a = ainfo[area];
        const bool listed_area = a.nation == kFrench1812Nation || listed(kFrench1812Provinces, a.province) ||
                                 area == kFrench1812Area;
        return listed_area ? MAJOR_FRANCE : -1;
    }
    if (year == 1813) return listed(kFrench1813Areas, area) ? MAJOR_FRANCE : -1;
    return -1;
}

void add_to_unit_action(MapClickWindow& window)
{
    if (!selection_has_unit()) return;
    const int current = game_state.current_nation;
    if (show_check_failure(check_map_action(kCheckReinforce, current, -1))) return;
    const int unit = unit_selected;
    const COUNTER& u = unit_info[unit];
    const int nation = u.nation;
    if (controlling_power(nation) == -1) return show_error(kErrorNoController);
    int land = 0;
    for (int type = FACTOR_GUARD; type <= FACTOR_ARTILLERY; ++type) land += force_pool_count(nation, game_state.turn, type);
    if (land == 0 && unit_kind(unit) != UNIT_KIND_FLEET) return show_error(kErrorNoPoolFactors);
    if (current_phase_type() == PHASE_BUILDS && unit_in_supply(unit) < 0) return show_error(kErrorOutOfSupply);
    if (u.lender != -1 && u.lender != current && controlling_power(nation) != current)
        return show_error(kErrorOutOfSupply);
    reinforce_supply_state = unit_in_supply(unit);
    if (transfer_pool_factors_to_unit(window, nation, unit) == 1 && is_email_play()) {
        mark_nation_changed(nation);
        mark_unit_changed(unit);
    }
    window.show_unit_panel(unit);
    window.update_nation_panels();
    show_forces_due(nation);
    if (free_state_of(nation, current)) window.show_free_state_panel(nation);
}

void add_to_garrison_action(MapClickWindow& window)
{
    map_action_mode = 0;
    clear_reach_highlight();
    const int current = game_state.current_nation;
    if (current_phase_type() == PHASE_LAND_MOVE &&
        (!unit_info.used(unit_selected) ||
         (unit_info[unit_selected].nation != current && controlling_power(unit_info[unit_selected].nation) != current)))
        return show_game_message(get_local_nation(), "You MUST Select An Owned Unit To Transfer From/To!", true);
    if (offer_garrison_pick(window, current)) return;
    add_or_create_garrison(window);
    const int unit = unit_selected;
    window.show_unit_panel(unit);
    window.update_nation_panels();
    if (unit_info.used(unit) && free_state_of(unit_info[unit].nation, current))
        window.show_free_state_panel(unit_info[unit].nation);
    map_action_mode = 0;
}

void add_or_create_garrison(MapClickWindow& window)
{
    const int area = Edit_Area;
    if (!ainfo.valid_index(area)) return show_error(kErrorNoUnit);
    const int current = game_state.current_nation;
    const int phase = current_phase_type();
    int unit = unit_info.used(unit_selected) ? unit_selected : -1;
    if (unit != -1 && phase == PHASE_BUILDS && nation_info[unit_info[unit].nation].newly_controlled == 1 &&
        unit_kind(unit) == UNIT_KIND_CORPS)
        unit = -1;
    if (unit != -1 && unit_kind(unit) != UNIT_KIND_GARRISON &&
        (phase == PHASE_BUILDS || phase == PHASE_LAND_MOVE || phase == PHASE_LAND_COMBAT)) {
        if (unit_has_special_type(unit, SPECIAL_GUERRILLA)) return show_error(kErrorNotThisUnit);
        return transfer_unit_to_garrison(window);
    }
    AINFO& a = ainfo[area];
    const int exception_owner = phase == PHASE_SETUP ? setup_exception_owner(current, game_state.year, area) : -1;
    if (a.city_size == 0) return show_error(kErrorNoCity);
    if (exception_owner == -1 && a.controller != current && controlling_power(a.controller) != current &&
        !editor_mode)
        return show_error(kErrorNotControlled);
    if (show_check_failure(check_map_action(kCheckGarrison, current, -1))) return;
    const int enemies = count_enemy_corps_in_area(is_minor_or_creatable(a.nation) ? a.nation : current, area);
    if (exception_owner == -1 && enemies >= 1) return show_error(kErrorEnemyPresent);

    int garrison = find_nation_garrison_in_area(unit != -1 ? unit_info[unit].nation : a.nation, area);
    if (garrison == -1) {
        garrison = create_area_garrison(current, area, exception_owner);
        if (garrison < 0) return;
    }
    if (garrison_in_supply(garrison) == 0) {
        if (unit_is_empty(garrison) != -1) take_away_empty_garrison(window, garrison, area);
        return show_error(kErrorOutOfSupply);
    }
    if (select_box_unit(area, AREALOC_CITY_FIRST, garrison) == -1 && exception_owner == -1)
        show_game_message(-1, "COULD NOT ADVANCE POINTER. TRY PLACING GARRISON FIRST?", false);
    previous_unit_selected = unit;
    unit_selected = garrison;
    window.show_unit_panel(garrison);
    window.redraw_map_overlays();
    window.refresh_map();
    const int nation = unit_info[garrison].nation;
    transfer_pool_factors_to_unit(window, nation, garrison);
    if (unit_is_empty(garrison) == -1) return;
    unit_info[garrison].leader_link = -1;
    if (phase == PHASE_NAVAL_MOVE || phase == PHASE_LAND_MOVE) {
        map_action_mode = 0;
        clear_move_stack();
        clear_reach_highlight();
        show_status("");
    }
    previous_unit_selected = garrison;
    unit_selected = -1;
    window.show_unit_panel(-1);
    take_away_empty_garrison(window, garrison, area);
}

}  // namespace ardensk
