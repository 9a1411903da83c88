/*
 * Settles the records when a nation's part of a phase ends. Most functions take the phase type and
 * do nothing, or only part of their work, when it does not match, so the caller can run them at
 * each end of a part. Restacking can refuse the end, and the other results tell the caller what to
 * show. Leaders who leave the map get negative codes in their area and slot, which later checks
 * read back.
 */
#include "rules/orders/phase_orders.h"

#include <cstdio>
#include <cstring>
#include <random>

#include "combat/battle_lists.h"
#include "model/areas/siege_contacts.h"
#include "model/context/game_context.h"
#include "model/headlines/headline_log.h"
#include "model/headlines/turn_headlines.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/phase_codes.h"
#include "model/queries/play_mode_queries.h"
#include "model/queries/play_order.h"
#include "model/queries/rules_library.h"
#include "model/session/game_messages.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "rules/movement/leader_moves.h"
#include "rules/movement/unit_moves.h"
#include "rules/movement/unit_pool_relocation.h"
#include "rules/nations/guerrillas.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/port_losses.h"
#include "rules/nations/special_units.h"
#include "rules/nations/supply_payment.h"
#include "rules/nations/turn_housekeeping.h"
#include "rules/units/unassign_leader.h"

namespace ardensk {

namespace {

constexpr int kMajorPower = 1;
constexpr int kOutOfGame = -7;
constexpr int kMissingLeaderBox = -5;
// The turn is folded into a negative area: on turn 10 with 3 months rolled, the leader's area
// becomes -1000 - 13 = -1013.
constexpr int kMissingUntilBase = -1000;  ///< a missing leader's area: this minus the turn he is back

// The leader is found by nation, kind and displayed name, not by a fixed unit number. Once both
// area and slot hold the out-of-game code he no longer matches, which keeps the scripted event
// from running twice.
bool is_auvrenac(int unit)
{
    const COUNTER& counter = unit_info[unit];
    return counter.nation == MAJOR_FRANCE && unit_kind(unit) == UNIT_KIND_LEADER &&
           std::strcmp(get_unit_display_name(unit), "Auvrenac") == 0 &&
           !(counter.area == kOutOfGame && counter.slot == kOutOfGame);
}

}  // namespace

void close_ended_part(int ended, int local, int type)
{
    // The index test covers a local nation of -1, which has no record to write to.
    if (type == PHASE_DIPLOMACY && nation_info.valid_index(local)) nation_info[local].pbem_phase_done = 1;
    mark_new_minor_controls();
    mark_majors_changed();
    start_waiting_sieges();
    if (type == PHASE_SETUP) return_unplaced_units_to_pool(ended);
    if (type == PHASE_BUILDS) {
        clear_stale_path_starts(ended);
        clear_turn_headlines();
    }
    // Contact flags outlast both movement phases, but land combat clears them here along with the
    // other phases.
    if (type != PHASE_NAVAL_MOVE && type != PHASE_LAND_MOVE) clear_all_contact_flags();
    if (type == PHASE_LAND_MOVE) {
        clear_all_assault_marks();
        forage_nation(ended);
    }
    if (type == PHASE_LAND_MOVE || type == PHASE_LAND_COMBAT) {
        evacuate_fleets_from_lost_ports();
        clear_sea_contact_flags();
    }
}

void clear_ended_skip_once_flags(int local)
{
    if (!is_email_play()) return;
    // The flags must last until the phase's final nation has played; clearing them sooner would
    // lose the skip for nations still to come.
    if (local != last_nation_in_phase(game_state.phase, 0)) return;
    const int type = current_phase_type();
    const int slot = type == PHASE_BUILDS ? PHASE_SKIP_SLOT_BUILDS
                     : type == PHASE_NAVAL_MOVE ? PHASE_SKIP_SLOT_NAVAL
                                                    : -1;
    // Phases other than builds and naval movement have no slot here and end with nothing changed.
    if (slot < 0) return;
    for (int n : nation_info.used_indices()) {
        if (nation_info[n].kind != kMajorPower || nation_skip_flag(n, slot) != PHASE_SKIP_ONCE) continue;
        nation_info[n].set_slot_value(slot, PHASE_SKIP_NONE);
        mark_nation_changed(n);
    }
}

bool restack_at_part_end(int nation, int type, int month)
{
    const bool december_economy = type == PHASE_ECONOMIC && month == 11;
    // A negative levy means too many Cossacks are out. The test comes before the restacking, so a
    // refused end leaves the stacks as they were. Months count from 0, so 11 is December.
    if (december_economy && cossack_levy_available(nation) < 0) return false;
    if (december_economy || type == PHASE_NAVAL_MOVE || type == PHASE_LAND_MOVE) restack_all_units();
    return true;
}

bool take_guerrillas_home(int nation, int type)
{
    if (type != PHASE_LAND_MOVE || nation_special_rule(nation, 1) == 0) return false;
    (void)remove_all_guerrillas(nation);
    return true;
}

int send_unassigned_leader_away(int leader)
{
    // Both bounds are included, so the roll is 1 to 6.
    std::uniform_int_distribution<int> months(1, 6);
    const int m = months(game_context.dice.generator);
    move_leader(leader, kMissingLeaderBox, kMissingLeaderBox);
    mark_unit_changed(leader);
    // The return turn is written after the move, because the move itself puts the missing-leader
    // box code in as destination.
    unit_info[leader].area = kMissingUntilBase - (game_state.turn + m);
    return m;
}

void withdraw_trade_request(int nation, int to)
{
    nation_info[nation].reactions.trade_requests[to] = 0;
    mark_nation_changed(nation);
}

bool run_scripted_1810_event()
{
    const int type = current_phase_type();
    if (type != PHASE_BUILDS && type != PHASE_LAND_MOVE) return false;
    // Month 7 is August, as months count from 0.
    if (game_state.month != 7 || game_state.year != 1810) return false;
    const int nation = game_state.current_nation;
    // One of the three conditions is enough: France is current, is the local nation, or is played
    // by the computer.
    if (nation != MAJOR_FRANCE && get_local_nation() != MAJOR_FRANCE && is_computer_player(MAJOR_FRANCE) == 0) return false;
    int leader = -1;
    for (int unit : unit_info.used_indices()) {
        if (!is_auvrenac(unit)) continue;
        char line[80];
        if (std::snprintf(line, sizeof line, "%s Unit %d", get_unit_display_name(unit), unit) < 0) line[0] = '\0';
        add_headline(line);
        leader = unit;
    }
    // No match means he is already out of the game or not among the used units, so nothing is
    // announced to the player.
    if (leader < 0) return false;
    unassign_leader(leader);
    move_leader(leader, kOutOfGame, kOutOfGame);
    // Both fields are set outright, since the search above treats him as gone only when area and
    // slot both hold this code.
    unit_info[leader].area = kOutOfGame;
    unit_info[leader].slot = kOutOfGame;
    mark_unit_changed(leader);
    const char* text = "French Leader Auvrenac Removed From Game.\nAugust, 1810. Auvrenac Becomes Crown Prince of Sweden!";
    show_game_message(nation, text, true);
    add_headline(text);
    return true;
}

}  // namespace ardensk
