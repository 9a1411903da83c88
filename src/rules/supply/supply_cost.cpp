/*
 * Prices the supply of corps by the depot that serves each and totals it for a nation.
 * unit_supply_cost searches the depots and marks the chosen one and the unit in supply;
 * reckon_supply_cost runs it over the corps the nation pays for, inside one network hold.
 * compute_supply_cost wraps that run with a before-and-after comparison, so that changed units are
 * reported. Asking for a cost therefore writes to the units.
 */
#include "rules/supply/supply_cost.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "model/areas/area_scan.h"
#include "model/areas/geography.h"
#include "model/areas/sieges.h"
#include "model/headlines/headline_log.h"
#include "model/queries/lookups_record_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "rules/nations/nation_codes.h"
#include "rules/supply/depot_range.h"
#include "rules/supply/siege_supply.h"
#include "rules/supply/supply_network.h"
#include "rules/supply/supply_terms.h"

namespace ardensk {

using namespace supply_terms;

namespace {

// The depots whose supply a unit may pay for: its nation's, its lender's,
// its controller's, an ally's of either, or a free state's of its nation.
bool paying_depot(int depot, const COUNTER& u)
{
    if (!is_depot(depot) || area_scan::is_special(depot)) return false;
    const COUNTER& d = unit_info[depot];
    // A carried depot is let through here although it is not placed, since it can supply
    // neighbouring areas.
    if (!(placed(d) || carried(d))) return false;
    const int x = d.nation;
    const int cp = controlling_power(u.nation);
    return x == u.nation || x == u.lender || x == cp || relation_of(u.nation, x) == RELATION_ALLIED ||
           relation_of(cp, x) == RELATION_ALLIED || relation_of(u.nation, x) == RELATION_FREE_STATE;
}

// The computer level of the unit's side: its nation's seat, or for a
// nation without a seat its controlling power's.
int computer_level(int nation)
{
    // Nations numbered below 10 have a seat of their own.
    const int seat = nation < 10 ? nation : controlling_power(nation);
    return lookup_reads::seat_player_type(seat);
}

// A winter route length weighted by who plays the unit's side.
float winter_route(int length, int nation)
{
    if (is_computer_player(nation) != 1) return static_cast<float>(length * 2);
    switch (computer_level(nation)) {
    case 2: return static_cast<float>(static_cast<int>(length * 1.67));
    case 3: return static_cast<float>(static_cast<int>(length * 1.33));
    default: return static_cast<float>(length * 2);
    }
}

// A besieged unit in its city with no depot to draw on.
bool cut_off_in_city(int unit, const COUNTER& u)
{
    if (!area_scan::in_city_box(u)) return false;
    // The marker must reach the base plus the unit's own slot, a stricter test than the one in
    // siege_holds.
    const bool siege = ainfo[u.area].siege != 0 || siege_marker(u.area) >= kSiegeMarkerBase + u.slot;
    return siege && u.supply_state != 2 && u.supply_state != 3 && besieged_without_depot(unit);
}

}  // namespace

float unit_supply_cost(int unit)
{
    COUNTER* found = unit_info.find(unit);
    if (found == nullptr || !placed(*found)) return -1;
    COUNTER& u = *found;
    const int a = u.area;
    // Comes before the siege and forage tests, so a settled unit costs 0 even where those would
    // give -1.
    if (forage_settled(u.supply_state)) return 0;
    // Lets the depot checks below share one built network per nation. Under reckon_supply_cost
    // this hold is nested, so the networks last from one unit to the next.
    const SupplyNetworkHold hold;
    if (cut_off_in_city(unit, u)) return -1;
    if (u.forage_status != 0) return -1;
    if (area_scan::is_special(unit) || (unit_is_kind(unit, UNIT_KIND_GARRISON) && ainfo[a].siege == 0)) {
        set_in_supply(u);
        return 0;
    }
    const bool cold = cold_winter(a);
    int chosen = -1;
    float figure = -1;
    for (int depot : unit_info.used_indices()) {
        if (!paying_depot(depot, u)) continue;
        COUNTER& d = unit_info[depot];
        const int t = depot_place(d);
        if (t == -1) continue;
        // A carrier next to the unit ends the search at once, without the good-depot test that the
        // other depots must pass.
        if (carried(d) && border_type(t, a) != BORDER_NONE) {
            set_in_supply(d);
            chosen = depot;
            figure = cold ? 2.0F : 1.0F;
            break;
        }
        if (!is_good_depot(depot)) continue;
        // No other case costs less in the same weather, so the search stops.
        if (t == a) {
            chosen = depot;
            figure = cold ? 1.0F : 0.5F;
            break;
        }
        // The search goes on, because a later depot in the unit's own area would halve the cost.
        // Of several adjacent depots, the last one found replaces the earlier ones.
        if (border_type(a, t) != BORDER_NONE) {
            chosen = depot;
            figure = cold ? 2.0F : 1.0F;
            continue;
        }
        const int length = supply_route(a, t, u.nation);
        if (length < 0 || length > 3) continue;
        const float weighted = cold ? winter_route(length, u.nation) : static_cast<float>(length);
        // The strict comparison keeps the first of equally priced depots. In ordinary weather,
        // routes of 3, 2 and 2 select the second depot.
        if (chosen == -1 || weighted < figure) {
            chosen = depot;
            figure = weighted;
        }
    }
    if (chosen == -1) return -1;
    // Marked after the loop, so depots that were considered and then beaten stay unmarked.
    set_in_supply(unit_info[chosen]);
    set_in_supply(u);
    return figure;
}

namespace {

// The units whose supply the nation pays: its own, those it has lent or
// controls, and those of its free states and dependants.
bool pays_for(const COUNTER& u, int nation)
{
    const int r = relation_of(u.nation, nation);
    return u.nation == nation || u.lender == nation || controlling_power(u.nation) == nation ||
           r == RELATION_FREE_STATE || r == RELATION_DEPENDANT;
}

struct SupplyMarks {
    std::int8_t state;
    std::int32_t forage;
};

int reckon_supply_cost(int nation);

}  // namespace

int compute_supply_cost(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    // Indexed by unit number, hence sized to the whole table and not to the units in use.
    std::vector<SupplyMarks> before(static_cast<std::size_t>(unit_info.size));
    for (int unit : unit_info.used_indices())
        before[static_cast<std::size_t>(unit)] = {unit_info[unit].supply_state, unit_info[unit].forage_flag};
    const int cost = reckon_supply_cost(nation);
    // The states reckoned go to the other machines of a game by e-mail with
    // the next file.
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        const SupplyMarks& was = before[static_cast<std::size_t>(unit)];
        if (u.supply_state != was.state || u.forage_flag != was.forage) mark_unit_changed(unit);
    }
    return cost;
}

namespace {

int reckon_supply_cost(int nation)
{
    const SupplyNetworkHold hold;
    // Depots of every nation are reset, since a corps may draw on an ally's. Those still in use
    // are marked again by unit_supply_cost.
    for (int unit : unit_info.used_indices())
        if (is_depot(unit)) unit_info[unit].supply_state = 0;
    const bool turkish_rule = game_state.year == 1805 && nation == MAJOR_TURKEY && is_computer_player(MAJOR_TURKEY) == 1 &&
                              !holds(MAJOR_TURKEY, kEgypt);
    double sum = 0;
    for (int unit : unit_info.used_indices()) {
        COUNTER& u = unit_info[unit];
        if (!unit_is_kind(unit, UNIT_KIND_CORPS) || area_scan::is_special(unit) || !placed(u)) continue;
        if (!pays_for(u, nation)) continue;
        float cost = unit_supply_cost(unit);
        const int home = ainfo[u.area].nation;
        // Applied after the cost is known, so it also turns a -1 into 0 and keeps the corps from
        // being marked out of supply.
        if (turkish_rule && (home == kEgypt || home == kSyria)) cost = 0;
        if (cost > -1) {
            sum += cost;
        } else if (u.supply_state != 2 && u.supply_state != 3) {
            u.supply_state = -1;
        }
    }
    // Halves are added up before rounding: 0.5 + 1 + 1 gives 3, where rounding each corps would
    // give the same, but 0.5 + 0.5 gives 1 and not 2.
    return static_cast<int>(std::ceil(sum));
}

}  // namespace

void show_supply_cost()
{
    // Showing the figure runs the full reckoning, so it also updates supply states and change
    // marks.
    show_status(bounded_text("Current Supply Cost: $%d", compute_supply_cost(game_state.current_nation)));
}

}  // namespace ardensk
