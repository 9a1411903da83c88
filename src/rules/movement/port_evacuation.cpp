/*
 * Gets a side's fleets out of a port area, with the first fleet found deciding for all of them.
 * The checks run in a fixed order: a winter-closed sea, then a destination, then enemies off the
 * port. Depending on them the units are lost through capture_units_in_area, a blockade run is
 * forced, or the fleets sail. The result code tells the caller which of these happened.
 */
#include "rules/movement/port_evacuation.h"

#include "combat/blockade_run.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_neighbours.h"
#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/port_blockades.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "rules/areas/port_searches.h"
#include "rules/movement/port_captures.h"
#include "rules/movement/unit_moves.h"

namespace ardensk {

namespace {

using namespace area_scan;

constexpr int kPool = -5;

// Fleets in any box of the port area count, not only those in the port box.
bool evacuating_fleet(int unit, int nation, int port)
{
    if (!unit_info.used(unit) || !unit_is_kind(unit, UNIT_KIND_FLEET)) return false;
    const COUNTER& u = unit_info[unit];
    return u.area == port && belongs_to(u, nation);
}

int first_fleet(int nation, int port)
{
    for (int unit : unit_info.used_indices())
        if (evacuating_fleet(unit, nation, port)) return unit;
    return -1;
}

// The open sea a fleet with no friendly port sails into; -1 when there is
// none or enemy ships lie there.
int open_sea_neighbour(int owner, int port)
{
    const int sea = find_neighbour_of_kind(port, 1);
    if (sea == -1) return -1;
    // Both measures must be zero or less; either one above zero closes the sea to the fleet.
    if (count_enemy_mobile_fleets(owner, sea) > 0 || enemy_naval_strength(owner, sea) > 0) return -1;
    return sea;
}

// Tries the owner's closest friendly port, then for a minor its controlling power's, and only then
// the open sea, which is still checked against the owner's own enemies.
int destination_of(int owner, int port)
{
    int dest = AREA_FIND_CLOSEST_FRIENDLY_PORT(owner, port);
    if (dest == -1 && !is_major_power(owner)) {
        const int major = controlling_power(owner);
        if (major != -1) dest = AREA_FIND_CLOSEST_FRIENDLY_PORT(major, port);
    }
    return dest != -1 ? dest : open_sea_neighbour(owner, port);
}

// A fleet off the port makes the fleets inside run the blockade only when
// it is an enemy's: the fleet's own side, or a neutral, lying in the
// blockade box holds nothing in.
bool enemy_fleet_off_port(int owner, int port)
{
    if (port_blockader(port) == -1) return false;
    for (int unit : ainfo[port].loc_units[AREALOC_BLOCKADE]) {
        if (!unit_is_kind(unit, UNIT_KIND_FLEET)) continue;
        const COUNTER& u = unit_info[unit];
        // A lent fleet is judged by its lender, not by the nation it belongs to.
        if (broad_war(owner, lent(u) ? u.lender : u.nation)) return true;
    }
    return false;
}

// Sails in two legs, out to the pool and then into the port box. move_unit takes an attached
// leader along and sets the supply state to 0 on the pool leg.
void sail(int fleet, int dest)
{
    mark_unit_changed(fleet);
    move_unit(fleet, kPool, kPool);
    move_unit(fleet, dest, AREALOC_PORT);
    add_headline(bounded_text("%s %s Evacuated To %s", nation_name_of(unit_info[fleet].nation),
                              get_unit_display_name(fleet), ainfo[dest].name));
}

}  // namespace

int evacuate_fleets_from_port(int nation, int port)
{
    if (!nation_info.valid_index(nation) || !ainfo.used(port)) return kEvacuationNoFleet;
    const int first = first_fleet(nation, port);
    if (first == -1) return kEvacuationNoFleet;
    if (winter_sea_neighbour(port) >= 0) {
        // Captor -1 means that leaders are scuttled too, and each unit lost costs the controlling
        // major a point.
        capture_units_in_area(nation, port, -1);
        return kEvacuationCaptured;
    }
    // May be a controlled minor rather than the nation passed in; the destination and the enemy
    // tests all rest on it.
    const int owner = unit_info[first].nation;
    const int dest = destination_of(owner, port);
    if (dest == -1) {
        capture_units_in_area(nation, port, -1);
        return kEvacuationCaptured;
    }
    if (ainfo[port].portblockade == 1 || enemy_fleet_off_port(owner, port) || enemy_naval_strength(owner, port) > 0) {
        force_blockade_run(port, 1);
        return kEvacuationBlockadeRun;
    }
    sail(first, dest);
    // The first fleet serves as a trial: the others follow only once it really stands in the
    // destination's port box.
    if (unit_info[first].area != dest || unit_info[first].slot != AREALOC_PORT) return kEvacuationMoved;
    for (int unit : unit_info.used_indices())
        if (unit != first && evacuating_fleet(unit, nation, port)) sail(unit, dest);
    return kEvacuationMoved;
}

}  // namespace ardensk
