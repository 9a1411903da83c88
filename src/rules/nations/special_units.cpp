/*
 * Brings special units back into play and keeps a nation's insurrection areas.
 * release_special_units runs the Freikorps, feudal and Cossack steps in turn, each scanning the
 * unit table for units that may become ready to place. A unit's area and slot hold its state, and
 * make_ready_to_place takes it out of its old list before changing them. cossack_levy_available
 * works out the quota that levy_cossacks hands out. The insurrection functions share three slots
 * in the nation record, where -1 means free, and report a slot to callers as 33 to 35.
 */
#include "rules/nations/special_units.h"

#include "model/areas/area_enemy_sums.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/queries/rules_library.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_queries.h"
#include "rules/areas/area_placement.h"
#include "rules/nations/nation_codes.h"
#include "rules/supply/unit_supply.h"
#include "rules/units/factor_operations.h"
#include "rules/units/special_unit_areas.h"

namespace ardensk {

namespace {

constexpr int kFirstInsurrectionSlot = 33;
constexpr int kInsurrectionSlots = 3;
constexpr int kCossackRule = 3;
constexpr int kFeudalRule = 5;
constexpr int kDecember = 11;
constexpr int kRetreatOrders = 10;  ///< COUNTER.standing_orders: retreat rather than stand

// A 0 read from the data stands for a free slot.
void free_zero_insurrection_slots(int nation)
{
    for (int& area : nation_info[nation].insurrection_areas)
        if (area == 0) area = -1;
}

bool is_major_with_rule(int nation, int rule)
{
    return nation_kind_of(nation) == NATION_KIND_MAJOR && nation_special_rule(nation, rule) != 0;
}

bool of_nation_and_type(int unit, int nation, int special_type)
{
    return unit_info[unit].nation == nation && unit_has_special_type(unit, special_type) == 1;
}

// The unit waits off the map ready to be placed (area -1). A unit standing
// on the map leaves its box list first, so that no list keeps a unit that
// is not there; one aboard a carrier leaves the carrier's cargo.
void make_ready_to_place(int unit)
{
    COUNTER& u = unit_info[unit];
    // Needs the old area and slot, so it must run before both are overwritten.
    if (ainfo.valid_index(u.area) || u.area == LOCATION_ABOARD) (void)remove_from_area(u.area, u.slot, unit);
    u.area = LOCATION_UNPLACED;
    u.slot = LOCATION_UNPLACED;
    mark_unit_changed(unit);
}

void return_to_force_pool(int unit)
{
    COUNTER& u = unit_info[unit];
    u.area = LOCATION_FORCE_POOL;
    u.slot = LOCATION_FORCE_POOL;
    mark_unit_changed(unit);
}

// Freikorps in the force pool come back while no enemy stands in the
// nation's capital.
void release_freikorps(int nation)
{
    const int capital = nation_info[nation].capital_area;
    // A nation without a valid capital is not held back.
    if (ainfo.valid_index(capital) && area_has_enemy_of(nation, capital) != 0) return;
    for (int unit : unit_info.used_indices()) {
        if (!of_nation_and_type(unit, nation, SPECIAL_FREIKORPS) || unit_info[unit].area != LOCATION_FORCE_POOL) continue;
        make_ready_to_place(unit);
        unit_info[unit].standing_orders = kRetreatOrders;
    }
}

// Feudal units off the map whose home admits them come back: refilled in
// December, otherwise only when they still have factors. True when one came.
bool release_feudal_units(int nation)
{
    if (!is_major_with_rule(nation, kFeudalRule)) return false;
    const bool december = game_state.month == kDecember;
    bool changed = false;
    for (int unit : unit_info.used_indices()) {
        const int area = unit_info[unit].area;
        if (!of_nation_and_type(unit, nation, SPECIAL_FEUDAL) || area >= 0 || area == LOCATION_ABOARD) continue;
        if (special_unit_home_available(unit) != 1) continue;
        // unit_is_empty answers -1 for a unit that still has factors; outside December an empty
        // unit stays where it is.
        if (!december && unit_is_empty(unit) != -1) continue;
        // A unit already waiting to be placed is refilled in December but does not count as a
        // change.
        changed = changed || area != LOCATION_UNPLACED;
        make_ready_to_place(unit);
        if (december) refill_unit_factors(unit);
    }
    return changed;
}

// As many Cossack units ready to be placed as the levy allows, in unit
// order; those beyond it go back to the force pool. Nothing when the levy
// allows none. True when one changed its place.
bool levy_cossacks(int nation)
{
    if (!is_major_with_rule(nation, kCossackRule)) return false;
    int levy = cossack_levy_available(nation);
    if (levy <= 0) return false;
    bool changed = false;
    for (int unit : unit_info.used_indices()) {
        if (!of_nation_and_type(unit, nation, SPECIAL_COSSACK)) continue;
        const int area = unit_info[unit].area;
        // Waiting units use up the levy too; those on the map were already subtracted from it.
        // With a levy of 2 and three units that are waiting, in the pool and waiting, in that
        // order, the first two take it and the third goes back to the pool.
        if (area == LOCATION_UNPLACED && levy <= 0) {
            return_to_force_pool(unit);
            changed = true;
        } else if (area == LOCATION_UNPLACED) {
            --levy;
        } else if (area == LOCATION_FORCE_POOL && levy > 0) {
            make_ready_to_place(unit);
            unit_info[unit].standing_orders = kRetreatOrders;
            --levy;
            changed = true;
        }
    }
    return changed;
}

}  // namespace

int find_insurrection_area(int nation, int area)
{
    if (!nation_info.valid_index(nation)) return -1;
    const NATION& n = nation_info[nation];
    // Since -1 marks a free slot, a query for area -1 must not match one.
    for (int i = 0; i < kInsurrectionSlots; ++i)
        if (n.insurrection_areas[i] == area && area != -1) return kFirstInsurrectionSlot + i;
    return -1;
}

// Besides counting, this rewrites zero slots as -1 in the stored record.
int count_insurrection_areas(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    free_zero_insurrection_slots(nation);
    int count = 0;
    for (int area : nation_info[nation].insurrection_areas)
        if (area >= 0) ++count;
    return count;
}

int toggle_insurrection_area(int nation, int area)
{
    if (!nation_info.valid_index(nation) || !ainfo.valid_index(area)) return -1;
    free_zero_insurrection_slots(nation);
    int* slots = nation_info[nation].insurrection_areas;
    int found = -1;
    int free = -1;
    // The scan does not stop early, so free ends as the last free slot: on an empty list area 40
    // goes into slot 2 and 35 is returned. Toggling 40 again frees the slot and also returns 35,
    // so the result does not tell on from off. With three other areas held, nothing changes.
    for (int i = 0; i < kInsurrectionSlots; ++i) {
        if (slots[i] == area) found = i;
        if (slots[i] == -1) free = i;
    }
    const int slot = found != -1 ? found : free;
    if (slot == -1) return -1;
    slots[slot] = found != -1 ? -1 : area;
    mark_nation_changed(nation);
    return kFirstInsurrectionSlot + slot;
}

int clear_insurrection_areas(int nation)
{
    if (!nation_info.valid_index(nation)) return nation;
    NATION& n = nation_info[nation];
    for (int i = 0; i < kInsurrectionSlots; ++i) {
        n.insurrection_areas[i] = -1;
        n.insurrection_extra[i] = -1;
    }
    return nation;
}

void return_off_map_units(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    for (int unit : unit_info.used_indices()) {
        COUNTER& u = unit_info[unit];
        if (u.nation != nation || u.area != LOCATION_FORCE_POOL || !unit_has_special_type(unit, SPECIAL_INSURRECTION))
            continue;
        // One infantry or militia factor is enough to come back; a unit with neither stays in the
        // pool.
        if (u.factors[FACTOR_INFANTRY][COUNTER::factor_current] <= 0 &&
            u.factors[FACTOR_MILITIA][COUNTER::factor_current] <= 0)
            continue;
        u.area = LOCATION_UNPLACED;
        mark_unit_changed(unit);
    }
    clear_insurrection_areas(nation);
    mark_nation_changed(nation);
}

int guerrilla_target_enemy(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    int partner = -1;
    int code = 0;
    (void)political_status(nation, partner, code);
    // A conquered nation also counts its conqueror's enemies, so the result can be a nation it is
    // not itself at war with.
    const int conqueror = code == RELATION_CONQUERED ? partner : -1;
    for (int i = 0; i < kNationCount; ++i) {
        if (!at_war(nation, i) && !(conqueror >= 0 && at_war(conqueror, i))) continue;
        if (enemy_corps_in_territory(nation, i) != -1) return i;
    }
    return -1;
}

int cossack_levy_available(int nation)
{
    if (!is_major_with_rule(nation, kCossackRule)) return 0;
    bool listed[kProvinceCount] = {};
    int on_map = 0;
    for (int u : unit_info.used_indices()) {
        const COUNTER& unit = unit_info[u];
        if (unit.nation != nation || !unit_has_special_type(u, SPECIAL_COSSACK)) continue;
        // A province listed by several Cossack units counts once, and entries outside the province
        // range are ignored.
        for (int p : unit.home_provinces)
            if (p >= 0 && p < kProvinceCount) listed[p] = true;
        if (ainfo.valid_index(unit.area)) ++on_map;
    }
    int controlled = 0;
    for (int p = 0; p < kProvinceCount; ++p)
        if (listed[p] && province_info.used(p) && province_info[p].controller == nation) ++controlled;
    // Three controlled provinces count as 6 while such an enemy is found; with 4 units on the map
    // the levy is 2. Without the enemy it is 3 - 4 = -1, which levy_cossacks treats as none.
    if (guerrilla_target_enemy(nation) >= 0) controlled *= 2;
    return controlled - on_map;
}

void return_special_units(int nation)
{
    if (!is_major_with_rule(nation, kFeudalRule)) return;
    for (int unit : unit_info.used_indices()) {
        if (!of_nation_and_type(unit, nation, SPECIAL_FEUDAL)) continue;
        // The unit's place is not tested, so one standing on the map is lifted off and refilled as
        // well, in any month.
        if (special_unit_home_available(unit) != 1 || unit_is_empty(unit) != -1) continue;
        make_ready_to_place(unit);
        refill_unit_factors(unit);
    }
}

int release_special_units(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    if (game_state.month == kDecember) (void)refill_insurrection_units(nation);
    release_freikorps(nation);
    // Each step gets its own variable so that a change in the first does not skip the second; the
    // Freikorps step does not affect the result.
    const bool feudal = release_feudal_units(nation);
    const bool cossacks = levy_cossacks(nation);
    return feudal || cossacks ? 1 : 0;
}

}  // namespace ardensk
