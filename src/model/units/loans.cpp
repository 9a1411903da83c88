/*
 * Finds loaned units and hands them back. Each return goes through end_loan, which makes the
 * lender the holder again and marks the unit changed. The area searches share one scan that stops
 * at the first unit its test accepts, and the area returns reuse that scan with a test that acts
 * and accepts nothing. The two reclaim functions go over all used units instead and leave their
 * report in message_buffer.
 */
#include "model/units/loans.h"

#include <cstdio>

#include "model/queries/carrier_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"

namespace ardensk {

namespace {

bool lent(const COUNTER& u) { return u.lender != -1; }

// Calls found(unit) for each used unit standing in the area (a map area)
// until it answers true: that unit, or -1.
template <typename Found>
int first_in_area(int area, Found found)
{
    if (!ainfo.valid_index(area)) return -1;
    for (int unit : unit_info.used_indices())
        if (unit_info[unit].area == area && found(unit)) return unit;
    return -1;
}

// Ends the loan of every unit in the area for which `returns` holds.
template <typename Returns>
int return_loans_in_area(int area, Returns returns)
{
    first_in_area(area, [&](int unit) {
        if (lent(unit_info[unit]) && returns(unit_info[unit])) end_loan(unit);
        // Answering false keeps the scan going through the whole area; true would stop it after
        // the first unit.
        return false;
    });
    return -1;
}

// Ends the loan of every unit for which `returns` holds: the count.
template <typename Returns>
int return_loans(Returns returns)
{
    int count = 0;
    for (int unit : unit_info.used_indices()) {
        // Unloaned units are skipped before the count, because end_loan does nothing for them and
        // they would still be counted as returned.
        if (!lent(unit_info[unit]) || !returns(unit_info[unit])) continue;
        end_loan(unit);
        ++count;
    }
    return count;
}

// The units in the area held by the nation or by a free state of it; area 0
// never counts.
int count_own_units_in_area(int nation, int area)
{
    if (area == 0) return 0;
    int k = 0;
    first_in_area(area, [&](int unit) {
        const int x = unit_info[unit].nation;
        if (x == nation || relation_of(x, nation) == RELATION_FREE_STATE) ++k;
        return false;
    });
    return k;
}

}  // namespace

bool is_fixed_special_nation(int nation) { return nation == 76 || nation == 77; }

void end_loan(int unit)
{
    if (!unit_info.used(unit) || !lent(unit_info[unit])) return;
    COUNTER& u = unit_info[unit];
    // The holder is set before the lender is cleared, since the lender field is the only record of
    // whom the unit goes back to. A unit with nation 5 and lender 3 ends with nation 3 and lender
    // -1.
    u.nation = static_cast<std::int8_t>(u.lender);
    u.lender = -1;
    mark_unit_changed(unit);
}

int find_hostile_unit_in_area(int nation, int area)
{
    if (!nation_info.valid_index(nation)) return -1;
    // Counted before the scan, because end_loan changes holders during it. For area 0 the count is
    // 0, so a search there ends no loan.
    const int own = count_own_units_in_area(nation, area);
    return first_in_area(area, [&](int unit) {
        const COUNTER& u = unit_info[unit];
        if (lent(u) && !is_fixed_special_nation(u.nation)) {
            // A lender that is no major power is judged by the power controlling it. For a loaned
            // unit this side decides alone, and the cargo test further down is not reached.
            const int side = is_major_power(u.lender) ? static_cast<int>(u.lender) : controlling_power(u.lender);
            if (!at_war(nation, side)) return false;
            if (!at_war(nation, u.nation) && own >= 1) end_loan(unit);
            // The unit is reported even when its loan has just ended, so the caller may find it
            // already held by its lender.
            return true;
        }
        return find_enemy_cargo_nation(u.nation, nation, area) != -1;
    });
}

int find_unit_lent_by_enemy(int nation, int area)
{
    return first_in_area(area, [nation](int unit) {
        return lent(unit_info[unit]) && at_war(nation, unit_info[unit].lender);
    });
}

int find_unit_lent_by_non_enemy(int nation, int area)
{
    return first_in_area(area, [nation](int unit) {
        return lent(unit_info[unit]) && !at_war(nation, unit_info[unit].lender);
    });
}

int return_units_lent_by_enemies(int nation, int area)
{
    return return_loans_in_area(area, [nation](const COUNTER& u) { return at_war(nation, u.lender); });
}

int return_units_lent_by(int lender, int area)
{
    return return_loans_in_area(area, [lender](const COUNTER& u) { return u.lender == lender; });
}

void reclaim_loans_between(int a, int b)
{
    // Emptied before the checks, so that an early return leaves no message from a previous call.
    message_buffer[0] = '\0';
    if (!is_major_power(a) || !is_major_power(b)) return;
    const int count = return_loans([a, b](const COUNTER& u) {
        return (u.lender == a && u.nation == b) || (u.lender == b && u.nation == a);
    });
    // A text longer than the buffer is cut off at its end.
    if (count > 0 && std::snprintf(message_buffer, sizeof message_buffer, "%s And %s Have Reclaimed All Loaned Units!",
                                   nation_info[a].name, nation_info[b].name) < 0)
        message_buffer[0] = '\0';
}

void reclaim_loaned_units(int nation)
{
    message_buffer[0] = '\0';
    if (!nation_info.valid_index(nation)) return;
    const int count = return_loans([nation](const COUNTER& u) {
        return u.lender == nation || controlling_power(u.lender) == nation;
    });
    if (count > 0 && std::snprintf(message_buffer, sizeof message_buffer, "%s Reclaimed %d Loaned Units!",
                                   nation_info[nation].name, count) < 0)
        message_buffer[0] = '\0';
}

}  // namespace ardensk
