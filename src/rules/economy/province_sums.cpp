/*
 * Adds up what provinces yield to a nation and what its units cost. Income and manpower share one
 * test for whether a province pays, and that test is no pure read: it resolves who holds the
 * deciding capital, may post a headline and may hand a conquered owner's province to the nation.
 * The remaining sums go by the stored owner, controller and unit fields and change no record.
 */
#include "rules/economy/province_sums.h"

#include <cstdlib>

#include "model/areas/area_scan.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/areas/area_control.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {
namespace {

constexpr int kFleetAtSeaCost = 5;
constexpr int kDominanceStep = 5;
constexpr int kFirstLentPayer = 76;
constexpr int kSecondLentPayer = 77;

// The holder of an area as the control rules resolve it; their message
// becomes a headline.
int resolved_holder(int area)
{
    // The buffer is shared, so it is emptied first; otherwise a text left by an earlier call would
    // be posted as if this area had caused it.
    message_buffer[0] = '\0';
    const int holder = resolve_area_control(area);
    if (message_buffer[0] != '\0') add_headline(message_buffer);
    return holder;
}

// The province pays the nation: it controls it or holds its owner
// conquered, and the nation (or its controlling power) holds the capital
// that decides it. A conquered owner's province passes to the nation.
bool province_pays(int nation, int p)
{
    PROVINCE& province = province_info[p];
    const int owner = province.owner;
    const bool conquered_owner = relation_of(owner, nation) == RELATION_CONQUERED;
    if (province.controller != nation && !conquered_owner) return false;
    // A major's province is decided by the province's own capital area, a minor's by the capital
    // of the owning nation. With -1 there is nothing to hold, and the nation passes as holder.
    const int deciding = is_major_power(owner) ? province.capital_area
                                               : (nation_info.valid_index(owner) ? nation_info[owner].capital_area : -1);
    const int holder = deciding == -1 ? nation : resolved_holder(deciding);
    if (holder != nation && holder != controlling_power(nation)) return false;
    // Control changes hands only after the capital test has passed. A later call then finds the
    // nation as controller and has nothing more to change.
    if (conquered_owner && province.controller != nation) {
        province.controller = nation;
        mark_province_changed(p);
    }
    return true;
}

int dominance_term(int nation)
{
    if (nation < 0 || nation >= kMajorPowerCount) return 0;
    const int level = nation_info[nation].dominance;
    if (level != 1 && level != 2) return 0;
    const int amount = level * kDominanceStep;
    return nation == MAJOR_FRANCE || nation == MAJOR_GREAT_BRITAIN ? -amount : amount;
}

bool capital_lost_to_enemy(int nation)
{
    const int capital = nation_info[nation].capital_area;
    if (capital < 0) return false;
    const int holder = resolved_holder(capital);
    // Holding alone is not enough: a neutral or allied holder does not count, and a capital under
    // siege still lets the nation earn.
    return holder != nation && at_war(nation, holder) && ainfo.used(capital) && ainfo[capital].siege == 0;
}

// A unit on loan is charged to its lender instead of its owner. For 76 and 77 the owner is charged
// as well, so a unit of 76 lent by nation 3 enters both sums.
bool pays_for(int nation, const COUNTER& u)
{
    if (u.nation == nation && u.lender == -1) return true;
    if (u.lender == nation) return true;
    return (nation == kFirstLentPayer || nation == kSecondLentPayer) && u.nation == nation;
}

bool maintained_place(int area)
{
    // Areas on the map are 0 and up; of the negative codes only these two cost upkeep, so fleets
    // out on piracy or units in the pool are free.
    return area >= 0 || area == LOCATION_ANTI_PIRACY || area == LOCATION_ABOARD;
}

int maintenance_of(int unit)
{
    const COUNTER& u = unit_info[unit];
    // The `used` test comes first because a fleet on anti-piracy duty has a negative area code
    // that must not index the table; such a fleet costs 1.
    if (unit_is_kind(unit, UNIT_KIND_FLEET)) return ainfo.used(u.area) && ainfo[u.area].is_sea != 0 ? kFleetAtSeaCost : 1;
    if (!unit_is_kind(unit, UNIT_KIND_CORPS) && !unit_is_kind(unit, UNIT_KIND_DEPOT)) return 0;
    if (u.name[0] == '\0') return 0;
    return area_scan::is_special(unit) ? 0 : 1;
}

}  // namespace

int nation_income(int nation, bool check_capital)
{
    if (!nation_info.valid_index(nation)) return 0;
    // Tested before the loop, so a nation that earns nothing this way also takes over no provinces
    // in this call.
    if (check_capital && capital_lost_to_enemy(nation)) return 0;
    int income = 0;
    for (int p : province_info.used_indices())
        if (province_pays(nation, p)) income += province_info[p].income;
    // There is no floor: France at dominance 2 with provinces worth 7 gets 7 - 10 = -3.
    return income + dominance_term(nation);
}

int nation_manpower(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    int manpower = 0;
    for (int p : province_info.used_indices()) {
        const PROVINCE& province = province_info[p];
        const bool between_majors = is_major_power(province.owner) && is_major_power(province.controller);
        // When owner and controller are both majors, only the owner gets past this line. Skipping
        // before `province_pays` also means that no capital is resolved and no control passes for
        // these provinces.
        if (between_majors && province.owner != nation) continue;
        if (province_pays(nation, p)) manpower += province.manpower;
    }
    return manpower;
}

int unit_maintenance_cost(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    int cost = 0;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (maintained_place(u.area) && pays_for(nation, u)) cost += maintenance_of(unit);
    }
    return cost;
}

void sum_province_values(int nation, int& manpower, int& income)
{
    // The totals are added to, not cleared, so the caller must set them beforehand; on a bad
    // number they stay as they were.
    if (!nation_info.valid_index(nation)) return;
    for (int p : province_info.used_indices()) {
        const PROVINCE& province = province_info[p];
        if (province.owner != nation) continue;
        manpower += province.manpower;
        income += province.income;
    }
}

int sum_province_income(int nation, bool controlled_too)
{
    if (!nation_info.valid_index(nation)) return 0;
    int sum = 0;
    for (int p : province_info.used_indices()) {
        const PROVINCE& province = province_info[p];
        if (province.owner != nation) continue;
        // Reads the controller as stored, without the capital test of `province_pays`, so asking
        // for this sum moves no province.
        if (controlled_too && province.controller != nation) continue;
        sum += province.income;
    }
    return sum;
}

// Only records in use count: a free record's owner field holds no owner
// (a cleared record reads as France's).
int count_provinces_owned(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    int count = 0;
    for (int p : province_info.used_indices())
        if (province_info[p].owner == nation) ++count;
    return count;
}

}  // namespace ardensk
