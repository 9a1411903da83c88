/*
 * Judges which units in an area are hostile to a nation and adds up their land, city or naval
 * strength. Most of the land and city queries pass through resolved_side and hostile_by_side, so
 * that loans and controlled minors are weighed alike; the naval sums and the box queries test
 * nations and lenders directly. The results feed one another: find_enemy_occupant falls back on
 * the city queries, the blockade test compares the two naval strengths, and the enemy naval
 * strength itself depends on enemy land factors.
 */
#include "model/areas/area_enemy_sums.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/port_blockades.h"
#include "model/units/loans.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

using namespace area_scan;

namespace {


// Units lent to these are judged by their holder alone.
bool holder_judged_alone(int nation) { return nation == 76 || nation == 77; }

// The unit fights against the nation for a side the nation is at war with.
bool hostile_by_side(int nation, int unit)
{
    const int d = resolved_side(nation, unit);
    // The controlling power is asked as well, so a minor not itself at war is hostile when its
    // controller is.
    return at_war(nation, d) || at_war(nation, controlling_power(d));
}

// The units the city queries look at: every unit in a city box, except the
// nation's own while it is its own controlling power.
bool city_unit_counted(int nation, const COUNTER& u)
{
    // A nation under another power's control does not have its own units left out here; they go on
    // to the side test like the rest.
    return in_city_box(u) && !(u.nation == nation && controlling_power(nation) == nation);
}

int first_hostile_box(int nation, int area, bool (*in_boxes)(const COUNTER&))
{
    const int unit = first_unit_in(area, [&](int i, const COUNTER& u) {
        return in_boxes(u) && city_unit_counted(nation, u) && hostile_by_side(nation, i);
    });
    return unit < 0 ? -1 : unit_info[unit].slot;
}

// British fleets kept at two home stations in 1805 while a plain corps
// waits there under the grand strategy of that station.
bool british_station_fleet(int nation, int area, const COUNTER& u)
{
    // Only in 1805, and a British fleet with more than 10 heavy ships is never held back.
    // Otherwise the fleet is held when the station's strategy is in force and a plain corps and at
    // least 6 field infantry and militia factors are there.
    if (game_state.year != 1805 || nation != MAJOR_GREAT_BRITAIN || current_factor(u, FACTOR_HEAVY_SHIPS) > 10) return false;
    const int strategy = ai_nation[MAJOR_GREAT_BRITAIN].grand_strategy;
    const bool station = (area == 122 && strategy == 1) || (area == 80 && strategy == 2);
    return station && count_plain_corps(MAJOR_GREAT_BRITAIN, area) > 0 && sum_field_infantry_militia(MAJOR_GREAT_BRITAIN, area) >= 6;
}

}  // namespace

int resolved_side(int nation, int unit)
{
    if (!unit_info.used(unit)) return -1;
    const COUNTER& u = unit_info[unit];
    int d = u.nation;
    // The tests run from weakest to strongest, each overwriting the one before. For a unit of a
    // minor where both the minor and its controller are at war with the nation, this line picks
    // the controller and the last test puts the minor back.
    if (!is_major_power(d) && at_war_either_way(controlling_power(d), nation)) d = controlling_power(d);
    if (lent(u) && !holder_judged_alone(u.nation) && !is_major_power(u.lender)) d = controlling_power(u.lender);
    if (at_war_either_way(u.nation, nation)) d = u.nation;
    return d;
}

int sum_enemy_land_factors_in_area(int nation, int area)
{
    const bool besieged = ainfo.valid_index(area) && ainfo[area].siege == 1;
    int sum = 0;
    each_unit_in(area, [&](int unit, const COUNTER& u) {
        if (!unit_is_kind(unit, UNIT_KIND_CORPS)) return;
        if (!in_field_box(u) && !(besieged && in_city_box(u))) return;
        // A loan from a lender not at war with the nation removes the corps from the sum, even if
        // its resolved side would be hostile.
        if (lent(u) && !at_war(nation, u.lender)) return;
        if (hostile_by_side(nation, unit)) sum += land_factors(u) + (is_special(unit) ? 1 : 0);
    });
    return sum;
}

int sum_enemy_city_factors(int nation, int area)
{
    int sum = 0;
    each_unit_in(area, [&](int unit, const COUNTER& u) {
        if (city_unit_counted(nation, u) && hostile_by_side(nation, unit)) sum += land_factors(u);
    });
    return sum;
}

int find_enemy_in_city(int nation, int area)
{
    int side = -1;
    each_unit_in(area, [&](int unit, const COUNTER& u) {
        // Each counted unit overwrites the last, and hostility is not tested, so the caller must
        // check the result as find_enemy_occupant does.
        if (city_unit_counted(nation, u)) side = resolved_side(nation, unit);
    });
    return side;
}

int enemy_city_box(int nation, int area) { return first_hostile_box(nation, area, in_city_box); }

int enemy_field_box(int nation, int area)
{
    const int unit = first_unit_in(area, [&](int i, const COUNTER& u) {
        return in_field_box(u) && !(u.nation == nation && controlling_power(nation) == nation) &&
               hostile_by_side(nation, i);
    });
    return unit < 0 ? -1 : unit_info[unit].slot;
}

int sum_enemy_factor_type_unless_blockaded(int nation, int area, int factor_type)
{
    if (!ainfo.valid_index(area) || factor_type < 0 || factor_type >= FACTOR_TYPE_COUNT) return 0;
    int sum = 0;
    bool closed = false;
    bool judged = false;  // the blockade is judged at the first unit, as the port's flag may change then
    int blockader = -1;
    bool outweighed = false;
    each_unit_in(area, [&](int, const COUNTER& u) {
        if (closed) return;
        if (!judged) {
            judged = true;
            blockader = ainfo[area].port != PORT_NONE ? port_blockader(area) : -1;
            // Enemy strength 10 needs more than 11, so 12 outweighs it and 11 does not; against an
            // enemy strength of 0, any positive strength is enough.
            outweighed = blockader != -1 && static_cast<double>(nation_naval_strength(nation, area)) >
                                                1.1 * static_cast<double>(enemy_naval_strength(nation, area));
        }
        // Tested before anything is added, and factors already summed are dropped at the end, so
        // the place of the closing unit in the scan does not matter.
        if (outweighed && at_war(u.nation, blockader) && at_war(nation, u.nation)) {
            closed = true;
            return;
        }
        if (at_war(nation, u.nation)) sum += current_factor(u, factor_type);
        // Not an alternative to the line above: a unit with 5 factors adds 10 when both its nation
        // and its lender are at war with the nation.
        if (lent(u) && at_war(nation, u.lender)) sum += current_factor(u, factor_type);
    });
    return closed ? 0 : sum;
}

int hostile_in_box(int nation, int area, int box)
{
    if (!nation_info.valid_index(nation)) return -1;
    const int m = major_of(nation);
    const int by_nation = first_unit_in(area, [&](int, const COUNTER& u) {
        return u.slot == box && u.nation != m && broad_war(m, u.nation);
    });
    // The result is the box number itself, so a hit in box 0 returns 0; compare with -1 instead of
    // testing for nonzero.
    if (by_nation >= 0) return box;
    const int by_lender = first_unit_in(area, [&](int, const COUNTER& u) {
        return u.slot == box && lent(u) && u.lender != m && broad_war(m, u.lender);
    });
    return by_lender >= 0 ? box : -1;
}

int area_has_enemy_of(int nation, int area)
{
    // One pass over the area's units asks what hostile_in_box asks of each
    // of these boxes, by the unit's nation or its lender.
    constexpr int kBoxes[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11};
    if (nation_info.valid_index(nation)) {
        const int m = major_of(nation);
        const int hostile = first_unit_in(area, [&](int, const COUNTER& u) {
            // Box 6 is not in the list, so a unit there can count only through the
            // find_hostile_unit_in_area call below.
            if (std::find(std::begin(kBoxes), std::end(kBoxes), u.slot) == std::end(kBoxes)) return false;
            return (u.nation != m && broad_war(m, u.nation)) || (lent(u) && u.lender != m && broad_war(m, u.lender));
        });
        if (hostile >= 0) return 1;
    }
    return find_hostile_unit_in_area(nation, area) > 0 ? 1 : 0;
}

int find_enemy_occupant(int nation, int area)
{
    if (!nation_info.valid_index(nation) || !ainfo.valid_index(area)) return -1;
    int found = -1;
    each_unit_in(area, [&](int unit, const COUNTER& u) {
        if (found >= 0 || !(unit_is_kind(unit, UNIT_KIND_CORPS) || unit_is_kind(unit, UNIT_KIND_FLEET))) return;
        // An unlent unit needs at_war here, while a lent one is judged by broad_war with its
        // lender.
        if (!lent(u) && at_war(nation, u.nation)) found = u.nation;
        else if (lent(u) && broad_war(nation, u.lender)) found = u.lender;
    });
    if (found >= 0) return found;
    // This pass can only add unlent corps whose nation is in broad war without being at_war, since
    // the first pass has already caught the lent ones.
    each_unit_in(area, [&](int unit, const COUNTER& u) {
        if (found >= 0 || !unit_is_kind(unit, UNIT_KIND_CORPS)) return;
        const int x = lent(u) ? static_cast<int>(u.lender) : static_cast<int>(u.nation);
        if (x != nation && broad_war(nation, x)) found = x;
    });
    if (found >= 0) return found;
    // A siege is enough to look into the city, even when the units there have no land factors.
    if (ainfo[area].siege == 1 || sum_enemy_city_factors(nation, area) > 0) {
        const int r = find_enemy_in_city(nation, area);
        if (r != -1 && broad_war(nation, r)) return r;
    }
    return -1;
}

int enemy_naval_strength(int nation, int area)
{
    // Worked out once for the area, then added per fleet: three hostile fleets of strength 4 give
    // 12, or 15 with such troops present.
    const bool troops = count_enemy_corps_in_area(nation, area) > 0 && sum_enemy_land_factors_in_area(nation, area) > 10;
    int sum = 0;
    each_unit_in(area, [&](int unit, const COUNTER& u) {
        if (!unit_is_kind(unit, UNIT_KIND_FLEET)) return;
        const int f = u.nation;
        const int pf = controlling_power(f);
        if (at_war_either_way(nation, f) || at_war(nation, pf) || at_war(pf, nation))
            sum += ship_strength(u) + (troops ? 1 : 0);
    });
    return sum;
}

int nation_naval_strength(int nation, int area)
{
    const bool port_area = ainfo.valid_index(area) && ainfo[area].is_sea == 0;
    int sum = 0;
    each_unit_in(area, [&](int unit, const COUNTER& u) {
        if (!unit_is_kind(unit, UNIT_KIND_FLEET) || !belongs_to(u, nation) || u.order_target != -1) return;
        // The zero test comes first because a fleet with neither movement nor movement points
        // would pass the comparison.
        if (u.movement_points == 0 || u.movement_points < u.movement) return;
        if (british_station_fleet(nation, area, u)) return;
        const int heavy = current_factor(u, FACTOR_HEAVY_SHIPS);
        const int light = !port_area || heavy > 0 ? current_factor(u, FACTOR_LIGHT_SHIPS) : 0;
        // In port, 10 heavy, 4 light and 5 transports give 20 + 4 + 2 = 26; without the heavy
        // ships only the 2 remain. The halving is done per fleet, so two fleets with one transport
        // each add nothing.
        sum += 2 * heavy + light + current_factor(u, FACTOR_TRANSPORTS) / 2;
    });
    return sum;
}

int blockade_box_naval_strength(int nation, int area)
{
    int sum = 0;
    each_unit_in(area, [&](int unit, const COUNTER& u) {
        if (unit_is_kind(unit, UNIT_KIND_FLEET) && u.slot == AREALOC_BLOCKADE && belongs_to(u, nation))
            sum += ship_strength(u);
    });
    return sum;
}

int strongest_enemy_major_in_area(int area)
{
    if (!ainfo.valid_index(area)) return -1;
    const int owner = ainfo[area].nation;
    int totals[kNationCount] = {};
    each_unit_in(area, [&](int unit, const COUNTER& u) {
        if (unit_is_kind(unit, UNIT_KIND_GARRISON) || unit_is_kind(unit, UNIT_KIND_DEPOT) ||
            unit_is_kind(unit, UNIT_KIND_LEADER) || !at_war(u.nation, owner))
            return;
        const int own = lent(u) ? static_cast<int>(u.lender) : static_cast<int>(u.nation);
        // A major's unit counts for its lender or itself, a minor's for the power controlling its
        // lender or nation. The receiver may thus be a minor, which is why totals covers every
        // nation although only majors are compared below.
        const int receiver = is_major_power(u.nation) ? own : controlling_power(own);
        if (nation_info.valid_index(receiver)) totals[receiver] += land_factors(u);
    });
    int best = -1;
    for (int n = 0; n < kMajorPowerCount; ++n)
        if (totals[n] > 0 && (best < 0 || totals[n] > totals[best])) best = n;
    return best;
}

}  // namespace ardensk
