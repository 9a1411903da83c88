/*
 * Keeps the one table of callables through which the phase flow reaches work supplied from
 * elsewhere. The table starts with defaults, some doing real work and others nothing. phase_hooks
 * hands out the table itself, so a caller replaces a hook by assigning to its member, and
 * reset_phase_hooks drops all such replacements at once.
 */
#include "rules/phases/phase_hooks.h"

#include "rules/phases/phase_work.h"

namespace ardensk {

namespace {

PhaseHooks make_default_hooks()
{
    PhaseHooks hooks;
    hooks.phase_ending_work = default_phase_ending_work;
    hooks.new_phase_work = default_new_phase_work;
    hooks.month_end_before_calendar = default_month_end_before_calendar;
    // An empty lambda keeps the hook callable when nothing has been installed.
    hooks.year_end_work = [] {};
    hooks.month_end_after_calendar = [] {};
    hooks.player_part_end_work = default_player_part_end_work;
    hooks.combat_end_work = [](int, int) {};
    hooks.phase_over_work = default_phase_over_work;
    hooks.after_phase_change = [] {};
    hooks.part_start_work = [](int, int, int) {};
    hooks.before_computer_turn = [](int, int) {};
    hooks.after_computer_turn = default_after_computer_turn;
    hooks.human_after_computer_turns = [](int, int) {};
    hooks.human_seat_work = [](int, int) {};

    hooks.resolve_nation_falls = [] {};
    hooks.diplomacy_chain = [] {};
    hooks.economic_turn = [] {};
    hooks.create_phase_battles = [](int, int) {};
    // The default must return something: -1 is no area index.
    hooks.find_next_battle_area = [](int, int) { return -1; };
    hooks.ai_play_phase = [](int) {};

    hooks.set_comm_admin_override = [](int) {};
    hooks.pbem_end_turn = [](int, int, int, int) {};
    hooks.autosave_game = [] {};
    hooks.autosave_pbem_game = [] {};
    hooks.set_turn_controls = [](int) {};
    // The option is read each time the hook is called, not when the table is built.
    hooks.hotseat_passwords_on = [] { return game_option_on("PBEM-HotSeat Passwords"); };
    return hooks;
}

// Built during static initialization, so static initializers elsewhere must not count on it being
// ready.
PhaseHooks installed_hooks = make_default_hooks();

}  // namespace

PhaseHooks& phase_hooks()
{
    return installed_hooks;
}

void reset_phase_hooks()
{
    // Assigns into the same object, so references obtained from phase_hooks stay valid and see the
    // defaults.
    installed_hooks = make_default_hooks();
}

}  // namespace ardensk
