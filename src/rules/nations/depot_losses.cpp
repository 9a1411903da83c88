/*
 * Finds depots that have lost their supply or may not stay where they stand, and sends them to the
 * force pool with a headline. Depots at sea are handled through their carrier; those on the map
 * pass through depot_must_leave_area, a test that changes nothing itself, before
 * remove_depot_from_enemy_area moves them. Both counting functions work through unit_info for one
 * nation at a time.
 */
#include "rules/nations/depot_losses.h"

#include <string>

#include "model/areas/area_neighbours.h"
#include "model/areas/area_unit_sums.h"
#include "model/headlines/headline_log.h"
#include "model/queries/carried_depots.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "model/units/unit_record.h"
#include "rules/movement/unit_moves.h"
#include "rules/supply/area_supply.h"
#include "rules/supply/sea_supply.h"

namespace ardensk {

int lose_depots_afloat(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    int lost = 0;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.nation != nation || u.area != LOCATION_ABOARD || unit_kind(unit) != UNIT_KIND_DEPOT) continue;
        const int carrier = u.carrier;
        if (!unit_info.used(carrier) || find_supply_port_area(nation) >= 0) continue;
        // A negative result is taken as nothing unloaded, so it brings no headline and is not
        // counted.
        if (unload_depot_from_fleet(carrier) < 0) continue;
        add_headline(bounded_text("No Port Supply Source! Depot On %s Lost!", get_unit_display_name(carrier)));
        ++lost;
    }
    return lost;
}

int depot_must_leave_area(int depot)
{
    const COUNTER* u = unit_info.find(depot);
    if (u == nullptr || unit_kind(depot) != UNIT_KIND_DEPOT || !ainfo.used(u->area)) return 0;
    const AINFO& a = ainfo[u->area];
    // In a city the depot stays only under siege with an open port: a nonzero siege with
    // portblockade 0 gives 0, any other mix gives 1.
    if (u->slot == AREALOC_CITY_FIRST || u->slot == AREALOC_CITY_OPPOSING)
        return a.portblockade != 0 || a.siege == 0 ? 1 : 0;
    if (u->slot == AREALOC_FIELD_FIRST || u->slot == AREALOC_FIELD_OPPOSING) {
        // Enemy corps decide alone; without them the depot goes only if both lookups below return
        // -1.
        if (count_enemy_corps_in_area(u->nation, u->area) > 0) return 1;
        return get_area_supply_status(u->nation, u->area) == -1 && area_if_friendly_city(u->nation, u->area) == -1 ? 1
                                                                                                                    : 0;
    }
    return 0;
}

int remove_depots_from_enemy_areas(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    int removed = 0;
    for (int unit : unit_info.used_indices()) {
        if (unit_info[unit].nation != nation || depot_must_leave_area(unit) == 0) continue;
        remove_depot_from_enemy_area(unit);
        ++removed;
    }
    return removed;
}

void remove_depot_from_enemy_area(int depot)
{
    const COUNTER* u = unit_info.find(depot);
    if (u == nullptr || unit_kind(depot) != UNIT_KIND_DEPOT || !ainfo.used(u->area)) return;
    // Area, nation and name are taken before the move, because the headline must name the place
    // the depot has left and the record no longer gives it afterwards.
    const int area = u->area;
    const int nation = u->nation;
    const std::string depot_name = get_unit_display_name(depot);
    (void)move_unit(depot, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
    mark_unit_changed(depot);
    add_headline(bounded_text("%s %s Removed From Enemy Area %s!", nation_info.used(nation) ? nation_info[nation].name : "",
                              depot_name.c_str(), ainfo[area].name));
}

}  // namespace ardensk
