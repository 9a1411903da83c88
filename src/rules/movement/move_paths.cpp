/*
 * Moves units one step at a time and takes moves back, with the bookkeeping in the unit's own
 * record. A step lifts the unit out of its box, places it anew, notes the step at the first free
 * path entry, brings the leader along and then charges movement. The moved place tells where the
 * last step ended, the start place where the unit returns to; undoing a move goes from the one to
 * the other and then makes them equal.
 */
#include "rules/movement/move_paths.h"

#include <cstdio>

#include "model/areas/box_queries.h"
#include "model/queries/game_clock.h"
#include "model/queries/relation_reads.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_classes.h"
#include "platform/window_seam.h"
#include "rules/areas/area_box_choice.h"
#include "rules/areas/area_placement.h"
#include "rules/areas/move_costs.h"
#include "rules/movement/leader_moves.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/nation_record.h"
#include "rules/units/leaders.h"
#include "rules/units/unit_resets.h"

namespace ardensk {

namespace {

// Only the areas are reset; move_slots keeps its old values, unlike in clear_move_path.
void clear_path_to(COUNTER& u, int area)
{
    for (int i = 0; i < kMovePathSteps; ++i) u.move_path[i] = -1;
    u.move_path[0] = area;
}

// Only -1 counts as free, so a step aboard a carrier (-2) takes up an entry as an area does: 5,
// -2, -1 gives 2.
int first_free_step(const COUNTER& u)
{
    for (int j = 0; j < kMovePathSteps; ++j)
        if (u.move_path[j] == -1) return j;
    return -1;
}

void record_step(COUNTER& u, int j, int area, int box)
{
    u.move_path[j] = area;
    u.move_slots[j] = box;
    u.moved_area = area;
    u.moved_slot = box;
}

// The unit goes back exactly where it stood before the refused step.
void reverse_step(int unit, int area, int box)
{
    ForcedPlacementScope forced;
    if (add_to_area(unit, area, box) != kPlacementDone) show_message_box("CRITICAL ERROR! Could Not Reverse Unit Move!");
}

// The leader follows its unit's step: into the unit's new box, or aboard
// the same carrier.
int leader_follows(int leader, int j, int area, int box, int unit_box)
{
    COUNTER& l = unit_info[leader];
    // A leader that stands neither in an area nor aboard cannot follow; it is detached and the
    // unit's step still counts as done.
    if (l.area < 0 && l.area != LOCATION_ABOARD) {
        detach_leader(leader);
        return kPlacementDone;
    }
    if (remove_from_area(l.area, l.slot, leader) < 0) return kPlacementRefused;
    const int placed = add_to_area(leader, area, area == LOCATION_ABOARD ? box : unit_box);
    if (placed != kPlacementDone) return placed;
    if (area == LOCATION_ABOARD) l.carrier = box;
    // The leader is recorded at the unit's step index, not at its own first free entry, with the
    // box read back after its placement.
    if (j < kMovePathSteps) record_step(l, j, area, l.slot);
    mark_unit_changed(leader);
    return kPlacementDone;
}

bool aboard_a_fleet(const COUNTER& u) { return unit_is_kind(u.carrier, UNIT_KIND_FLEET); }

}  // namespace

void clear_move_path(int unit)
{
    if (!unit_info.valid_index(unit)) return;
    COUNTER& u = unit_info[unit];
    for (int i = 0; i < kMovePathSteps; ++i) {
        u.move_path[i] = -1;
        u.move_slots[i] = -1;
    }
    u.move_path[0] = u.area;
    u.move_slots[0] = u.slot;
}

int get_path_length(int unit)
{
    if (!unit_info.valid_index(unit)) return 0;
    const int j = first_free_step(unit_info[unit]);
    return j == -1 ? kMovePathSteps : j;
}

int move_unit_step(int unit, int area, int box)
{
    if (!unit_info.used(unit)) return kPlacementRefused;
    // Returning before the path is touched means that a change of box in the builds phase takes no
    // path entry and is charged nothing here.
    if (current_phase_type() == PHASE_BUILDS && area == unit_info[unit].area) {
        (void)(unit_kind(unit) == UNIT_KIND_LEADER ? move_leader(unit, area, box) : move_unit(unit, area, box));
        return kPlacementDone;
    }
    // The step is made for the commanded unit, whose leader_link brings this leader along further
    // down.
    if (unit_kind(unit) == UNIT_KIND_LEADER) {
        const int commanded = find_unit_commanded_by(unit);
        if (commanded != -1) unit = commanded;
    }
    COUNTER& u = unit_info[unit];
    // Looked up before the unit is lifted, so a full path refuses the step with the unit still in
    // its box.
    const int j = first_free_step(u);
    if (j == -1) {
        char text[kMessageBufferSize];
        std::snprintf(text, sizeof text, "%s Cannot Move Further: Its Path Is Full", u.name);
        show_message_box(text);
        return kPlacementRefused;
    }
    const int old_area = u.area;
    const int old_box = u.slot;
    if (remove_from_area(old_area, old_box, unit) == -1) return kPlacementRefused;
    // Aboard, box is the carrier and is passed on as it is; in an area it is only a wish, and the
    // box really taken is read from u.slot afterwards.
    const int placed = area == LOCATION_ABOARD ? add_to_area(unit, LOCATION_ABOARD, box)
                                               : add_to_area(unit, area, choose_area_loc(unit, area, box));
    if (placed != kPlacementDone) {
        reverse_step(unit, old_area, old_box);
        return placed;
    }
    record_step(u, j, area, u.slot);
    if (area == LOCATION_ABOARD) u.carrier = box;
    mark_unit_changed(unit);
    if (unit_info.used(u.leader_link)) {
        const int followed = leader_follows(u.leader_link, j, area, box, u.slot);
        if (followed != kPlacementDone) return followed;
    }
    // The first entry has no area before it to be charged from; past this line j - 1 is at least
    // 0.
    if (current_phase_type() == PHASE_SETUP || j == 0) return kPlacementDone;
    // With the path 5, 7 a step to 9 has j = 2 and is charged from 7 to 9: a cost of 2 leaves 3 of
    // 5 points. A negative cost is not charged.
    const int c = move_cost(u.nation, u.move_path[j - 1], area);
    if (c >= 0) {
        u.movement_points = static_cast<std::int8_t>(u.movement_points - c);
    } else if (aboard_a_fleet(u)) {
        // A passenger carried across: it no longer stands where it boarded.
        (void)remove_from_area(u.move_path[j - 1], u.move_slots[j - 1], unit);
    }
    return kPlacementDone;
}

void set_move_to_start(int unit)
{
    if (!unit_info.used(unit)) return;
    COUNTER& u = unit_info[unit];
    // When entry 1 went aboard, that place becomes the start, so the unit returns aboard and not
    // to the area it left.
    if (u.move_path[1] == LOCATION_ABOARD) {
        u.start_area = LOCATION_ABOARD;
        u.start_slot = u.move_slots[1];
    }
    const bool leader = unit_kind(unit) == UNIT_KIND_LEADER;
    const int commanded = leader ? find_unit_commanded_by(unit) : -1;
    if (commanded != -1) {
        u.start_area = unit_info[commanded].start_area;
        u.start_slot = unit_info[commanded].start_slot;
    }
    if ((u.start_area == u.moved_area && u.start_slot == u.moved_slot) || u.start_area == -1 || u.moved_area == -1)
        return;
    if (leader && commanded == -1) {
        // A leader on its own is put back by moving it: it is left where it
        // stands rather than taken out of every list.
        char text[kMessageBufferSize];
        std::snprintf(text, sizeof text, "ENDAREA=%d ENDLOC=%d UNUM=%d", u.moved_area, u.moved_slot, unit);
        show_message_box(text);
        return;
    }
    const int m = box_majority_nation(u.moved_area, u.moved_slot);
    const int toward = relation_of(u.nation, m);
    const bool friendly = m == u.nation || toward == RELATION_FREE_STATE || toward == RELATION_DEPENDANT;
    (void)remove_from_area(u.moved_area, u.moved_slot, unit);
    // The moved place may be aboard (-2), which has no area record, hence the index check before
    // the battle flag is read.
    if (!friendly && ainfo.valid_index(u.moved_area) && ainfo[u.moved_area].battle_pending == 1) {
        ainfo[u.moved_area].battle_pending = 0;
        mark_area_changed(u.moved_area);
    }
    mark_unit_changed(unit);
    // Success refills the points without the patron bonus, which undo_unit_move adds afterwards.
    if (add_to_area(unit, u.start_area, u.start_slot) == kPlacementDone) {
        u.movement_points = u.movement;
        return;
    }
    if (add_to_area(unit, u.moved_area, u.moved_slot) != kPlacementDone)
        show_message_box("Could Not Add Unit In SET_MOVE_TO_START");
}

void undo_unit_move(int unit)
{
    // Entry 0 is where the path begins, so a length of 1 means no step was made. For a commanding
    // leader its own path is tested here, before the switch to its unit.
    if (!unit_info.used(unit) || get_path_length(unit) <= 1) return;
    if (unit_kind(unit) == UNIT_KIND_LEADER) {
        const int commanded = find_unit_commanded_by(unit);
        if (commanded != -1) unit = commanded;
    }
    set_move_to_start(unit);
    COUNTER& u = unit_info[unit];
    // With both places equal, set_move_to_start and playback_move_units no longer see a move.
    u.moved_area = u.start_area;
    u.moved_slot = u.start_slot;
    clear_path_to(u, u.area);
    u.movement_points = static_cast<std::int8_t>(u.movement + patron_bonus(unit));
    mark_unit_changed(unit);
    const int leader = u.leader_link;
    if (!unit_info.used(leader)) return;
    // The unit goes first, because a commanding leader copies the start from its unit, and that
    // call may just have changed it to the place aboard.
    set_move_to_start(leader);
    COUNTER& l = unit_info[leader];
    l.moved_area = u.start_area;
    l.moved_slot = u.start_slot;
    clear_path_to(l, u.area);
    mark_unit_changed(leader);
}

void reset_all_move_paths()
{
    for (int unit : unit_info.used_indices()) {
        COUNTER& u = unit_info[unit];
        u.movement_points = u.movement;
        clear_path_to(u, u.area);
        u.order_target = -1;
        u.intercept_mode = -1;
        u.order_kind = -1;
        mark_unit_changed(unit);
    }
    for (int area : ainfo.used_indices()) {
        if (ainfo[area].note[0] == '\0') continue;
        ainfo[area].note[0] = '\0';
        mark_area_changed(area);
    }
}

}  // namespace ardensk
