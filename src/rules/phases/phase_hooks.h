// The hook points of the phase sequencing. At fixed points of the walk
// through phases and nations the rules of the game run: the work lists of
// each transition, and the rules of other subsystems those lists call (the
// falls of nations, the diplomacy chain, the economic turn, battle creation,
// the computer player) together with the services of game setup, saves and
// the map window. The sequencing calls only these hooks, so that each rule
// is plugged in here without touching the sequencing.
//
// Every hook has a default (reset_phase_hooks puts them back): a work list
// runs what is built so far, a rule not yet built does nothing, the computer
// player ends its part at once and no battle is ever found. Tests install
// their own hooks and reset them afterwards.
#pragma once

#include <functional>

namespace ardensk {

struct PhaseHooks {
    // --- Work lists of the transitions ---

    // start_phase, before the search for the next phase: the ending work of
    // the phase that ends (by its type).
    std::function<void(int ending_type)> phase_ending_work;
    // start_phase, once the new phase index is set: the work of the new
    // phase's type.
    std::function<void(int new_type)> new_phase_work;
    // end_of_month: before the calendar step.
    std::function<void()> month_end_before_calendar;
    // end_of_month: when the calendar step passes December, before the year
    // goes up.
    std::function<void()> year_end_work;
    // end_of_month: after the calendar step and the map's turn controls.
    std::function<void()> month_end_after_calendar;
    // end_player_phase: the end of the nation's part of a phase of the type;
    // the end of a movement phase creates the nation's battles here.
    std::function<void(int nation, int type)> player_part_end_work;
    // end_player_phase: the end of the nation's part of a combat phase.
    std::function<void(int nation, int combat_type)> combat_end_work;
    // A phase of the type is over; `in_computer_loop` when the computer
    // loop met the change (which runs a shorter list).
    std::function<void(int ended_type, bool in_computer_loop)> phase_over_work;
    // The phase has changed (in end_player_phase and in the computer loop).
    std::function<void()> after_phase_change;
    // The start of the nation's part of the current phase, after the victory
    // test; `previous_nation` is the nation whose part ended.
    std::function<void(int nation, int previous_nation, int type)> part_start_work;
    // Around each computer-played turn.
    std::function<void(int nation, int type)> before_computer_turn;
    std::function<void(int nation, int type)> after_computer_turn;
    // A human seat is to move after the computer loop has played.
    std::function<void(int nation, int type)> human_after_computer_turns;
    // A human seat is to move and no computer turn came before it.
    std::function<void(int nation, int type)> human_seat_work;

    // --- Rules of other subsystems the work lists call ---

    // The falls of nations, when a land movement or land combat phase ends.
    std::function<void()> resolve_nation_falls;
    // The diplomacy resolution chain, when a builds phase starts (the skip
    // cancellation for attacked majors runs after it).
    std::function<void()> diplomacy_chain;
    // The economic turn, when the economic phase starts.
    std::function<void()> economic_turn;
    // Creates the current nation's battles of a phase type (area -1: every
    // marked area).
    std::function<void(int type, int area)> create_phase_battles;
    // The first marked area where the nation attacks in a battle that suits
    // the phase record `phase_index`; -1 when none.
    std::function<int(int nation, int phase_index)> find_next_battle_area;
    // The computer player plays the current phase for the nation.
    std::function<void(int nation)> ai_play_phase;

    // --- Services of game setup, saves, e-mail play and the map window ---

    // The administrator override marker of the next communication file.
    std::function<void(int value)> set_comm_admin_override;
    // Writes the played phase's move file in the e-mail play modes.
    std::function<void(int phase, int nation, int year, int month)> pbem_end_turn;
    std::function<void()> autosave_game;
    std::function<void()> autosave_pbem_game;
    // The map window's two turn controls: position and minimum := `value`.
    std::function<void(int value)> set_turn_controls;
    // Whether the option "PBEM-HotSeat Passwords" is on.
    std::function<bool()> hotseat_passwords_on;
};

// The hooks in force.
PhaseHooks& phase_hooks();

// Puts every hook back to its default.
void reset_phase_hooks();

}  // namespace ardensk
