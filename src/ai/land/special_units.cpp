/*
 * Hands out one nation's orders for its special corps in three passes that share one
 * SpecialTables. The first marks enemy depots without defenders and areas beside them; the second
 * sends guard, artillery or cavalry corps to areas with more plain corps, along with free corps
 * standing beside them; the third sends irregular corps to the marks. The marking has to come
 * before the irregulars, which read both tables. A corps that gets an order is set in `handled`,
 * which keeps later steps of the same call from ordering it again.
 */
#include "ai/land/special_units.h"

#include <array>
#include <cstring>
#include <string>

#include "ai/land/withdrawal.h"
#include "ai/moves/advance_support.h"
#include "model/areas/area_depots.h"
#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/box_queries.h"
#include "model/areas/geography.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "model/units/unit_queries.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/nation_codes.h"
#include "rules/orders/standing_orders.h"
#include "rules/units/operation_orders.h"

namespace ardensk {

namespace {

using namespace area_scan;

// Passed with each order given here. The "15." in the log texts is typed out separately, so a new
// number has to be changed there too.
constexpr int kGoalSpecialUnits = 15;
constexpr int kJoinReach = 500;           // how far a special corps looks for plain corps to join
constexpr int kRussianInterior = kMoscow;  // France's special corps in Russia keep their faces toward it
constexpr int kSpanishStaging = kTangier;  // Spain's staging area, given up for area 79 while Spain holds it
constexpr int kSpanishHeld = kCadiz;
constexpr int kSpanishClient = kMorocco;

// What one call keeps: the lone enemy depots (their nation per area), the
// areas that cut such a depot's supply, and the units already dealt with.
struct SpecialTables {
    std::array<int, kAreaCount> lone_depot{};
    std::array<int, kAreaCount> supply_cut{};
    std::array<bool, kUnitCount> handled{};
    SpecialTables()
    {
        // The empty mark is -1 because 0 is a nation number: with zeros left in, every area would
        // pass the `!= -1` test for a lone depot.
        lone_depot.fill(-1);
        supply_cut.fill(-1);
    }
};

bool no_order(const COUNTER& u) { return u.order_target < 0 && u.intercept_mode < 0 && u.order_kind < 0; }

bool own_corps(int nation, int unit)
{
    // The area is checked first, so callers can index `ainfo` with it afterwards. A corps of
    // another nation can pass through belongs_to, which is why holds_minor_capital compares the
    // nations again.
    const COUNTER& u = unit_info[unit];
    return ainfo.used(u.area) && belongs_to(u, nation) && unit_kind(unit) == UNIT_KIND_CORPS;
}

// Guard without line infantry, any artillery, or cavalry alone.
bool special_corps(const COUNTER& u)
{
    // Maximum factors are read, not current ones, so losses do not change a corps's class. Guard
    // with militia but no line infantry counts as special; cavalry with militia does not.
    const bool infantry = maximum_factor(u, FACTOR_INFANTRY) > 0;
    const bool militia = maximum_factor(u, FACTOR_MILITIA) > 0;
    if (maximum_factor(u, FACTOR_GUARD) > 0 && !infantry) return true;
    if (maximum_factor(u, FACTOR_ARTILLERY) > 0) return true;
    return maximum_factor(u, FACTOR_CAVALRY) > 0 && !infantry && !militia;
}

void give_order(int unit, int destination)
{
    set_unit_operation(unit, ainfo[destination].nation, destination, kGoalSpecialUnits);
}

void leave_city(int unit)
{
    const COUNTER& u = unit_info[unit];
    if (in_city_box(u)) move_unit(unit, u.area, AREALOC_FIELD_FIRST);
}

void log_assigned(int unit, int destination)
{
    const std::string name = get_unit_display_name(unit);
    debug_log(bounded_text("15. Special. %s Assigned To %s", name.c_str(), ainfo[destination].name));
}

void note_lone_depots(int nation, SpecialTables& t)
{
    for (int area : ainfo.used_indices()) {
        if (ainfo[area].is_sea != 0) continue;
        const int depot = find_enemy_depot_in_area(nation, area);
        if (!unit_info.used(depot)) continue;
        const COUNTER& d = unit_info[depot];
        if (!is_major_power(d.nation) || !at_war(nation, d.nation)) continue;
        // Current factors decide here: a depot counter whose infantry and militia are down to zero
        // counts as undefended.
        if (current_factor(d, FACTOR_INFANTRY) > 0 || current_factor(d, FACTOR_MILITIA) > 0) continue;
        if (count_nation_units_all_boxes(d.nation, area, 0) >= 1 || count_enemy_corps_in_area(nation, area) >= 1)
            continue;
        t.lone_depot[area] = d.nation;
        // Two depots may yield the same neighbour; the mark is a plain 1, so setting it twice
        // changes nothing.
        const int cut = ai_neighbour_beside_depot(nation, d.nation, area);
        if (ainfo.valid_index(cut)) t.supply_cut[cut] = 1;
    }
}

// France's special corps deep in Russia: while the French outweigh half
// the Russian defence they stay on Russian soil, and while they outweigh
// all of it they do not turn away from the interior.
bool held_in_russia(int unit, int area)
{
    const COUNTER& u = unit_info[unit];
    if (u.nation != MAJOR_FRANCE || ainfo[u.area].nation != MAJOR_RUSSIA) return false;
    const int russian = defender_strength(MAJOR_RUSSIA);
    const int french = strength_in_nation_territory(MAJOR_FRANCE, MAJOR_RUSSIA);
    // With 100 Russian and 60 French factors, 50 < 60 bars every area outside Russia, but 100 < 60
    // fails, so the corps may still move either way inside it. With 120 French factors, areas
    // farther from kRussianInterior than its present one are barred as well.
    if (russian / 2 < french && ainfo[area].nation != MAJOR_RUSSIA) return true;
    return russian < french && area_distance(area, kRussianInterior) > area_distance(u.area, kRussianInterior);
}

// The reachable area within reach with the most plain corps, more than
// stand with the unit; once one is found only areas of three or more count.
int joining_area(int nation, int unit)
{
    const COUNTER& u = unit_info[unit];
    int best = -1;
    // Starting from the count where the corps stands means a move must bring it to more plain
    // corps than it has now. From an area with none, candidates holding 1, 2 and 3 in number order
    // give the first, skip the second because a replacement needs more than 2, and end on the
    // third. Equal counts keep the earlier area.
    int best_count = count_plain_corps(nation, u.area);
    for (int area : ainfo.used_indices()) {
        if (area == u.area || area_distance(u.area, area) > kJoinReach || held_in_russia(unit, area)) continue;
        const int count = count_plain_corps(nation, area);
        if (count <= (best == -1 ? 0 : 2) || count <= best_count) continue;
        if (!route_affordable(unit, u.area, area)) continue;
        best = area;
        best_count = count;
    }
    if (nation == MAJOR_SPAIN && best == kSpanishStaging && ainfo.used(kSpanishHeld) &&
        ainfo[kSpanishHeld].city_controller == MAJOR_SPAIN && controlling_power(kSpanishClient) == MAJOR_SPAIN)
        best = kSpanishHeld;
    return best;
}

bool has_city(int area) { return std::strcmp(ainfo[area].city_name, "None") != 0; }

// A minor's corps standing in its own capital stays to hold it.
bool holds_minor_capital(int nation, const COUNTER& w)
{
    return w.nation != nation && !is_major_power(w.nation) && w.area == capital_area_of(w.nation);
}

void take_companions(int nation, int lead, int destination, SpecialTables& t)
{
    const int area = unit_info[lead].area;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (unit == lead || !unit_info.used(unit) || t.handled[unit] || !own_corps(nation, unit)) continue;
        const COUNTER& w = unit_info[unit];
        if (w.area != area || !no_order(w) || holds_minor_capital(nation, w)) continue;
        if (unit_has_special_type(unit, SPECIAL_COSSACK) || unit_has_special_type(unit, SPECIAL_FREIKORPS)) continue;
        // The garrison has to be made while the corps is still here to give up a factor. Once one
        // exists, later companions find it and skip this step; if ai_create_retreat_garrison
        // refuses, for example because the corps has neither infantry nor militia, the next
        // companion tries again.
        if (has_city(area) && ainfo[area].nation == nation && find_nation_garrison_in_area(nation, area) == -1)
            ai_create_retreat_garrison(nation, area, unit);
        log_assigned(unit, destination);
        give_order(unit, destination);
        t.handled[unit] = true;
        leave_city(unit);
    }
}

bool free_special_corps(int nation, int unit, const SpecialTables& t)
{
    if (!own_corps(nation, unit) || is_special(unit) || t.handled[unit]) return false;
    const COUNTER& u = unit_info[unit];
    // A corps that has spent any movement, or already has an order from elsewhere, is left alone.
    if (!special_corps(u) || u.movement_points != u.movement || !no_order(u)) return false;
    return get_unit_area_if_enemy(unit) < 0 && ai_friendly_factors_in_range(nation, u.area) != 0;
}

void place_special_corps(int nation, SpecialTables& t)
{
    debug_log("Scanning Special Units...");
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!unit_info.used(unit) || !free_special_corps(nation, unit, t)) continue;
        const int area = unit_info[unit].area;
        if (count_plain_corps(nation, area) >= 2) {
            // Marked although it gets no order, so that a special corps leaving the same area
            // later in the loop cannot take it along as a companion.
            t.handled[unit] = true;
            const std::string name = get_unit_display_name(unit);
            debug_log(bounded_text("15. Special. %s Is OK On %s", name.c_str(), ainfo[area].name));
            continue;
        }
        const int destination = joining_area(nation, unit);
        // Left unmarked, so another special corps that does find a destination from this area can
        // still take it along.
        if (destination == -1) continue;
        log_assigned(unit, destination);
        give_order(unit, destination);
        t.handled[unit] = true;
        leave_city(unit);
        take_companions(nation, unit, destination, t);
    }
}

// The last area in number order the table marks that the unit reaches.
template <typename Marked>
int last_reachable(int unit, Marked marked)
{
    // The loop does not stop at a match, so the highest area number wins. The mark is tested
    // first, and routes are worked out for marked areas alone.
    int found = -1;
    for (int area : ainfo.used_indices())
        if (marked(area) && route_affordable(unit, unit_info[unit].area, area)) found = area;
    return found;
}

void send_irregulars(int nation, SpecialTables& t)
{
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!unit_info.used(unit) || !own_corps(nation, unit) || !is_special(unit) || t.handled[unit]) continue;
        COUNTER& u = unit_info[unit];
        if (!no_order(u)) continue;
        // An irregular corps falls back rather than stand.
        store_unit_standing_orders(unit, STANDING_ORDERS_IRREGULAR, kIrregularsRetreatItem, -1, -1);
        const std::string name = get_unit_display_name(unit);
        // Depots come before supply areas: a corps looks for a cut only when no marked depot is
        // within its reach. The standing orders above are stored either way, even for a corps that
        // ends up without a target.
        const int depot = last_reachable(unit, [&](int a) { return t.lone_depot[a] != -1; });
        if (depot != -1) {
            debug_log(bounded_text("Found Lone Depot In %s. Assigning %s", ainfo[depot].name, name.c_str()));
            give_order(unit, depot);
            t.handled[unit] = true;
            t.lone_depot[depot] = -1;  // one irregular corps per depot
            continue;
        }
        // These marks are not cleared after use, so several irregular corps may be sent to the
        // same area. Taking a depot off the list does not remove its supply mark either.
        const int cut = last_reachable(unit, [&](int a) { return t.supply_cut[a] == 1; });
        if (cut == -1) continue;
        debug_log(bounded_text("Found Supply Cutting Area In %s. Assigning %s", ainfo[cut].name, name.c_str()));
        give_order(unit, cut);
        t.handled[unit] = true;
    }
}

}  // namespace

void ai_assign_special_units(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    SpecialTables tables;
    note_lone_depots(nation, tables);
    // Runs before the irregulars because take_companions leaves out only the Cossack and Freikorps
    // types; any other irregular corps it takes is then skipped by the last pass through
    // `handled`.
    place_special_corps(nation, tables);
    send_irregulars(nation, tables);
}

int ai_neighbour_beside_depot(int /*nation*/, int depot_nation, int area)
{
    if (!ainfo.valid_index(area)) return -1;
    const int depot_area = find_friendly_depot_area(area, depot_nation);
    if (depot_area == -1) return -1;
    // Entries of -1 are empty slots. If the depot found lies in a neighbouring area, that
    // neighbour is passed over and the next one is returned.
    for (int neighbour : ainfo[area].neighbours)
        if (neighbour != -1 && neighbour != depot_area) return neighbour;
    return -1;
}

}  // namespace ardensk
