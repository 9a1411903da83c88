#include "rules/supply/depot_removal_check.h"

#include <array>
#include <cstring>
#include <cstdint>
#include <type_traits>

#include "model/units/unit_queries.h"
#include "rules/supply/supply_cost.h"
#include "rules/supply/supply_network.h"
#include "rules/supply/supply_terms.h"

namespace ardensk {

using namespace supply_terms;

namespace {

constexpr int kUnits = std::remove_reference_t<decltype(unit_info)>::size;

struct SupplyCounts {
    int out_of_chain = 0;  ///< placed depots without a position
    int cost = 0;          ///< the nation's supply cost
    int unsupplied = 0;    ///< corps out of supply
};

SupplyCounts count_supply(int nation)
{
    rebuild_supply_network(nation);
    SupplyCounts c;
    c.out_of_chain = count_depots_out_of_chain(nation);
    c.cost = compute_supply_cost(nation);
    c.unsupplied = count_unsupplied_corps(nation);
    return c;
}

// What the question changes and puts back: the depot's record, the list
// that holds it (its box, or its carrier's cargo), every unit's supply
// state and forage flag, and the change marks.
struct Saved {
    COUNTER depot{};
    std::array<std::int32_t, AREALOC_BOX_CAPACITY> box{};
    std::int32_t box_top = -1;
    std::array<std::int32_t, 10> cargo{};
    std::array<std::int8_t, kUnits> supply_states{};
    std::array<std::int32_t, kUnits> forage_flags{};
    CHANGE_MARKS marks{};
};

bool in_box(const COUNTER& d)
{
    return placed(d) && d.slot >= 0 && d.slot < AREALOC_BOX_COUNT;
}

// Takes the depot out of its list and off the map without any rule
// running: a depot aboard leaves its carrier's cargo, a placed one its box.
void lift_depot(int depot)
{
    COUNTER& d = unit_info[depot];
    if (carried(d) && unit_info.used(d.carrier)) {
        for (std::int32_t& entry : unit_info[d.carrier].cargo)
            if (entry == depot) entry = -1;
    } else if (in_box(d)) {
        std::int32_t* list = ainfo[d.area].loc_units[d.slot];
        int out = 0;
        for (int i = 0; i < AREALOC_BOX_CAPACITY; ++i)
            if (list[i] != depot) list[out++] = list[i];
        while (out < AREALOC_BOX_CAPACITY) list[out++] = -1;
    }
    d.area = LOCATION_FORCE_POOL;
    d.slot = LOCATION_FORCE_POOL;
    d.carrier = -1;
}

Saved save(int depot)
{
    Saved s;
    const COUNTER& d = unit_info[depot];
    s.depot = d;
    if (carried(d) && unit_info.used(d.carrier)) {
        for (int i = 0; i < 10; ++i) s.cargo[i] = unit_info[d.carrier].cargo[i];
    } else if (in_box(d)) {
        for (int i = 0; i < AREALOC_BOX_CAPACITY; ++i) s.box[i] = ainfo[d.area].loc_units[d.slot][i];
        s.box_top = ainfo[d.area].loc_top[d.slot];
    }
    for (int unit = 0; unit < kUnits; ++unit) {
        s.supply_states[unit] = unit_info[unit].supply_state;
        s.forage_flags[unit] = unit_info[unit].forage_flag;
    }
    s.marks = change_marks;
    return s;
}

void restore(int depot, const Saved& s)
{
    COUNTER& d = unit_info[depot];
    d = s.depot;
    if (carried(d) && unit_info.used(d.carrier)) {
        for (int i = 0; i < 10; ++i) unit_info[d.carrier].cargo[i] = s.cargo[i];
    } else if (in_box(d)) {
        for (int i = 0; i < AREALOC_BOX_CAPACITY; ++i) ainfo[d.area].loc_units[d.slot][i] = s.box[i];
        ainfo[d.area].loc_top[d.slot] = s.box_top;
    }
    for (int unit = 0; unit < kUnits; ++unit) {
        unit_info[unit].supply_state = s.supply_states[unit];
        unit_info[unit].forage_flag = s.forage_flags[unit];
    }
    change_marks = s.marks;
}

}  // namespace

int supply_change_if_moved(int depot)
{
    if (!is_depot(depot)) return -1;
    const COUNTER& d = unit_info[depot];
    if (!placed(d) && !carried(d)) return -1;
    const int nation = d.nation;
    if (!nation_info.valid_index(nation)) return -1;
    Saved saved = save(depot);
    const SupplyCounts with = count_supply(nation);
    // The first count may clear stale siege and blockade flags of areas for
    // good, marked changed; those marks stay. The supply states it reckons
    // are put back, and with them their marks.
    std::memcpy(saved.marks.changed_areas, change_marks.changed_areas, sizeof saved.marks.changed_areas);
    lift_depot(depot);
    const SupplyCounts without = count_supply(nation);
    restore(depot, saved);
    rebuild_supply_network(nation);
    if (without.out_of_chain > with.out_of_chain) return without.out_of_chain - with.out_of_chain;
    if (without.cost < with.cost || with.unsupplied < without.unsupplied) return 255;
    return -1;
}

}  // namespace ardensk
