// What settles a battle before it is fought: a side with no land factors
// loses at once, irregulars slip away, and ships that are only transports
// are taken.
#include "combat/battle_setup.h"
#include "combat/capture.h"
#include "combat/retreat.h"
#include "model/headlines/headline_log.h"
#include "model/queries/battle_records.h"
#include "model/queries/battle_record_sides.h"
#include "model/queries/dice.h"
#include "model/queries/nation_queries.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"
#include "rules/movement/leader_moves.h"
#include "rules/movement/move_step_context.h"
#include "rules/movement/reset_unit_to_pool.h"
#include "rules/movement/unit_moves.h"
#include "rules/units/unit_counters.h"

namespace ardensk {

namespace {

constexpr int kRetreatOrder = 10;
// The escape works on a die of 1 to 4, so four times in six.
constexpr int kHighestEscapeDie = 4;

bool irregular(int unit)
{
    return unit_has_special_type(unit, SPECIAL_COSSACK) == 1 || unit_has_special_type(unit, SPECIAL_FREIKORPS) == 1;
}

int land_factors_of(int unit)
{
    int sum = 0;
    // The loop relies on the land factor types lying in one unbroken run from guard to artillery.
    for (int t = FACTOR_GUARD; t <= FACTOR_ARTILLERY; ++t) sum += unit_current_factors(unit, t);
    return sum;
}

// The side's land factors: its listed units and every unit in the area of
// its nation or controlled by it.
int side_land_strength(int a, const BATTLE& b, int side)
{
    const int nation = battle_side_nation(b, side);
    int sum = 0;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!unit_info[unit].in_use()) continue;
        const bool listed = b.units[side][unit] != -1;
        const int owner = unit_info[unit].nation;
        const bool own_here = unit_info[unit].area == a && (owner == nation || controlling_power(owner) == nation);
        // A unit that is both listed and in the area is counted once. Unlisted units count from
        // any box of the area, so a side whose listed units are empty can still be held in the
        // battle by others nearby.
        if (listed || own_here) sum += land_factors_of(unit);
    }
    return sum;
}

// The side without land factors loses before the battle: its leaders are
// captured, its depots and garrisons go.
void lose_before_battle(int a, int s, int side)
{
    const BATTLE& b = battles[a][s];
    const int other = battle_side_nation(b, 1 - side);
    const int minor = get_side_minor_nation(a, s, 1 - side);
    const int captor = minor != -1 && free_state_status(minor) != 1 ? minor : other;
    // Captor and named nation differ when the opponent is a minor that is a free state: the leader
    // goes to the battle's other side, while the headline names the minor.
    const int named = minor != -1 ? minor : other;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (b.units[side][unit] == -1 || !unit_info[unit].in_use()) continue;
        const int kind = unit_kind(unit);
        if (kind == UNIT_KIND_LEADER) {
            move_leader(unit, LOCATION_CAPTURED, captor);
            add_headline(format_text("%s Has Been Captured By %s", unit_info[unit].name, nation_name_of(named)));
        } else if (kind == UNIT_KIND_DEPOT) {
            move_unit(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
        } else if (kind == UNIT_KIND_GARRISON) {
            move_unit(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
            reset_unit_to_pool(unit);
            delete_unit_counter(unit);
        }
        mark_unit_changed(unit);
    }
    // With the pending mark cleared, the area no longer waits for a battle.
    ainfo[a].battle_pending = 0;
}

}  // namespace

// Only side 1, the defender, can slip away, and only if each of its listed units is irregular.
int irregulars_escape_battle(int a, int s)
{
    if (!battle_index_valid(a, s)) return 0;
    const BATTLE& b = battles[a][s];
    int last_with_cavalry = -1;
    bool any = false;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (b.units[1][unit] == -1 || !unit_info[unit].in_use()) continue;
        if (!irregular(unit)) return 0;
        any = true;
        if (unit_current_factors(unit, FACTOR_CAVALRY) > 0) last_with_cavalry = unit;
    }
    // The standing orders of the last listed unit with cavalry speak for the whole side. They are
    // checked before the roll, so no die is thrown and no headline appears without a retreat
    // order.
    if (!any || last_with_cavalry == -1 || unit_info[last_with_cavalry].standing_orders != kRetreatOrder) return 0;
    const int die = roll_d6();
    if (die > kHighestEscapeDie) {
        add_headline(format_text("%s Csk/Fkrps Retreat 1d6 R%d: Failure!", ainfo[a].name, die));
        return 0;
    }
    add_headline(format_text("%s Csk/Fkrps Retreat 1d6 R%d: Escape!", ainfo[a].name, die));
    const int destination = find_retreat_area(a, s, 1);
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (b.units[1][unit] == -1 || !unit_info[unit].in_use() || unit_current_factors(unit, FACTOR_CAVALRY) <= 0)
            continue;
        // A successful roll without a retreat area still returns 0, after one headline for each
        // cavalry unit, and the battle goes on. Irregulars without cavalry are not moved in either
        // case.
        if (destination == -1) add_headline(format_text("No Retreat Route. %s Must Fight.", unit_info[unit].name));
        else move_unit(unit, destination, 0);
    }
    return destination == -1 ? 0 : 1;
}

// Returns -1 when the battle must still be fought, 0 or 1 for the side that lost beforehand, and 2
// when the irregulars escaped.
int pre_battle_captures(int a, int s)
{
    if (!battle_index_valid(a, s)) return -1;
    // A resumed battle is not put through these checks again, which would also mean another escape
    // roll.
    if ((combat_block.resumed & 0xFF) == 1) return -1;
    if (irregulars_escape_battle(a, s) != 0) {
        ainfo[a].battle_pending = 0;
        return 2;
    }
    const BATTLE& b = battles[a][s];
    if (is_naval_battle_type(b.type)) {
        // The attacker's ships are looked at first, so if both sides have nothing but transports,
        // only side 0 is treated as caught.
        if (resolve_unescorted_transports(a, s, 0) == 1) return 0;
        return resolve_unescorted_transports(a, s, 1) == 1 ? 1 : -1;
    }
    for (int side = 0; side < 2; ++side) {
        // The same order holds on land: if neither side has land factors, side 0 loses and side 1
        // is not examined.
        if (side_land_strength(a, b, side) > 0) continue;
        lose_before_battle(a, s, side);
        return side;
    }
    return -1;
}

}  // namespace ardensk
