#include "dialogs/transfer_questions.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "model/areas/area_unit_sums.h"
#include "model/areas/force_pools.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_names.h"
#include "platform/window_seam.h"
#include "rules/questions/questions.h"

namespace ardensk {

namespace {

// The room left in the unit for the factor type: its maximum less its current.
int room_for(const COUNTER& unit, int type)
{
    return std::max(0, unit.factors[type][COUNTER::factor_maximum] - unit.factors[type][COUNTER::factor_current]);
}

void add_current(COUNTER& unit, int type, int quantity)
{
    auto& current = unit.factors[type][COUNTER::factor_current];
    current = static_cast<std::int8_t>(current + quantity);
}

// The land factors a unit in a city box may still take: a city box holds
// five land factors per city size, the most the end of a phase lets stand
// there. No limit outside a city box.
int city_box_land_room(const COUNTER& unit)
{
    if ((unit.slot != AREALOC_CITY_FIRST && unit.slot != AREALOC_CITY_OPPOSING) || !ainfo.valid_index(unit.area))
        return INT_MAX;
    const AINFO& a = ainfo[unit.area];
    if (std::strcmp(a.city_name, "None") == 0) return INT_MAX;
    return std::max(0, 5 * a.city_size - sum_box_land_factors(unit.area, unit.slot));
}

// After a yes to the question, fills the unit type by type from `first_type`
// on: `available`(type) says how many a source holds, `take`(type, n) takes
// them from it (false: nothing taken), at most `land_room` land factors in
// all. The factors moved.
template <typename Available, typename Take>
int fill_after_question(int nation, const std::string& question, int unit, int first_type, int land_room,
                        Available available, Take take)
{
    if (ask_yes_no(nation, question, "Proceed?") != ANSWER_YES) return 0;
    COUNTER& u = unit_info[unit];
    int moved = 0;
    for (int type = first_type; type < FACTOR_TYPE_COUNT; ++type) {
        int taken = std::min(room_for(u, type), std::max(0, available(type)));
        if (type < FACTOR_FIRST_SHIP) taken = std::min(taken, land_room);
        if (taken <= 0 || !take(type, taken)) continue;
        add_current(u, type, taken);
        if (type < FACTOR_FIRST_SHIP) land_room -= taken;
        moved += taken;
    }
    return moved;
}

}  // namespace

int transfer_pool_factors_to_unit(int nation, int unit)
{
    if (!unit_info.used(unit) || !nation_info.used(nation)) return 0;
    const int turn = game_state.turn;
    const int moved = fill_after_question(
        nation, std::string("Fill ") + get_unit_display_name(unit) + " From The Force Pool?", unit, 0,
        city_box_land_room(unit_info[unit]),
        [&](int type) { return force_pool_count(nation, turn, type); },
        [&](int type, int taken) { return force_pool_take(nation, turn, type, taken) != 0; });
    if (moved == 0) return 0;
    mark_unit_changed(unit);
    mark_nation_changed(nation);
    return 1;
}

int transfer_port_ships_to_fleet(int nation, int area, int fleet)
{
    if (!unit_info.used(fleet) || !ainfo.used(area)) return 0;
    const int turn = game_state.turn;
    const int moved = fill_after_question(
        nation, bounded_text("Take Ships Ready In %s Into %s?", ainfo[area].name, get_unit_display_name(fleet)), fleet,
        FACTOR_FIRST_SHIP, INT_MAX, [&](int type) { return area_pool_count(area, turn, type); },
        [&](int type, int taken) {
            // Ships count from the turn after they were stamped: those ready
            // now are the entries stamped before this turn.
            return area_pool_set(area, turn - 1, type, area_pool_count(area, turn, type) - taken) > 0;
        });
    if (moved == 0) return 0;
    mark_unit_changed(fleet);
    mark_area_changed(area);
    return 1;
}

int transfer_unit_factors_to_unit(int nation, int from, int to)
{
    if (!unit_info.used(from) || !unit_info.used(to) || from == to) return 0;
    COUNTER& source = unit_info[from];
    // Factors that stay in the same box leave the city's count as it was.
    const COUNTER& target = unit_info[to];
    const bool same_box = source.area == target.area && source.slot == target.slot;
    const int moved = fill_after_question(
        nation, bounded_text("Transfer Factors From %s To %s?", get_unit_display_name(from), get_unit_display_name(to)),
        to, 0, same_box ? INT_MAX : city_box_land_room(target), [&](int type) { return static_cast<int>(source.factors[type][COUNTER::factor_current]); },
        [&](int type, int taken) {
            add_current(source, type, -taken);
            return true;
        });
    if (moved == 0) return 0;
    mark_unit_changed(from);
    mark_unit_changed(to);
    return 1;
}

}  // namespace ardensk
