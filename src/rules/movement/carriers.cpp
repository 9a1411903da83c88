/*
 * Settles what becomes of units riding on carriers: put ashore, returned to the force pool, or
 * captured, besides answering two questions about the selected stack. Cargo is recorded on both
 * sides, as an entry on the carrier and as an area of LOCATION_ABOARD with the carrier's number as
 * slot on the unit, so the routines here must change both together. Leaders take a separate path
 * because other units may be linked to them.
 */
#include "rules/movement/carriers.h"

#include "model/areas/geography.h"
#include "model/queries/carrier_queries.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/units/move_stack_table.h"
#include "model/units/unit_classes.h"
#include "rules/areas/area_placement.h"
#include "rules/movement/leader_moves.h"
#include "rules/movement/move_paths.h"
#include "rules/movement/reset_unit_to_pool.h"
#include "rules/movement/unit_moves.h"
#include "rules/units/capture_unit_factors.h"
#include "rules/units/leaders.h"
#include "rules/units/unassign_leader.h"
#include "rules/units/unit_entry_rules.h"

namespace ardensk {

namespace {

// A leader set aside waits this many turns before it may be placed again.
constexpr int kLeaderReturnTurns = 6;

int maximum(const COUNTER& u, int factor_type) { return u.factors[factor_type][COUNTER::factor_maximum]; }

bool has_transport_maximum(const COUNTER& u) { return maximum(u, FACTOR_TRANSPORTS) > 0; }

bool has_warship_maximum(const COUNTER& u)
{
    return maximum(u, FACTOR_HEAVY_SHIPS) > 0 || maximum(u, FACTOR_LIGHT_SHIPS) > 0;
}

bool is_leader(int unit) { return unit_kind(unit) == UNIT_KIND_LEADER; }

void send_leader_to_pool(int leader)
{
    move_leader(leader, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
    unassign_leader(leader);
}

// Marks only the carrier as changed; marking the unit that leaves is up to the caller.
void clear_cargo_entry(int carrier, int entry)
{
    unit_info[carrier].cargo[entry] = -1;
    mark_unit_changed(carrier);
}

}  // namespace

// The answer is 1 for a stack but the unit's own number for a single unit, so unit 0 gives 0 as a
// yes. Callers must compare with -1.
int selection_is_transport_only(int unit)
{
    if (move_stack_formed) {
        bool transports = false;
        for (int member : move_stack) {
            if (!unit_info.valid_index(member)) continue;
            const COUNTER& m = unit_info[member];
            // Goes by the maximum, not the current count, so a fleet that has lost its warships
            // still counts as one. A single such member decides for the whole stack.
            if (has_warship_maximum(m)) return -1;
            transports = transports || has_transport_maximum(m);
        }
        return transports ? 1 : -1;
    }
    if (!unit_info.valid_index(unit)) return -1;
    const COUNTER& u = unit_info[unit];
    return has_transport_maximum(u) && !has_warship_maximum(u) ? unit : -1;
}

int find_carrier_in_move_stack(int nation, int area)
{
    for (int member : move_stack) {
        if (!unit_info.used(member)) continue;
        const COUNTER& m = unit_info[member];
        if (m.nation == nation && m.area == area && carries_units(member)) return member;
    }
    return -1;
}

int unload_units(int carrier, int area, int box, int keep_moves)
{
    if (!unit_info.used(carrier) || !ainfo.valid_index(area)) return -1;
    const int from = unit_info[carrier].area;
    // Within the carrier's own area no border is needed; otherwise the two areas must touch by
    // coast or port link.
    if (from != area) {
        const int border = border_type(from, area);
        if (border != BORDER_COASTAL && border != BORDER_PORT_LINK) return -1;
    }
    const bool land_move_phase = current_phase_type() == PHASE_LAND_MOVE;
    for (int i = 0; i < kCargoEntries; ++i) {
        const int unit = unit_info[carrier].cargo[i];
        // A unit not allowed into the area stays aboard and the rest are still tried, whereas a
        // failed step below ends the call with -1 and the units landed before it stay ashore.
        if (!unit_info.used(unit) || unit_may_enter_area(unit, area) != 1) continue;
        COUNTER& u = unit_info[unit];
        // Brings the unit's side of the record in line with the cargo entry before the step
        // ashore.
        if (u.area != LOCATION_ABOARD) {
            u.area = LOCATION_ABOARD;
            u.slot = carrier;
            mark_unit_changed(unit);
        }
        // Depots stay aboard and keep their cargo entry.
        if (unit_kind(unit) == UNIT_KIND_DEPOT) continue;
        u.moved_slot = box;
        mark_unit_changed(unit);
        if (move_unit_step(unit, area, box) != kPlacementDone) return -1;
        // Landing uses up the unit's movement in the land phase. keep_moves spares only the flag;
        // the points drop to 0 either way.
        if (land_move_phase) {
            u.movement_points = 0;
            if (!keep_moves) u.move_flag = 1;
        }
        // Cleared only after the step succeeded, so a unit that could not land is still listed as
        // cargo.
        clear_cargo_entry(carrier, i);
    }
    return 1;
}

void return_cargo_to_pool(int carrier)
{
    if (!unit_info.used(carrier)) return;
    // The units a carried leader commands lose it before anyone leaves;
    // the leader's own link is left at -1 (free).
    for (int i = 0; i < kCargoEntries; ++i) {
        const int unit = unit_info[carrier].cargo[i];
        if (unit_info.used(unit) && is_leader(unit)) detach_leader(unit);
    }
    for (int i = 0; i < kCargoEntries; ++i) {
        const int unit = unit_info[carrier].cargo[i];
        // Depots are passed over here too and remain cargo of the carrier.
        if (!unit_info.used(unit) || unit_kind(unit) == UNIT_KIND_DEPOT) continue;
        if (is_leader(unit)) {
            send_leader_to_pool(unit);
        } else {
            // For a unit aboard, the carrier's number takes the place of the box.
            remove_from_area(LOCATION_ABOARD, carrier, unit);
            reset_unit_to_pool(unit);
            move_unit(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
        }
        clear_cargo_entry(carrier, i);
    }
}

void release_carrier_cargo(int captor, int carrier, int keep)
{
    if (!unit_info.used(carrier)) return;
    // A minor captures on behalf of its controlling power.
    const int side = is_major_power(captor) ? captor : controlling_power(captor);
    for (int i = 0; i < kCargoEntries; ++i) {
        const int unit = unit_info[carrier].cargo[i];
        if (unit == -1) continue;
        // Cleared before the counter is tested, so an entry naming a counter no longer in use
        // disappears as well.
        clear_cargo_entry(carrier, i);
        if (!unit_info.used(unit)) continue;
        mark_unit_changed(unit);
        if (is_leader(unit)) {
            send_leader_to_pool(unit);
            // Replaces the pool location just set, so it must come second. On turn 10 the result
            // is the base minus 16, which encodes the turn of return in the area field.
            unit_info[unit].area = LOCATION_AVAILABLE_BASE - kLeaderReturnTurns - game_state.turn;
        } else if (keep) {
            remove_from_area(LOCATION_ABOARD, carrier, unit);
            // Depots are not skipped in this routine: with keep set they go through the same reset
            // as other units.
            reset_unit_to_pool(unit);
            mark_unit_changed(unit);
        } else {
            // The captor's side takes the factors before the emptied unit moves to the pool.
            capture_unit_factors(unit, side);
            move_unit(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
        }
    }
}

int release_cargo_of_unplaced_carriers(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    for (int carrier : unit_info.used_indices()) {
        const int owner = unit_info[carrier].nation;
        if ((owner != nation && controlling_power(owner) != nation) || !carries_units(carrier)) continue;
        // The walk stops at the first carrier with a place on the map and returns it; carriers
        // after it are not looked at. Only those met earlier have had their cargo released.
        if (unit_info[carrier].area >= 0) return carrier;
        // The nation's own cargo goes home, not into anyone's prisons.
        release_carrier_cargo(nation, carrier, 1);
    }
    return -1;
}

}  // namespace ardensk
