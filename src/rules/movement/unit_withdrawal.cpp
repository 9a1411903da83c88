/*
 * Finds one unit a place to fall back to and moves it there. withdraw_unit_from_area first turns
 * away units that cannot leave and gives a fleet in port the chance of an evacuation;
 * withdrawal_place then picks the area and box, trying the previous step of the move path, a
 * random neighbour and the city in that order. The chosen place goes to relocate_unit for a leader
 * and to move_unit for other units, whose result is returned.
 */
#include "rules/movement/unit_withdrawal.h"

#include <cstring>

#include "model/areas/box_queries.h"
#include "model/areas/geography.h"
#include "model/queries/nation_queries.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_queries.h"
#include "rules/areas/reach_search.h"
#include "rules/movement/move_paths.h"
#include "rules/movement/move_places.h"
#include "rules/movement/port_evacuation.h"
#include "rules/movement/unit_moves.h"

namespace ardensk {

namespace {

// Taken from the array itself, so the bound on the path length follows if the array is resized.
constexpr int kPathSteps = static_cast<int>(sizeof(COUNTER::move_path) / sizeof(COUNTER::move_path[0]));
constexpr int kBorderNone = -1;
constexpr int kBorderBlocked = 2;  ///< a border a unit does not go back across

// A major acts for itself, a minor through the power that controls it.
int acting_nation(int nation) { return is_major_power(nation) ? nation : controlling_power(nation); }

bool has_no_city(const AINFO& a) { return a.city_size <= 0 || std::strcmp(a.city_name, "None") == 0; }

// Where the unit withdraws to: area and box; false when it must stay.
bool withdrawal_place(int unit, int& area, int& box)
{
    const COUNTER& u = unit_info[unit];
    // The land flag wins over the naval one. This default serves the neighbour case; the way back
    // and the city set their own box.
    box = u.land_flag != 0 ? AREALOC_FIELD_FIRST : (u.naval_flag != 0 ? AREALOC_PORT : AREALOC_FIELD_FIRST);
    const int g = get_path_length(unit);
    // The step before last needs two entries. With a length of 3 the unit goes back to
    // move_path[1], and the border crossed is the one between move_path[1] and move_path[2].
    const bool has_steps = g >= 2 && g <= kPathSteps;
    const int previous = has_steps ? u.move_path[g - 2] : -1;
    const int previous_box = has_steps ? u.move_slots[g - 2] : -1;
    const int crossed = has_steps ? border_type(previous, u.move_path[g - 1]) : kBorderNone;
    const bool back = has_steps && previous != LOCATION_ABOARD && previous != u.area && ainfo.used(previous) &&
                      crossed != kBorderBlocked && valid_unit_box(previous_box) != -1 &&
                      enemy_faces_box(u.nation, previous, previous_box, 0) == 0;
    if (back) {
        // Measured from where the unit stands now, while the earlier test used the last two steps
        // of the path. A refusal here ends the search without trying a neighbour or the city.
        const int border = border_type(u.area, previous);
        if (border == kBorderNone || border == kBorderBlocked) return false;
        area = previous;
        box = previous_box;
        return true;
    }
    const int neighbour = random_entry_neighbour(u.area, unit);
    if (neighbour != -1) {
        area = neighbour;
        return true;
    }
    if (!ainfo.used(u.area) || has_no_city(ainfo[u.area])) return false;
    // Both city boxes must be free of a facing enemy, though the unit enters just the first. On
    // false the outputs are not to be used, since box already holds the default.
    if (enemy_faces_box(u.nation, u.area, AREALOC_CITY_FIRST, 0) != 0 ||
        enemy_faces_box(u.nation, u.area, AREALOC_CITY_OPPOSING, 0) != 0)
        return false;
    area = u.area;
    box = AREALOC_CITY_FIRST;
    return true;
}

}  // namespace

int withdraw_unit_from_area(int unit)
{
    if (!unit_info.used(unit)) return 0;
    const COUNTER& u = unit_info[unit];
    const bool leader = unit_kind(unit) == UNIT_KIND_LEADER;
    if (u.movement == 0 && !leader) return 0;
    // The used test must stand before the port is read. Any answer but 1 lets the fleet go on to
    // the ordinary withdrawal below.
    if (unit_kind(unit) == UNIT_KIND_FLEET && (u.slot == AREALOC_PORT || u.slot == AREALOC_BLOCKADE) &&
        ainfo.used(u.area) && ainfo[u.area].port != PORT_NONE &&
        evacuate_fleets_from_port(acting_nation(u.nation), u.area) == 1)
        return 1;
    if (!ainfo.used(u.area)) return 0;
    int area = -1;
    int box = -1;
    if (!withdrawal_place(unit, area, box)) return 0;
    // A refused place leaves the unit (and its leader) where it stood.
    if (leader) return relocate_unit(unit, "WITHDRAW_UNIT", area, box);
    return move_unit(unit, area, box);
}

}  // namespace ardensk
