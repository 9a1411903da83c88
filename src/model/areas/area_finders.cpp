/*
 * Answers questions about one area by handing a qualifying test to the scan helpers
 * `first_unit_in` and `each_unit_in`, which run it over the units there. Finders that need the
 * first match return from the scan directly; those that need the last match, a best match or a
 * veto collect it in captured locals while the whole area is visited. Finders that report a nation
 * pass the unit found through `nation_of_unit`, so -1 means nothing found in both forms. The code
 * here only reads the unit, area and nation tables, so the calls need no particular order.
 */
#include "model/areas/area_finders.h"

#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_scan.h"
#include "model/tables/game_definition_file.h"
#include "model/units/unit_queries.h"

namespace ardensk {

using namespace area_scan;

namespace {

// At least, not exactly, the allowance: a counter holding more points than its allowance also
// counts as unmoved.
bool full_movement(const COUNTER& u) { return u.movement_points >= u.movement; }

bool corps_or_fleet(int unit) { return unit_is_kind(unit, UNIT_KIND_CORPS) || unit_is_kind(unit, UNIT_KIND_FLEET); }

// Passes the -1 of an empty search through, so `unit_info` is not indexed with it.
int nation_of_unit(int unit) { return unit < 0 ? -1 : unit_info[unit].nation; }

// The last unit that qualifies, counting from the first one that carries
// transports: the transport group a landing or an interception looks at.
template <typename Qualifies>
int last_from_first_transport(int area, Qualifies qualifies)
{
    int last = -1;
    bool started = false;
    each_unit_in(area, [&](int unit, const COUNTER& u) {
        if (!qualifies(unit, u)) return;
        // Once set, the flag stays set, so later qualifying units count even without transports.
        // With qualifying units 3 (none), 5 (transports) and 9 (none), the result is 9.
        started = started || current_factor(u, FACTOR_TRANSPORTS) > 0;
        if (started) last = unit;
    });
    return last;
}

}  // namespace

int find_ready_corps_in_area(int nation, int area)
{
    return first_unit_in(area, [nation](int unit, const COUNTER& u) {
        return unit_is_kind(unit, UNIT_KIND_CORPS) && !is_special(unit) && belongs_to(u, nation) && full_movement(u);
    });
}

int find_unmoved_land_unit(int nation, int area)
{
    if (!nation_info.valid_index(nation)) return -1;
    return first_unit_in(area, [nation](int unit, const COUNTER& u) {
        if (!corps_or_fleet(unit) || is_special(unit) || !full_movement(u)) return false;
        if (u.nation == nation) return true;
        int partner = -1;
        int code = 0;
        // `political_status` fills in `partner`, so the comparison with it must stay to the right
        // of that call.
        return !is_major_power(u.nation) && political_status(u.nation, partner, code) == RELATION_FREE_STATE &&
               partner == nation;
    });
}

int find_unescorted_transport_fleet(int nation, int area)
{
    int last = -1;
    bool escorted = false;
    each_unit_in(area, [&](int unit, const COUNTER& u) {
        // The visitor cannot end the scan, so after the first escorted fleet this test turns the
        // remaining visits into no-ops.
        if (escorted || !unit_is_kind(unit, UNIT_KIND_FLEET) || u.nation != nation) return;
        escorted = current_factor(u, FACTOR_HEAVY_SHIPS) > 0 || current_factor(u, FACTOR_LIGHT_SHIPS) > 0;
        if (!escorted && current_factor(u, FACTOR_TRANSPORTS) > 0) last = unit;
    });
    // An escort met late still cancels an earlier find: transport-only fleet 4 followed by fleet 7
    // with light ships gives -1.
    return escorted ? -1 : last;
}

int find_unescorted_enemy_transport(int nation, int area)
{
    const auto enemy = [nation](int, const COUNTER& u) { return at_war(nation, u.nation); };
    int heavy = 0;
    each_unit_in(area, [&](int unit, const COUNTER& u) {
        // Heavy ships are summed over all enemy units before any transport is looked for, so the
        // place of the escort in unit order does not matter. Light ships do not count as escort
        // here.
        if (enemy(unit, u)) heavy += current_factor(u, FACTOR_HEAVY_SHIPS);
    });
    return heavy == 0 ? last_from_first_transport(area, enemy) : -1;
}

int find_nation_transport_in_area(int nation, int area)
{
    if (!nation_info.valid_index(nation)) return -1;
    const int last = last_from_first_transport(area, [nation](int, const COUNTER& u) { return u.nation == nation; });
    return last > 0 ? last : -1;
}

int find_unit_with_factor_type(int nation, int area, int factor_type)
{
    if (factor_type < 0 || factor_type >= FACTOR_TYPE_COUNT) return -1;
    return first_unit_in(area, [=](int, const COUNTER& u) {
        if (!belongs_to(u, nation)) return false;
        // Tests the maximum, not the current factor, so a unit that has lost all its factors of
        // this type still matches.
        return maximum_factor(u, factor_type) > 0 ||
               (factor_type == FACTOR_TRANSPORTS && maximum_factor(u, FACTOR_HEAVY_SHIPS) > 0);
    });
}

// Takes the area first and the nation second, unlike the neighbouring finders; both are int, so
// the compiler will not notice a swap.
int find_leader_of_nation_in_area(int area, int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    return first_unit_in(area, [nation](int unit, const COUNTER& u) {
        return unit_is_kind(unit, UNIT_KIND_LEADER) && u.nation == nation;
    });
}

int find_senior_leader_in_area(int nation, int area, int allies_too)
{
    if (!nation_info.valid_index(nation)) return -1;
    int best = -1;
    each_unit_in(area, [&](int unit, const COUNTER& u) {
        if (!unit_is_kind(unit, UNIT_KIND_LEADER) || u.seniority >= 10) return;
        // The relation is asked from the leader's nation towards the given one, and only when
        // allies are wanted.
        const bool side = u.nation == nation || (allies_too != 0 && relation_of(u.nation, nation) == RELATION_ALLIED);
        // The strict comparison keeps the first leader on ties: seniorities 3, 2, 2 give the
        // second leader. Testing `best < 0` first keeps index -1 out of `unit_info`.
        if (side && (best < 0 || u.seniority < unit_info[best].seniority)) best = unit;
    });
    return best;
}

int find_enemy_land_nation_in_area(int nation, int area)
{
    // An area number outside the table counts as not besieged, and its record is not read.
    const bool besieged = ainfo.valid_index(area) && ainfo[area].siege != 0;
    return nation_of_unit(first_unit_in(area, [&](int unit, const COUNTER& u) {
        const bool field_corps = unit_is_kind(unit, UNIT_KIND_CORPS) && in_field_box(u);
        const bool open_garrison = unit_is_kind(unit, UNIT_KIND_GARRISON) && !besieged;
        if (!field_corps && !open_garrison) return false;
        // War with the lender or the controlling power is enough to qualify, but the nation
        // reported is still the unit's own.
        return at_war(nation, u.nation) || (lent(u) && at_war(nation, u.lender)) ||
               at_war(nation, controlling_power(u.nation));
    }));
}

int find_enemy_of_area_nation(int nation, int area)
{
    if (!ainfo.valid_index(area)) return -1;
    const int owner = ainfo[area].nation;
    return nation_of_unit(first_unit_in(area, [&](int, const COUNTER& u) {
        const int a = u.nation;
        // Both the unit's nation and its controlling power must differ from the asking nation, so
        // a minor under that nation's control is not reported as a third party.
        return a != nation && controlling_power(a) != nation && at_war(a, owner) && !at_war(a, nation);
    }));
}

int find_hostile_city_unit_nation(int area)
{
    if (!ainfo.valid_index(area)) return -1;
    // Uses the holder of the city, which is stored apart from the controller of the area.
    const int holder = ainfo[area].city_controller;
    return nation_of_unit(first_unit_in(area, [holder](int unit, const COUNTER& u) {
        if (!in_city_box(u) || unit_is_kind(unit, UNIT_KIND_LEADER) || unit_is_kind(unit, UNIT_KIND_DEPOT)) return false;
        return belongs_to(u, holder) || at_war(holder, u.nation);
    }));
}

int find_enemy_nation_in_box(int nation, int area, int box)
{
    return nation_of_unit(
        first_unit_in(area, [=](int, const COUNTER& u) { return u.slot == box && at_war(nation, u.nation); }));
}

int find_nation_fleet_in_port(int nation, int area)
{
    if (!ainfo.valid_index(area) || ainfo[area].port == PORT_NONE) return -1;
    return nation_of_unit(first_unit_in(area, [nation](int unit, const COUNTER& u) {
        if (!unit_is_kind(unit, UNIT_KIND_FLEET) || u.slot != AREALOC_PORT) return false;
        // A lent fleet can qualify through its lender, yet the result is the nation of the fleet,
        // not the lender's.
        return belongs_to(u, nation) ||
               (lent(u) && nation_info.valid_index(nation) &&
                (u.lender == nation || controlling_power(u.lender) == nation));
    }));
}

int nation_units_common_box(int nation, int area)
{
    const bool naval_move =
        phase_defs.valid_index(game_state.phase) && phase_defs[game_state.phase].type == PHASE_NAVAL_MOVE;
    // Stops at the first unit under command; the boxes of further units are not compared with it.
    const int first = first_unit_in(area, [=](int unit, const COUNTER&) {
        return (!naval_move || unit_is_kind(unit, UNIT_KIND_FLEET)) && unit_control_state(nation, unit) > 0;
    });
    return first < 0 ? -1 : unit_info[first].slot;
}

int enemy_side_of_nation_in_area(int nation, int other, int area)
{
    if (!nation_info.valid_index(nation) || !nation_info.valid_index(other)) return -1;
    const int m = major_of(nation);
    // War in either direction counts, against the nation itself or against its major.
    if (!at_war_either_way(other, nation) && !at_war_either_way(other, m)) return -1;
    const int corps = first_unit_in(area, [other](int unit, const COUNTER& u) {
        return unit_is_kind(unit, UNIT_KIND_CORPS) && u.nation == other;
    });
    if (corps < 0) return -1;
    const int cp = controlling_power(other);
    const bool controller_at_war = at_war_either_way(nation, cp) || at_war_either_way(m, cp);
    // The condition groups as (major or controller not at war) ? `other` : `cp`. The controlling
    // power is therefore named only for a minor whose controller is itself at war with this side.
    return is_major_power(other) || !controller_at_war ? other : cp;
}

int find_province_area_with_enemy(int nation, int province)
{
    for (int area : ainfo.used_indices()) {
        if (ainfo[area].province != province) continue;
        // Covers boxes 0 to 3, the field and city boxes of both sides; enemies in the port or
        // blockade box do not count.
        for (int box = AREALOC_FIELD_FIRST; box <= AREALOC_CITY_OPPOSING; ++box)
            if (hostile_in_box(nation, area, box) != -1) return area;
    }
    return -1;
}

}  // namespace ardensk
