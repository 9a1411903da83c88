// The computer's move of one unit or stack: the path search (a fleet's
// backward search, a corps' affordable partial path), the stack the unit
// leads, and the walk that pays movement area by area.
#include "ai/moves/unit_moves.h"

#include "ai/knowledge/diplomatic_evaluation.h"
#include "ai/moves/move_display.h"
#include "ai/moves/move_encounters.h"
#include "model/areas/area_neighbours.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_record.h"
#include "model/areas/path_buffer.h"
#include "model/headlines/debug_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/relation_reads.h"
#include "model/session/game_host.h"
#include "model/session/option_queries.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/units/move_stack_table.h"
#include "model/units/unit_classes.h"
#include "rules/areas/area_box_choice.h"
#include "rules/areas/move_costs.h"
#include "rules/areas/path_search.h"
#include "rules/movement/move_checks.h"
#include "rules/movement/move_paths.h"
#include "rules/movement/move_stacks.h"
#include "rules/movement/unit_moves.h"
#include "rules/units/ai_garrison_creation.h"

namespace ardensk {

namespace {

// A route longer than a unit's planned path can hold counts as none.
constexpr int kLongestRoute = kMovePathSteps;

int bounded(int result) { return result > kLongestRoute ? kPathNotFound : result; }

// A fleet's route: forward; else found backward from the destination and
// reversed; else toward the first sea next to it. False when there is no
// route at all. The destination becomes that sea when it is used.
bool fleet_route(int nation, int unit, int& destination)
{
    const COUNTER& u = unit_info[unit];
    int length = 0;
    if (bounded(find_path(u.area, destination, PATH_NAVAL_TO_PORT, nation, -1, length)) != kPathNotFound)
        return true;
    path_clear();
    path_append(destination);
    if (find_path(destination, u.area, PATH_NAVAL_TO_PORT, u.nation, -1, length) >= 0) {
        path_reverse();
        return true;
    }
    const int sea = find_neighbour_of_kind(u.area, 1);
    if (sea == -1) {
        debug_log("AI Cannot Find Path!");
        return false;
    }
    destination = sea;
    path_clear();
    path_append(u.area);
    find_path(u.area, sea, PATH_NAVAL_TO_PORT, u.nation, -1, length);
    return true;
}

// A corps' route: found, or a partial one its movement points pay for.
bool corps_route(int nation, int unit, int destination)
{
    const COUNTER& u = unit_info[unit];
    int length = 0;
    const int result = bounded(find_path(u.area, destination, PATH_AI_LAND, nation, -1, length));
    const int cost = path_cost(u.nation);
    if (result == kPathNotFound) return u.movement_points >= cost;
    return result >= 0;
}

bool search_route(int nation, int unit, int& destination)
{
    path_clear();
    path_append(unit_info[unit].area);
    switch (unit_kind(unit)) {
    case UNIT_KIND_FLEET:
        return fleet_route(nation, unit, destination);
    case UNIT_KIND_CORPS:
        return corps_route(nation, unit, destination);
    default:
        return true;  // the start area alone: nothing to walk
    }
}

// The unit's planned path from where it stands on := the route; the steps
// it has walked this phase stay, a plan beyond them is dropped.
void plan_route(int unit)
{
    const int here = path_step_of_area(unit);
    if (here == -1) {
        clear_move_path(unit);
    } else {
        COUNTER& u = unit_info[unit];
        for (int step = here + 1; step < kMovePathSteps; ++step) u.move_path[step] = -1;
    }
    unit_orders_from_path(unit);
}

// The stack the unit leads: its own when none is formed, else the caller's
// at its slowest member's pace. The member whose path the stack follows.
int lead_stack(int unit)
{
    if (move_stack_formed == 0) {
        clear_move_stack();
        add_to_move_stack(unit);
        plan_route(unit);
        move_stack_formed = 1;
        return unit;
    }
    int slowest = unit;
    stack_movement_left(slowest, 0);
    plan_route(slowest);
    copy_path_to_stack(slowest);
    return slowest;
}

// Entering an enemy's capital that no enemy holds leaves a garrison there.
void garrison_conquered_capital(int nation, int area)
{
    const AINFO& a = ainfo[area];
    if (!at_war(nation, a.nation) && !at_war(nation, a.controller)) return;
    if (!nation_info.valid_index(a.nation) || nation_info[a.nation].capital_area != area) return;
    if (area_has_enemy_of(nation, area) == 0) ai_create_garrison(nation, area);
}

// Moves every member one area on: false when a member may not go, the
// members moved before it staying where they now stand.
bool move_members(AiMoveWalk& walk, int step)
{
    for (int member : move_stack) {
        if (!unit_info.used(member)) continue;
        COUNTER& m = unit_info[member];
        const int next = m.move_path[step];
        const bool last = step + 1 >= kMovePathSteps || m.move_path[step + 1] == -1;
        if (last && ai_find_besieger_nation(walk.nation, next) != -1) return false;
        if (check_move_into_area(next, member) != -1) return false;
        const int cost = move_cost(m.nation, m.area, next);
        if (m.movement_points < cost) return false;
        // The slowest member's choice of box serves the whole stack.
        const int box = choose_area_loc(walk.unit, next, walk.last_box);
        if (move_unit(member, next, box) == 0) return false;
        walk.last_box = box;
        garrison_conquered_capital(walk.nation, next);
        m.movement_points = static_cast<std::int8_t>(m.movement_points - cost);
        walk.last_moved = member;
    }
    return walk.last_moved != -1;
}

// With "See AI Moves" on, the map shows the move at the area for a moment,
// every counter disguised meanwhile.
void show_move_at(int area)
{
    if (!is_see_ai_moves_on()) return;
    showing_ai_move = 1;
    game_host().show_computer_move(area);
    showing_ai_move = 0;
}

}  // namespace

void ai_move_unit(int nation, int unit, int destination)
{
    if (!unit_info.used(unit) || !nation_info.valid_index(nation)) return;
    if (destination != -1 && !ainfo.valid_index(destination)) return;
    AiMoveWalk walk;
    walk.nation = nation;
    walk.start_area = unit_info[unit].area;
    if (destination == walk.start_area) {
        ai_begin_siege(nation, unit, destination);
        return;
    }
    if (destination != -1 && !search_route(nation, unit, destination)) return;
    walk.destination = destination;
    walk.lead = lead_stack(unit);
    walk.unit = walk.lead;
    const int length = get_path_length(walk.unit);
    if (length < 2) return;

    const int phase_type = current_phase_type();
    for (int step = path_step_of_area(walk.unit) + 1; step >= 1 && step < length; ++step) {
        if (unit_info[walk.unit].area == walk.destination) return;
        int slowest = walk.unit;
        const int left = stack_movement_left(slowest, 0);
        walk.unit = slowest;
        const COUNTER& s = unit_info[walk.unit];
        if (left <= 0 || left < move_cost(s.nation, s.area, s.move_path[step])) return;
        show_move_at(unit_info[walk.lead].area);
        walk.last_moved = -1;
        if (!move_members(walk, step)) return;
        walk.step = step;
        const int next = unit_info[walk.last_moved].move_path[step];
        show_move_at(next);
        AiStepOutcome outcome = AiStepOutcome::next_step;
        if (phase_type == PHASE_NAVAL_MOVE)
            outcome = ai_naval_step(walk, next);
        else if (phase_type == PHASE_LAND_MOVE)
            outcome = ai_land_step(walk, next);
        if (outcome == AiStepOutcome::end) return;
    }
}

}  // namespace ardensk
