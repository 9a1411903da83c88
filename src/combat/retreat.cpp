// The retreat of a beaten side: its units fall back into the retreat area,
// or surrender to the captor when there is none; its depots are taken, its
// leaders follow their units or are captured.
#include "combat/retreat.h"

#include "combat/battle_setup.h"
#include "combat/battle_window_steps.h"
#include "combat/capture.h"
#include "combat/round_groups.h"
#include "model/areas/area_depots.h"
#include "model/headlines/headline_log.h"
#include "model/queries/battle_records.h"
#include "model/queries/battle_record_sides.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"
#include "rules/areas/area_placement.h"
#include "rules/areas/siege_moves.h"
#include "rules/movement/leader_moves.h"
#include "rules/movement/move_step_context.h"
#include "rules/movement/reset_unit_to_pool.h"
#include "rules/movement/unit_moves.h"
#include "rules/units/capture_unit_factors.h"
#include "rules/units/leaders.h"
#include "rules/units/unit_counters.h"

namespace ardensk {

namespace {

constexpr int kSiegeMarkerBase = 999;

struct Retreat {
    int area;          ///< battle area
    int slot;          ///< battle slot
    int side;          ///< retreating side
    int nation;        ///< the side's nation
    int captor;        ///< who takes what surrenders
    int destination;   ///< retreat area, -1 none
};

void capture_leader_by(int leader, int captor)
{
    detach_leader(leader);
    add_captured_headline(unit_info[leader].name, captor);
    move_leader(leader, LOCATION_CAPTURED, captor);
    mark_unit_changed(leader);
}

// A leader without a unit to command: another unit of the side takes it, or it is captured.
void rehome_or_capture_leader(const Retreat& r, int leader)
{
    detach_leader(leader);
    if (attach_leader_to_side_unit(r.area, r.slot, r.side, leader) != -1) rejoin_leader(leader);
    else capture_leader_by(leader, r.captor);
}

void attached_leader(const Retreat& r, int leader)
{
    const int unit = find_unit_commanded_by(leader);
    if (unit == -1) {
        rehome_or_capture_leader(r, leader);
        return;
    }
    if (unit_info[unit].area != r.area) rejoin_leader(leader);
    // A leader whose unit is still in the battle area follows it.
}

void surrender_unit(Retreat& r, int unit)
{
    BATTLE& b = battles[r.area][r.slot];
    const int leader = unit_info[unit].leader_link;
    if (leader >= 0 && unit_is_kind(leader, UNIT_KIND_LEADER)) capture_leader_by(leader, r.captor);
    r.captor = battle_side_nation(b, 1 - r.side);
    if (unit_kind(unit) == UNIT_KIND_LEADER) {
        capture_leader_by(unit, r.captor);
    } else {
        capture_unit_factors(unit, r.captor);
        add_captured_headline(unit_info[unit].name, r.captor);
        move_unit(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
    }
    b.units[r.side][unit] = -1;
    mark_unit_changed(unit);
}

void retreat_unit(const Retreat& r, int unit)
{
    BATTLE& b = battles[r.area][r.slot];
    if (unit_kind(unit) == UNIT_KIND_LEADER) move_leader(unit, r.destination, 0);
    else move_unit(unit, r.destination, 0);
    COUNTER& u = unit_info[unit];
    u.movement_points = 0;
    u.intercept_mode = r.destination;
    b.units[0][unit] = -1;
    b.units[1][unit] = -1;
    mark_unit_changed(unit);
    const int leader = u.leader_link;
    if (leader >= 0 && unit_is_kind(leader, UNIT_KIND_LEADER) && unit_info[leader].area != r.destination) {
        remove_from_area(unit_info[leader].area, unit_info[leader].slot, leader);
        add_to_area(leader, r.destination, 0);
        mark_unit_changed(leader);
    }
}

void lose_empty_unit(const Retreat& r, int unit)
{
    const int leader = unit_info[unit].leader_link;
    if (leader >= 0 && unit_is_kind(leader, UNIT_KIND_LEADER)) rehome_or_capture_leader(r, leader);
    add_lost_unit_headline(unit);
    move_unit(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
    mark_unit_changed(unit);
}

void take_depot(const Retreat& r, int unit)
{
    capture_unit_factors(unit, r.captor);
    add_captured_headline(unit_info[unit].name, r.captor);
    move_unit(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
    mark_unit_changed(unit);
}

void take_garrison(const Retreat& r, int unit)
{
    take_depot(r, unit);
    reset_unit_to_pool(unit);
    delete_unit_counter(unit);
}

void move_side_units(Retreat& r)
{
    const BATTLE& b = battles[r.area][r.slot];
    const bool siege_with_winner = b.type == BATTLE_TYPE_SIEGE && b.winner != kBattleNoWinner;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (b.units[r.side][unit] == -1 || !unit_info[unit].in_use() || unit_info[unit].area != r.area) continue;
        const int kind = unit_kind(unit);
        const bool leader = kind == UNIT_KIND_LEADER;
        if (leader && unit_info[unit].leader_link == kLeaderLinkCommanding) {
            attached_leader(r, unit);
        } else if (kind == UNIT_KIND_DEPOT) {
            take_depot(r, unit);
        } else if (kind == UNIT_KIND_GARRISON) {
            if (siege_with_winner) take_garrison(r, unit);
        } else if (kind == UNIT_KIND_FLEET) {
            continue;
        } else if (unit_has_current_factors(unit) || leader) {
            if (r.destination == -1) surrender_unit(r, unit);
            else retreat_unit(r, unit);
        } else {
            lose_empty_unit(r, unit);
        }
    }
}

// A fleet the placement rules turned away, or a retreating defender's,
// is put into the retreat area's port box directly, so that no fleet stays
// in the battle area it is told to have left. A box that cannot take it
// either leaves it where it stood.
void place_fleet_in_port_box(int unit, int destination)
{
    COUNTER& u = unit_info[unit];
    if (u.area == destination && u.slot == AREALOC_PORT) return;
    const int from_area = u.area;
    const int from_box = u.slot;
    remove_from_area(from_area, from_box, unit);
    ForcedPlacementScope forced;
    if (add_to_area(unit, destination, AREALOC_PORT) != kPlacementDone) add_to_area(unit, from_area, from_box);
}

void retreat_fleets(const Retreat& r)
{
    const BATTLE& b = battles[r.area][r.slot];
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (b.units[r.side][unit] == -1 || !unit_is_kind(unit, UNIT_KIND_FLEET)) continue;
        COUNTER& u = unit_info[unit];
        if (u.area != r.area || (u.nation != r.nation && controlling_power(u.nation) != r.nation)) continue;
        const bool arrived = r.side == 0 && move_unit(unit, r.destination, AREALOC_PORT) == 1 && u.area == r.destination;
        if (!arrived) place_fleet_in_port_box(unit, r.destination);
        u.movement_points = 0;
        u.intercept_mode = r.destination;
        mark_unit_changed(unit);
    }
    add_headline(format_text("%s Fleet(s) Retreated To %s", nation_name_of(r.nation),
                             ainfo[r.destination].name));
}

// A minor fighting alone gives back the depot its sponsor lent it there.
void return_sponsored_depot(int a, int s, int side)
{
    const int minor = get_side_minor_nation(a, s, side);
    if (minor == -1) return;
    const int depot = find_controller_depot_in_area(minor, a);
    if (depot == -1) return;
    add_headline(format_text("%s Sponsored Depot Returned!", nation_name_of(unit_info[depot].nation)));
    move_unit(depot, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
    mark_unit_changed(depot);
}

// Loaned units of the retreating nation in the battle area: a garrison stops
// being loaned; any other unit not fighting on the side goes back to a
// lender that is not at war with the winner (also after a tie, which has no
// winner to be at war with).
void return_loaned_units(const Retreat& r)
{
    const BATTLE& b = battles[r.area][r.slot];
    for (int unit = 0; unit < kUnitCount; ++unit) {
        COUNTER& u = unit_info[unit];
        if (!u.in_use() || u.area != r.area || u.lender == -1 || u.nation != r.nation) continue;
        if (u.nation == 76 || u.nation == 77) continue;
        if (unit_kind(unit) == UNIT_KIND_GARRISON) {
            u.lender = -1;
            mark_unit_changed(unit);
            continue;
        }
        if (b.units[r.side][unit] != -1 || at_war(u.lender, b.winner)) continue;
        const int lender = u.lender;
        u.nation = static_cast<std::int8_t>(lender);
        u.lender = -1;
        u.movement_points = 0;
        mark_unit_changed(unit);
        if (r.destination == -1) {
            const int capital = nation_info.valid_index(lender) ? nation_info[lender].capital_area : -1;
            if (!ainfo.valid_index(capital)) continue;
            move_unit(unit, capital, 0);
            add_headline(format_text("%s Repatriated To %s", u.name, ainfo[capital].city_name));
        } else {
            move_unit(unit, r.destination, 0);
            add_headline(format_text("%s Retreated To %s", u.name, ainfo[r.destination].name));
        }
    }
}

// The winner's fleets with the pursuit order follow a beaten fleet that
// still has ships into its retreat area.
void naval_pursuit(int a, int s, int side, int destination)
{
    const BATTLE& b = battles[a][s];
    constexpr std::uint8_t kPursuitOrder = 1;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (b.units[side][unit] == -1 || !unit_is_kind(unit, UNIT_KIND_FLEET)) continue;
        const COUNTER& u = unit_info[unit];
        if (u.area != a || !unit_has_current_factors(unit) || u.attack_chit != kPursuitOrder) continue;
        move_unit(unit, destination, AREALOC_BLOCKADE);
        add_headline(format_text("%s %s Performs Naval Pursuit", nation_name_of(u.nation), u.name));
    }
}

void settle_lifted_siege(int a, const BATTLE& b)
{
    if (b.siege_marker <= kSiegeMarkerBase || is_naval_battle_type(b.type)) return;
    if (b.winner != kBattleNoWinner && b.winner == b.attacker) {
        if (ainfo[a].siege != 0) {
            ainfo[a].siege = 0;
            battles[a][0].siege_marker = -1;
            mark_area_changed(a);
        }
    } else {
        restore_siege_after_battle(a);
        mark_area_changed(a);
    }
}

}  // namespace

void post_battle_retreats(int a, int s, int side)
{
    if (!battle_index_valid(a, s) || (side != 0 && side != 1)) return;
    if (combat_block.land_strength[side] == 0) return;
    reassign_loser_leaders(a, s);
    const BATTLE& b = battles[a][s];
    if (ainfo[a].port != 0 && b.type == BATTLE_TYPE_PORT_ATTACK && side == 0) return;

    merge_outflank_group(a, s, side);
    Retreat r{a, s, side, battle_side_nation(b, side), -1, -1};
    r.captor = b.winner != kBattleNoWinner ? b.winner : (combat_block.evaded != 0 ? b.attacker : b.defender);
    return_sponsored_depot(a, s, side);

    if (resolve_unescorted_transports(a, s, side) == 1) {
        add_headline(format_text("%s Loses Transports", nation_name_of(r.nation)));
        return;
    }
    r.destination = find_retreat_area(a, s, side);
    if (r.destination == a) r.destination = -1;
    if (b.type == BATTLE_TYPE_INTERCEPTION && side == 0) r.destination = a;
    if (r.destination == -1)
        add_headline(format_text("No Retreat Route. %s Force MUST Surrender.", nation_name_of(r.nation)));

    const bool naval = b.type == BATTLE_TYPE_NAVAL || b.type == BATTLE_TYPE_INTERCEPTION ||
                       b.type == BATTLE_TYPE_FLEET_ENTRY;
    if (naval && r.destination != -1) retreat_fleets(r);
    return_loaned_units(r);
    move_side_units(r);
    settle_lifted_siege(a, b);
    if (b.type == BATTLE_TYPE_NAVAL && r.destination != -1 && b.winner != kBattleNoWinner) {
        const int winner_side = b.winner == b.attacker ? 0 : 1;
        if (combat_block.land_strength[1 - winner_side] > 0) naval_pursuit(a, s, winner_side, r.destination);
    }
}

}  // namespace ardensk
