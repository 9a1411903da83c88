/*
 * Answers questions about area boxes from two sources: the unit lists in the area record, and the
 * area and slot in each unit's own record. enemy_faces_box and box_majority_nation read the lists,
 * while the garrison search, the box count and find_nation_unit_at scan the unit table. Code that
 * moves a unit must therefore update both, or the answers will disagree. The predicates in the
 * unnamed namespace serve enemy_faces_box, which chooses among them by box number.
 */
#include "model/areas/box_queries.h"

#include "model/areas/area_record.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"

namespace ardensk {

namespace {

bool is_cossack_freikorps_or_guerrilla(int unit)
{
    return unit_has_special_type(unit, SPECIAL_COSSACK) || unit_has_special_type(unit, SPECIAL_FREIKORPS) ||
           unit_has_special_type(unit, SPECIAL_GUERRILLA);
}

// A unit in the land box opposite counts as an enemy of the nation.
bool land_enemy(int nation, const COUNTER& u, int unit, int asked_box)
{
    if (u.nation == nation || !at_war(u.nation, nation)) return false;
    // The special types are passed over only when a field box is asked about; from a city box they
    // count like other units.
    if ((asked_box == AREALOC_FIELD_FIRST || asked_box == AREALOC_FIELD_OPPOSING) &&
        is_cossack_freikorps_or_guerrilla(unit))
        return false;
    // A lender that is no major power, or is the unit's own nation, is ignored. Otherwise both
    // must be at war with the nation: an enemy's corps lent by a neutral major is no enemy.
    const int lender = u.lender;
    if (lender == -1 || !is_major_power(lender) || lender == u.nation) return true;
    return at_war(lender, nation);
}

// A fleet in the port box pair acts for its lender when it has one.
bool naval_enemy(int nation, const COUNTER& u, int unit)
{
    // The lender replaces the owner completely here, whereas on land the owner must be at war too.
    const int acting = u.lender != -1 ? u.lender : u.nation;
    return acting != nation && at_war(acting, nation) && !is_cossack_freikorps_or_guerrilla(unit);
}

// The nation sees a Cossack, Freikorps or guerrilla of a nation it is at
// war with (and, when lent, whose lender it is at war with too).
bool special_enemy(int nation, const COUNTER& u, int unit)
{
    if (!is_cossack_freikorps_or_guerrilla(unit) || !at_war(nation, u.nation)) return false;
    return u.lender == -1 || at_war(nation, u.lender);
}

}  // namespace

int opposite_box(int box)
{
    switch (box) {
    case AREALOC_FIELD_FIRST: return AREALOC_FIELD_OPPOSING;
    case AREALOC_FIELD_OPPOSING: return AREALOC_FIELD_FIRST;
    case AREALOC_CITY_FIRST: return AREALOC_CITY_OPPOSING;
    case AREALOC_CITY_OPPOSING: return AREALOC_CITY_FIRST;
    case AREALOC_PORT: return AREALOC_BLOCKADE;
    case AREALOC_BLOCKADE: return AREALOC_PORT;
    default: return -1;
    }
}

int enemy_faces_box(int nation, int area, int box, int count_special)
{
    // Comes before the box and area checks, so a negative nation gets 1 even for a place that does
    // not exist.
    if (nation < 0) return 1;
    const int facing = opposite_box(box);
    if (facing < 0 || !ainfo.valid_index(area)) return 0;
    const AINFO& a = ainfo[area];
    for (int i = 0; i < AREALOC_BOX_CAPACITY; ++i) {
        const int unit = a.loc_units[facing][i];
        // An unused entry is skipped rather than taken as the end of the list, so gaps do no harm.
        if (!unit_info.used(unit)) continue;
        const COUNTER& u = unit_info[unit];
        // Boxes 0 to 3 are land; 4 and 5, the port pair, follow the naval rule.
        const bool enemy = box <= AREALOC_CITY_OPPOSING ? land_enemy(nation, u, unit, box) : naval_enemy(nation, u, unit);
        // special_enemy brings back the units that the other two tests drop for their special
        // type.
        if (enemy || (count_special != 0 && special_enemy(nation, u, unit))) return 1;
    }
    return 0;
}

int find_nation_garrison_in_area(int nation, int area)
{
    if (!ainfo.valid_index(area)) return -1;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.area != area || !unit_is_kind(unit, UNIT_KIND_GARRISON)) continue;
        // The order of the tests matters only for nation -1, which is accepted before any relation
        // is read for it.
        if (nation == -1 || u.nation == nation || controlling_power(u.nation) == nation ||
            relation_of(nation, u.nation) == RELATION_CONQUERED)
            return unit;
    }
    return -1;
}

int box_unit_count(int area, int box)
{
    if (!ainfo.valid_index(area)) return 0;
    int count = 0;
    for (int unit : unit_info.used_indices())
        if (unit_info[unit].area == area && unit_info[unit].slot == box) ++count;
    return count;
}

int box_majority_nation(int area, int box)
{
    if (!ainfo.valid_index(area) || box < 0 || box >= AREALOC_BOX_COUNT) return -1;
    int tally[kNationCount] = {};
    for (int unit : ainfo[area].loc_units[box]) {
        if (!unit_info.used(unit)) continue;
        const int kind = unit_kind(unit);
        if (kind == UNIT_KIND_LEADER || kind == UNIT_KIND_DEPOT) continue;
        const int n = unit_info[unit].nation;
        // The check keeps a nation number outside the table from writing past the tally array.
        if (nation_info.valid_index(n)) ++tally[n];
    }
    int best = -1;
    // The strict comparison keeps the lower number on a tie: if nations 2 and 5 both have three
    // units, 2 stays.
    for (int n = 0; n < kNationCount; ++n)
        if (tally[n] > 0 && (best < 0 || tally[n] > tally[best])) best = n;
    return best;
}

int find_nation_unit_at(int nation, int area, int box)
{
    if (!nation_info.valid_index(nation) || !ainfo.used(area) || box < 0 || box >= AREALOC_BOX_COUNT) return -1;
    // In unit-number order, not the order the units came into the box, so
    // that every seat picks the same lead unit.
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.area != area || u.slot != box) continue;
        if (u.nation == nation || relation_of(nation, u.nation) == RELATION_FREE_STATE) return unit;
    }
    return -1;
}

}  // namespace ardensk
