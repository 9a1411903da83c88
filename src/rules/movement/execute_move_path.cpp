/*
 * Walks a unit or the formed move stack along its planned path, one area at a time.
 * follow_planned_path sets up the MoveStepContext that the steps share, finds the unit's place on
 * the path and calls take_step until the path ends or a step returns false. Within a step the
 * questions come first, because their answers decide whether the units enter the area or fight
 * instead; entry rules and interception follow the entry, and end_step charges movement last.
 */
#include "rules/movement/execute_move_path.h"

#include <algorithm>

#include "model/areas/area_record.h"
#include "model/areas/path_buffer.h"
#include "model/queries/nation_queries.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/move_stack_table.h"
#include "model/units/unit_classes.h"
#include "rules/areas/area_box_choice.h"
#include "rules/areas/move_costs.h"
#include "rules/movement/fleet_first_step.h"
#include "rules/movement/move_battles.h"
#include "rules/movement/move_stacks.h"
#include "rules/movement/move_step_rules.h"
#include "rules/movement/unit_moves.h"

namespace ardensk {
namespace {

constexpr int kPathSteps = 36;

int wanted_box(int unit) { return unit_kind(unit) == UNIT_KIND_FLEET ? AREALOC_PORT : 0; }

// The units that move this step: the stack's members once each, or the unit.
int movers(const MoveStepContext& move, int (&out)[kMoveStackEntries])
{
    if (!move_stack_formed) {
        out[0] = move.unit;
        return 1;
    }
    int count = 0;
    for (int member : move_stack) {
        // The search covers only what is already collected, so entries 5, 8, 5 give 5, 8 and no
        // unit is moved or charged twice.
        if (!unit_info.used(member) || std::find(out, out + count, member) != out + count) continue;
        out[count++] = member;
    }
    return count;
}

void enter_area(MoveStepContext& move, int unit, int a)
{
    // Read before move_unit, since the cost is measured from the area the unit still stands in.
    move.step_cost = move_cost(unit_info[unit].nation, unit_info[unit].area, a);
    move.last_box = choose_area_loc(unit, a, wanted_box(unit));
    move_unit(unit, a, move.last_box);
}

void end_step(const MoveStepContext& move, int a)
{
    int list[kMoveStackEntries];
    const int count = movers(move, list);
    for (int k = 0; k < count; ++k) {
        COUNTER& u = unit_info[list[k]];
        if (u.area != a) continue;  // a member the area refused did not make the step
        // Clamped at zero: 3 points less a cost of 4 leaves 0, not -1.
        u.movement_points = static_cast<std::int8_t>(std::max(0, u.movement_points - move.step_cost));
        u.moved_area = a;
        u.moved_slot = u.slot;
        mark_unit_changed(list[k]);
        // A commanding leader gets the same record of the move, but only if it really stands in
        // the new area.
        if (unit_info.used(u.leader_link) && unit_info[u.leader_link].area == a) {
            unit_info[u.leader_link].moved_area = a;
            unit_info[u.leader_link].moved_slot = u.slot;
            mark_unit_changed(u.leader_link);
        }
    }
}

// One step into area a: false when the move ends with it.
bool take_step(MoveStepContext& move, int a)
{
    // left equals total only before the first completed step, so the fleet questions are asked
    // once. They set attack, running and battle_target, which the stack branch below reads.
    if (move.left == move.total && unit_kind(move.unit) == UNIT_KIND_FLEET &&
        ask_fleet_first_step(move) == StepOutcome::stop)
        return false;
    if (capture_unprotected_depot(move, a) == StepOutcome::stop) return false;
    mark_contact_in_area(move, a);
    if (ask_siege_lift(move, a) == StepOutcome::stop) return false;

    if (move_stack_formed) {
        // The battle replaces the entry and ends the move. When running a blockade the target is
        // the port being left, not the area ahead, hence the separate test of running.
        if (move.attack && (a == move.battle_target || move.running)) return fight_move_battle(move, a);
        int list[kMoveStackEntries];
        const int count = movers(move, list);
        for (int k = 0; k < count; ++k) enter_area(move, list[k], a);
    } else {
        enter_area(move, move.unit, a);
        if (move.siege_lifted) {
            leave_move_mode(move);
            return false;
        }
    }
    // Only the leading unit decides here; other members that were refused stay behind, and
    // end_step passes over them.
    if (unit_info[move.unit].area != a) return false;  // refused: it stays where it stood
    if (apply_entry_rules(move, a) == StepOutcome::stop) return false;
    if (intercept_at_sea(move, a) == StepOutcome::stop) return false;
    end_step(move, a);
    --move.left;
    return true;
}


// The unit (or its move stack) follows its planned path toward the
// destination until the path or its movement ends, or a step stops it:
// what the map then shows.
MoveMapEnd follow_planned_path(int unit, int destination)
{
    // A lone fleet becomes a stack of one, because take_step reaches fight_move_battle only with a
    // formed stack.
    if (unit_kind(unit) == UNIT_KIND_FLEET && !move_stack_formed) {
        clear_move_stack();
        add_to_move_stack(unit);
        move_stack_formed = 1;
    }
    if (move_stack_formed) {
        stack_movement_left(unit, 0);
        copy_path_to_stack(unit);
    }
    MoveStepContext move;
    move.unit = unit;
    move.nation = unit_info[unit].nation;
    move.start_area = unit_info[unit].area;
    move.start_box = unit_info[unit].slot;
    move.total = path_length() - 1;
    move.left = move.total;
    move.shown_area = destination;
    int i = path_step_of_area(unit);
    if (move.total > 0 && i >= 0) {
        const auto& path = unit_info[unit].move_path;
        // Moves on to the entry of the area the unit stands in. Meeting -1 first means the unit is
        // not on its path, and nothing is moved.
        while (i < kPathSteps && path[i] != unit_info[unit].area) {
            if (path[i] == -1) return move.map_end;
            ++i;
        }
        while (move.left > 0) {
            ++i;
            // Running off the path breaks instead of returning, so the movement check after the
            // loop still happens; a step that stops the move skips it.
            if (i >= kPathSteps || !ainfo.valid_index(path[i])) break;
            if (!take_step(move, path[i])) return move.map_end;
        }
    }
    if (unit_info[move.unit].movement_points <= 0) leave_move_mode(move);
    return move.map_end;
}

}  // namespace

MovePathResult execute_move_path(int unit, int destination, MoveMapEnd& map_end)
{
    // Cleared before the early returns, so the caller gets no leftover from an earlier move.
    map_end = MoveMapEnd{};
    if (!unit_info.used(unit)) return MovePathResult::carried_out;
    if (is_computer_player(unit_info[unit].nation) == 1) return MovePathResult::computer_moves;
    map_end = follow_planned_path(unit, destination);
    return MovePathResult::carried_out;
}

}  // namespace ardensk
