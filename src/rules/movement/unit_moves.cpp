/*
 * Moves units between places while keeping the box lists and the unit records in step. move_unit
 * is the base: it relocates one unit and then its attached leader, and the bulk move and the
 * restacking both go through it. Leaders are therefore skipped as movers in their own right. The
 * restacking also repairs records that disagree with the box lists.
 */
#include "rules/movement/unit_moves.h"

#include "model/areas/area_boxes.h"
#include "model/queries/nation_queries.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_location.h"
#include "rules/areas/area_box_choice.h"
#include "rules/areas/area_placement.h"
#include "rules/movement/move_places.h"

namespace ardensk {

namespace {

constexpr int kRestackLastBox = 10;  ///< boxes 0..10 are searched for a unit the record lost

// The last box list among boxes 0..10 of the used areas that holds the unit.
bool find_listed_place(int unit, int& area, int& box)
{
    // The search does not stop at a hit, so a later place overwrites an earlier one; with no hit,
    // area and box keep the caller's values.
    bool found = false;
    for (int a : ainfo.used_indices()) {
        for (int b = 0; b <= kRestackLastBox; ++b) {
            if (box_index_of_unit(a, b, unit) < 0) continue;
            area = a;
            box = b;
            found = true;
        }
    }
    return found;
}

}  // namespace

// A refused new place leaves the unit (and its leader) where it stood: a
// move never loses a unit from every list.
int move_unit(int unit, int area, int box)
{
    if (!unit_info.valid_index(unit)) return 0;
    // Reported as done though nothing moves, because a leader travels only with the unit it is
    // attached to.
    if (unit_kind(unit) == UNIT_KIND_LEADER) return 1;
    mark_unit_changed(unit);
    if (relocate_unit(unit, "MOVE_UNIT", area, box) == 0) return 0;
    COUNTER& u = unit_info[unit];
    if (area == LOCATION_FORCE_POOL || area == LOCATION_UNPLACED) u.supply_state = 0;

    const int leader = u.leader_link;
    if (!unit_is_kind(leader, UNIT_KIND_LEADER)) return 1;
    mark_unit_changed(leader);
    return relocate_unit(leader, "MOVE_UNIT", area, box);
}

int move_units_between(int nation, int from_area, int from_box, int to_area, int to_box)
{
    int moved = 0;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.area != from_area || u.slot != from_box) continue;
        if (nation != -1 && u.nation != nation && controlling_power(u.nation) != nation) continue;
        const int kind = unit_kind(unit);
        // Leaders are not counted either; those attached to a moved unit are brought along by
        // move_unit.
        if (kind == UNIT_KIND_LEADER) continue;
        if (kind == UNIT_KIND_GARRISON && (to_box == AREALOC_FIELD_FIRST || to_box == AREALOC_FIELD_OPPOSING)) continue;
        (void)move_unit(unit, to_area, to_box);
        mark_unit_changed(unit);
        ++moved;
    }
    return moved;
}

void restack_all_units()
{
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        const int kind = unit_kind(unit);
        if (u.area >= 0 && kind != UNIT_KIND_LEADER) {
            // Skips the fleet for any nonzero portblockade value, before its side is even looked
            // at.
            if (kind == UNIT_KIND_FLEET && ainfo.valid_index(u.area) && ainfo[u.area].portblockade != 0) continue;
            const int side = is_major_power(u.nation) ? static_cast<int>(u.nation) : controlling_power(u.nation);
            if (side != game_state.current_nation) continue;
            const int b = choose_area_loc(unit, u.area, u.slot);
            // For a fleet, -1 means that no box was chosen, and it stays where it is.
            if (b != u.slot && !(kind == UNIT_KIND_FLEET && b == -1)) {
                (void)move_unit(unit, u.area, b);
                mark_unit_changed(unit);
            }
        }
        // This repair is not limited to the current nation, and it covers leaders as well.
        if (u.area == LOCATION_UNPLACED || u.area == LOCATION_FORCE_POOL) {
            int found_area = 0;
            int found_box = 0;
            if (find_listed_place(unit, found_area, found_box)) {
                // Written directly, since the box list already holds the unit and only the record
                // is wrong.
                unit_info[unit].area = found_area;
                unit_info[unit].slot = found_box;
                mark_unit_changed(unit);
            }
        }
    }
}

}  // namespace ardensk
