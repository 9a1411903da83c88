/*
 * Finds or makes the garrison that a nation's command fills in a city, and takes an unused one off
 * the map again. The command first passes through refusals in a fixed order, then looks for a
 * garrison already there, and only then draws a new one from a force pool. The scenario exception
 * found at the start is carried through, since it waives control and enemy presence and also
 * decides who owns the new garrison. Success hands back a unit number; a refusal hands back an
 * error line, and a failed making shows its own message.
 */
#include "rules/orders/garrison_orders.h"

#include <algorithm>
#include <array>

#include "model/areas/area_unit_sums.h"
#include "model/areas/box_queries.h"
#include "model/areas/force_pools.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/queries/rules_library.h"
#include "model/session/game_messages.h"
#include "model/session/map_selection.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/areas/area_placement.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/provinces.h"
#include "rules/orders/map_action_checks.h"
#include "rules/orders/order_outcomes.h"
#include "rules/units/unit_counters.h"

namespace ardensk {

namespace {

constexpr int kFrance = 0;
constexpr int kBritain = 1;
// These numbers are error lines shared with the map's legality test, which also answers 12 for an
// area without a city and 15 for one not controlled.
constexpr int kErrorRefused = 1;
constexpr int kErrorNoCity = 12;
constexpr int kErrorNotControlled = 15;
constexpr int kErrorEnemyPresent = 33;
constexpr int kErrorNoPoolFactors = 85;
constexpr int kNoMilitiaRule = 5;
constexpr int kGarrisonPerCitySize = 5;

constexpr int kFrench1812Nation = 69;
constexpr std::array<int, 9> kFrench1812Provinces = {0, 1, 2, 3, 4, 5, 7, 72, 77};
constexpr int kFrench1812Area = 768;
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

// Whether a new garrison of the area's nation may not be made (error 1).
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
    if (exception || (current == kBritain && listed(kBritishAreas, area))) return false;
    if (a.city_size == 0) return true;
    return owner != current && !editor_mode && relation_of(owner, current) != RELATION_FREE_STATE;
}

// A new garrison for the area: kOrderDone with its number, else the
// refusal or kOrderUnchanged after the message of its making.
int create_area_garrison(int current, int area, int exception_owner, int& garrison)
{
    AINFO& a = ainfo[area];
    mark_area_changed(area);
    if (creation_refused(current, area, exception_owner != -1)) return kErrorRefused;
    int owner = exception_owner != -1 ? exception_owner : (editor_mode ? current : a.nation);
    // A minor with an empty pool falls back on its controlling power, which then owns the garrison
    // and the city. A major power with an empty pool is not stopped here.
    if (pool_garrison_factors(owner) == 0 && !is_major_power(owner)) {
        owner = controlling_power(owner);
        if (!nation_info.used(owner) || pool_garrison_factors(owner) == 0) return kErrorNoPoolFactors;
    }
    // Asked after the fallback, so the militia follows the final owner: a major power without
    // special rule 5.
    const bool militia = is_major_power(owner) && nation_special_rule(owner, kNoMilitiaRule) == 0;
    garrison = make_nation_garrison(owner, area, militia);
    if (garrison < 0) return kOrderUnchanged;
    a.city_controller = owner;
    a.siege = 0;
    reset_capital_status(area);
    return kOrderDone;
}

}  // namespace

// The phase is not looked at here; the caller asks only during setup. Great Britain in 1812 gets 1
// for area 37 and -1 for area 38.
int setup_exception_owner(int nation, int year, int area)
{
    if (!ainfo.valid_index(area)) return -1;
    if (nation == kBritain && (year == 1812 || year == 1813)) return listed(kBritishAreas, area) ? kBritain : -1;
    if (nation != kFrance) return -1;
    if (year == 1812) {
        // An area not in use has no nation or province to read, so only its number can match.
        if (!ainfo.used(area)) return area == kFrench1812Area ? kFrance : -1;
        const AINFO& a = ainfo[area];
        const bool listed_area = a.nation == kFrench1812Nation || listed(kFrench1812Provinces, a.province) ||
                                 area == kFrench1812Area;
        return listed_area ? kFrance : -1;
    }
    if (year == 1813) return listed(kFrench1813Areas, area) ? kFrance : -1;
    return -1;
}

int make_nation_garrison(int owner, int area, bool militia)
{
    const int class_index = find_garrison_class(owner);
    if (class_index == -1) {
        show_game_message(-1, "GARRISON NOT CREATED", false);
        return -1;
    }
    // A city of size 3 asks for 15 infantry, and for 15 militia on top when militia is allowed.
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

// The garrison is set to -1 first, so a caller never reads an old number after a refusal. One
// already in the city is returned without looking at the pools.
int city_garrison_for(int nation, int acting_unit, int unit, int area, int& garrison)
{
    garrison = -1;
    const AINFO& a = ainfo[area];
    const int exception_owner =
        current_phase_type() == PHASE_SETUP ? setup_exception_owner(nation, game_state.year, area) : -1;
    if (a.city_size == 0) return kErrorNoCity;
    if (exception_owner == -1 && a.controller != nation && controlling_power(a.controller) != nation && !editor_mode)
        return kErrorNotControlled;
    if (const int check = check_map_action_on(kMapActionCreateGarrison, nation, -1, acting_unit, area); check != -1)
        return check;
    // In a minor's area enemies are counted as that minor sees them, otherwise as the acting
    // nation does.
    const int enemies = count_enemy_corps_in_area(is_minor_or_creatable(a.nation) ? a.nation : nation, area);
    if (exception_owner == -1 && enemies >= 1) return kErrorEnemyPresent;
    garrison = find_nation_garrison_in_area(unit != -1 ? unit_info[unit].nation : a.nation, area);
    if (garrison != -1) return kOrderDone;
    return create_area_garrison(nation, area, exception_owner, garrison);
}

void remove_empty_garrison(int garrison, int area)
{
    // The slot is read from the unit's record, so the garrison must leave the area before the
    // record is deleted.
    remove_from_area(area, unit_info[garrison].slot, garrison);
    delete_unit_counter(garrison);
}

void give_up_new_garrison(int garrison, int area)
{
    unit_info[garrison].leader_link = -1;
    remove_empty_garrison(garrison, area);
}

}  // namespace ardensk
