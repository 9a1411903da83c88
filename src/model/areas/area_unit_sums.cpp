/*
 * Answers questions about one area by walking its units and adding up what a test or a weight
 * gives for each. Apart from a few, the functions pass a lambda to count_units_in or sum_in, and
 * both rest on each_unit_in, so an area outside the map gives 0. The predicates in the unnamed
 * namespace settle what regular, mobile, enemy and allied mean, so a change to one shifts several
 * counts together. Depots are looked up in the whole unit table instead, because some of them are
 * aboard carriers and not in the area's own lists.
 */
#include "model/areas/area_unit_sums.h"

#include "model/areas/area_scan.h"
#include "model/areas/box_queries.h"
#include "model/areas/sieges.h"
#include "model/session/map_selection.h"

namespace ardensk {

using namespace area_scan;

namespace {

bool is_kind(int unit, int kind) { return unit_is_kind(unit, kind); }

// Reads movement, not the movement_points that compute_reachable_areas takes as the points left.
bool mobile(const COUNTER& u) { return u.movement != 0; }

// The kind alone is not enough: a unit of corps kind with one of the three special types is
// dropped here, and so from each count built on this test.
bool regular_corps(int unit) { return is_kind(unit, UNIT_KIND_CORPS) && !is_special(unit); }

// A corps the nation counts as an enemy: its holder is at war with it, or
// for a lent one, there is broad war between the nation and the lender.
bool enemy_corps(int nation, int unit, const COUNTER& u)
{
    if (!regular_corps(unit)) return false;
    // A lent corps is judged by its lender alone; the wars of its own nation are not looked at.
    // broad_war also tries the lender's controlling power, which the unlent case does not do for
    // the holder.
    return lent(u) ? broad_war(nation, u.lender) : at_war(nation, u.nation);
}

bool allied_to(int nation, const COUNTER& u)
{
    // An unlent unit needs the relation from the nation to the holder. For a lent one the holder
    // drops out, and an alliance with the lender or the lender's controller is enough, read in
    // either direction.
    if (!lent(u)) return relation_of(nation, u.nation) == RELATION_ALLIED;
    const int l = u.lender;
    const int pl = controlling_power(l);
    return relation_of(nation, l) == RELATION_ALLIED || relation_of(l, nation) == RELATION_ALLIED ||
           relation_of(nation, pl) == RELATION_ALLIED || relation_of(pl, nation) == RELATION_ALLIED;
}

// The nation's regular corps or fleet, counted by count_nation_units_in_box.
bool nation_unit_counted(int nation, int unit, const COUNTER& u)
{
    // Shared with count_nation_units_all_boxes, so that the count over several boxes equals the
    // sum of the counts for the single boxes.
    const bool corps_or_fleet = is_kind(unit, UNIT_KIND_CORPS) || is_kind(unit, UNIT_KIND_FLEET);
    return corps_or_fleet && !is_special(unit) && belongs_to(u, nation);
}

// Like count_units_in, but the lambda returns the amount to add, so one unit can weigh more than 1
// and a 0 leaves it out.
template <typename Adds>
int sum_in(int area, Adds adds)
{
    int sum = 0;
    each_unit_in(area, [&](int unit, const COUNTER& u) { sum += adds(unit, u); });
    return sum;
}

}  // namespace

int count_enemy_corps_in_area(int nation, int area)
{
    return count_units_in(area, [nation](int unit, const COUNTER& u) { return enemy_corps(nation, unit, u); });
}

int count_enemy_field_corps(int nation, int area)
{
    return count_units_in(area, [nation](int unit, const COUNTER& u) {
        return in_field_box(u) && mobile(u) && enemy_corps(nation, unit, u);
    });
}

int count_enemy_mobile_fleets(int nation, int area)
{
    return count_units_in(area, [nation](int unit, const COUNTER& u) {
        // Unlike enemy_corps, an unlent fleet is an enemy when the war stands in either direction.
        if (!is_kind(unit, UNIT_KIND_FLEET) || !mobile(u)) return false;
        return lent(u) ? broad_war(nation, u.lender) : at_war_either_way(nation, u.nation);
    });
}

int count_friendly_mobile_corps(int nation, int area)
{
    return sum_in(area, [nation](int unit, const COUNTER& u) {
        if (!regular_corps(unit) || !mobile(u)) return 0;
        // Two separate terms, so one corps can add 2: a corps of the nation lent by an ally passes
        // belongs_to and, through its lender, allied_to. The result can therefore exceed the
        // number of corps.
        return (belongs_to(u, nation) ? 1 : 0) + (allied_to(nation, u) ? 1 : 0);
    });
}

int count_nation_mobile_corps(int nation, int area)
{
    return count_units_in(area, [nation](int unit, const COUNTER& u) {
        // Compares the nation directly, so corps of nations it controls are left out, which
        // belongs_to would let in.
        return regular_corps(unit) && mobile(u) && u.nation == nation;
    });
}

int count_nation_fleets_in_area(int nation, int area)
{
    return count_units_in(area, [nation](int unit, const COUNTER& u) {
        return is_kind(unit, UNIT_KIND_FLEET) && belongs_to(u, nation);
    });
}

int count_nation_heavy_fleets(int nation, int area)
{
    return count_units_in(area, [nation](int unit, const COUNTER& u) {
        return is_kind(unit, UNIT_KIND_FLEET) && belongs_to(u, nation) && current_factor(u, FACTOR_HEAVY_SHIPS) > 0;
    });
}

int count_plain_corps(int nation, int area)
{
    return count_units_in(area, [nation](int unit, const COUNTER& u) {
        if (!regular_corps(unit) || lent(u) || !belongs_to(u, nation)) return false;
        // Judges by maximum factors, so losses do not change the answer: a corps with a guard
        // maximum of 2 and no guard left is still not plain.
        const bool line = maximum_factor(u, FACTOR_INFANTRY) > 0 || maximum_factor(u, FACTOR_MILITIA) > 0;
        return line && maximum_factor(u, FACTOR_GUARD) == 0 && maximum_factor(u, FACTOR_ARTILLERY) == 0;
    });
}

int count_units_in_box(int area, int box) { return box_unit_count(area, box); }

int count_nation_units_in_box(int nation, int area, int box)
{
    return count_units_in(area, [nation, box](int unit, const COUNTER& u) {
        return u.slot == box && nation_unit_counted(nation, unit, u);
    });
}

int count_field_units_in_box(int nation, int area, int box)
{
    return count_units_in(area, [nation, box](int unit, const COUNTER& u) {
        const bool corps_or_garrison = is_kind(unit, UNIT_KIND_CORPS) || is_kind(unit, UNIT_KIND_GARRISON);
        // Nation -1 has to be let through before belongs_to, which accepts only a valid nation
        // index. Special types are not filtered out here.
        return u.slot == box && corps_or_garrison && (nation == -1 || belongs_to(u, nation));
    });
}

int count_nation_units_all_boxes(int nation, int area, int skip_besieged_box)
{
    int skipped = -1;
    // besieger_city_box tells which city box the besiegers hold, and the other one is skipped:
    // besiegers in AREALOC_CITY_FIRST mean AREALOC_CITY_OPPOSING is left out. For any other answer
    // skipped stays -1, which matches no land box, and all four are counted.
    if (skip_besieged_box != 0 && ainfo.valid_index(area) && ainfo[area].siege == 1) {
        const int besiegers = besieger_city_box(area);
        if (besiegers == AREALOC_CITY_FIRST) skipped = AREALOC_CITY_OPPOSING;
        if (besiegers == AREALOC_CITY_OPPOSING) skipped = AREALOC_CITY_FIRST;
    }
    // count_nation_units_in_box over the four land boxes but the skipped one, in one visit.
    const int total = count_units_in(area, [nation, skipped](int unit, const COUNTER& u) {
        // Relies on the four land boxes having consecutive numbers, with the port and blockade
        // boxes outside the range.
        const bool land_box = u.slot >= AREALOC_FIELD_FIRST && u.slot <= AREALOC_CITY_OPPOSING;
        return land_box && u.slot != skipped && nation_unit_counted(nation, unit, u);
    });
    // action_arg1 is written only when the count is exactly 1 and this walk meets a fitting corps,
    // the last one in unit order winning. Otherwise it keeps its earlier value, so a caller must
    // not read it on the strength of the call alone.
    if (total == 1) {
        int last = -1;
        each_unit_in(area, [&](int unit, const COUNTER& u) {
            if (is_kind(unit, UNIT_KIND_CORPS) && (u.nation == nation || u.lender == nation || belongs_to(u, nation)))
                last = unit;
        });
        if (last >= 0) action_arg1 = last;
    }
    return total;
}

int count_depots_in_area(int nation, int area)
{
    // Without this check area -1 would match the depots that are still unplaced, whose area field
    // holds that number.
    if (!ainfo.valid_index(area)) return 0;
    int n = 0;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (!is_kind(unit, UNIT_KIND_DEPOT) || (nation != -1 && u.nation != nation)) continue;
        const bool standing = u.area == area;
        // A carried depot has LOCATION_ABOARD as its area, so its place comes from the carrier.
        // The carrier must be a used unit before its record is read.
        const bool aboard = u.area == LOCATION_ABOARD && unit_info.used(u.carrier) && unit_info[u.carrier].area == area;
        if (standing || aboard) ++n;
    }
    return n;
}

int sum_box_land_factors(int area, int box)
{
    return sum_in(area, [box](int, const COUNTER& u) {
        // Box -1 stands for both city boxes together, not for the whole area.
        const bool in_box = box == -1 ? in_city_box(u) : u.slot == box;
        return in_box ? land_factors(u) : 0;
    });
}

int sum_box_land_factors_except(int area, int box, int unit)
{
    const int all = sum_box_land_factors(area, box);
    // Only what the sum took in may be taken off, so the unit must stand in this area and pass the
    // same box test as in sum_box_land_factors. With 14 factors in the box and 5 in the unit the
    // result is 9; for a unit elsewhere it stays 14.
    if (!unit_info.used(unit) || unit_info[unit].area != area) return all;
    const COUNTER& u = unit_info[unit];
    const bool in_box = box == -1 ? in_city_box(u) : u.slot == box;
    return in_box ? all - land_factors(u) : all;
}

int sum_own_field_land_factors(int nation, int area)
{
    return sum_in(area, [nation](int unit, const COUNTER& u) {
        return is_kind(unit, UNIT_KIND_CORPS) && in_field_box(u) && belongs_to(u, nation) ? land_factors(u) : 0;
    });
}

int sum_nation_field_land_factors(int nation, int area)
{
    return sum_in(area, [nation](int unit, const COUNTER& u) {
        return is_kind(unit, UNIT_KIND_CORPS) && in_field_box(u) && u.nation == nation ? land_factors(u) : 0;
    });
}

int sum_field_infantry_militia(int nation, int area)
{
    return sum_in(area, [nation](int unit, const COUNTER& u) {
        if (!is_kind(unit, UNIT_KIND_CORPS) || !in_field_box(u) || !belongs_to(u, nation)) return 0;
        return current_factor(u, FACTOR_INFANTRY) + current_factor(u, FACTOR_MILITIA);
    });
}

int sum_own_city_land_factors(int nation, int area)
{
    return sum_in(area, [nation](int, const COUNTER& u) {
        // No test of the kind, so garrisons count here along with corps.
        return in_city_box(u) && belongs_to(u, nation) ? land_factors(u) : 0;
    });
}

int sum_allied_city_land_factors(int nation, int area)
{
    return sum_in(area, [nation](int unit, const COUNTER& u) {
        if (!is_kind(unit, UNIT_KIND_CORPS) || !in_city_box(u)) return 0;
        // Goes by the unit's nation and that nation's controller; a lender plays no part, unlike
        // in allied_to.
        const bool allied = relation_of(nation, u.nation) == RELATION_ALLIED ||
                            relation_of(nation, controlling_power(u.nation)) == RELATION_ALLIED;
        return allied ? land_factors(u) : 0;
    });
}

int sum_nation_factors_in_area(int nation, int area, int naval)
{
    return sum_in(area, [nation, naval](int, const COUNTER& u) {
        if (!belongs_to(u, nation)) return 0;
        // Only naval 1 asks for ships; any other value gives land factors. Heavy ships count once
        // here, not twice as in ship_strength, and transports are left out.
        return naval == 1 ? current_factor(u, FACTOR_HEAVY_SHIPS) + current_factor(u, FACTOR_LIGHT_SHIPS)
                          : land_factors(u);
    });
}

int sum_fleet_factor_type(int nation, int area, int factor_type)
{
    // The type is used directly as an index into the factor table, so it has to be checked before
    // the scan.
    if (factor_type < 0 || factor_type >= FACTOR_TYPE_COUNT) return 0;
    return sum_in(area, [nation, factor_type](int unit, const COUNTER& u) {
        return is_kind(unit, UNIT_KIND_FLEET) && u.nation == nation ? current_factor(u, factor_type) : 0;
    });
}

}  // namespace ardensk
