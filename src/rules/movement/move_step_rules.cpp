/*
 * Works out what a single step of a move sets off in the area it touches: a depot taken, contact
 * with the enemy, a siege lifted, or captures on entry. The rules read the mover from the
 * MoveStepContext, write straight into the shared unit and area tables and mark what they changed.
 * StepOutcome tells the caller whether the move may go on. Values that a removal overwrites, such
 * as area and factors, are read before it.
 */
#include "rules/movement/move_step_rules.h"

#include "combat/battle_setup.h"
#include "model/areas/area_depots.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_finders.h"
#include "model/areas/area_record.h"
#include "model/areas/sieges.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/phase_codes.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/loans.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "platform/window_seam.h"
#include "rules/areas/area_box_choice.h"
#include "rules/areas/area_placement.h"
#include "rules/areas/area_rule_queries.h"
#include "rules/areas/port_searches.h"
#include "rules/areas/port_ship_orders.h"
#include "rules/areas/siege_moves.h"
#include "rules/movement/carriers.h"
#include "rules/movement/reset_unit_to_pool.h"
#include "rules/movement/unit_halts.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/nation_codes.h"
#include "rules/questions/questions.h"
#include "rules/supply/depot_sea_access.h"
#include "rules/units/leaders.h"

namespace ardensk {
namespace {


bool is_major(int nation) { return nation >= 0 && nation < kMajorPowerCount; }

// Sets the recorded move place to where the unit stands now, so that the two agree when the move
// is broken off.
void record_moved_place(int unit)
{
    COUNTER& u = unit_info[unit];
    u.moved_area = u.area;
    u.moved_slot = u.slot;
    mark_unit_changed(unit);
}

}  // namespace

void destroy_captured_depot(int depot, int mover, int by_nation)
{
    // Owner and area are read first because the move to -5 below replaces the depot's area.
    const int owner = unit_info[depot].nation;
    const int depot_area = unit_info[depot].area;
    // The sea access test runs while the depot is still in the port; the index check comes first
    // because ainfo is read right after it.
    if (ainfo.valid_index(depot_area) && ainfo[depot_area].port != PORT_NONE &&
        check_depot_sea_access(owner, depot_area) >= 0)
        unload_or_remove_depots(owner);
    const std::string depot_name = get_unit_display_name(depot);
    move_unit(depot, -5, -5);
    mark_unit_changed(mover);
    mark_unit_changed(depot);
    add_headline(format_text("%s %s Was Destroyed By %s", nation_name_of(owner), depot_name.c_str(),
                             nation_name_of(by_nation)));
}

// The depot is destroyed before the player is asked, so the answer settles only whether the mover
// stops here supplied. An answer that is neither Yes nor No lets the move go on without setting
// the move flag.
StepOutcome capture_unprotected_depot(MoveStepContext& move, int a)
{
    if (current_phase_type() != PHASE_LAND_MOVE) return StepOutcome::go_on;
    const int depot = find_unprotected_enemy_depot(move.nation, a);
    if (!unit_info.used(depot)) return StepOutcome::go_on;
    const int owner = unit_info[depot].nation;
    destroy_captured_depot(depot, move.unit, move.nation);

    COUNTER& u = unit_info[move.unit];
    // A unit with forage_status 1 is not asked and takes the No branch.
    const int answer = u.forage_status == 1
                           ? ANSWER_NO
                           : ask_yes_no(game_state.current_nation,
                                        format_text("Unprotected %s Depot!\nYES - Destroy Depot, Gaining Supply, Stopping "
                                                    "Move.\n NO - Destroy Depot And Continue Moving Without Supplying.\n",
                                                    nation_name_of(owner)),
                                        "Destroy Depot And Supply Unit?");
    if (answer == ANSWER_YES) {
        move_unit(move.unit, a, choose_area_loc(move.unit, a, move.last_box));
        u.moved_area = a;
        // Copied after move_unit has placed the unit, so the record holds the box it really got.
        u.moved_slot = u.slot;
        u.movement_points = 0;
        u.move_flag = 1;
        u.supply_state = 4;
        mark_unit_changed(move.unit);
        leave_move_mode(move);
        return StepOutcome::stop;
    }
    if (answer == ANSWER_NO) {
        u.move_flag = 1;
        mark_unit_changed(move.unit);
    }
    return StepOutcome::go_on;
}

// Acts only when the step stays in the unit's own area; a sum of 0 or less leaves an earlier
// battle mark as it is instead of clearing it.
void mark_contact_in_area(const MoveStepContext& move, int a)
{
    if (a != unit_info[move.unit].area || sum_enemy_land_factors_in_area(move.nation, a) <= 0) return;
    ainfo[a].battle_pending = 1;
    mark_area_changed(a);
}

// A zero from update_siege_on_entry means there is nothing to ask. Only an explicit Yes lifts the
// siege; any other answer ends the move.
StepOutcome ask_siege_lift(MoveStepContext& move, int a)
{
    if (update_siege_on_entry(move.unit, a) == 0) return StepOutcome::go_on;
    COUNTER& u = unit_info[move.unit];
    if (ask_yes_no(game_state.current_nation, "Lift Siege",
                   format_text("Lift Siege On %s (No Undo)?", ainfo[a].city_name)) == ANSWER_YES) {
        return_units_lent_by(move.nation, a);
        lift_siege_for_battle(a);
        u.movement_points = 0;
        u.move_flag = 1;
        mark_unit_changed(move.unit);
        // The old battle is cleared before the pending mark is set, so that the clearing cannot
        // wipe out the new mark.
        clear_battle(a, 0);
        ainfo[a].battle_pending = 1;
        mark_area_changed(a);
        // The outcome is go_on both here and when there was nothing to ask, so this flag is what
        // tells the caller the two apart.
        move.siege_lifted = true;
        return StepOutcome::go_on;
    }
    record_moved_place(move.unit);
    if (unit_info.used(u.leader_link)) record_moved_place(u.leader_link);
    leave_move_mode(move);
    return StepOutcome::stop;
}

// Order matters: the cargo is released while the transport is still in the area, its ships are
// counted before the reset zeroes them, and move_unit takes it out of its place before
// reset_unit_to_pool, which touches no box list.
bool eliminate_unescorted_transport(const MoveStepContext& move, int a, bool to_port)
{
    const int transport = find_unescorted_enemy_transport(move.nation, a);
    if (!unit_info.used(transport)) return false;
    const int owner = unit_info[transport].nation;
    release_carrier_cargo(move.nation, transport, 0);
    if (to_port) {
        const int port = find_nearest_controlled_port(move.nation, a);
        const int ships = unit_info[transport].factors[FACTOR_TRANSPORTS][COUNTER::factor_current];
        // With 3 ships and a port found, 3 is added for that port; with a negative port nothing is
        // added.
        if (port >= 0) area_pool_add(port, game_state.turn, FACTOR_TRANSPORTS, ships);
    }
    move_unit(transport, -5, -5);
    reset_unit_to_pool(transport);
    mark_unit_changed(transport);
    add_headline(format_text("%s Transports/Corps In %s Eliminated By %s", nation_name_of(owner), ainfo[a].name,
                             nation_name_of(move.nation)));
    // Sets the move flag but keeps the movement points, and reaches only units in the mover's last
    // box.
    halt_units_at(move.nation, a, move.last_box, 0, 1);
    return true;
}

StepOutcome apply_entry_rules(MoveStepContext& move, int a)
{
    COUNTER& u = unit_info[move.unit];
    if (ainfo[a].port == PORT_NONE && unit_kind(move.unit) == UNIT_KIND_FLEET)
        eliminate_unescorted_transport(move, a, false);

    const int leader = find_unprotected_enemy_leader(move.nation, a);
    if (unit_info.used(leader)) {
        COUNTER& l = unit_info[leader];
        // The leader leaves the box list before any field changes; if that fails, the step stops
        // with the leader's record and links untouched.
        if (remove_from_area(l.area, l.slot, leader) == -1) {
            show_game_message(game_state.current_nation, "MMmove [MSMAP] Del Unit Error!", false);
            return StepOutcome::stop;
        }
        // The link is held on both sides, so the commanded unit's is cut too, or it would go on
        // naming a leader it no longer has.
        const int commanded = find_unit_commanded_by(leader);
        if (unit_info.used(commanded)) {
            unit_info[commanded].leader_link = -1;
            mark_unit_changed(commanded);
        }
        int captor = move.nation;
        if (!is_major(captor) && free_state_status(captor) >= 0) captor = controlling_power(captor);
        l.leader_link = -1;
        // The slot holds the captor instead of a box: a leader taken by nation 3 gets area -8 and
        // slot 3.
        l.area = -8;
        l.slot = captor;
        u.move_flag = 1;
        mark_unit_changed(leader);
        mark_unit_changed(move.unit);
        add_headline(format_text("%s Has Been Captured By %s", get_unit_display_name(leader),
                                 nation_name_of(captor)));
    }

    const int owner = ainfo[a].nation;
    // Tested left to right: is_major keeps the index into nation_info in range, and
    // release_reserves_on_entry comes last so that it is called only when the other conditions
    // hold.
    if (owner != move.nation && is_major(owner) && nation_info[owner].relation[move.nation] == 6 && u.land_flag &&
        release_reserves_on_entry(move.nation, owner, a) == 1) {
        u.move_flag = 1;
        u.movement_points = 0;
        mark_unit_changed(move.unit);
        const std::string text = format_text("%s Insurrection Corps Raised!", nation_name_of(owner));
        show_game_message(game_state.current_nation, text, true);
        add_headline(text);
        return StepOutcome::stop;
    }
    return StepOutcome::go_on;
}

}  // namespace ardensk
