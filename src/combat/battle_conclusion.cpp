// Applying a decided battle to the game: the winner's side holds the field
// or the city, the loser retreats, surrenders or is captured, political
// points move, leaders may fall, and everyone learns the result.
#include "combat/battle_conclusion.h"

#include <vector>

#include "combat/battle_setup.h"
#include "combat/battle_window_steps.h"
#include "combat/capture.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/port_blockades.h"
#include "model/areas/reach_table.h"
#include "model/context/game_context.h"
#include "model/headlines/headline_log.h"
#include "model/queries/battle_records.h"
#include "model/queries/battle_record_sides.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/queries/rules_library.h"
#include "model/session/program_texts.h"
#include "model/session/screen_layouts.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/move_stack_table.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"
#include "platform/window_seam.h"
#include "rules/minicode/minicode_builders.h"
#include "rules/movement/move_step_context.h"
#include "rules/movement/port_captures.h"
#include "rules/movement/unit_moves.h"
#include "rules/movement/unit_turn_operations.h"
#include "rules/nations/guerrillas.h"
#include "rules/nations/port_losses.h"
#include "rules/nations/provinces.h"
#include "rules/units/capture_unit_factors.h"

namespace ardensk {

namespace {

constexpr int kLabelTakesDepot = 177;
constexpr int kLabelRetreats = 137;
// battle_creation.cpp treats battle states 1 and 2 alike as engaged and leaves such fleets out
// when it looks for free ones.
constexpr int kBattleStateFought = 2;
constexpr int kCityBox = 2;

// Battle types after which a winning attacker halts the defender's units. defender_won stops the
// beaten attacker for a narrower set, without the fleet entry.
bool fleet_stopping_type(int type)
{
    return type == BATTLE_TYPE_NAVAL || type == BATTLE_TYPE_INTERCEPTION || type == BATTLE_TYPE_FLEET_ENTRY;
}

// The lists are indexed by unit number and hold -1 for a unit that is not on that side. The in_use
// test skips records that were given up while the battle ran.
bool listed_in_main(const BATTLE& b, int unit)
{
    return (b.units[0][unit] != -1 || b.units[1][unit] != -1) && unit_info[unit].in_use();
}

// Runs after a trivial battle the attacker won, and needs attacking units still standing in the
// area. The loop does not stop at the first depot, so several depots of the defender in one area
// all fall in one call.
void capture_trivial_depots(int a, const BATTLE& b)
{
    if (count_enemy_corps_in_area(b.defender, a) > 0) return;
    if (count_nation_units_all_boxes(b.attacker, a, 0) <= 0) return;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!unit_is_kind(unit, UNIT_KIND_DEPOT) || unit_info[unit].nation != b.defender) continue;
        if (unit_info[unit].area != a) continue;
        // The factors are captured while the depot still stands in the area; the next step takes
        // it off the map.
        capture_unit_factors(unit, b.attacker);
        move_unit(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
        mark_unit_changed(unit);
        show_status(format_text("%s %s %s", nation_name_of(b.defender), label_text(kLabelTakesDepot).c_str(),
                                ainfo[a].name));
    }
}

// Settles the area for a winning attacker by battle type: a siege hands over the city, an
// interception sorts the fleets in the port, and the other types make the defender (side 1)
// retreat. Points and halts follow once the units stand where they end up.
void attacker_won(int a, int s)
{
    BATTLE& b = battles[a][s];
    // The box is looked up through the defender's first unit, so this has to come before the
    // retreats and captures below move that unit away.
    if (b.type != BATTLE_TYPE_TRIVIAL) set_battle_state_at(a, get_side_first_unit_box(a, s, 1), kBattleStateFought);
    if (b.type == BATTLE_TYPE_SIEGE) {
        ainfo[a].city_controller = b.attacker;
        // War is tested against the controller of the area, which can be another nation than the
        // one that held the city.
        if (at_war(b.attacker, ainfo[a].controller)) destroy_ships_building(a);
        reset_capital_status(a);
        // The automatic garrison is left to the program whose local nation is the one now moving,
        // and to a setting above 0.
        if (autogarrisonsetting > 0 && get_local_nation() == game_state.current_nation)
            garrison_captured_city(a, s, 0, autogarrisonsetting);
        capture_after_battle(a, s, 1);
        move_side_to_box(a, s, 0, kCityBox);
        // Set a second time so that the city ends with the attacker, whatever the capture and the
        // moves into the city box did to its controller.
        ainfo[a].city_controller = b.attacker;
    } else if (b.type == BATTLE_TYPE_INTERCEPTION) {
        settle_port_fleets_after_battle(a, s, 0);
    } else {
        post_battle_retreats(a, s, 1);
    }
    ainfo[a].battle_pending = 0;
    if (b.type == BATTLE_TYPE_TRIVIAL) capture_trivial_depots(a, b);
    // A side that slipped away by retreat or evasion gave no real decision, so no points change
    // hands even though a winner is recorded.
    const bool left = combat_block.attacker_retreated != 0 || combat_block.evaded != 0;
    // Sieges pass this test, but battle_pp_value returns 0 for them, so both calls leave the
    // points as they are. The winner's side is settled first, then the loser's.
    if (!left && b.type != BATTLE_TYPE_TRIVIAL && b.type != BATTLE_TYPE_GARRISON_ATTACK) {
        apply_battle_pp_gains(a, s, 0);
        apply_battle_pp_gains(a, s, 1);
    }
    if (fleet_stopping_type(b.type)) halt_side_units(a, s, 1);
}

// The move the lost sea fight broke off ends: no stack, reach or prompt is
// left for the next click to go on with, and the map is told to leave its
// move mode.
void end_broken_off_move()
{
    clear_reach_highlight();
    game_context.combat.move_broken_off = true;
    clear_move_stack();
    show_status("");
}

// The counterpart of attacker_won, with the attacker (side 0) as the loser. After a siege, a port
// attack or a garrison attack the attacker is not made to retreat; after an interception neither
// the retreat nor the reassigning of leaders takes place.
void defender_won(int a, int s)
{
    BATTLE& b = battles[a][s];
    if (b.type != BATTLE_TYPE_TRIVIAL) set_battle_state_at(a, get_side_first_unit_box(a, s, 0), kBattleStateFought);
    if (b.type == BATTLE_TYPE_SIEGE) ainfo[a].siege = 1;
    if (b.type == BATTLE_TYPE_GARRISON_ATTACK) {
        ainfo[a].city_controller = b.defender;
        reset_capital_status(a);
    }
    if (b.type == BATTLE_TYPE_SIEGE) {
        const int holder = ainfo[a].city_controller;
        // When the winning defender is neither the city's controller nor the power behind that
        // controller, and the area's nation is its free state, the city goes to the area's nation
        // instead of staying with the old holder.
        if (b.defender != holder && b.defender != controlling_power(holder) &&
            relation_of(ainfo[a].nation, b.defender) == RELATION_FREE_STATE) {
            ainfo[a].city_controller = ainfo[a].nation;
            reset_capital_status(a);
        }
    }
    if (b.type != BATTLE_TYPE_TRIVIAL && b.type != BATTLE_TYPE_GARRISON_ATTACK) {
        apply_battle_pp_gains(a, s, 1);
        apply_battle_pp_gains(a, s, 0);
    }
    if (b.type == BATTLE_TYPE_INTERCEPTION) {
        // Interceptors caught in a port that turned hostile are taken.
        if (find_port_to_evacuate_in_area(b.attacker, a) != -1) capture_units_in_area(b.attacker, a, b.defender);
    } else {
        reassign_loser_leaders(a, s);
        if (b.type != BATTLE_TYPE_SIEGE && b.type != BATTLE_TYPE_PORT_ATTACK && b.type != BATTLE_TYPE_GARRISON_ATTACK)
            post_battle_retreats(a, s, 0);
        // Cleared again after the retreat, although conclude_battle has already cleared it at the
        // start.
        if (b.type == BATTLE_TYPE_FLEET_ENTRY) ainfo[a].battle_pending = 0;
    }
    const bool naval_stop = b.type == BATTLE_TYPE_NAVAL || b.type == BATTLE_TYPE_INTERCEPTION;
    if (naval_stop && combat_block.land_strength[0] > 0) {
        halt_side_units(a, s, 0);
        end_broken_off_move();
    }
}

// Reached when the record names no winner, or one that is neither side. A retreat is tested before
// an evasion, so the attacker falls back if both are marked. Without either, a siege or garrison
// attack restores the city's controller from the start of the battle, and in other types the
// attacker gives way. No political points move here.
void tie(int a, int s)
{
    const BATTLE& b = battles[a][s];
    if (combat_block.attacker_retreated != 0) {
        post_battle_retreats(a, s, 0);
        add_headline(format_text("%s %s", nation_name_of(b.attacker), label_text(kLabelRetreats).c_str()));
    } else if (combat_block.evaded != 0) {
        post_battle_retreats(a, s, 1);
        add_headline(format_text("%s %s", nation_name_of(b.defender), label_text(kLabelRetreats).c_str()));
    } else if (b.type == BATTLE_TYPE_SIEGE || b.type == BATTLE_TYPE_GARRISON_ATTACK) {
        ainfo[a].city_controller = combat_block.city_controller_at_start;
        reset_capital_status(a);
    } else {
        post_battle_retreats(a, s, 0);
    }
}

// A port the attacker won while it was blockaded: the defender's fleets go
// into the port box, the fleets at war with it off the port. A blockade by
// France (nation 0) counts like any other.
void settle_blockaded_port(int a, const BATTLE& b)
{
    if (ainfo[a].port == 0) return;
    // Three signs count, and one is enough: the area's own flag, a blockading nation, or enemy
    // naval strength against the defender. port_blockader gives -1 for nobody, so the test must be
    // against -1 and not against 0, which is a nation.
    const bool blockaded = ainfo[a].portblockade == 1 || port_blockader(a) != -1 || enemy_naval_strength(b.defender, a) > 0;
    if (!blockaded) return;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!unit_is_kind(unit, UNIT_KIND_FLEET) || unit_info[unit].area != a) continue;
        const int nation = unit_info[unit].nation;
        // Fleets of minors controlled by the defender go into the port with its own. Fleets of
        // nations that are not at war with the defender stay in their box.
        if (nation == b.defender || controlling_power(nation) == b.defender) move_unit(unit, a, AREALOC_PORT);
        else if (at_war(nation, b.defender)) move_unit(unit, a, AREALOC_BLOCKADE);
    }
}

// A beaten nation with the guerrilla rule raises guerrillas where it lost a
// field battle on its own ground.
void raise_beaten_guerrillas(int a, const BATTLE& b)
{
    // Picks the defender for every winner other than the attacker, so it may be called for decided
    // battles only, as conclude_battle does.
    const int loser = b.winner == b.attacker ? b.defender : b.attacker;
    if (b.type != BATTLE_TYPE_FIELD || nation_special_rule(loser, 1) == 0) return;
    // The loser must both own the area and still control it, so home ground already in other hands
    // raises nothing.
    if (ainfo[a].nation != loser || ainfo[a].controller != loser) return;
    raise_guerrillas(loser, ainfo[a].province, 1);
}

}  // namespace

// conclude_battle calls this before anything else, while both lists still hold the units that are
// about to be moved, captured or dropped from the record.
void mark_battle_units_changed(int area, int slot)
{
    if (!battle_index_valid(area, slot)) return;
    const BATTLE& b = battles[area][slot];
    for (int unit = 0; unit < kUnitCount; ++unit)
        if (listed_in_main(b, unit)) mark_unit_changed(unit);
}

void move_side_to_box(int area, int slot, int side, int box)
{
    if (!battle_index_valid(area, slot) || (side != 0 && side != 1)) return;
    const BATTLE& b = battles[area][slot];
    // Units whose area is negative are off the map and are skipped. The others change box within
    // the area they stand in now, which need not be the area of the battle.
    for (int unit = 0; unit < kUnitCount; ++unit)
        if (b.units[side][unit] != -1 && unit_info[unit].in_use() && unit_info[unit].area >= 0)
            move_unit(unit, unit_info[unit].area, box);
}

// The units the battle window shows in the side's main list ("Aunits" or
// "Dunits"), on every page, stop. A battle whose window layout shows none
// of the side's listed units (fought without the window, or concluded from
// a battle file while the layout still holds an earlier battle) stops the
// side's listed units instead.
void halt_side_units(int area, int slot, int side)
{
    if (!battle_index_valid(area, slot) || (side != 0 && side != 1)) return;
    const BATTLE& b = battles[area][slot];
    std::vector<int> halted;
    if (const SCREEN* layout = screens.find(game_context.combat.battle_screen)) {
        for (int control = 0; control < kScreenElements; ++control) {
            if (!field_equals(layout->control_name[control], side == 0 ? "Aunits" : "Dunits")) continue;
            for (int layer = 0; layer < kScreenLayers; ++layer) {
                const int unit = screen_unit_in(*layout, control, layer);
                // A unit shown in the layout counts only when this battle lists it on the side,
                // which keeps units of an earlier battle from being stopped.
                if (unit_info.used(unit) && b.units[side][unit] != -1) halted.push_back(unit);
            }
        }
    }
    if (halted.empty())
        for (int unit = 0; unit < kUnitCount; ++unit)
            if (b.units[side][unit] != -1 && unit_info[unit].in_use()) halted.push_back(unit);
    for (int unit : halted) {
        // The move flag matters beyond this turn step: when battle_creation.cpp gathers free
        // fleets, it passes over those whose flag is 1.
        unit_info[unit].movement_points = 0;
        unit_info[unit].move_flag = 1;
        mark_unit_changed(unit);
    }
}

// Order matters here. The outcome is applied first, since the blocked port, the guerrillas and the
// headline build on it; the dead leave the lists next; the result is reported, leader losses are
// rolled, and the record is copied and perhaps cleared last. An invalid area or slot changes
// nothing.
void conclude_battle(int area, int slot)
{
    if (!battle_index_valid(area, slot)) return;
    BATTLE& b = battles[area][slot];
    mark_battle_units_changed(area, slot);
    battle_dice.rolled = 0;
    ainfo[area].battle_pending = 0;
    if (b.type == BATTLE_TYPE_SIEGE) ainfo[area].siege_battle_done = 1;

    const bool decided = b.winner != kBattleNoWinner;
    if (decided && b.winner == b.attacker) attacker_won(area, slot);
    else if (decided && b.winner == b.defender) defender_won(area, slot);
    else tie(area, slot);

    if (decided) {
        add_headline(format_text("%s %s %s", nation_name_of(b.winner), label_text(kBattleWonLabel).c_str(),
                                 ainfo[area].name));
        if (b.winner == b.attacker) settle_blockaded_port(area, b);
        raise_beaten_guerrillas(area, b);
    }
    combat_remove_dead_units_from_battle(area, slot);
    if (decided) {
        const int loser = b.winner == b.attacker ? b.defender : b.attacker;
        clamp_political_points(b.winner);
        // The loser's number is checked before it is used as an index, because a side of the
        // record need not be a valid nation.
        if (nation_info.valid_index(loser)) clamp_political_points(loser);
    }
    // The other players learn the result from the next communication file.
    if (report_battle_result(game_state.current_nation, area, slot) != 1) show_message_box("Could Not Record BATTLE");
    apply_leader_casualties(area, slot);

    // b refers to the record itself, so the copy must be taken before clear_battle empties it.
    last_battle = b;
    // The record is cleared when both sides are computer players or neither is. With a computer on
    // one side only, it stays in place.
    if ((is_computer_player(b.attacker) == 1) == (is_computer_player(b.defender) == 1)) clear_battle(area, slot);
}

}  // namespace ardensk
