/*
 * Sets up sea battles in slot 0 of an area's battle records. Each setup clears the slot, lists the
 * units of both sides, and opens the battle only if neither side is empty; otherwise it clears the
 * slot again and returns 0. setup_battle finds fleets by area or from the moving stack, while the
 * blockade box and port attack setups work by box. An interception looks up the blockading nation
 * and hands over to setup_battle. The shared move stack feeds several of these paths, so it must
 * hold the right units before they gather.
 */
#include "combat/battle_creation.h"

#include <algorithm>

#include "combat/battle_creation_parts.h"
#include "combat/battle_lists.h"
#include "combat/battle_setup.h"
#include "model/areas/box_queries.h"
#include "model/areas/geography.h"
#include "model/areas/port_blockades.h"
#include "model/queries/battle_records.h"
#include "model/queries/battle_record_sides.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/units/move_stack_table.h"
#include "model/units/unit_queries.h"
#include "model/units/unit_record.h"
#include "rules/movement/move_stacks.h"
#include "rules/movement/unit_halts.h"

namespace ardensk {
namespace {

// Called with the side's own nation first and its opponent last, and again with the two swapped to
// fill the other side.
bool hostile(int nation, int unit, int enemy) { return unit_is_hostile(nation, unit, enemy) == 1; }

bool engaged(const COUNTER& u) { return u.battle_state == 1 || u.battle_state == 2; }

bool has_warships(int unit)
{
    const COUNTER& u = unit_info[unit];
    return u.factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_current] > 0 ||
           u.factors[FACTOR_LIGHT_SHIPS][COUNTER::factor_current] > 0;
}

// Units off the map carry area numbers that are not in use, so that is tested before the border is
// looked up.
bool adjacent(int from, int area) { return from != area && ainfo.used(from) && border_type(from, area) != -1; }

// Types 4 and 8: the naval units of both nations in the area, and for type
// 4 the defender's free fleets next to it. The box of the attacker's last
// unit is kept for the halt.
void gather_area_fleets(BATTLE& b, int area, int x, int y, int type, int& attacker_box)
{
    for (int unit : unit_info.used_indices()) {
        if (!is_naval_unit(unit)) continue;
        COUNTER& u = unit_info[unit];
        if (u.area == area) {
            // Attackers are flagged as moved when listed; defenders are not. The box is
            // overwritten by each further attacker, so the last one found decides where
            // setup_battle halts units.
            if (hostile(x, unit, y)) {
                list_battle_unit(b, 0, unit);
                u.move_flag = 1;
                attacker_box = u.slot;
            }
            if (hostile(y, unit, x)) list_battle_unit(b, 1, unit);
        } else if (type == BATTLE_TYPE_NAVAL && adjacent(u.area, area) && !engaged(u) && u.move_flag != 1 &&
                   hostile(y, unit, x)) {
            list_battle_unit(b, 1, unit);
        }
    }
}

// Types 7 and 12: the moving stack, or when it gave nobody the attacker's
// free fleets with warships in the area (type 12: also next to it).
void gather_moving_fleets(BATTLE& b, int area, int x, int y, int type)
{
    // The attached leader is listed along with its fleet, even when it is not in the stack itself.
    // A negative link means there is none.
    for (int unit : move_stack) {
        if (!unit_info.used(unit) || !hostile(x, unit, y)) continue;
        list_battle_unit(b, 0, unit);
        unit_info[unit].move_flag = 1;
        const int leader = unit_info[unit].leader_link;
        if (leader >= 0 && is_naval_unit(leader)) {
            list_battle_unit(b, 0, leader);
            unit_info[leader].move_flag = 1;
        }
    }
    auto take_free_fleets = [&](bool next_to_it) {
        for (int unit : unit_info.used_indices()) {
            const COUNTER& u = unit_info[unit];
            const bool here = u.area == area || (next_to_it && adjacent(u.area, area));
            if (here && is_naval_unit(unit) && unit_serves(unit, x) && !engaged(u) && u.move_flag != 1 &&
                has_warships(unit))
                list_battle_unit(b, 0, unit);
        }
    };
    // Each wider search runs only while the attacker still has nobody: first the area itself,
    // then, for a fleet entry, the neighbouring areas too.
    if (!side_has_units(b, 0)) take_free_fleets(false);
    if (!side_has_units(b, 0) && type == BATTLE_TYPE_FLEET_ENTRY) take_free_fleets(true);
    for (int unit : unit_info.used_indices())
        if (unit_info[unit].area == area && is_naval_unit(unit) && unit_serves(unit, y) && hostile(y, unit, x))
            list_battle_unit(b, 1, unit);
}

// The attacker keeps a minor of its own given as attacker when the minor's
// controlling power is not at war with the (resolved) defender; likewise
// the defender.
void keep_minor_sides(BATTLE& b, int x, int y)
{
    // Both sides are copied before either is replaced, so the defender's test still uses the
    // attacker that open_battle settled on and not the minor just put back.
    const int attacker = b.attacker;
    const int defender = b.defender;
    if (attacker != x && !at_war(attacker, defender)) b.attacker = x;
    if (defender != y && !at_war(defender, attacker)) b.defender = y;
}

// A dominant navy fights at its modifier; superior heavy ships gain 1, a
// side without heavy ships loses 1; never above 1.
void set_naval_die_modifiers(BATTLE& b, int area)
{
    for (int side = 0; side < 2; ++side) {
        const int nation = battle_side_nation(b, side);
        // A fleet lent by Britain brings its dominance to the side that uses it, just as Britain's
        // own fleets do.
        const int lender = get_side_lender_nation(area, 0, side);
        int& modifier = b.die_modifier[side];
        if ((nation == MAJOR_GREAT_BRITAIN || lender == MAJOR_GREAT_BRITAIN) && nation_info[MAJOR_GREAT_BRITAIN].dominance == 2) modifier = 0;
        if (nation == MAJOR_PRUSSIA && nation_info[MAJOR_PRUSSIA].dominance == 2) modifier = 1;
        if (nation == MAJOR_AUSTRIA && nation_info[MAJOR_AUSTRIA].dominance == 2) modifier = 1;
    }
    tally_battle_side_factors(area, 0);
    const int superior = heavy_ship_superior_side(area, 0);
    if (valid_side(superior)) b.die_modifier[superior] += 1;
    auto* modifiers = combat_day(combat_block.day_die_modifier, b.day);
    for (int side = 0; side < 2; ++side) {
        // The deduction comes before the cap. A dominant Prussia with superior heavy ships reaches
        // 1 + 1 = 2 and is cut to 1; without heavy ships it ends at 1 - 1 = 0.
        if (side_has_no_heavy_ships(area, 0, side) == 1) b.die_modifier[side] -= 1;
        b.die_modifier[side] = std::min(b.die_modifier[side], 1);
        // The final modifier is also entered for round 0 of the battle's day, when the day has a
        // table.
        if (modifiers != nullptr) (*modifiers)[combat_round_entry(side, 0)] = b.die_modifier[side];
    }
}

// Gathers a blockade-box or port side from the move stack: the fleets and
// leaders that `accept` takes, each with its attached leader.
template <typename Accept>
void gather_stack_side(BATTLE& b, int side, Accept accept)
{
    for (int unit : move_stack)
        if (unit_info.used(unit) && is_fleet_or_leader(unit) && accept(unit)) list_with_attached_leader(b, side, unit);
}

bool in_box(int unit, int area, int box) { return unit_info[unit].area == area && unit_info[unit].slot == box; }

// Both sides gathered: the battle opens with the attacker holding the gauge.
bool open_box_battle(BATTLE& b, int area, int x, int y, int type)
{
    // A box battle with an empty side leaves the slot cleared, not half filled, and the callers
    // pass the failure on as 0.
    if (!side_has_units(b, 0) || !side_has_units(b, 1)) {
        clear_battle(area, 0);
        return false;
    }
    open_battle(b, area, x, y, type);
    b.wind_gauge = 0;
    return true;
}

}  // namespace

// Serves naval, port attack, interception and fleet entry battles. Any other type gathers nobody
// and so returns 0 with the slot cleared.
int setup_battle(int area, int attacker, int defender, int battle_type)
{
    BATTLE* b = find_battle(area, 0);
    if (b == nullptr) return 0;
    clear_battle(area, 0);
    int attacker_box = -1;
    if (battle_type == BATTLE_TYPE_NAVAL || battle_type == BATTLE_TYPE_PORT_ATTACK)
        gather_area_fleets(*b, area, attacker, defender, battle_type, attacker_box);
    if (battle_type == BATTLE_TYPE_INTERCEPTION || battle_type == BATTLE_TYPE_FLEET_ENTRY)
        gather_moving_fleets(*b, area, attacker, defender, battle_type);
    if (!side_has_units(*b, 0) || !side_has_units(*b, 1)) {
        clear_battle(area, 0);
        return 0;
    }
    open_battle(*b, area, attacker, defender, battle_type);
    // Has to follow open_battle, which fills in the sides, and come before the die modifiers,
    // which are read from the sides' nations.
    keep_minor_sides(*b, attacker, defender);
    // Interceptions and fleet entries leave attacker_box at -1, and box 0 is used for them.
    halt_units_at(game_state.current_nation, area, attacker_box >= 0 ? attacker_box : 0, 0, 1);
    roll_wind_gauge(area, 0);
    set_naval_die_modifiers(*b, area);
    return 1;
}

int setup_blockade_box_battle(int area, int attacker, int defender, int lead)
{
    BATTLE* b = find_battle(area, 0);
    if (b == nullptr) return 0;
    clear_battle(area, 0);
    // The attackers come from the move stack as the caller left it; the stack is formed anew only
    // after the battle has opened.
    gather_stack_side(*b, 0, [&](int unit) {
        return hostile(attacker, unit, defender) && in_box(unit, area, AREALOC_BLOCKADE);
    });
    // Defenders are read from the box's own unit list, and each is checked again against the area
    // and box in its record.
    for (int unit : ainfo[area].loc_units[AREALOC_BLOCKADE])
        if (unit_info.used(unit) && is_fleet_or_leader(unit) && hostile(defender, unit, attacker) &&
            in_box(unit, area, AREALOC_BLOCKADE))
            list_with_attached_leader(*b, 1, unit);
    if (!open_box_battle(*b, area, attacker, defender, BATTLE_TYPE_NAVAL)) return 0;
    build_move_stack(attacker, area, AREALOC_BLOCKADE, 1, lead);
    halt_units_at(attacker, area, AREALOC_BLOCKADE, 0, 1);
    halt_units_at(defender, area, AREALOC_BLOCKADE, 0, 1);
    return 1;
}

int setup_port_attack_battle(int area, int attacker, int defender, int attacking_unit)
{
    BATTLE* b = find_battle(area, 0);
    if (b == nullptr) return 0;
    clear_battle(area, 0);
    const int own_lead = find_nation_unit_at(attacker, area, AREALOC_BLOCKADE);
    // A unit of the attacker's own in the blockade box leads the stack; the unit passed in serves
    // when there is none.
    const int lead = own_lead != -1 ? own_lead : attacking_unit;
    if (!unit_info.used(lead)) return 0;
    build_move_stack(attacker, area, AREALOC_BLOCKADE, 1, lead);
    gather_stack_side(*b, 0, [&](int unit) {
        return unit_serves(unit, attacker) && in_box(unit, area, AREALOC_BLOCKADE);
    });
    const int target = find_nation_unit_at(defender, area, AREALOC_PORT);
    if (target == -1) {
        clear_battle(area, 0);
        return 0;
    }
    // This replaces the attacker's stack with the defender's, which is why side 0 had to be listed
    // before it. Without a defending unit in the port box the setup has already given up.
    build_move_stack(defender, area, AREALOC_PORT, 0, target);
    gather_stack_side(*b, 1, [&](int unit) {
        return unit_serves(unit, defender) && in_box(unit, area, AREALOC_PORT);
    });
    if (!open_box_battle(*b, area, attacker, defender, BATTLE_TYPE_PORT_ATTACK)) return 0;
    // The attacker's stack forms again, the defender's lead fleet deciding
    // which minor's fleets may join it.
    build_move_stack(attacker, area, AREALOC_BLOCKADE, 1, target);
    halt_units_at(game_state.current_nation, area, AREALOC_BLOCKADE, 0, 1);
    return 1;
}

int setup_interception_battle(int area, int /*ignored*/, int unit, int /*stack_formed*/, int start_area,
                              int start_box, int destination, int mode)
{
    // The broken-off move is stored before any check, so it is kept even when no battle comes
    // about.
    combat_block.intercept_move[0] = destination;
    combat_block.intercept_move[1] = mode;
    combat_block.intercept_move[2] = start_area;
    combat_block.intercept_move[3] = start_box;
    if (!unit_info.used(unit) || !ainfo.used(area)) return 0;
    // The nation blockading the port becomes the defender and the moving unit's nation the
    // attacker; without a blockader there is nothing to intercept.
    const int blockader = port_blockader(area);
    if (blockader == -1) return 0;
    return setup_battle(area, unit_info[unit].nation, blockader, BATTLE_TYPE_INTERCEPTION);
}

}  // namespace ardensk
