#include "model/areas/sieges.h"

#include "model/areas/area_control.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/box_queries.h"
#include "model/store/change_marks.h"
#include "model/units/unit_classes.h"

namespace ardensk {

namespace {

constexpr int kSiegeMarkerBase = 1000;

// The nation with most units in the box, the first by nation number on
// ties; -1 for an empty box.
int box_majority(int area, int box)
{
    int counts[kNationCount] = {};
    area_scan::each_unit_in(area, [&](int, const COUNTER& u) {
        if (u.slot == box && nation_info.valid_index(u.nation)) ++counts[static_cast<int>(u.nation)];
    });
    int best = -1;
    for (int n = 0; n < kNationCount; ++n)
        if (counts[n] > 0 && (best < 0 || counts[n] > counts[best])) best = n;
    return best;
}

int siege_marker(int area) { return battles.valid_index(area) ? battles[area][0].siege_marker : -1; }

}  // namespace

int city_besieger(int area)
{
    if (!ainfo.valid_index(area)) return -1;
    const int x3 = box_majority(area, AREALOC_CITY_OPPOSING);
    const int x1 = box_majority(area, AREALOC_CITY_FIRST);
    if (x1 < 0 || x3 < 0) return -1;
    const bool g1 = find_nation_garrison_in_area(x1, area) > 0;
    const bool g3 = find_nation_garrison_in_area(x3, area) > 0;
    if (g1 && !g3) return x3;
    if (g3 && !g1) return x1;
    const int c = game_state.current_nation;
    const int e = sum_enemy_city_factors(c, area);
    const int o = sum_own_city_land_factors(c, area);
    if (x3 == c && e < o) return x3;
    if (x1 == c && e < o) return x1;
    return -1;
}

int besieger_city_box(int area)
{
    if (!ainfo.valid_index(area)) return -1;
    const int m = ainfo[area].nation;
    const int marker = siege_marker(area);
    if (marker >= kSiegeMarkerBase) return marker - kSiegeMarkerBase;
    if (sum_enemy_city_factors(m, area) == 0 && sum_own_city_land_factors(m, area) == 0) return -1;
    const int majority = box_majority(area, AREALOC_CITY_OPPOSING);
    const int holder = ainfo[area].city_controller;
    return majority == holder || (majority >= 0 && controlling_power(majority) == holder) ? AREALOC_CITY_FIRST
                                                                                          : AREALOC_CITY_OPPOSING;
}

// Least form until the siege rules are built.
int garrison_city_box(int area)
{
    return besieger_city_box(area) == AREALOC_CITY_FIRST ? AREALOC_CITY_OPPOSING : AREALOC_CITY_FIRST;
}

void set_garrisons_in_supply(int area)
{
    if (!ainfo.valid_index(area)) return;
    for (int unit : unit_info.used_indices()) {
        COUNTER& u = unit_info[unit];
        if (u.area != area || !unit_is_kind(unit, UNIT_KIND_GARRISON)) continue;
        if (u.supply_state == 1 || u.supply_state == 2 || u.supply_state == 3 || u.supply_state == 4) continue;
        u.supply_state = 1;
        mark_unit_changed(unit);
    }
}

// Least form until the siege rules are built.
int recheck_city_control(int area)
{
    if (!ainfo.valid_index(area)) return -1;
    if (ainfo[area].siege != 0 && city_besieger(area) == -1) {
        ainfo[area].siege = 0;
        mark_area_changed(area);
    }
    return resolve_area_control(area);
}

}  // namespace ardensk

namespace ardensk {

// Least form until the siege rules are built: no entry changes a siege.
int update_siege_on_entry(int /*unit*/, int /*area*/) { return 0; }

// Least form until the siege rules are built: the besiegers stay.
void lift_siege_for_battle(int /*area*/) {}

}  // namespace ardensk
