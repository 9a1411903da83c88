/*
 * Places units on the map or takes them off it outside normal movement. Each order that can be
 * refused reports an error line or an unchanged result, and the raising and putting-down orders
 * test the area before they move the unit. Marking records as changed is left to the caller in the
 * editor's placement.
 */
#include "rules/orders/placement_orders.h"

#include <cstdio>

#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/play_mode_queries.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "rules/areas/area_box_choice.h"
#include "rules/movement/leader_moves.h"
#include "rules/movement/unit_moves.h"
#include "rules/orders/order_outcomes.h"
#include "rules/units/factor_operations.h"
#include "rules/units/special_unit_areas.h"
#include "rules/units/unassign_leader.h"
#include "rules/units/unit_entry_checks.h"

namespace ardensk {

namespace {

constexpr int kErrorCannotEnter = 1;
constexpr int kAreaForcePool = -5;

// The format must hold exactly one %s, for the unit's name. Text beyond 159 characters is cut off,
// and a formatting failure gives an empty string.
std::string unit_text(const char* format, int unit)
{
    char text[160];
    if (std::snprintf(text, sizeof text, format, get_unit_display_name(unit)) < 0) text[0] = '\0';
    return text;
}

}  // namespace

int raise_special_unit(int unit, int area, std::string& told)
{
    told.clear();
    const int refusal = check_special_unit_area(unit, area);
    // Nothing has been moved or announced yet, so a refusal leaves the unit untouched and the text
    // empty.
    if (refusal != -1) return refusal;
    move_unit(unit, area, 0);
    COUNTER& u = unit_info[unit];
    u.supply_state = 2;
    const int phase_type = current_phase_type();
    const bool freikorps = unit_has_special_type(unit, SPECIAL_FREIKORPS) != 0;
    // In an economic phase any special unit is refilled, but only a Freikorps loses its movement
    // there. In land movement a Freikorps is refilled too, while other special units take the
    // plain branch.
    if (phase_type == PHASE_ECONOMIC || (phase_type == PHASE_LAND_MOVE && freikorps)) {
        refill_unit_factors(unit);
        if (freikorps) u.movement_points = 0;
        told = unit_text("%s Has Been Raised To Full Strength!", unit);
    } else {
        u.movement_points = 0;
        told = unit_text("%s Has Been Raised!", unit);
    }
    add_headline(told);
    mark_unit_changed(unit);
    return -1;
}

int put_picked_unit_down(int unit, int area, int picked_box)
{
    mark_unit_changed(unit);
    if (check_unit_entry(unit, area, 0) != -1) return kErrorCannotEnter;
    COUNTER& u = unit_info[unit];
    // The old place is copied because `u` refers to the live record, which the move below changes.
    const int area_before = u.area;
    const int box_before = u.slot;
    // A unit picked from a box outside this range is not moved at all, yet the order still reports
    // success.
    if (picked_box >= -1 && picked_box <= AREALOC_BLOCKADE) {
        if (u.area == area && u.slot == AREALOC_FIELD_FIRST) return kOrderUnchanged;
        const int box = choose_area_loc(unit, u.area, u.slot);
        if (move_unit(unit, area, box) != 1) return kErrorCannotEnter;
    }
    // Builds write the new area into path step 1; other phases write the unit's start area into
    // step 0. A unit that ends in the same area and box keeps its path.
    if (u.area != area_before || u.slot != box_before) {
        if (current_phase_type() == PHASE_BUILDS)
            u.move_path[1] = area;
        else
            u.move_path[0] = u.start_area;
    }
    return kOrderDone;
}

int place_unit_in_editor(int unit, int area, int box)
{
    const int placed = unit_is_kind(unit, UNIT_KIND_LEADER) ? move_leader(unit, area, box) : move_unit(unit, area, box);
    return placed == 1 ? kOrderDone : kErrorCannotEnter;
}

void stand_down_special_unit(int unit)
{
    // The leader's number is copied first, so he can still be marked after the link has been
    // undone.
    const int leader = unit_info[unit].leader_link;
    if (unit_info.used(leader)) {
        move_leader(leader, kAreaForcePool, kAreaForcePool);
        unassign_leader(unit);
        mark_unit_changed(leader);
    }
    move_unit(unit, kAreaForcePool, kAreaForcePool);
    mark_unit_changed(unit);
}

void mark_unit_and_its_nation(int unit)
{
    if (!unit_info.used(unit)) return;
    mark_unit_changed(unit);
    mark_nation_changed(unit_info[unit].nation);
}

void mark_builds_placed(int nation, int unit)
{
    mark_unit_changed(unit);
    // The nation's record is marked only in e-mail play; the unit is marked in every mode.
    if (is_email_play()) mark_nation_changed(nation);
}

}  // namespace ardensk
