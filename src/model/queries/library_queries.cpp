/*
 * Answers separate yes/no, count and search questions about nations by scanning the unit, area and
 * nation records of the shared store. Most functions check the nation number before indexing and
 * give a neutral answer when it is out of range. Helpers at the top hold the shared scans:
 * count_units counts by a predicate, and first_unit_on_soil finds the first matching unit in index
 * order. Minors are often judged through their controlling power, which is -1 when they have none.
 * Only set_access writes, and it marks the changed record.
 */
#include "model/queries/library_queries.h"

#include <initializer_list>

#include "model/areas/geography.h"
#include "model/areas/warring_pairs.h"
#include "model/lookups/lookups_diplomacy.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {


// The nation itself for a major, else its controlling power.
int major_or_controller(int nation)
{
    // Gives -1 for a minor without a controlling power, so callers have to check the result before
    // they index with it.
    return is_major_power(nation) ? nation : controlling_power(nation);
}

// The predicate is a plain function pointer, so a lambda passed here cannot capture anything. It
// is called only for units of the nation.
int count_units(int nation, bool (*counts)(int unit))
{
    if (!nation_info.valid_index(nation)) return 0;
    int n = 0;
    for (int unit : unit_info.used_indices())
        if (unit_info[unit].nation == nation && counts(unit)) ++n;
    return n;
}

bool is_leader_off_duty(int unit)
{
    const int area = unit_info[unit].area;
    return unit_is_kind(unit, UNIT_KIND_LEADER) && (area == LOCATION_CAPTURED || area == LOCATION_EXILE);
}

bool is_leader_on_map(int unit)
{
    return unit_is_kind(unit, UNIT_KIND_LEADER) && unit_info[unit].area > 0;
}

bool is_special(int unit, std::initializer_list<int> types)
{
    for (int t : types)
        if (unit_has_special_type(unit, t)) return true;
    return false;
}

// At war either way between the two, directly or through either side's
// controlling power.
bool broadly_at_war(int a, int b)
{
    // A major is its own controlling power, so some of the four pairs below may repeat. A minor
    // without one passes -1 on to the war tests.
    const int pa = controlling_power(a);
    const int pb = controlling_power(b);
    return at_war_either_way(a, b) || at_war_either_way(a, pb) || at_war_either_way(pa, b) ||
           at_war_either_way(pa, pb);
}

// Calls found(unit) for each used unit standing on the nation's soil (in
// `area` alone unless it is -1) until it answers true: that unit, or -1.
template <typename Found>
int first_unit_on_soil(int nation, int area, Found found)
{
    for (int unit : unit_info.used_indices()) {
        const int at = unit_info[unit].area;
        // The used test has to come first, since the unit's area indexes the record right after
        // it. Units whose location is no used area are skipped even when `area` is -1.
        if (!ainfo.used(at) || ainfo[at].nation != nation) continue;
        if (area != -1 && at != area) continue;
        if (found(unit)) return unit;
    }
    return -1;
}

}  // namespace

void set_access(int a, int b, int value)
{
    if (!nation_info.valid_index(a) || !nation_info.valid_index(b)) return;
    // The entry sits in the record of b, the grantor, so b is the nation to mark. Both numbers are
    // stored as given, whereas has_access first turns minors into their controlling powers.
    nation_info[b].access[a] = value;
    mark_nation_changed(b);
}

int has_access(int a, int b)
{
    const int grantor = major_or_controller(b);
    const int holder = major_or_controller(a);
    // Also catches the -1 of an uncontrolled minor on either side, which therefore neither grants
    // nor holds access.
    if (!nation_info.valid_index(grantor) || !nation_info.valid_index(holder)) return 0;
    return nation_info[grantor].access[holder] != 0 ? 1 : 0;
}

int has_royal_marriage(int a, int b)
{
    if (!nation_info.valid_index(a) || !nation_info.valid_index(b)) return 0;
    return nation_info[a].royal_marriage[b] == 1 ? 1 : 0;
}

int dow_pp_cost(int nation) { return is_major_power(nation) ? 3 : 1; }

int count_major_enemies(int nation)
{
    int n = 0;
    for (int i = 0; i < kNationCount; ++i)
        if (is_major_power(i) && at_war(nation, i)) ++n;
    return n;
}

int count_common_enemies(int a, int b)
{
    int n = 0;
    // The nations a and b are left out themselves, so a war between the two never adds to the
    // count.
    for (int i = 0; i < kNationCount; ++i)
        if (i != a && i != b && is_major_power(i) && at_war(a, i) && at_war(b, i)) ++n;
    return n;
}

int count_allies_at_war_with(int nation, int enemy)
{
    if (!nation_info.valid_index(nation)) return 0;
    int n = 0;
    // The major test is part of the loop condition: the first record that is no major ends the
    // scan, and majors after it are not counted.
    for (int i = 0; i < kNationCount && is_major_power(i); ++i) {
        if (i == nation || i == enemy) continue;
        // Either sign of alliance will do, and a nation showing both is still counted once.
        const bool ally = relation_of(nation, i) == RELATION_ALLIED || get_major_alliance_mod(nation, i) > 0;
        if (ally && at_war(i, enemy)) ++n;
    }
    return n;
}

int same_controller(int a, int b) { return controlling_power(a) == controlling_power(b) ? 1 : -1; }

int count_nation_units(int nation)
{
    return count_units(nation, [](int unit) { return !unit_is_kind(unit, UNIT_KIND_GARRISON); });
}

int count_leaders_off_duty(int nation) { return count_units(nation, is_leader_off_duty); }

int count_leaders_on_map(int nation) { return count_units(nation, is_leader_on_map); }

int count_enemy_corps_in_homeland(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    int n = 0;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        // Soil that the nation owns but another controls does not count, nor does soil it controls
        // but does not own.
        if (!ainfo.used(u.area) || ainfo[u.area].nation != nation || ainfo[u.area].controller != nation) continue;
        if (!unit_is_kind(unit, UNIT_KIND_CORPS) || is_special(unit, {SPECIAL_COSSACK, SPECIAL_FREIKORPS})) continue;
        if (broadly_at_war(nation, u.nation)) ++n;
    }
    return n;
}

int count_corps_in_british_areas(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    int n = 0;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        // A lender of -1 marks a unit that is not on loan; units on loan are left out of the
        // count.
        if (u.nation != nation || u.lender != -1 || !ainfo.used(u.area) || ainfo[u.area].nation != MAJOR_GREAT_BRITAIN) continue;
        if (!unit_is_kind(unit, UNIT_KIND_CORPS)) continue;
        if (is_special(unit, {SPECIAL_COSSACK, SPECIAL_FREIKORPS, SPECIAL_GUERRILLA})) continue;
        const UNIT_CLASS& c = unit_classes[u.class_index];
        // Judged by what the class may hold, not by the factors present. A class with room for
        // infantry and guard is no line corps, even if its guard is empty.
        const bool line = c.max_factors[FACTOR_INFANTRY] > 0 || c.max_factors[FACTOR_MILITIA] > 0;
        if (line && c.max_factors[FACTOR_GUARD] == 0 && c.max_factors[FACTOR_ARTILLERY] == 0) ++n;
    }
    return n;
}

int nation_owns_any_area(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    for (int area : ainfo.used_indices())
        if (ainfo[area].nation == nation) return 1;
    return 0;
}

int capital_in_low_weather_zone(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    // The capital may be no valid area, so it is checked before the zone is read; such a nation
    // gets 0.
    const int capital = nation_info[nation].capital_area;
    if (!ainfo.valid_index(capital)) return 0;
    const int zone = ainfo[capital].weather_zone;
    return zone == WEATHER_ZONE_0 || zone == WEATHER_ZONE_1 ? 1 : 0;
}

int us_trade_link(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    const NATION& n = nation_info[nation];
    // The direct link is tested first, so a nation that has both kinds answers 2.
    if (n.us_trade == 1) return 2;
    for (int m = 0; m < kNationCount; ++m)
        if (n.trade[m] == 1 && nation_info[m].us_trade != 0) return 1;
    return -1;
}

int enemy_held_capitals(int nation, int& capital, int& second_capital, int& pp)
{
    capital = second_capital = -1;
    pp = 0;
    if (!nation_info.valid_index(nation)) return 0;
    // A city under siege does not count as held, even when an enemy controls it.
    auto held = [nation](int area) {
        return ainfo.valid_index(area) && ainfo[area].siege == 0 && at_war(nation, ainfo[area].city_controller);
    };
    const NATION& n = nation_info[nation];
    int count = 0;
    if (held(n.capital_area)) {
        capital = n.capital_area;
        ++count;
    }
    if (held(n.second_capital_area)) {
        second_capital = n.second_capital_area;
        ++count;
    }
    // The points are given once, not per capital: with capital_loss_pp at 4 and both capitals
    // held, the result is 2 and pp is 4.
    if (count > 0) pp = n.capital_loss_pp;
    return count;
}

int area_control_kind(int nation)
{
    if (!nation_info.valid_index(nation)) return 1;
    int partner = -1;
    int code = 0;
    political_status(nation, partner, code);
    const int current = game_state.current_nation;
    // The partner is valid here, because political_status gives a code other than 0 only together
    // with a partner. The alliance is read both ways, as the two records may differ.
    if ((code == RELATION_INFLUENCED || code == RELATION_ALLIED) &&
        (relation_of(partner, current) == RELATION_ALLIED || relation_of(current, partner) == RELATION_ALLIED))
        return -2;
    // political_status passes over wars, so a nation whose only relations are wars has code 0 and
    // answers 1.
    if (code >= RELATION_FREE_STATE && code <= RELATION_WAR) return -1;
    return 1;
}

int occupier_of_minor(int major, int minor, int area)
{
    if (!nation_info.valid_index(minor) || is_major_power(minor)) return -1;
    if (controlling_power(minor) != major) return -1;
    // Looks for a unit whose nation fights the minor but not its controlling major.
    const int unit = first_unit_on_soil(minor, area, [major, minor](int u) {
        const int x = unit_info[u].nation;
        return !at_war(major, x) && at_war(minor, x);
    });
    return unit < 0 ? -1 : unit_info[unit].nation;
}

int third_party_enemy_in_territory(int a, int b, int c)
{
    if (!nation_info.valid_index(c)) return -1;
    const int unit = first_unit_on_soil(c, -1, [a, b, c](int u) {
        const int x = unit_info[u].nation;
        const int px = controlling_power(x);
        // Units of a and b and of the minors under them are ruled out before any war is tested, so
        // they cannot be reported even when at war with c.
        if (x == a || x == b || px == a || px == b) return false;
        return at_war(x, a) || at_war(px, a) || at_war(x, c) || at_war(px, c);
    });
    return unit < 0 ? -1 : unit_info[unit].nation;
}

int find_enemies_in_two_places(int, int area, int place1, int place2, int& nation1, int& nation2)
{
    return find_warring_pair(area, place1, place2, nation1, nation2);
}

int find_home_port_area(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    for (int area : ainfo.used_indices()) {
        const AINFO& a = ainfo[area];
        if (a.nation != nation) continue;
        // The area's own port settles it before its borders are looked at. Areas go in index
        // order, so a coastal area with a lower number wins over a later one with a port.
        if (a.port != PORT_NONE) return area;
        for (int i = 0; i < kAreaNeighbourSlots; ++i) {
            const int border = a.border_types[i];
            // A negative neighbour marks a slot without a neighbour, whose border type must not
            // count.
            if (a.neighbours[i] >= 0 && (border == BORDER_PORT_LINK || border == BORDER_COASTAL)) return area;
        }
    }
    return -1;
}

}  // namespace ardensk
