/*
 * Answers questions about units: hostility, siege, size, supply, emptiness and whether a nation
 * may move them. Several questions that depend on a unit's place first go through placed_unit,
 * which gives nothing for a unit outside a valid area. Questions about a box or an area run a
 * small test over the units there through the shared scan helpers. The result codes differ between
 * functions, and a no may be 0 or -1, so callers must compare with the exact value.
 */
#include "model/units/unit_queries.h"

#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/port_blockades.h"
#include "model/areas/sieges.h"
#include "model/queries/carrier_queries.h"
#include "model/tables/game_definition_file.h"

namespace ardensk {

using namespace area_scan;

namespace {

// Holders whose loans never make a unit hostile through its lender.
bool loans_ignored_for(int nation) { return nation == 76 || nation == 77; }

// The side a nation fights on for hostility: a valid free state fights for
// its controlling power.
int hostility_side(int nation)
{
    // Major powers and nations without valid free-state standing fight for themselves.
    return !is_major_power(nation) && free_state_status(nation) == 1 ? controlling_power(nation) : nation;
}

const COUNTER* placed_unit(int unit)
{
    const COUNTER* u = unit_info.find(unit);
    return u != nullptr && ainfo.valid_index(u->area) ? u : nullptr;
}

int sum_current(const COUNTER& u, int first, int last)
{
    int sum = 0;
    // The types are walked by number, so the order of the factor enum decides which ones a range
    // such as guard to artillery takes in.
    for (int t = first; t <= last; ++t) sum += current_factor(u, t);
    return sum;
}

int garrison_strength(const COUNTER& u)
{
    return current_factor(u, FACTOR_INFANTRY) + current_factor(u, FACTOR_MILITIA);
}

bool carries_depot(const COUNTER& u)
{
    for (int i = 0; i < kCargoEntries; ++i) {
        if (unit_is_kind(u.cargo[i], UNIT_KIND_DEPOT)) return true;
    }
    return false;
}

bool regular_corps(int unit) { return unit_is_kind(unit, UNIT_KIND_CORPS) && !is_special(unit); }

template <typename Found>
bool any_unit_at(int area, int box, Found found)
{
    return first_unit_in(area, [&](int, const COUNTER& u) { return u.slot == box && found(u); }) >= 0;
}

int phase_type_now()
{
    return phase_defs.valid_index(game_state.phase) ? phase_defs[game_state.phase].type : -1;
}

}  // namespace

int unit_is_hostile(int nation, int unit, int enemy)
{
    if (!unit_info.used(unit)) return -1;
    const COUNTER& u = unit_info[unit];
    if (u.nation == nation) return 1;
    if (at_war(hostility_side(u.nation), enemy)) return 1;
    // A unit whose holder is at peace with the enemy is still hostile when the side of its lender
    // is at war with it.
    if (lent(u) && !loans_ignored_for(u.nation) && at_war(hostility_side(u.lender), enemy)) return 1;
    return find_enemy_cargo_nation(u.nation, enemy, u.area) != -1 ? 1 : -1;
}

int get_unit_area_if_enemy(int unit)
{
    const COUNTER* u = placed_unit(unit);
    if (u == nullptr) return -1;
    const int area = u->area;
    const int home = ainfo[area].nation;
    // Only areas whose home nation is neither a major power nor one of the two special holders can
    // give a result.
    if (!nation_info.valid_index(home) || is_major_power(home) || loans_ignored_for(home)) return -1;
    const int side = is_major_power(u->nation) ? static_cast<int>(u->nation) : controlling_power(u->nation);
    if (!at_war(side, home)) return -1;
    // A count of 1 still gives the area; a count of 2 gives -1.
    return count_nation_units_all_boxes(side, area, 0) <= 1 ? area : -1;
}

int location_free_of_battle(int area, int box)
{
    const bool busy = any_unit_at(area, box, [](const COUNTER& u) {
        return u.battle_state == 1 || u.battle_state == 2 || u.move_flag == 1;
    });
    return busy ? -1 : 1;
}

int location_has_engaged_unit(int area, int box)
{
    return any_unit_at(area, box, [](const COUNTER& u) { return u.battle_state == 1; }) ? 1 : 0;
}

int location_has_foraged_unit(int area, int box)
{
    return any_unit_at(area, box, [](const COUNTER& u) {
               return (u.supply_state == 2 || u.supply_state == 3) && u.forage_flag == 1;
           })
               ? 1
               : 0;
}

int units_can_meet(int unit_a, int unit_b)
{
    const COUNTER* a = placed_unit(unit_a);
    const COUNTER* b = placed_unit(unit_b);
    if (a == nullptr || b == nullptr || a->area != b->area) return -1;
    const int area = a->area;
    // Units in areas 0 and 2 never meet, even when they share a box.
    if (area == 0 || area == 2) return -1;
    if (ainfo[area].siege == 0) return 1;
    return besieger_city_box(area) == a->slot ? -1 : 1;
}

int unit_is_besieged(int unit)
{
    const COUNTER* u = placed_unit(unit);
    if (u == nullptr || ainfo[u->area].siege == 0) return 0;
    const int besiegers = besieger_city_box(u->area);
    // The besiegers hold one of the two city boxes, and a unit is besieged when it stands in the
    // other. A unit elsewhere in the area is not, although the siege is on.
    const bool facing = (u->slot == AREALOC_CITY_FIRST && besiegers == AREALOC_CITY_OPPOSING) ||
                        (u->slot == AREALOC_CITY_OPPOSING && besiegers == AREALOC_CITY_FIRST);
    return facing ? 1 : 0;
}

int get_unit_size_class(int unit)
{
    if (unit_is_kind(unit, UNIT_KIND_FLEET)) return 3;
    if (!regular_corps(unit)) return 1;
    // A regular corps with 20 land factors is size 2, and one with 21 is size 3. Special corps and
    // the smaller counters have already left with 1.
    return land_factors(unit_info[unit]) <= 20 ? 2 : 3;
}

int is_cavalry_corps(int unit)
{
    const COUNTER* u = unit_info.find(unit);
    if (u == nullptr || maximum_factor(*u, FACTOR_CAVALRY) == 0) return 0;
    // Maxima are read, not current factors, so a cavalry corps that has lost all its factors still
    // counts as one.
    for (int t : {FACTOR_GUARD, FACTOR_INFANTRY, FACTOR_MILITIA, FACTOR_ARTILLERY})
        if (maximum_factor(*u, t) != 0) return 0;
    return 1;
}

int get_spare_factor_type(int unit)
{
    const COUNTER* u = unit_info.find(unit);
    if (u == nullptr || unit_has_special_type(unit, SPECIAL_FEUDAL)) return -1;
    for (int kind : {UNIT_KIND_GARRISON, UNIT_KIND_LEADER, UNIT_KIND_DEPOT})
        if (unit_is_kind(unit, kind)) return -1;
    // Nothing can be spared while the sum of enemy factors in the city is above 0.
    if (sum_enemy_city_factors(u->nation, u->area) > 0) return -1;
    // More than 1 is asked so that a factor of the type stays behind. Infantry 1 and militia 3
    // give militia, while 1 and 1 give -1 although the unit holds two factors.
    if (current_factor(*u, FACTOR_INFANTRY) > 1) return FACTOR_INFANTRY;
    if (current_factor(*u, FACTOR_MILITIA) > 1) return FACTOR_MILITIA;
    return -1;
}

int count_regular_corps_in_area(int nation, int area)
{
    const int besieger = city_besieger(area);
    // The power controlling the besieger counts as besieging too.
    const bool besieging = besieger != -1 && (nation == besieger || nation == controlling_power(besieger));
    const int besiegers_box = besieging ? besieger_city_box(area) : -1;
    return count_units_in(area, [&](int unit, const COUNTER& u) {
        if (in_field_box(u)) return regular_corps(unit);
        if (!in_city_box(u)) return false;
        // For a besieging nation only the besiegers' box of the city counts, not the box under
        // siege. Field boxes were settled above and count either way.
        if (besieging) return u.slot == besiegers_box && unit_is_kind(unit, UNIT_KIND_CORPS);
        return regular_corps(unit);
    });
}

int count_unsupplied_corps(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    int n = 0;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        // A negative area leaves the corps out, whatever its supply state says.
        if (u.area >= 0 && regular_corps(unit) && belongs_to(u, nation) && u.supply_state == -1) ++n;
    }
    return n;
}

int get_garrison_orders(int area)
{
    const int garrison = first_unit_in(area, [](int unit, const COUNTER&) {
        return unit_is_kind(unit, UNIT_KIND_GARRISON);
    });
    // 8 is the answer when no garrison stands in the area; with several, the first one found
    // decides.
    return garrison < 0 ? 8 : unit_info[garrison].standing_orders;
}

int valid_unit_box(int box)
{
    const bool standing_box = (box >= 0 && box <= AREALOC_BLOCKADE) || (box >= 7 && box <= 11);
    // Box 0 is valid and comes back as 0, so a caller must compare with -1 and not test for zero.
    return standing_box ? box : -1;
}

int unit_control_state(int nation, int unit)
{
    const COUNTER* u = unit_info.find(unit);
    if (u == nullptr) return 0;
    const bool fleet = unit_is_kind(unit, UNIT_KIND_FLEET);
    if (u->nation != nation && relation_of(u->nation, nation) != RELATION_FREE_STATE && !fleet) return 0;
    if (u->movement_points <= 0) return 1;
    const int phase = phase_type_now();
    // The answer 3 needs movement points and the phase that belongs to the unit's kind. A leader,
    // depot or garrison matches neither case and gets 1 at most.
    const bool may_move = (fleet && phase == PHASE_NAVAL_MOVE) ||
                          (unit_is_kind(unit, UNIT_KIND_CORPS) && phase == PHASE_LAND_MOVE);
    return may_move ? 3 : 1;
}

int count_friendly_units_at(int area, int /*ignored*/, int nation)
{
    if (area == 0) return 0;
    return count_units_in(area, [nation](int, const COUNTER& u) {
        // Conquest and alliance are read from the nation towards the holder, a free state from the
        // holder towards the nation; swapping the arguments would ask a different question.
        const int held = relation_of(nation, u.nation);
        return u.nation == nation || held == RELATION_CONQUERED || held == RELATION_ALLIED ||
               relation_of(u.nation, nation) == RELATION_FREE_STATE;
    });
}

int get_blockading_nation(int fleet)
{
    const COUNTER* u = placed_unit(fleet);
    if (u == nullptr || !unit_is_kind(fleet, UNIT_KIND_FLEET)) return -1;
    const int area = u->area;
    const int c = port_blockader(area);
    if (c == -1 || u->slot != AREALOC_PORT) return -1;
    // Equal strength is enough to keep the blockade: 12 against 12 goes on to the war test, 11
    // against 12 gives -1.
    if (nation_naval_strength(c, area) < enemy_naval_strength(c, area)) return -1;
    // A borrowed fleet is blockaded as well when only its lender is at war with the blockader.
    return at_war(u->nation, c) || (lent(*u) && at_war(u->lender, c)) ? c : -1;
}

int unit_is_empty(int unit)
{
    if (!unit_info.used(unit)) return -1;
    const COUNTER& u = unit_info[unit];
    switch (unit_kind(unit)) {
    case UNIT_KIND_GARRISON:
        // A yes is the unit's own number, so callers compare with -1. Unlike corps and fleets, a
        // garrison is judged even while it is unplaced.
        return garrison_strength(u) <= 0 ? unit : -1;
    case UNIT_KIND_CORPS:
        return u.area != LOCATION_UNPLACED && sum_current(u, FACTOR_GUARD, FACTOR_ARTILLERY) == 0 ? unit : -1;
    case UNIT_KIND_FLEET:
        return u.area != LOCATION_UNPLACED && sum_current(u, FACTOR_HEAVY_SHIPS, FACTOR_TRANSPORTS) == 0 ? unit : -1;
    default:
        return -1;
    }
}

int unit_has_no_strength(int unit)
{
    if (!unit_info.used(unit)) return -1;
    const COUNTER& u = unit_info[unit];
    if (u.area == LOCATION_UNPLACED) return -1;
    const int kind = unit_kind(unit);
    if (kind == UNIT_KIND_LEADER) return 1;
    // Infantry and militia alone decide here: a garrison left with 3 cavalry and neither of those
    // has no strength, although the full sum below would be 3.
    if ((kind == UNIT_KIND_DEPOT || kind == UNIT_KIND_GARRISON) && garrison_strength(u) <= 0) return 1;
    if (sum_current(u, 0, FACTOR_TYPE_COUNT - 1) <= 0) return 1;
    // Reached only by a fleet that still has factors; a depot in any cargo entry makes it answer 1
    // all the same.
    if (kind == UNIT_KIND_FLEET && carries_depot(u)) return 1;
    return -1;
}

}  // namespace ardensk
