/*
 * Works out the two sides of a siege from the warring pair in the city boxes, and keeps the area's
 * siege flag in step with it. The questions build on each other: city_box_below_capacity asks
 * garrison_city_box, which asks siege_defender, which asks city_besieger. Because siege_defender
 * drops a stale flag, the questions above it can change the area as well. While besiegers are
 * lifted out for a battle, the siege marker stands in for their presence in the box.
 */
#include "model/areas/sieges.h"

#include <utility>

#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/box_queries.h"
#include "model/areas/warring_pairs.h"
#include "model/store/change_marks.h"
#include "model/tables/game_definition_file.h"
#include "model/units/unit_classes.h"

namespace ardensk {

namespace {

using area_scan::major_of;

// The city pair: x3 from the opposing city box, x1 from the first.
bool city_pair(int area, int& x3, int& x1)
{
    return find_warring_pair(area, AREALOC_CITY_OPPOSING, AREALOC_CITY_FIRST, x3, x1) == 1;
}

void clear_siege_flag(int area)
{
    ainfo[area].siege = 0;
    mark_area_changed(area);
}

// At war in any reading between x, the besieger b and their controllers.
bool at_war_with_besieger(int x, int b)
{
    const int cx = controlling_power(x);
    const int cb = controlling_power(b);
    return at_war(x, b) || at_war(b, x) || at_war(cx, b) || at_war(cb, x) || at_war(cx, cb) || at_war(cb, cx);
}

// A lent unit is judged by its lender, unless its own nation is one that
// is always judged by its holder.
int judged_nation(const COUNTER& u, int unlent)
{
    const bool by_lender = u.lender != -1 && u.nation != 76 && u.nation != 77;
    return by_lender ? static_cast<int>(u.lender) : unlent;
}

bool naval_phase()
{
    // A phase number out of range reads as type -1 instead of indexing the table.
    const int type = phase_defs.valid_index(game_state.phase) ? phase_defs[game_state.phase].type : -1;
    return type == PHASE_NAVAL_MOVE || type == PHASE_NAVAL_COMBAT;
}

}  // namespace

int siege_marker(int area) { return battles.valid_index(area) ? std::as_const(battles)[area][0].siege_marker : -1; }

// A side with a garrison is the besieged one if the other side has none. When both or neither have
// one, only the current nation can be named, and only if its own factors exceed the enemy's: 10
// against 4 makes it the besieger, 6 against 6 gives -1. The answer can therefore change with the
// nation whose turn it is.
int city_besieger(int area)
{
    int x3 = -1;
    int x1 = -1;
    if (!city_pair(area, x3, x1)) return -1;
    const bool g1 = find_nation_garrison_in_area(x1, area) != -1;
    const bool g3 = find_nation_garrison_in_area(x3, area) != -1;
    if (g1 && !g3) return x3;
    if (g3 && !g1) return x1;
    const int c = game_state.current_nation;
    const int e = sum_enemy_city_factors(c, area);
    const int o = sum_own_city_land_factors(c, area);
    if (x3 == c && e < o) return x3;
    if (x1 == c && e < o) return x1;
    return -1;
}

int siege_defender(int area)
{
    if (!ainfo.valid_index(area)) return -1;
    // A marker of 1000 or more keeps the question open even when the flag is 0.
    if (ainfo[area].siege == 0 && siege_marker(area) < kSiegeMarkerBase) return -1;
    int x3 = -1;
    int x1 = -1;
    const bool pair = city_pair(area, x3, x1);
    // An undecided besieger (-1) leaves x1, the nation from the first city box, as the defender.
    // With a marker but no pair, both nations are -1 and so is the result.
    if (ainfo[area].siege == 0 || pair) return city_besieger(area) == x1 ? x3 : x1;
    clear_siege_flag(area);
    return -1;
}

int besieger_city_box(int area)
{
    if (!ainfo.valid_index(area)) return -1;
    const int m = ainfo[area].nation;
    const int marker = siege_marker(area);
    // The marker carries the box in its excess over the base: 1003 gives box 3.
    if (marker >= kSiegeMarkerBase) return marker - kSiegeMarkerBase;
    if (sum_enemy_city_factors(m, area) == 0 && sum_own_city_land_factors(m, area) == 0) return -1;
    const int majority = box_majority_nation(area, AREALOC_CITY_OPPOSING);
    const int holder = ainfo[area].city_controller;
    // If the city's holder, or a nation it controls, has the majority in the opposing box, the
    // besiegers must be in the first one. The test for majority >= 0 keeps controlling_power from
    // being asked about -1.
    return majority == holder || (majority >= 0 && controlling_power(majority) == holder) ? AREALOC_CITY_FIRST
                                                                                          : AREALOC_CITY_OPPOSING;
}

int garrison_city_box(int area)
{
    const int defender = siege_defender(area);
    return defender != -1 && defender == box_majority_nation(area, AREALOC_CITY_FIRST) ? AREALOC_CITY_FIRST
                                                                                        : AREALOC_CITY_OPPOSING;
}

int city_box_below_capacity(int area)
{
    if (!ainfo.valid_index(area)) return 0;
    const int factors = sum_box_land_factors(area, garrison_city_box(area));
    // A city of size 3 has the limit 3 x 5 - 5 = 10: 9 factors give 1, 10 give 0. For size 1 the
    // limit is 0.
    return factors < ainfo[area].city_size * 5 - 5 ? 1 : 0;
}

void set_garrisons_in_supply(int area)
{
    if (!ainfo.valid_index(area)) return;
    for (int unit : unit_info.used_indices()) {
        COUNTER& u = unit_info[unit];
        if (u.area != area || !unit_is_kind(unit, UNIT_KIND_GARRISON)) continue;
        // States 1 to 4 stay as they are, so a garrison already in supply is not marked changed
        // again.
        if (u.supply_state == 1 || u.supply_state == 2 || u.supply_state == 3 || u.supply_state == 4) continue;
        u.supply_state = 1;
        mark_unit_changed(unit);
    }
}

void recheck_siege_flags(int area)
{
    // The flag is tested first, which spares areas without a siege the pair search. This only
    // clears flags; it does not start a siege.
    auto recheck = [](int a) {
        int x3 = -1;
        int x1 = -1;
        if (ainfo[a].siege != 0 && !city_pair(a, x3, x1)) clear_siege_flag(a);
    };
    if (area == -1) {
        for (int a : ainfo.used_indices()) recheck(a);
    } else if (ainfo.valid_index(area)) {
        recheck(area);
    }
}

int update_siege_on_entry(int unit, int area)
{
    if (!unit_info.used(unit) || !ainfo.valid_index(area) || naval_phase()) return 0;
    AINFO& a = ainfo[area];
    const COUNTER& u = unit_info[unit];
    const int d = major_of(u.nation);
    const bool both_in_city = sum_enemy_city_factors(d, area) > 0 && sum_own_city_land_factors(d, area) > 0;
    const int was = a.siege;
    // Opposing factors in the city start a siege, and a running one is carried on for now. It
    // lasts only if city_besieger can name a nation; otherwise the flag goes back to 0 below.
    a.siege = both_in_city || a.siege != 0 ? 1 : 0;
    const int b = a.siege != 0 ? city_besieger(area) : -1;
    if (b == -1) a.siege = 0;
    // Compared with the old value and done before the early return, so that a siege cleared here
    // is marked as well.
    if (a.siege != was) mark_area_changed(area);
    if (b == -1) return 0;
    if (unit_is_kind(unit, UNIT_KIND_FLEET)) {
        // One carried unit at war with the besieger is enough. An unlent one is judged by its own
        // nation, while the entering unit itself is judged by its major.
        for (int cargo : u.cargo) {
            if (!unit_info.used(cargo)) continue;
            const COUNTER& c = unit_info[cargo];
            if (at_war_with_besieger(judged_nation(c, c.nation), b)) return 1;
        }
    }
    return at_war_with_besieger(judged_nation(u, d), b) ? 1 : 0;
}

}  // namespace ardensk
