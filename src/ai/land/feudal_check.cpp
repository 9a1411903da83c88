// Turkey's feudal corps under the computer: raised in their home province
// when its capital is threatened or a neighbour's army gathers on the
// border, stood down again once the danger has passed.
#include "ai/land/feudal_check.h"

#include "model/areas/area_neighbours.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/queries/rules_library.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/areas/ai_capital_danger.h"
#include "rules/areas/ai_reach_factors.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_plan_fields.h"
#include "rules/units/leader_postings.h"
#include "rules/units/special_unit_areas.h"

namespace ardensk {

namespace {

constexpr int kFeudalRule = 5;
constexpr int kMinor40 = 40;  // the minors on Turkey's border
constexpr int kMinor41 = 41;

// The -1 defaults read as no danger, because capital_in_danger asks for at least one factor; the
// test on turns alone would let them pass.
struct Danger {
    int turns = -1;
    int area = -1;
    int factors = -1;
};

int current_of(const COUNTER& u, int type)
{
    return u.factors[type][COUNTER::factor_current];
}

int maximum_of(const COUNTER& u, int type)
{
    return u.factors[type][COUNTER::factor_maximum];
}

// Russia watches provinces 109 and 114, Austria 110 and 111.
int watching_power(int province)
{
    if (province == 109 || province == 114) return MAJOR_RUSSIA;
    if (province == 110 || province == 111) return MAJOR_AUSTRIA;
    return -1;
}

// A province with no watcher yields 0, which neither reaches the 6 factors raise asks for nor
// passes the "over 5" test in must_stand_down.
int reach_of_watcher(int province)
{
    const int watcher = watching_power(province);
    return watcher < 0 ? 0 : ai_count_reach_factors_war(watcher, MAJOR_TURKEY, 1, -1);
}

bool capital_in_danger(const Danger& d)
{
    return d.factors >= 1 && d.turns <= 3;
}

void raise(int nation, int unit, int province, const Danger& d)
{
    COUNTER& u = unit_info[unit];
    if (ainfo.valid_index(u.area) || special_unit_home_available(unit) != 1) return;
    if (!capital_in_danger(d) && reach_of_watcher(province) < 6) return;
    const int strength = current_of(u, FACTOR_INFANTRY) + current_of(u, FACTOR_CAVALRY);
    // The division drops fractions: maxima of 14 infantry and 3 cavalry give 17 / 5 = 3, so a
    // corps with 3 current factors may be raised and one with 2 may not.
    if (strength < (maximum_of(u, FACTOR_INFANTRY) + maximum_of(u, FACTOR_CAVALRY)) / 5) return;
    const int area = random_area_in_province(nation, province, 1);
    // One area is drawn per call, and any answer but -1 leaves the corps off the map.
    if (check_special_unit_area(unit, area) != -1) return;
    move_unit(unit, area, 0);
    const std::string line = bounded_text("%s Has Been Placed In %s!", u.name, ainfo[area].name);
    show_status(line);
    add_headline(line);
    debug_log(line);
}

// Indexes ainfo with u.area unchecked, so the corps must be on the map; ai_feudal_check sees to
// that before it asks must_stand_down.
bool in_lands_of(const COUNTER& u, std::initializer_list<int> nations)
{
    for (int n : nations)
        if (ainfo[u.area].nation == n) return true;
    return false;
}

// The first matching rule decides, so the order matters: the two tests on minors 40 and 41 come
// before the war test and send a corps home even during a war with Russia or Austria. A corps that
// no rule keeps is stood down.
bool must_stand_down(const COUNTER& u, int province, const Danger& d)
{
    const int turkey = MAJOR_TURKEY;
    if (in_lands_of(u, {kMinor41}) && nation_info[turkey].special_counter == 1) return true;
    const bool serbia_free = controlling_power(kMinor40) != turkey && !at_war_either_way(turkey, kMinor40);
    if (in_lands_of(u, {kMinor40, kMinor41}) && serbia_free) return true;
    if (at_war_either_way(turkey, MAJOR_RUSSIA) || at_war_either_way(turkey, MAJOR_AUSTRIA)) return false;
    if (u.slot == AREALOC_CITY_FIRST || u.slot == AREALOC_CITY_OPPOSING) return false;
    const bool at_home = ainfo[u.area].province == province;
    // This is the same limit as in raise; if the two differed, a corps could be raised and stood
    // down in turn while the watcher's reach stayed the same.
    if (at_home && watching_power(province) >= 0 && reach_of_watcher(province) > 5) return false;
    if (capital_in_danger(d) && in_lands_of(u, {turkey})) return false;
    if (in_lands_of(u, {kMinor40, kMinor41}) && at_war_either_way(turkey, kMinor40)) return false;
    return true;
}

void stand_down(int unit)
{
    COUNTER& u = unit_info[unit];
    debug_log(bounded_text("%s Has Been Stood Down In %s!", u.name, ainfo[u.area].name));
    const int leader = u.leader_link;
    if (unit_info.used(leader)) {
        debug_log(bounded_text("%s Will Also Be Removed!", unit_info[leader].name));
        send_leader_to_pool(leader, unit);
    }
    // The move comes last, since the log line above needs u.area while it still names a place on
    // the map.
    move_unit(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
}

}  // namespace

void ai_feudal_check(int nation)
{
    if (!nation_info.used(nation) || nation_special_rule(nation, kFeudalRule) == 0) return;
    debug_log(bounded_text("%s Playing Land Move Feudal Check...", nation_info[nation].name));
    for (int i : unit_info.used_indices()) {
        const COUNTER& u = unit_info[i];
        if (u.nation != nation || unit_has_special_type(i, SPECIAL_FEUDAL) != 1) continue;
        const int province = u.home_provinces[0];
        if (!province_info.valid_index(province)) continue;
        const int capital = province_info[province].capital_area;
        // While another nation holds the capital's city the corps is passed over entirely, neither
        // raised nor stood down.
        if (!ainfo.valid_index(capital) || ainfo[capital].city_controller != nation) continue;
        Danger d;
        ai_prov_capital_danger(province, d.turns, d.area, d.factors);
        if (!ainfo.valid_index(u.area)) raise(nation, i, province, d);
        else if (must_stand_down(u, province, d)) stand_down(i);
    }
    // Reset only after the loop, because must_stand_down reads the counter for each corps; an
    // earlier reset would hide it from the later ones.
    if (nation_info[MAJOR_TURKEY].special_counter == 1) set_special_counter(MAJOR_TURKEY, 0);
}

}  // namespace ardensk
