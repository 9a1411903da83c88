/*
 * Prepares a transfer of factors in one shared record, game_context.transfers, and writes the
 * outcome into units, force pools and port pools. setup_xfer clears the record, stores the type
 * and lets the setup for that type fill the tables by factor type: who takes part, what each side
 * holds, and the bounds. The caller then changes the values and hands each factor type to
 * update_xfer, which finds its target from the type and the two ends still in the record. So
 * setup_xfer has to run first, and a second setup before the writing would redirect the results.
 */
#include "dialogs/transfers.h"

#include <algorithm>

#include "model/areas/area_unit_sums.h"
#include "model/areas/force_pools.h"
#include "model/areas/strength_sums.h"
#include "model/lookups/lookups_economy.h"
#include "model/queries/game_clock.h"
#include "model/queries/relation_reads.h"
#include "model/queries/rules_library.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_queries.h"
#include "platform/window_seam.h"
#include "rules/areas/port_ship_orders.h"
#include "rules/minicode/minicode_builders.h"
#include "rules/nations/nation_codes.h"
#include "rules/supply/setup_supply_rules.h"

namespace ardensk {

namespace {
// A nation with this special rule is offered neither militia nor artillery in land builds, the
// same as a nation that is not a major.
constexpr int kNoMilitiaRule = 5;
constexpr int kGarrisonSetupYear = k1812;

bool valid_type(int t) { return t >= 0 && t < kXferTypes; }

bool minor_or_creatable(int nation)
{
    return nation_info.used(nation) && nation_info[nation].kind != NATION_KIND_MAJOR;
}

int maximum_of(const COUNTER& u, int t) { return u.factors[t][COUNTER::factor_maximum]; }
int current_of(const COUNTER& u, int t) { return u.factors[t][COUNTER::factor_current]; }

// Factors are stored as signed bytes, so the value is clamped first: 200 is kept as 127 instead of
// wrapping to a negative count.
void set_current(COUNTER& u, int t, int value)
{
    u.factors[t][COUNTER::factor_current] = static_cast<std::int8_t>(std::clamp(value, -128, 127));
}

void show_invalid_type(int type)
{
    show_message_box(type == XTcitytounit ? "Invalid Xfer Type XTcitytounit" : "Invalid Xfer Type XTpooltocity");
}

// The land factors a garrison must leave room for: what else stands in its
// box (both city boxes for France's gathering areas of the 1812 setup),
// nothing when the source unit stands with it.
int garrison_reduction(int from, int to)
{
    const COUNTER& dest = unit_info[to];
    if (unit_kind(to) != UNIT_KIND_GARRISON || !ainfo.valid_index(dest.area)) return 0;
    // The box total includes the garrison itself, so its own infantry and militia come off again.
    // With 8 land factors in the box, of which the garrison has 3 infantry and 2 militia, 3 remain
    // as the reduction.
    int reduction = sum_box_land_factors(dest.area, dest.slot) - current_of(dest, FACTOR_INFANTRY) -
                    current_of(dest, FACTOR_MILITIA);
    if (current_phase_type() == PHASE_SETUP && game_state.year == kGarrisonSetupYear &&
        game_state.current_nation == MAJOR_FRANCE && setup_supplies_unit_area(dest.area) == 1)
        reduction = sum_box_land_factors(dest.area, -1);
    if (unit_info.used(from) && units_can_meet(from, to) == 1) return 0;
    return reduction;
}

// Here `to` is a nation, checked by setup_xfer before the call. A type gets a column only if
// nation_factor_total gives at least 1 for it. Amount and available stay at the 0 left by
// clear_xfer, because both count what is ordered from now on.
void setup_build_land(int nation, int to)
{
    xfer_to = to;
    mark_nation_changed(nation);
    const bool no_militia = minor_or_creatable(nation) || nation_special_rule(nation, kNoMilitiaRule) != 0;
    for (int t = FACTOR_GUARD; t < FACTOR_FIRST_SHIP; ++t) {
        const bool offered = !(no_militia && (t == FACTOR_MILITIA || t == FACTOR_ARTILLERY));
        xfer_enabled[t] = offered && nation_factor_total(to, t) >= 1 ? 1 : 0;
        xfer_limit[t] = xfer_enabled[t] ? kXferNoLimit : 0;
        xfer_base[t] = factor_build_cost(t).money;
    }
}

void setup_build_ships(int nation, int to)
{
    if (!ainfo.valid_index(to)) return;
    xfer_to = to;
    mark_area_changed(to);
    for (int t = FACTOR_FIRST_SHIP; t < FACTOR_TYPE_COUNT; ++t) {
        const bool offered = !(t == FACTOR_TRANSPORTS && minor_or_creatable(nation));
        xfer_enabled[t] = offered && nation_factor_total(ainfo[to].controller, t) >= 1 ? 1 : 0;
        xfer_limit[t] = xfer_enabled[t] ? kXferNoLimit : 0;
        xfer_base[t] = factor_build_cost(t).money;
    }
}

// Base and available both start at the ships ready in the port, and available then stays fixed as
// the most the port may hold. With 4 ready and 2 moved out, base is 2 and can climb back to 4, but
// not to 5.
void setup_port_to_fleet(int from, int to)
{
    if (!ainfo.valid_index(from) || !unit_info.used(to)) return;
    mark_area_changed(from);
    mark_unit_changed(to);
    const COUNTER& fleet = unit_info[to];
    for (int t = FACTOR_FIRST_SHIP; t < FACTOR_TYPE_COUNT; ++t) {
        xfer_limit[t] = maximum_of(fleet, t);
        xfer_available[t] = area_pool_count(from, game_state.turn, t);
        xfer_enabled[t] = xfer_available[t] != 0 ? 1 : 0;
        xfer_amount[t] = current_of(fleet, t);
        xfer_base[t] = xfer_available[t];
    }
    xfer_from = from;
    xfer_to = to;
}

void setup_unit_transfer(int nation, int type, int from, int to)
{
    if (!unit_info.used(to) || (type == XTunittounit && !unit_info.used(from))) return;
    xfer_from = from;
    xfer_to = to;
    // Taken before the loop because it depends on the two units and not on the factor type. It
    // lowers only the infantry and militia limits: a maximum of 10 with a reduction of 4 leaves a
    // limit of 6.
    const int reduction = garrison_reduction(from, to);
    mark_unit_changed(to);
    if (unit_info.used(from)) mark_unit_changed(from);
    const COUNTER& dest = unit_info[to];
    const bool setup = current_phase_type() == PHASE_SETUP;
    for (int t = 0; t < kXferTypes; ++t) {
        int limit = maximum_of(dest, t);
        if (t == FACTOR_INFANTRY || t == FACTOR_MILITIA) limit -= reduction;
        xfer_limit[t] = limit;
        xfer_enabled[t] = limit != 0 ? 1 : 0;
        xfer_amount[t] = current_of(dest, t);
        if (type == XTunittounit) {
            xfer_base[t] = current_of(unit_info[from], t);
            xfer_available[t] = maximum_of(unit_info[from], t);
        } else {
            // Available is the ceiling for factors going back to the pool. Outside setup it equals
            // the starting pool count, so only factors just taken can return. In setup, a pool of
            // 3 and a unit holding 5 give 8, which lets the unit go down to 0.
            xfer_base[t] = xfer_available[t] = force_pool_count(nation, game_state.turn, t);
            if (t == FACTOR_MILITIA && (reinforce_supply_state < 0 || reinforce_supply_state > 3))
                xfer_enabled[t] = 0;
            // In a setup phase the unit may give all it holds back to the pool.
            if (setup) xfer_available[t] += xfer_amount[t];
        }
        // A type that neither side holds, or that the destination has no room for, would give a
        // column in which nothing can move.
        if ((xfer_amount[t] == 0 && xfer_base[t] == 0) || limit == 0) xfer_enabled[t] = 0;
    }
    // Has to follow the loop: it overwrites every xfer_enabled entry with the test for two units,
    // which also asks for a maximum on the source's side.
    if (type == XTunittounit) set_xfer_unit_types(from, to);
}

// The pool entries a reinforcement drew on are those available this turn:
// they take the pool's new count, or a new entry holds it.
void write_pool_count(int nation, int t, int count)
{
    if (force_pool_set(nation, game_state.turn, t, count) == 0) force_pool_add(nation, game_state.turn, t, count);
}

// Sets both ends to the given values instead of adding a difference, so repeating a call with the
// same numbers leaves the same counts. Only the pool form records an undo entry; a transfer
// between units returns before that.
int update_unit_transfer(int nation, int t, int base_value, int amount)
{
    if (!valid_type(t)) {
        show_message_box("INVALID VALUE GIVEN TO UPDATE XFER");
        return 0;
    }
    if (!unit_info.used(xfer_to)) return 0;
    COUNTER& dest = unit_info[xfer_to];
    // Read before set_current overwrites it, since the undo entry needs the earlier value.
    const int old = current_of(dest, t);
    set_current(dest, t, amount);
    if (xfer_type == XTunittounit) {
        if (unit_info.used(xfer_from)) set_current(unit_info[xfer_from], t, base_value);
        return 1;
    }
    mc_add_factor_undo(game_state.current_nation, xfer_to, t, old, -1);
    write_pool_count(nation, t, base_value);
    return 1;
}

int update_port_to_fleet(int t, int base_value, int amount)
{
    if (t < FACTOR_FIRST_SHIP || t >= FACTOR_TYPE_COUNT) {
        show_message_box("Invalid Ship Value");
        return 1;
    }
    if (!unit_info.used(xfer_to) || !ainfo.valid_index(xfer_from)) return 0;
    set_current(unit_info[xfer_to], t, amount);
    // Ships count from the turn after their stamp: those ready now carry
    // a stamp before this turn.
    if (area_pool_set(xfer_from, game_state.turn - 1, t, base_value) == 0)
        area_pool_add(xfer_from, game_state.turn - 1, t, base_value);
    return 1;
}

// Adds a new pool entry, so `amount` is the number ordered, not a total. Ordered on turn 10 with a
// build time of 3, a ship is stamped 12 and a land factor 13, and both are ready on turn 13.
int update_build(int t, int amount)
{
    const int time = factor_build_cost(t).months;
    // A ship stamped with turn T is ready from T + 1, a land factor from T:
    // both are ready `time` turns from now.
    const int added = xfer_type == XTbuildships ? area_pool_add(xfer_to, game_state.turn + time - 1, t, amount)
                                                 : force_pool_add(xfer_to, game_state.turn + time, t, amount);
    if (added == -1) {
        show_message_box("ERROR CANNOT ADD BUILDS");
        return 0;
    }
    return 1;
}

}  // namespace

FactorBuildCost factor_build_cost(int t)
{
    FactorBuildCost c;
    c.found = get_build_cost(t, c.money, c.manpower, c.months) == 1;
    return c;
}

// Leaves pool_counts, the dialog's nation and budget, and reinforce_supply_state alone. The last
// one matters because setup_unit_transfer reads it after this clearing to decide on militia.
void clear_xfer()
{
    TransferState& s = game_context.transfers;
    s.xfer_type = 0;
    s.xfer_from = -1;
    s.xfer_to = -1;
    std::fill(std::begin(s.xfer_enabled), std::end(s.xfer_enabled), std::uint8_t{0});
    std::fill(std::begin(s.xfer_amount), std::end(s.xfer_amount), 0);
    std::fill(std::begin(s.xfer_base), std::end(s.xfer_base), 0);
    std::fill(std::begin(s.xfer_available), std::end(s.xfer_available), 0);
    std::fill(std::begin(s.xfer_limit), std::end(s.xfer_limit), 0);
}

// The setups test their unit and area numbers before they write, so a refused call leaves no type
// enabled. xfer_type itself is still set in that case, and any_xfer_type_enabled is the way to
// tell.
void setup_xfer(int nation, int type, int from, int to)
{
    clear_xfer();
    xfer_type = type;
    switch (type) {
    case XTbuildland:
        if (nation_info.valid_index(to)) setup_build_land(nation, to);
        break;
    case XTbuildships:
        setup_build_ships(nation, to);
        break;
    case XTporttofleet:
        setup_port_to_fleet(from, to);
        break;
    case XTcitytounit:
    case XTpooltocity:
        show_invalid_type(type);
        break;
    case XTpooltounit:
    case XTunittounit:
        setup_unit_transfer(nation, type, from, to);
        break;
    default:
        break;
    }
}

void set_xfer_unit_types(int from, int to)
{
    const bool both = unit_info.used(from) && unit_info.used(to);
    for (int t = 0; t < kXferTypes; ++t) {
        xfer_enabled[t] = 0;
        if (!both) continue;
        const COUNTER& a = unit_info[from];
        const COUNTER& b = unit_info[to];
        if (maximum_of(a, t) != 0 && maximum_of(b, t) != 0 && (current_of(a, t) != 0 || current_of(b, t) != 0))
            xfer_enabled[t] = 1;
    }
}

int update_xfer(int nation, int t, int base_value, int amount)
{
    // The record is brought up to date before the write, and a type out of range must not index
    // the tables. Builds use only `amount` below; their base value is stored and goes no further.
    if (valid_type(t)) {
        xfer_amount[t] = amount;
        xfer_base[t] = base_value;
    }
    switch (xfer_type) {
    case XTbuildships:
    case XTbuildland:
        return valid_type(t) ? update_build(t, amount) : 0;
    case XTporttofleet:
        return update_port_to_fleet(t, base_value, amount);
    case XTcitytounit:
    case XTpooltocity:
        show_invalid_type(xfer_type);
        show_message_box("INVALID VALUE GIVEN TO UPDATE XFER");
        return 0;
    case XTpooltounit:
    case XTunittounit:
        return update_unit_transfer(nation, t, base_value, amount);
    default:
        return 0;
    }
}

int any_xfer_type_enabled()
{
    for (int t = 0; t < kXferTypes; ++t)
        if (xfer_enabled[t] != 0) return 1;
    return 0;
}

int get_nth_xfer_type(int n)
{
    int seen = 0;
    // The count rises only on enabled types. With types 1, 3 and 4 enabled, n = 2 gives 3, while n
    // = 0 matches nothing and gives -1.
    for (int t = 0; t < kXferTypes; ++t)
        if (xfer_enabled[t] != 0 && ++seen == n) return t;
    return -1;
}

int get_pool_factors(int nation, int factor_type)
{
    return force_pool_count(nation, game_state.turn, factor_type);
}

int get_pool_land_factors(int nation)
{
    int sum = 0;
    for (int t = FACTOR_GUARD; t < FACTOR_FIRST_SHIP; ++t) sum += get_pool_factors(nation, t);
    return sum;
}

// Only the rows of qualifying majors and their free states are rewritten. Any other row keeps the
// numbers of an earlier refresh, so it should not be read as current.
void refresh_pool_counts()
{
    const auto fill = [](int nation) {
        for (int t = 0; t < kXferTypes; ++t) pool_counts[nation][t] = get_pool_factors(nation, t);
    };
    for (int major : nation_info.used_indices()) {
        // pool_counts has kXferPoolNations rows, and a higher index would write past its end.
        if (major >= kXferPoolNations) continue;
        const NATION& n = nation_info[major];
        if (n.kind != NATION_KIND_MAJOR || n.status == 1) continue;
        fill(major);
        for (int other = 0; other < kXferPoolNations; ++other)
            if (relation_of(major, other) == RELATION_FREE_STATE) fill(other);
    }
}

}  // namespace ardensk
