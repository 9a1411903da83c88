/*
 * Gathers the units that move together into one shared move stack and tends their planned paths.
 * The stack is filled from a box or unit by unit, and each way of filling it recomputes the
 * allowance from the slowest member that sets the pace. A leading unit's path can then be copied
 * to the other members. Because there is only one stack, forming a new one discards the last.
 */
#include "rules/movement/move_stacks.h"

#include "model/areas/area_record.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/reach_table.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/units/move_stack_table.h"
#include "model/units/unit_classes.h"
#include "rules/areas/path_search.h"
#include "rules/areas/reach_search.h"
#include "rules/movement/move_paths.h"

namespace ardensk {

namespace {

constexpr int kPathLastAreaEntries = 10;

// Depots and garrisons go along with a stack but never set its pace.
bool sets_the_pace(int unit)
{
    const int kind = unit_kind(unit);
    return kind != UNIT_KIND_DEPOT && kind != UNIT_KIND_GARRISON;
}

bool has_current(const COUNTER& u, int factor_type) { return u.factors[factor_type][COUNTER::factor_current] > 0; }

// One transport is enough to rule a fleet out: 3 heavy ships with 1 transport do not count as
// fighting.
bool is_fighting_fleet(const COUNTER& u)
{
    return !has_current(u, FACTOR_TRANSPORTS) && (has_current(u, FACTOR_HEAVY_SHIPS) || has_current(u, FACTOR_LIGHT_SHIPS));
}

// Whether a unit of the box moves with the lead unit's side. `minor` is the
// lead unit's nation when that is not a major power, else -1.
bool moves_with_side(int nation, int minor, int unit)
{
    const COUNTER& u = unit_info[unit];
    const int m = u.nation;
    // With a minor's unit in the lead and no valid free state status, only that minor's own units
    // pass; with a major power in the lead, a minor's unit needs the nation as its controlling
    // power. Units that pass must still meet the kind and relation tests below.
    if (minor != -1) {
        if (free_state_status(minor) < 0 && m != minor) return false;
    } else if (!is_major_power(m) && controlling_power(m) != nation) {
        return false;
    }
    const int kind = unit_kind(unit);
    if (kind == UNIT_KIND_DEPOT || kind == UNIT_KIND_GARRISON || kind == UNIT_KIND_LEADER) return false;
    return m == nation || relation_of(m, nation) == RELATION_FREE_STATE;
}

int last_member()
{
    for (int i = kMoveStackEntries - 1; i >= 0; --i)
        if (move_stack[i] != -1) return move_stack[i];
    return -1;
}

}  // namespace

int build_move_stack(int nation, int area, int box, int fighting_ships_only, int lead)
{
    if (!unit_info.used(lead)) return 0;
    const int lead_nation = unit_info[lead].nation;
    const int minor = is_major_power(lead_nation) ? -1 : lead_nation;
    // Cleared only after the lead was found in use, but before the place is checked, so a bad area
    // or box leaves an empty stack.
    clear_move_stack();
    if (!ainfo.valid_index(area) || box < 0 || box >= AREALOC_BOX_COUNT) return 0;

    const bool land_move_phase = current_phase_type() == PHASE_LAND_MOVE;
    int taken = 0;
    for (int i = 0; i < AREALOC_BOX_CAPACITY; ++i) {
        const int unit = ainfo[area].loc_units[box][i];
        if (!unit_info.used(unit) || !moves_with_side(nation, minor, unit)) continue;
        // In a land movement phase fighting_ships_only has no effect.
        if (!land_move_phase && fighting_ships_only && !is_fighting_fleet(unit_info[unit])) continue;
        move_stack[taken++] = unit;
    }
    // The call needs somewhere to put the slowest member; only the allowance is kept here.
    int slowest = -1;
    move_stack_left = stack_movement_left(slowest, 0);
    move_stack_formed = 1;
    return taken;
}

int add_to_move_stack(int unit)
{
    if (!unit_info.valid_index(unit) || unit_kind(unit) == UNIT_KIND_LEADER) return -1;
    for (int i = 0; i < kMoveStackEntries; ++i) {
        if (move_stack[i] != -1) continue;
        move_stack[i] = unit;
        int slowest = -1;
        move_stack_left = stack_movement_left(slowest, 0);
        move_stack_formed = 1;
        return i;
    }
    return -1;
}

int stack_movement_left(int& slowest, int reset)
{
    int best = kMoveStackNoAllowance;
    for (int unit : move_stack) {
        if (!unit_info.valid_index(unit) || !sets_the_pace(unit)) continue;
        COUNTER& u = unit_info[unit];
        // The refill comes before the comparison, so the result is then the smallest full
        // movement.
        if (reset) {
            u.movement_points = u.movement;
            mark_unit_changed(unit);
        }
        // The strict comparison keeps the first of equals: with 4, 3, 3 points the result is 3 and
        // slowest is the second member.
        if (u.movement_points < best) {
            best = u.movement_points;
            slowest = unit;
        }
    }
    return best;
}

void copy_path_to_stack(int unit)
{
    if (!unit_info.valid_index(unit)) return;
    const COUNTER& leading = unit_info[unit];
    for (int member : move_stack) {
        if (!unit_info.valid_index(member) || member == unit) continue;
        COUNTER& m = unit_info[member];
        for (int i = 0; i < kMovePathSteps; ++i) {
            m.move_path[i] = leading.move_path[i];
            m.move_slots[i] = leading.move_slots[i];
        }
        mark_unit_changed(member);
    }
}

int move_stack_owner(int& lender, int& nation)
{
    lender = -1;
    nation = -1;
    const int member = last_member();
    if (!unit_info.valid_index(member)) return -1;
    const COUNTER& u = unit_info[member];
    nation = u.nation;
    // A minor without a valid free state status stays the owner itself.
    if (!is_major_power(nation) && free_state_status(nation) >= 0) nation = controlling_power(nation);
    lender = u.lender;
    return nation;
}

int path_last_area()
{
    // Only the first ten entries are searched, from the back; an area further along the buffer is
    // not found.
    for (int i = kPathLastAreaEntries - 1; i >= 0; --i)
        if (path_buffer[i] != -1) return path_buffer[i];
    return -1;
}

int path_step_of_area(int unit)
{
    if (!unit_info.valid_index(unit)) return -1;
    const COUNTER& u = unit_info[unit];
    // Searched from the back, so an area visited twice gives the later step: for 5, 7, 5 and a
    // unit in 5 the result is 2.
    for (int i = kMovePathSteps - 1; i >= 0; --i)
        if (u.move_path[i] == u.area) return i;
    return -1;
}

int compact_unit_path(int unit)
{
    if (!unit_info.valid_index(unit)) return 0;
    COUNTER& u = unit_info[unit];
    const int length = get_path_length(unit);
    // The length is tested first, since an empty path would otherwise be read at index -1.
    if (length == 0 || u.move_path[length - 1] != u.area) {
        clear_move_path(unit);
        mark_unit_changed(unit);
        return 0;
    }
    int moves = 0;
    for (int i = 0; i < kMovePathSteps - 1;) {
        // The test for -1 lets the loop run past the free tail: two free entries are equal too,
        // and closing up over them would never advance i.
        if (u.move_path[i] == -1 || u.move_path[i] != u.move_path[i + 1]) {
            ++i;
            continue;
        }
        // After closing up, i stays where it is so that longer runs collapse as well: 5, 5, 5, 7
        // becomes 5, 5, 7 and then 5, 7, which counts as 2 moves.
        for (int k = i + 1; k + 1 < kMovePathSteps; ++k) u.move_path[k] = u.move_path[k + 1];
        u.move_path[kMovePathSteps - 1] = -1;
        ++moves;
    }
    if (moves > 0) mark_unit_changed(unit);
    return moves;
}

void clear_move_display()
{
    clear_move_stack();
    clear_reach_highlight();
    show_status("");
}

void show_unit_reach(int unit)
{
    if (!unit_info.used(unit)) return;
    clear_reach_highlight();
    const COUNTER& u = unit_info[unit];
    // The battle is marked before the reach is computed, and only corps do this.
    if (unit_kind(unit) == UNIT_KIND_CORPS && count_enemy_corps_in_area(u.nation, u.area) > 0 && ainfo.valid_index(u.area)) {
        ainfo[u.area].battle_pending = 1;
        mark_area_changed(u.area);
    }
    compute_reachable_areas(unit);
}

void confirm_free_state(int nation, int minor)
{
    // The relation is held separately on each side; the nation's side must already be a free
    // state, and only the minor's side is written.
    if (relation_of(nation, minor) != RELATION_FREE_STATE) return;
    nation_info[minor].relation[nation] = RELATION_FREE_STATE;
    mark_nation_changed(minor);
    for (int p : province_info.used_indices()) {
        PROVINCE& province = province_info[p];
        if (province.owner != nation || province.controller != minor) continue;
        province.controller = nation;
        mark_province_changed(p);
    }
}

}  // namespace ardensk
