/*
 * Answers questions about units and carries out the orders that regroup them, working directly on
 * the shared unit and nation tables. For factors, unit_may_take_factors_from tells which units may
 * be paired, open_factor_transfer marks the pair, and remove_emptied_garrison cleans up after the
 * move. The orders report through their return value, where an error line, kOrderUnchanged and
 * kOrderDone must be told apart.
 */
#include "rules/orders/unit_orders.h"

#include <cstdint>

#include "model/areas/sieges.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/queries/rules_library.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_queries.h"
#include "model/units/unplaced_units.h"
#include "rules/areas/area_placement.h"
#include "rules/nations/nation_codes.h"
#include "rules/movement/move_paths.h"
#include "rules/nations/special_units.h"
#include "rules/units/leaders.h"
#include "rules/units/unassign_leader.h"
#include "rules/units/unit_counters.h"

namespace ardensk {

namespace {

constexpr int kErrorNoUnit = 0;
constexpr int kErrorAdmiral = 72;
constexpr int kErrorLeaderRefused = 27;
constexpr int kErrorNothingToTransfer = 53;

// A nation keeps at most three insurrection areas, and picks them only
// while its special rule 6 gives it insurrection units.
constexpr int kMaxInsurrectionAreas = 3;
constexpr int kInsurrectionRule = 6;
// The box a unit boarding a fleet names: the fleet stands for the box.
constexpr int kAboardArea = -2;

// The nation's insurrection slot that holds the area; -1 none.
int insurrection_slot_of(const NATION& n, int area)
{
    // Searching for -1 yields the first free slot, which pick_insurrection_area relies on.
    for (int i = 0; i < kMaxInsurrectionAreas; ++i)
        if (n.insurrection_areas[i] == area) return i;
    return -1;
}

bool lent(const COUNTER& u)
{
    // A creatable state's unit does not count as lent even with a lender recorded, so the loan
    // tests on transfers pass it by.
    return u.lender != -1 && nation_kind_of(u.nation) != NATION_KIND_CREATABLE;
}

// The units' current factors, all types together.
int current_factor_sum(int unit)
{
    int sum = 0;
    for (const auto& factor : unit_info[unit].factors) sum += factor[COUNTER::factor_current];
    return sum;
}

}  // namespace

bool unit_in_besieged_city_box(int unit)
{
    const COUNTER* u = unit_info.find(unit);
    if (u == nullptr || !ainfo.valid_index(u->area)) return false;
    // The unit is besieged only when the besiegers hold the opposite city box; a unit sharing the
    // besiegers' box gives false.
    const int besiegers = besieger_city_box(u->area);
    return (u->slot == AREALOC_CITY_FIRST && besiegers == AREALOC_CITY_OPPOSING) ||
           (u->slot == AREALOC_CITY_OPPOSING && besiegers == AREALOC_CITY_FIRST);
}

bool unit_has_garrison_factors(int unit)
{
    const COUNTER& u = unit_info[unit];
    return u.factors[FACTOR_INFANTRY][COUNTER::factor_current] > 0 || u.factors[FACTOR_MILITIA][COUNTER::factor_current] > 0;
}

int clear_unit_leader(int unit)
{
    if (!unit_info.used(unit)) return kErrorNoUnit;
    if (has_admiral_at_location(unit)) return kErrorAdmiral;
    // Noted before the detachment, because afterwards an empty link alone would not tell a leader
    // who went from one who was never there.
    const bool led = unit_info[unit].leader_link != -1;
    unassign_leader(unit);
    // A refused detachment changes nothing: the unit is halted only when
    // its leader went.
    if (!led || unit_info[unit].leader_link != -1) return kOrderUnchanged;
    unit_info[unit].move_flag = 1;
    mark_unit_changed(unit);
    return kOrderDone;
}

int leader_lent_with(int unit)
{
    const COUNTER* u = unit_info.find(unit);
    if (u == nullptr) return -1;
    return unit_info.used(u->leader_link) && unit_kind(u->leader_link) == UNIT_KIND_LEADER ? u->leader_link : -1;
}

int lend_unit(int unit, int borrower)
{
    if (!unit_info.used(unit) || !nation_info.used(borrower)) return kErrorNoUnit;
    // The leader is looked up before either counter changes, and the -1 of a unit without one is
    // skipped.
    for (int lent : {leader_lent_with(unit), unit}) {
        if (lent == -1) continue;
        COUNTER& u = unit_info[lent];
        // The lender must be set first. Lending from nation 3 to nation 5 gives lender 3 and
        // nation 5; in the other order both would read 5.
        u.lender = u.nation;
        u.nation = static_cast<std::int8_t>(borrower);
        mark_unit_changed(lent);
    }
    return kOrderDone;
}

int pick_insurrection_area(int nation, int area)
{
    if (!nation_info.used(nation) || !ainfo.valid_index(area)) return kErrorNoUnit;
    NATION& n = nation_info[nation];
    if (find_ready_insurrection_unit(nation) != -1) {
        clear_insurrection_areas(nation);
        mark_nation_changed(nation);
        return kInsurrectionUnitsReady;
    }
    // Counting first frees the slots that hold no area, as the count does.
    if (count_insurrection_areas(nation) >= kMaxInsurrectionAreas && insurrection_slot_of(n, area) == -1)
        return kInsurrectionAreasFull;
    // Comes before the toggle, so it applies to removing an area as well as to adding one.
    if (nation_special_rule(nation, kInsurrectionRule) == 0 || ainfo[area].nation != nation ||
        ainfo[area].controller != nation)
        return kInsurrectionAreaNotEligible;
    // With slots {12, -1, 40}, picking 12 gives {-1, -1, 40}, while picking 25 gives {12, 25, 40};
    // after that a pick of 7 is turned away as full, but 25 can still be removed.
    if (const int held = insurrection_slot_of(n, area); held != -1)
        n.insurrection_areas[held] = -1;
    else if (const int free_slot = insurrection_slot_of(n, -1); free_slot != -1)
        n.insurrection_areas[free_slot] = area;
    mark_nation_changed(nation);
    return kOrderDone;
}

int attach_leader_to_unit(int unit, int leader)
{
    if (!unit_info.used(unit) || attach_leader_order(unit, leader) == 0) return kErrorLeaderRefused;
    unit_info[unit].move_flag = 1;
    return kOrderDone;
}

int load_unit_onto_fleet(int unit, int fleet)
{
    const int result = move_unit_step(unit, kAboardArea, fleet);
    // Here -1 is the step's success; any other value is its error line and goes back unchanged,
    // with nothing marked.
    if (result != -1) return result;
    mark_unit_changed(unit);
    mark_unit_changed(fleet);
    return kOrderDone;
}

bool unit_may_take_factors_from(int unit, int source)
{
    if (!unit_info.used(unit) || !unit_info.used(source) || unit == source || unit_kind(unit) == UNIT_KIND_LEADER)
        return false;
    const COUNTER& a = unit_info[unit];
    const COUNTER& b = unit_info[source];
    if (a.nation != b.nation) return false;
    // Walks the special types as a consecutive range, so their numbering matters. Only the
    // receiving unit is tested; the source may be irregular.
    for (int special = SPECIAL_COSSACK; special <= SPECIAL_INSURRECTION; ++special)
        if (unit_has_special_type(unit, special) == 1) return false;
    // Both units already share a nation. For a nation 5 that is not creatable, lenders 3 and 3
    // agree, while 3 and none, or 3 and 4, are refused; for a creatable nation the three tests do
    // not apply.
    if (lent(a) && a.lender != b.nation && a.lender != b.lender) return false;
    if (lent(b) && b.lender != a.nation && b.lender != a.lender) return false;
    if (lent(a) && b.lender != -1 && a.lender != b.lender) return false;
    return true;
}

int open_factor_transfer(int source, int unit)
{
    // The source comes first here, the reverse of unit_may_take_factors_from. The sum covers both
    // units, so an empty source beside a unit with 3 factors still opens.
    if (!unit_info.used(source) || !unit_info.used(unit) || source == unit ||
        current_factor_sum(source) + current_factor_sum(unit) == 0)
        return kErrorNothingToTransfer;
    mark_unit_changed(source);
    mark_unit_changed(unit);
    return kOrderDone;
}

int remove_emptied_garrison(int unit)
{
    // unit_is_empty answers -1 for a unit that still has strength, so that value means the
    // garrison stays.
    if (!unit_info.used(unit) || unit_kind(unit) != UNIT_KIND_GARRISON || unit_is_empty(unit) == -1)
        return kOrderUnchanged;
    // The box is cleared while the counter still holds its area and slot; once deleted, it could
    // not be relied on to name them.
    remove_from_area(unit_info[unit].area, unit_info[unit].slot, unit);
    delete_unit_counter(unit);
    return kOrderDone;
}

}  // namespace ardensk
