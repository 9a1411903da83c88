/*
 * Reads and fills the cargo lists of carriers and weighs loads against fleet capacity. Being
 * aboard is recorded twice, in the carrier's cargo entry and in the unit's own area, carrier and
 * box, and load_unit sets both together. It does not check capacity, so a caller that cares about
 * it asks fleet_carry_capacity first.
 */
#include "model/queries/carrier_queries.h"

#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"

namespace ardensk {

namespace {

int current(const COUNTER& u, int factor_type) { return u.factors[factor_type][COUNTER::factor_current]; }

}  // namespace

int unit_carries(int unit, int carrier)
{
    if (!unit_info.valid_index(unit) || !unit_info.valid_index(carrier)) return -1;
    const COUNTER& c = unit_info[carrier];
    for (int i = 0; i < kCargoEntries; ++i)
        if (c.cargo[i] == unit) return i;
    return -1;
}

int get_first_passenger(int carrier)
{
    if (!unit_info.valid_index(carrier)) return -1;
    const COUNTER& c = unit_info[carrier];
    for (int i = 0; i < kCargoEntries; ++i) {
        const int cargo = c.cargo[i];
        // Empty entries fail the used test before their kind is asked for.
        if (unit_info.used(cargo) && unit_kind(cargo) != UNIT_KIND_DEPOT) return cargo;
    }
    return -1;
}

int carries_units(int carrier) { return get_first_passenger(carrier) != -1 ? 1 : 0; }

int unit_aboard_fleet(int unit)
{
    if (!unit_info.valid_index(unit)) return -1;
    for (int fleet : unit_info.used_indices()) {
        if (unit_kind(fleet) != UNIT_KIND_FLEET) continue;
        const int i = unit_carries(unit, fleet);
        // This is the position in the cargo list, not the fleet's number.
        if (i >= 0) return i;
    }
    return -1;
}

int load_unit(int carrier, int unit)
{
    if (!unit_info.used(carrier) || !unit_info.used(unit) || carrier == unit) return -1;
    COUNTER& c = unit_info[carrier];
    // Reusing an existing entry keeps a unit from being listed twice. The search for an empty
    // entry then does not run.
    int entry = unit_carries(unit, carrier);
    for (int i = 0; entry < 0 && i < kCargoEntries; ++i)
        if (c.cargo[i] == -1) entry = i;
    if (entry < 0) return -1;
    c.cargo[entry] = unit;
    COUNTER& u = unit_info[unit];
    u.area = LOCATION_ABOARD;
    u.carrier = carrier;
    u.slot = carrier;
    mark_unit_changed(carrier);
    mark_unit_changed(unit);
    return entry;
}

int cargo_load(int unit)
{
    if (!unit_info.valid_index(unit)) return 0;
    const COUNTER& u = unit_info[unit];
    return current(u, FACTOR_GUARD) + current(u, FACTOR_INFANTRY) + current(u, FACTOR_MILITIA) +
           2 * current(u, FACTOR_CAVALRY) + 2 * current(u, FACTOR_ARTILLERY);
}

int fleet_carry_capacity(int fleet, int extra)
{
    if (!unit_info.valid_index(fleet)) return -1;
    const COUNTER& f = unit_info[fleet];
    const int heavy = current(f, FACTOR_HEAVY_SHIPS);
    const int light = current(f, FACTOR_LIGHT_SHIPS);
    const int transports = current(f, FACTOR_TRANSPORTS);
    // Light ships alone cannot take horses aboard.
    if (unit_info.valid_index(extra) && light > 0 && heavy == 0 && transports == 0 &&
        current(unit_info[extra], FACTOR_CAVALRY) > 0)
        return -1;
    // The extra unit is added to the cargo's load, so one already listed aboard would be counted
    // twice.
    int load = unit_info.valid_index(extra) ? cargo_load(extra) : 0;
    for (int i = 0; i < kCargoEntries; ++i) {
        const int cargo = f.cargo[i];
        if (unit_info.valid_index(cargo)) load += cargo_load(cargo);
    }
    // 3 transports, 2 heavy and 5 light ships give 6 + 2 + 2 = 10. A load of 10 returns 10, the
    // whole capacity and not the room left; a load of 11 returns -1. With no ships and no load the
    // result is 0, which is not a refusal.
    const int capacity = 2 * transports + heavy + light / 2;
    return capacity >= load ? capacity : -1;
}

int is_transport_only(int unit)
{
    if (!unit_info.valid_index(unit)) return -1;
    const COUNTER& u = unit_info[unit];
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t)
        if (t != FACTOR_TRANSPORTS && current(u, t) != 0) return -1;
    // A unit with no current factors at all also gives -1.
    return current(u, FACTOR_TRANSPORTS) > 0 ? unit : -1;
}

int find_enemy_cargo_nation(int nation, int enemy, int area)
{
    if (!nation_info.valid_index(nation) || at_war(nation, enemy)) return -1;
    // Carriers are matched against a major power, so a minor without a controlling power finds
    // nothing.
    const int side = is_major_power(nation) ? nation : controlling_power(nation);
    if (side < 0 || !ainfo.valid_index(area)) return -1;
    for (int carrier : unit_info.used_indices()) {
        const COUNTER& c = unit_info[carrier];
        // One passenger other than a depot qualifies the carrier; after that its depots are
        // examined too.
        if (c.area != area || (c.nation != side && c.lender != side) || !carries_units(carrier)) continue;
        for (int i = 0; i < kCargoEntries; ++i) {
            const int cargo = c.cargo[i];
            if (!unit_info.used(cargo)) continue;
            const COUNTER& u = unit_info[cargo];
            // The cargo unit's own nation is tried before its lender.
            if (at_war(enemy, u.nation)) return u.nation;
            if (u.lender != -1 && at_war(enemy, u.lender)) return u.lender;
        }
    }
    return -1;
}

}  // namespace ardensk
